/*
 * Shows one item with its card, name and description, and lets the player claim it or leave it.
 * Each showing fills the view from the window's data. A claim goes to the level manager first, and
 * its success clears the entry on the spoils screen and closes the window.
 */
#include "windows/spoils/window_spoils.h"

#include "data/tables/tb_helper.h"
#include "engine/templates/properties.h"
#include "run/level_manager.h"
#include "screens/spoils/ui_spoils.h"
#include "screens/widgets/item_card.h"
#include "ui_framework/window_manager/view_deck.h"

namespace lanternfall {

void WindowSpoils::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("itemName", _itemName);
  properties.Field("itemDesc", _itemDesc);
  properties.Field("imgBk", _imgBk);
  properties.Field("card", _card);
}

void WindowSpoils::DeclareButtons(ButtonBindings& buttons) {
  buttons.Add("@ClaimBtn", &WindowSpoils::OnClickClaimBtn);
  buttons.Add("@CancelBtn", &WindowSpoils::CloseWindowAnim);
}

Task<> WindowSpoils::OnCreate() {
  // A tap beside the window ends it just as the cancel button does, without a claim.
  AddCustomEventListener(_mask, PointerEventType::Click, {this, &WindowSpoils::CloseWindowAnim});
  return {};
}

void WindowSpoils::OnShow() {
  OpenWindowAnim();
  RefreshInfo();
  _card->WobbleAgainst(_imgBk);
}

void WindowSpoils::RefreshInfo() {
  _card->Show(Data().ItemId);
  _itemName->SetText(TBHelper::GetItemName(Data().ItemId));
  _itemDesc->SetText(TBHelper::GetItemDesc(Data().ItemId));
}

// A closing window takes no taps, so nothing is claimed twice.
void WindowSpoils::OnClickClaimBtn() {
  // A refused claim leaves the window open and the screen behind it unchanged.
  if (!LevelManager::Instance().ClaimSpoil(Data().EntryId)) return;
  // The claim stands even when no spoils screen is found.
  if (const auto screen = ViewDeck::GetUI<UISpoils>()) screen->ClearAppointedItems(Data().EntryId);
  CloseWindowAnim();
}

}  // namespace lanternfall

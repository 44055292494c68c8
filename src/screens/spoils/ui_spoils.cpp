/*
 * Shows the spoils of the run as cards, lets the player take them or double them through an ad,
 * and leaves for the next screen. The cards are indexed by entry id in _entryIdToItemCom, whose
 * emptiness decides when the screen turns from collecting to leaving. Taking everything, taking
 * one card and redrawing all end in ShowEmptyComAnim, which makes that check.
 */
#include "screens/spoils/ui_spoils.h"

#include <utility>

#include "engine/templates/properties.h"
#include "screens/common/node_screen.h"
#include "screens/endless_suffering/ui_endless_suffering.h"
#include "screens/widgets/ad_button.h"
#include "screens/widgets/item_com.h"

namespace lanternfall {

void UISpoils::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("receiveBtn", _receiveBtn);
  properties.Field("doubleAdBtn", _adBtn);
  properties.Field("exitBtn", _exitBtn);
  properties.Field("rewardList", _rewardList);
  properties.Field("emptyCom", _emptyCom);
}

void UISpoils::DeclareButtons(ButtonBindings& buttons) {
  buttons.Add("@ReceiveBtn", &UISpoils::OnClickReceiveBtn);
  buttons.Add("@ExitBtn", &UISpoils::OnClickExitBtn);
}

void UISpoils::OnShow() {
  _adBtn->SetOffer({.Type = AdOfferType::DoubleSpoils,
                    .Condition = CanDoubleSpoils,
                    .Grant = [] { return LevelManager::Instance().TryDoubleCurrentSpoilsForAd(); },
                    .OnGranted = {this, &UISpoils::RefreshSpoilsView}});
  RefreshSpoilsView();
  RockButton(_receiveBtn);
  RockButton(_exitBtn);
  PlayRouteMusic();
}

// Serves both as the offer's condition and as the test for showing the button, so the two agree.
// Spoils can be doubled once, and only while some are left.
bool UISpoils::CanDoubleSpoils() {
  const LevelManager& level = LevelManager::Instance();
  return !level.CurrentSpoils().empty() && !level.HasDoubledCurrentSpoilsForAd();
}

void UISpoils::RefreshSpoilsView() {
  ItemCom::RecycleAllIn(_rewardList);
  _entryIdToItemCom.clear();
  for (const SpoilEntry& entry : LevelManager::Instance().CurrentSpoils()) {
    // Keyed by EntryId and not by item, so two spoils of the same item keep separate cards.
    _entryIdToItemCom[entry.EntryId] = ItemCom::Spawn(_rewardList, CurrState::Spoil, entry);
  }
  _adBtn->SetWanted(CanDoubleSpoils());
  ShowEmptyComAnim();
}

void UISpoils::OnClickReceiveBtn() {
  // Both buttons are withdrawn before the claim, so neither offers spoils that are already taken.
  _receiveBtn->SetActive(false);
  _adBtn->SetWanted(false);
  LevelManager::Instance().ClaimSpoils();
  ClearItems();
}

void UISpoils::ClearItems() {
  // The index is emptied at once while the cards are still fading, so the delayed ShowEmptyComAnim
  // finds it empty. The delay lets the cards vanish before the note appears.
  for (const auto& [entryId, card] : std::exchange(_entryIdToItemCom, {})) card->HideAnim();
  DelayedCall(*this, ItemCom::HideDuration, {this, &UISpoils::ShowEmptyComAnim});
}

void UISpoils::ClearAppointedItems(int entryId) {
  // extract removes the card from the index and hands it over in one step. An id without a card
  // yields nothing, and the animation is skipped.
  if (const auto taken = _entryIdToItemCom.extract(entryId)) taken.mapped()->HideAnim();
  ShowEmptyComAnim();
  _adBtn->SetWanted(CanDoubleSpoils());
}

void UISpoils::ShowEmptyComAnim() {
  // Called in both cases, so the exit button is also set back when there are cards again.
  ShowLeaveAsMainAction(*_exitBtn, _entryIdToItemCom.empty());
  if (!_entryIdToItemCom.empty()) return;
  ShowEmptyNote(*_emptyCom);
  _receiveBtn->SetActive(false);
}

void UISpoils::OnClickExitBtn() {
  BehindDoors([] {
    LevelManager& level = LevelManager::Instance();
    // The spoils are dropped and the target is set before the save, so a continued run finds the
    // route map and no old spoils. The target is the route map even when a pending choice sends
    // the player to UIEndlessSuffering first.
    level.DiscardSpoils();
    level.SetContinueRunTarget(ContinueRunTarget::RouteMap);
    level.FlushPendingLightChangedBroadcast();
    level.PersistSaveData();
    ViewDeck::Hide<UISpoils>();
    ViewDeck::Show(level.HasPendingEndlessSufferingSelection() ? UIType::Of<UIEndlessSuffering>()
                                                               : UIType::Of<UINewSelectRoute>());
  });
}

}  // namespace lanternfall

/*
 * Shows one reward as either an item card or an event picture, chosen by the id alone, and opens
 * the details window when an item is clicked.
 */
#include "windows/experience/exp_reward_btn.h"

#include "data/tables/tb_helper.h"
#include "engine/templates/properties.h"
#include "screens/common/motions.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/item_info/window_item_info.h"

namespace lanternfall {

void ExpRewardBtn::Describe(Properties& properties) {
  properties.Field("expRewardBtn", _expRewardBtn);
  properties.Field("card", _card);
  properties.Field("rewardName", _rewardName);
  properties.Value("eventImage", _eventImage);
}

void ExpRewardBtn::Init() {
  if (IsItem()) {
    _card->Show(Data().Id);
    _rewardName->SetText(TBHelper::GetItemName(Data().Id));
  } else {
    _card->ShowPicture(_eventImage);
    _rewardName->SetText(TBHelper::GetEventTitile(Data().Id));
  }
  _card->Wobble();
  PopIn(this, 0.3f).SetDelay(Data().ShowDelayTime);
}

void ExpRewardBtn::OnBtnClick() {
  // Events have no details to open, so their click does nothing. IsHandbook makes the window
  // describe a relic in its base form, whatever upgrade is held.
  if (IsItem()) ViewDeck::Show<WindowItemInfo>({.ItemId = Data().Id, .IsHandbook = true});
}

}  // namespace lanternfall

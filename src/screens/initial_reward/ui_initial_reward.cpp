/*
 * Offers up to three gifts and lets the player take one or leave with none. OnCreate fills the
 * slots from the options LevelManager holds, and each slot has two buttons: one opens the item's
 * details and changes nothing, the other goes through Take. A confirmed choice hides the slots and
 * turns the leave button into the main action. The run's state stays with LevelManager, which is
 * told of the choice and, on leaving, of the end of the selection.
 */
#include "screens/initial_reward/ui_initial_reward.h"

#include "effects/relics/catalogue/relic_11028.h"
#include "engine/templates/properties.h"
#include "screens/common/motions.h"
#include "screens/common/node_screen.h"
#include "screens/widgets/coin_effect.h"
#include "screens/widgets/item_card.h"
#include "screens/widgets/item_texts.h"
#include "windows/item_info/window_item_info.h"

namespace lanternfall {

void UIInitialReward::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("npcPos", _npcPos);
  properties.Field("leaveBtn", _leaveBtn);
  properties.Field("leaveText", _leaveText);
  properties.Field("optionCom", _optionComs);
  properties.Field("optionCard", _cards);
  properties.Field("optionName", _names);
  properties.Field("optionCount", _counts);
}

void UIInitialReward::DeclareButtons(ButtonBindings& buttons) {
  buttons.Add("@CoinOptionBtn", &UIInitialReward::OnClickCoinOptionBtn);
  buttons.Add("@RelicOptionBtn", &UIInitialReward::OnClickRelicOptionBtn);
  buttons.Add("@ItemOptionBtn", &UIInitialReward::OnClickItemOptionBtn);
  buttons.Add("@CoinBtn", &UIInitialReward::OnClickCoinBtn);
  buttons.Add("@RelicBtn", &UIInitialReward::OnClickRelicBtn);
  buttons.Add("@ItemBtn", &UIInitialReward::OnClickItemBtn);
  buttons.Add("@LeaveOptionBtn", &UIInitialReward::OnClickLeaveOptionBtn);
}

Task<> UIInitialReward::OnCreate() {
  RefreshInfo();
  return {};
}

void UIInitialReward::OnShow() {
  MusicManager::Instance().ChangeMusicAsync("MainMenuBGM", 0.5f, 0.5f);
  BackAndForth(TweenY(_npcPos, BobHeight, BobDuration));
}

void UIInitialReward::RefreshInfo() {
  for (int index = 0; index < OptionCount; ++index) {
    const auto option = LevelManager::Instance().GetInitialRewardOption(index);
    // A slot without an option is hidden whole, so its card and texts need no reset. The at()
    // calls throw if the template lists fewer than OptionCount entries.
    _optionComs.at(index)->SetActive(option.has_value());
    if (!option) continue;
    _cards.at(index)->Show(option->ItemId);
    _names.at(index)->SetText(TBHelper::GetItemName(option->ItemId));
    ShowCount(*_counts.at(index), option->Count);
    _counts.at(index)->SetActive(option->RewardType != InitialRewardType::Relic);
  }
}

void UIInitialReward::Take(Option option) {
  LevelManager& level = LevelManager::Instance();
  // Copied before the confirmation, so the effects below don't depend on what the level offers
  // afterwards.
  const InitialRewardOption gift = level.GetInitialRewardOption(option).value();
  // A refused confirmation leaves the slots up, and the player can still choose.
  if (!level.ConfirmInitialRewardSelection(option)) return;
  if (gift.RewardType == InitialRewardType::Gold) {
    CoinEffectUtility::SpawnToPlayerCoin(_cards[CoinOption], gift.Count);
  } else if (gift.ItemId == Relic_11028::Id) {
    CoinEffectUtility::SpawnToPlayerCoin(_cards[CoinOption], Relic_11028::CoinReward);
  }
  HideOptionButtons();
}

void UIInitialReward::ShowDetails(Option option) {
  ViewDeck::Show<WindowItemInfo>({.ItemId = LevelManager::Instance().GetInitialRewardOption(option).value().ItemId});
}

void UIInitialReward::HideOptionButtons() {
  for (const Handle<Node>& group : _optionComs) group->SetActive(false);
  _leaveText->SetText("就这样了！");
  ShowLeaveAsMainAction(*_leaveBtn, true);
}

void UIInitialReward::OnClickLeaveOptionBtn() {
  ChangeScreen<UIInitialReward, UINewSelectRoute>([] { LevelManager::Instance().ExitInitialRewardSelection(); });
}

}  // namespace lanternfall

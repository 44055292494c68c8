/*
 * Lists the rewards of the current chest as cards and handles taking or leaving them.
 * `RefreshItems` builds the panel from `LevelManager`; a claim does not build it again, but plays
 * the cards out and turns the same panel into its empty state.
 */
#include "screens/chest/ui_chest.h"

#include "engine/templates/properties.h"
#include "screens/common/node_screen.h"
#include "screens/widgets/item_com.h"

namespace lanternfall {

void UIChest::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("receiveBtn", _receiveBtn);
  properties.Field("exitBtn", _exitBtn);
  properties.Field("rewardList", _rewardList);
  properties.Field("emptyCom", _emptyCom);
}

void UIChest::DeclareButtons(ButtonBindings& buttons) {
  buttons.Add("@ReceiveBtn", &UIChest::OnClickReceiveBtn);
  buttons.Add("@ExitBtn", &UIChest::OnClickExitBtn);
}

Task<> UIChest::OnCreate() {
  RockButton(_receiveBtn);
  RockButton(_exitBtn);
  return {};
}

Task<> UIChest::OnRefresh() {
  RefreshItems();
  return {};
}

void UIChest::OnShow() { PlayRouteMusic(); }

void UIChest::RefreshItems() {
  const std::vector<SpoilEntry>& rewards = LevelManager::Instance().CurrentChestRewards();
  // Old cards go first, or a second refresh would add the rewards again beside them.
  ItemCom::RecycleAllIn(_rewardList);
  _emptyCom->SetActive(rewards.empty());
  _receiveBtn->SetActive(!rewards.empty());
  ShowLeaveAsMainAction(*_exitBtn, rewards.empty());
  for (const SpoilEntry& reward : rewards) ItemCom::Spawn(_rewardList, CurrState::Chest, reward);
}

void UIChest::OnClickReceiveBtn() {
  // With the button gone, a second press cannot claim again while the cards are leaving.
  _receiveBtn->SetActive(false);
  LevelManager::Instance().ClaimChestRewards();
  for (ItemCom* card : _rewardList->GetComponentsInChildren<ItemCom>()) card->HideAnim();
  ShowLeaveAsMainAction(*_exitBtn, true);
  // The note waits for `HideDuration`, so that it does not pop in over cards still on their way
  // out.
  DelayedCall(*this, ItemCom::HideDuration, [this] { ShowEmptyNote(*_emptyCom); });
}

void UIChest::OnClickExitBtn() {
  ChangeScreen<UIChest, UINewSelectRoute>([] {
    // The node is completed before the save, so that the save includes it.
    LevelManager::Instance().CompleteActiveNewRouteChest();
    LevelManager::Instance().PersistSaveData();
  });
}

}  // namespace lanternfall

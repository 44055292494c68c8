/*
 * Shows one trial slot with its goal, progress, reward and new mark, plus an ad button that
 * completes the trial. Init fills all of it from the data, while OnCreated attaches the reward
 * click. The ad offer outlives that data: its callbacks ask the managers for the state at the time
 * they run.
 */
#include "windows/endless_test/endless_test_com.h"

#include <algorithm>

#include "data/tables/tb_helper.h"
#include "engine/templates/properties.h"
#include "run/endless/endless_trial_manager.h"
#include "run/level_manager.h"
#include "screens/common/motions.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/item_info/window_item_info.h"
#include "windows/player_info/window_player_info.h"

namespace lanternfall {

void EndlessTestCom::Describe(Properties& properties) {
  properties.Field("testTitle", _testTitle);
  properties.Field("testPrograss", _testPrograss);
  properties.Field("prograssBar", _prograssBar);
  properties.Field("rewardCount", _rewardCount);
  properties.Field("rewardBtn", _rewardBtn);
  properties.Field("completeBtn", _adBtn);
  properties.Field("newImg", _newImg);
}

// Add appends a handler, so doing this in Init would add another each time the widget is filled.
void EndlessTestCom::OnCreated() { _rewardBtn->OnClick.Add({this, &EndlessTestCom::OnClickRewardBtn}); }

void EndlessTestCom::Init() {
  const EndlessTestComData& trial = Data();
  _testTitle->SetText(TBHelper::GetEndlessTrialDesc(trial.TrialId));
  _testPrograss->SetText(fmt::format("{}/{}", trial.Progress, trial.MaxProgress));
  // Progress 3 of 4 fills the bar to 0.75. Without the casts the integer division would give 0,
  // and a MaxProgress of 0 gives an empty bar instead of a division by zero.
  _prograssBar->SetFillAmount(
      trial.MaxProgress > 0 ? static_cast<float>(trial.Progress) / static_cast<float>(trial.MaxProgress) : 0);
  _rewardCount->SetText(fmt::format("x{}", trial.RewardCount));
  RefreshNewState(trial.IsNew);
  InitCompleteTrialAdState();
}

void EndlessTestCom::RefreshNewState(bool isNew) {
  _newImg->SetActive(isNew);
  if (!isNew) return;
  // The pulse runs between 1.1 and 1, so the scale is set to the larger end before the tween
  // starts.
  _newImg->SetScale(1.1f);
  BackAndForth(TweenScale(_newImg, 1, 0.6f));
}

// The offer stands for as long as the run is played, even if the window is closed before the video has ended.
void EndlessTestCom::InitCompleteTrialAdState() {
  // Copied into locals so that the callbacks capture plain values. Reading Data() later could
  // describe another trial if this widget had been filled again.
  const int slotIndex = Data().SlotIndex;
  const int trialId = Data().TrialId;
  _adBtn->SetOffer({.Type = AdOfferType::CompleteTrial,
                    .Venue = ViewDeck::GetUI<WindowPlayerInfo>().Get(),
                    .Condition = [=] { return HasActiveTrialSlot(slotIndex, trialId); },
                    .Grant = [=] { return EndlessTrialManager::Instance().TryCompleteTrialForAd(slotIndex); }});
}

bool EndlessTestCom::HasActiveTrialSlot(int slotIndex, int trialId) {
  return LevelManager::Instance().IsEndlessMode() &&
         std::ranges::any_of(EndlessTrialManager::Instance().ActiveTrials(), [&](const auto& trial) {
           // Both must match. A slot can be given a new trial, and the index alone would let an
           // offer for the old one stand.
           return trial->SlotIndex() == slotIndex && trial->Config().TrialId == trialId;
         });
}

void EndlessTestCom::OnClickRewardBtn() {
  // The same item is shown whichever trial the slot holds.
  ViewDeck::Show<WindowItemInfo>({.ItemId = TBHelper::GetPurificationMarkId()});
}

}  // namespace lanternfall

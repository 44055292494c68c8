/*
 * Lists the active endless trials beside the player's mark count and keeps both up to date.
 * OnCreate subscribes to the trial and mark events; showing the window or a trial change rebuilds
 * the list through RefreshTrials, which fills one pooled EndlessTestCom for each trial. Hiding the
 * window marks the trials as viewed and clears the list.
 */
#include "windows/endless_test/window_endless_test.h"

#include <algorithm>

#include "engine/templates/properties.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "framework/pools/pool_manager.h"
#include "run/endless/endless_trial_manager.h"
#include "run/level_manager.h"

namespace lanternfall {

void WindowEndlessTest::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("purifyCount", _purifyCount);
  properties.Field("testList", _testList);
}

void WindowEndlessTest::DeclareButtons(ButtonBindings& buttons) {
  buttons.Add("@CloseBtn", &WindowEndlessTest::OnClickCloseBtn);
}

Task<> WindowEndlessTest::OnCreate() {
  AddCustomEventListener(_mask, PointerEventType::Click, {this, &WindowEndlessTest::OnClickMask});
  Subscribe<EndlessTrialChangedArgs>(this, &WindowEndlessTest::OnEndlessTrialChanged);
  Subscribe<PurificationMarkChangedArgs>(this, &WindowEndlessTest::RefreshPurifyCount);
  return {};
}

void WindowEndlessTest::OnShow() {
  RefreshPurifyCount();
  RefreshTrials();
  OpenWindowAnim();
}

void WindowEndlessTest::OnHide() {
  // Trials are marked on hiding, not on showing, so their new marks survive a rebuild while the
  // window is open. If there is no manager, only the list is cleared.
  if (auto* trials = EndlessTrialManager::TryInstance()) trials->MarkAllTrialsViewed();
  ClearTrials();
}

void WindowEndlessTest::OnEndlessTrialChanged() {
  // A hidden window skips the work, since OnShow does both refreshes anyway.
  if (!GetNode().IsActiveInScene()) return;
  RefreshPurifyCount();
  RefreshTrials();
}

void WindowEndlessTest::RefreshPurifyCount() {
  const LevelManager& level = LevelManager::Instance();
  // Outside endless mode the count is shown as x0 without asking for the marks.
  _purifyCount->SetText(fmt::format("x{}", level.IsEndlessMode() ? level.PurificationMarkCount() : 0));
}

void WindowEndlessTest::RefreshTrials() {
  // The list is rebuilt from nothing, so a finished or replaced trial leaves no item behind.
  ClearTrials();
  auto trials = EndlessTrialManager::Instance().ActiveTrials();
  // Items are added in slot order, whatever order the manager lists them in.
  std::ranges::stable_sort(trials, {}, &EndlessTrialBase::SlotIndex);
  for (const auto& trial : trials) {
    const EndlessTrialSlotState& slot = trial->State();
    // The item gets a snapshot of the slot, so later progress appears only after another
    // RefreshTrials.
    const EndlessTestComData data{.TrialId = slot.TrialId,
                                  .Progress = slot.Progress,
                                  .MaxProgress = trial->Config().MaxProgress,
                                  .RewardCount = trial->Config().RewardCount,
                                  .IsNew = slot.IsNew,
                                  .SlotIndex = slot.SlotIndex};
    _testComs.emplace_back(PoolManager::Instance().GetUIObj<EndlessTestCom>(EndlessTestCom::Path, _testList, data));
  }
}

}  // namespace lanternfall

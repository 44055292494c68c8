/*
 * Replays a finished settlement as an animation run by one task, PlayItems. Each line of
 * experience adds a row and is then split at level thresholds, so the bar fills, the level changes
 * and the reward window opens before the rest is counted. The displayed level and total are the
 * shared state that every segment starts from, and RefreshLevelState is what moves them on. The
 * exit button stays hidden until the task has run through.
 */
#include "windows/experience/window_experience.h"

#include "data/tables/tb_helper.h"
#include "engine/async/wait.h"
#include "framework/pools/pool_manager.h"
#include "run/level_manager.h"
#include "screens/widgets/level_bar.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/experience/exp_item_com.h"
#include "windows/experience/window_show_exp_reward.h"

namespace lanternfall {
namespace {

std::vector<ExpItemComData> BuildExperienceEntries(const ExperienceSettlementResult& settlement) {
  std::vector<ExpItemComData> entries = {
      {{}, "探索进度", settlement.ProgressExp},     {{}, "蓝血获得", settlement.BlueHpExp},
      {{}, "护盾获得", settlement.ShieldExp},       {{}, "击败诅咒", settlement.DefeatedCurseExp},
      {{}, "金币获得", settlement.CoinExp},         {{}, "遗物持有", settlement.HeldRelicExp},
      {{}, "完成重绘", settlement.RunCompletedExp},
  };
  // Sources that gave nothing get no row. It also keeps zero out of PlayExperienceGain, which
  // divides by the item's total.
  std::erase_if(entries, [](const ExpItemComData& entry) { return entry.Exp <= 0; });
  return entries;
}

// The count stops at what the highest level needs.
int HighestTotalExp() { return TBHelper::GetLevelNeedTotalExp(TBHelper::GetMaxExperienceLevel()); }

}  // namespace

void WindowExperience::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("levelBar", _levelBar);
  properties.Field("expItemList", _expItemList);
  properties.Field("exitBtn", _exitBtn);
}

void WindowExperience::DeclareButtons(ButtonBindings& buttons) {
  buttons.Add("@ExitBtn", &WindowExperience::OnClickExitBtn);
}

void WindowExperience::OnShow() {
  OpenWindowAnim(true, ExperienceMaskAlpha);
  RefreshExperience();
}

void WindowExperience::OnDied() {
  StopPlaying();
  // The callback is taken out of the data before it is called, so a second pass through here would
  // not run it again.
  std::exchange(Data().OnClosed, {})();
}

void WindowExperience::RefreshExperience() {
  StopPlaying();
  _exitBtn->SetActive(false);
  _play = PlayItems();
}

// Used both before a replay and on death. The task is stopped first, so it cannot go on to add
// rows or start another count while the tween and the rows are being cleared.
void WindowExperience::StopPlaying() {
  _play.Stop();
  _count.Kill();
  RecycleAll(_expItems);
}

Task<> WindowExperience::PlayItems() {
  // Held by value because the task is suspended many times while it still needs these numbers.
  const ExperienceSettlementResult settlement = LevelManager::Instance().LastExperienceSettlement();
  RefreshLevelState(settlement.BeforeLevel, std::max(settlement.BeforeTotalExp, 0));

  const std::vector<ExpItemComData> entries = BuildExperienceEntries(settlement);
  for (const ExpItemComData& entry : entries) {
    if (!_expItems.empty()) co_await WaitRealSeconds(NextItemDelay);
    _expItems.emplace_back(PoolManager::Instance().GetUIObj<ExpItemCom>(ExpItemCom::Path, _expItemList, entry));
    // Larger gains count for longer, up to a limit: 150 gives a size of 0.5 and so 1.5 seconds,
    // while 300 or more gives the full 2.5.
    const float size = Clamp01(static_cast<float>(entry.Exp) / MaxDurationReferenceExp);
    co_await PlayExperienceGain(entry.Exp, Lerp(MinItemAnimDuration, MaxItemAnimDuration, size));
  }

  // Ends on the settlement's own result, whatever the segments above added up to.
  RefreshLevelState(settlement.AfterLevel, settlement.AfterTotalExp);
  PopInExitButton(*_exitBtn, 0.3f);
}

Task<> WindowExperience::PlayExperienceGain(int itemTotal, float itemDuration) {
  for (int remaining = itemTotal; remaining > 0;) {
    // At the highest level there is no next threshold to ask for, so the count goes to the cap and
    // the rest of the item is dropped.
    if (_displayedLevel >= TBHelper::GetMaxExperienceLevel()) {
      co_await CountTo(HighestTotalExp(), itemDuration);
      co_return;
    }

    const int nextLevelExp = TBHelper::GetLevelNeedTotalExp(_displayedLevel + 1);
    const int room = nextLevelExp - _displayedTotalExp;
    // Takes no more than reaches the next level. With 80 shown, a threshold of 100 and 50
    // remaining, 20 are consumed now and 30 go to the next pass. If there is no room, the whole
    // remainder is taken, which keeps the step positive.
    const int consumed = room > 0 ? std::min(remaining, room) : remaining;
    const int target = _displayedTotalExp + consumed;
    remaining -= consumed;
    co_await CountTo(target, GetSegmentDuration(
                                 target, itemDuration * static_cast<float>(consumed) / static_cast<float>(itemTotal)));

    const bool isLevelGained = target >= nextLevelExp;
    // The new level must be stored before the reward window is shown, since ShowLevelReward reads
    // it from there.
    RefreshLevelState(_displayedLevel + (isLevelGained ? 1 : 0), target);
    if (isLevelGained) co_await ShowLevelReward();
  }
}

Task<> WindowExperience::ShowLevelReward() {
  co_await WaitRealSeconds(ShowRewardDelay);
  const CompletionSource<> closed;
  ViewDeck::Show<WindowShowExpReward>({.Level = _displayedLevel, .OnClosed = [closed] { closed.TrySetResult(); }});
  // Holds the whole playback until the reward window reports its exit click.
  co_await closed.GetTask();
}

// Leaves the displayed total untouched, because the text tween starts from it; the caller stores
// the new total once the count has ended. Keeping the tween in _count lets StopPlaying kill it.
Tween WindowExperience::CountTo(int totalExp, float duration) {
  const auto setFill = [this](float fill) { _levelBar->Bar().SetFillAmount(fill); };
  const auto setText = [this](int counted) { _levelBar->RefreshExpText(_displayedLevel, counted); };
  const float toFill = LevelBar::GetLevelFill(_displayedLevel, totalExp);
  return _count = Sequence(*this)
                      .Append(TweenValue(*this, _levelBar->Bar().FillAmount(), toFill, duration, setFill))
                      .Join(TweenValue(*this, _displayedTotalExp, totalExp, duration, setText));
}

// Takes the longer of the item's share of time and a time based on how far the bar moves, within
// 0.35 to 0.8 seconds. Half a bar gives 0.575, so a share of 0.2 is raised to that and a share of
// 1.5 is cut to 0.8.
float WindowExperience::GetSegmentDuration(int targetExp, float shareOfItem) const {
  const float travel =
      LevelBar::GetLevelFill(_displayedLevel, targetExp) - LevelBar::GetLevelFill(_displayedLevel, _displayedTotalExp);
  const float byTravel = Lerp(MinSegmentAnimDuration, FullFillSegmentDuration, Clamp01(std::abs(travel)));
  return std::clamp(std::max(shareOfItem, byTravel), MinSegmentAnimDuration, FullFillSegmentDuration);
}

void WindowExperience::RefreshLevelState(int level, int totalExp) {
  _displayedLevel = level;
  _displayedTotalExp = std::min(totalExp, HighestTotalExp());
  _levelBar->RefreshLevelState(_displayedLevel, _displayedTotalExp);
}

}  // namespace lanternfall

#pragma once

#include <vector>

#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

class ExpItemCom;
class LevelBar;

struct WindowExperienceData : UIData {
  // Called once, when the window has gone.
  Action OnClosed;
};

// Plays a run's experience into the level bar, line by line, stopping at every level to show what it unlocks.
class WindowExperience final : public UIComponent<WindowExperienceData, WindowLayer> {
 public:
  bool IsPlaying() const { return _play.IsRunning(); }

  void Describe(Properties& properties) override;

 private:
  static constexpr float MinItemAnimDuration = 0.5f;
  static constexpr float MaxItemAnimDuration = 2.5f;
  static constexpr float MaxDurationReferenceExp = 300;
  static constexpr float MinSegmentAnimDuration = 0.35f;
  static constexpr float FullFillSegmentDuration = 0.8f;
  static constexpr float NextItemDelay = 0.2f;
  static constexpr float ShowRewardDelay = 0.5f;

  void DeclareButtons(ButtonBindings& buttons) override;
  void OnShow() override;
  void OnDied() override;
  void OnClickExitBtn() { CloseWindowAnim(); }

  void RefreshExperience();
  void StopPlaying();
  Task<> PlayItems();
  Task<> PlayExperienceGain(int itemTotal, float itemDuration);
  Task<> ShowLevelReward();
  // Moves the bar and counts the text up to a total within the level shown.
  Tween CountTo(int totalExp, float duration);
  float GetSegmentDuration(int targetExp, float shareOfItem) const;
  void RefreshLevelState(int level, int totalExp);

  Handle<LevelBar> _levelBar;
  Handle<Node> _expItemList;
  Handle<Node> _exitBtn;

  std::vector<Handle<ExpItemCom>> _expItems;
  Task<> _play;
  Tween _count;
  int _displayedTotalExp = 0;
  int _displayedLevel = 0;
};

}  // namespace lanternfall

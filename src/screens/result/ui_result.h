#pragma once

#include <string>
#include <vector>

#include "data/save/run_records.h"
#include "engine/text/text.h"
#include "screens/widgets/relic_btn.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct UIResultData : UIData {};

// The last page of a run, won or lost. It reports the run, and shows the experience earned before it lets the player
// return to the menu.
class UIResult final : public UIComponent<UIResultData, PanelLayer> {
 public:
  // "01:02:03". Whole days are dropped.
  static std::string FormatDuration(int totalSeconds);
  // Whether the experience window is about to open.
  bool IsExperienceDue() const { return _showExperienceTween.IsActive(); }

  void Describe(Properties& properties) override;

 private:
  static constexpr float ExperienceDelay = 0.5f;
  static constexpr float ReturnBtnPopDuration = 0.3f;

  void DeclareButtons(ButtonBindings& buttons) override;
  void OnShow() override { RefreshResult(); }
  void OnHide() override { RecycleAll(_relicButtons); }

  void RefreshResult();
  void RefreshHeadline(const RunSettlementState& summary);
  void RefreshFigures(const RunSettlementState& summary);
  void RefreshRelicList(const RunSettlementState& summary);
  static void LogGameOver(const RunSettlementState& summary);

  static bool ShouldShowExperienceWindow();
  void ScheduleShowExperienceWindow();
  void ShowReturnBtn();
  void OnClickReturnBtn();

  Handle<Node> _completedCom;
  Handle<Node> _lostCom;
  Handle<Text> _resultDesc;
  Handle<Text> _diffUnlockDesc;
  Handle<Text> _timeText;
  Handle<Text> _arriveText;
  Handle<Text> _clickMineCount;
  Handle<Text> _flagCountText;
  Handle<Text> _getBlueHeartCount;
  Handle<Text> _getShieldCount;
  Handle<Text> _defeatDebuffCount;
  Handle<Text> _coinCountText;
  Handle<Text> _consumeCoinText;
  Handle<Node> _relicList;
  Handle<Node> _noRelicsCom;
  Handle<Node> _returnBtn;

  std::vector<Handle<RelicBtn>> _relicButtons;
  Tween _showExperienceTween;
};

}  // namespace lanternfall

/*
 * Lets the player step through the unlocked difficulty levels and start a run at the chosen one.
 * The arrow clicks go through SetCurrentSelectedLevel, which clamps the level and calls
 * RefreshInfo only when it changes. RefreshInfo then redraws the texts and arrows and rebuilds the
 * list of effects from pooled items.
 */
#include "windows/difficulty_level/window_difficulty_level.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/tables/tb_helper.h"
#include "framework/pools/pool_manager.h"
#include "run/level_manager.h"
#include "screens/common/motions.h"
#include "screens/common/run_flow.h"

namespace lanternfall {

void WindowDifficultyLevel::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("levelName", _levelName);
  properties.Field("levelDesc", _levelDesc);
  properties.Field("leftBtn", _leftBtn);
  properties.Field("rightBtn", _rightBtn);
  properties.Field("leftImg", _leftImg);
  properties.Field("rightImg", _rightImg);
  properties.Field("confirmBtn", _confirmBtn);
  properties.Field("effectList", _effectList);
}

void WindowDifficultyLevel::DeclareButtons(ButtonBindings& buttons) {
  buttons.Add("@LeftBtn", &WindowDifficultyLevel::OnClickLeftBtn);
  buttons.Add("@RightBtn", &WindowDifficultyLevel::OnClickRightBtn);
  buttons.Add("@ConfirmBtn", &WindowDifficultyLevel::OnClickConfirmBtn);
}

Task<> WindowDifficultyLevel::OnCreate() {
  // RefreshInfo reads this as soon as the window is shown, so it needs its value by then.
  _currSelectedLevel = LevelManager::Instance().UnlockedDifficultyLevel();
  AddCustomEventListener(_mask, PointerEventType::Click, {this, &WindowDifficultyLevel::OnMaskClick});
  return {};
}

void WindowDifficultyLevel::OnShow() {
  OpenWindowAnim();
  RefreshInfo();
  for (const auto& [arrow, offset] : {std::pair(_leftImg, -ArrowTravel), std::pair(_rightImg, ArrowTravel)}) {
    // The arrows start 20 to either side and move to 0, mirroring each other. Setting X first
    // gives each showing the same starting point.
    arrow->SetX(offset);
    BackAndForth(TweenX(arrow, 0, ArrowDuration));
  }
}

void WindowDifficultyLevel::SetCurrentSelectedLevel(int level) {
  // With 3 as the highest unlocked level, 4 becomes 3 and -1 becomes 0. If that is already the
  // current level, the list isn't rebuilt.
  level = std::clamp(level, 0, LevelManager::Instance().UnlockedDifficultyLevel());
  if (level == _currSelectedLevel) return;
  _currSelectedLevel = level;
  RefreshInfo();
}

void WindowDifficultyLevel::RefreshInfo() {
  // The old items go back first, or the new ones would be added below them.
  ClearEffectItems();
  _levelName->SetText(
      fmt::format("重绘层级：{}.{}", _currSelectedLevel, TBHelper::GetDifficultyLevelName(_currSelectedLevel)));
  _levelDesc->SetText(TBHelper::GetDifficultyLevelDesc(_currSelectedLevel));
  // Each arrow is hidden at its own end of the range, and with only level 0 unlocked both are.
  _leftBtn->SetActive(_currSelectedLevel > 0);
  _rightBtn->SetActive(_currSelectedLevel < LevelManager::Instance().UnlockedDifficultyLevel());

  // Level 0 says that there are no extra rules, so it is listed only by itself.
  for (int level = std::min(_currSelectedLevel, 1); level <= _currSelectedLevel; ++level) {
    _effectItems.emplace_back(PoolManager::Instance().GetUIObj<EffectItem>(
        EffectItem::Path, _effectList, {.EffectDescription = TBHelper::GetDifficultyLevelEffect(level)}));
  }
}

void WindowDifficultyLevel::OnMaskClick() {
  _confirmBtn->SetInteractable(false);
  CloseWindowAnim();
}

void WindowDifficultyLevel::OnClickConfirmBtn() { StartRunFromMenu(_currSelectedLevel); }

}  // namespace lanternfall

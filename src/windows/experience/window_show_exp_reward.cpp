/*
 * Lays out the rewards of one level with staggered entrances, then brings in the exit button,
 * whose click reports back to whoever opened the window.
 */
#include "windows/experience/window_show_exp_reward.h"

#include "data/tables/tb_helper.h"
#include "engine/templates/properties.h"
#include "engine/tween/tweens.h"
#include "framework/pools/pool_manager.h"
#include "screens/common/motions.h"

namespace lanternfall {

void PopInExitButton(Node& button, float duration) {
  constexpr float RestScale = 2;
  button.SetActive(true);
  PopIn(button, duration, RestScale);
}

void WindowShowExpReward::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("title", _title);
  properties.Field("rewardList", _rewardList);
  properties.Field("exitBtn", _exitBtn);
}

void WindowShowExpReward::DeclareButtons(ButtonBindings& buttons) {
  buttons.Add("@ExitBtn", &WindowShowExpReward::OnClickExitBtn);
}

void WindowShowExpReward::OnShow() {
  OpenWindowAnim(true, ExperienceMaskAlpha);
  _title->SetText(TBHelper::GetLevelRewardDesc(Data().Level));

  // The delay grows by 0.1 for each reward, and the button takes the next slot: three rewards
  // appear at 0.1, 0.2 and 0.3 seconds and the button at 0.4. With no rewards the button comes at
  // 0.1.
  float delay = RewardInterval;
  for (const int id : TBHelper::GetLevelRewardIdList(Data().Level)) {
    _rewards.emplace_back(PoolManager::Instance().GetUIObj<ExpRewardBtn>(ExpRewardBtn::Path, _rewardList,
                                                                         {.Id = id, .ShowDelayTime = delay}));
    delay += RewardInterval;
  }
  DelayedCall(*this, delay, [this] { PopInExitButton(*_exitBtn, 0.2f); });
}

void WindowShowExpReward::OnClickExitBtn() {
  // Reported before the closing animation starts, so the experience playback waiting on it can go
  // on without waiting for the animation.
  std::exchange(Data().OnClosed, {})();
  CloseWindowAnim();
}

}  // namespace lanternfall

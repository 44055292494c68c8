/*
 * Declares the window that lists a level's unlocks, along with the mask strength and exit button
 * entrance that the experience window also uses. The reward buttons come from a pool and are held
 * until the window is hidden.
 */
#pragma once

#include <vector>

#include "engine/text/text.h"
#include "ui_framework/window_manager/ui_base.h"
#include "windows/experience/exp_reward_btn.h"

namespace lanternfall {

// What both experience windows share.
constexpr float ExperienceMaskAlpha = 0.75f;
void PopInExitButton(Node& button, float duration);

struct WindowShowExpRewardData : UIData {
  int Level = 0;
  // Called from the exit button's click; the experience playback stays suspended until then.
  Action OnClosed;
};

// Shows what a new account level unlocks.
class WindowShowExpReward final : public UIComponent<WindowShowExpRewardData, WindowLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  static constexpr float RewardInterval = 0.1f;

  void DeclareButtons(ButtonBindings& buttons) override;
  void OnShow() override;
  void OnHide() override { RecycleAll(_rewards); }
  void OnClickExitBtn();

  Handle<Text> _title;
  Handle<Node> _rewardList;
  Handle<Node> _exitBtn;
  std::vector<Handle<ExpRewardBtn>> _rewards;
};

}  // namespace lanternfall

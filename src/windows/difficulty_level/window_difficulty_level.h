#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "ui_framework/window_manager/ui_base.h"
#include "windows/difficulty_level/effect_item.h"

namespace lanternfall {

struct WindowDifficultyLevelData : UIData {};

// Chooses the level of a new run, starting from the highest unlocked. Levels stack, so it lists the rules of every
// level up to the chosen one.
class WindowDifficultyLevel final : public UIComponent<WindowDifficultyLevelData, WindowLayer> {
 public:
  int CurrentSelectedLevel() const { return _currSelectedLevel; }
  // Kept to the unlocked levels.
  void SetCurrentSelectedLevel(int level);

  void Describe(Properties& properties) override;

 private:
  static constexpr float ArrowTravel = 20;
  static constexpr float ArrowDuration = 1.5f;

  void DeclareButtons(ButtonBindings& buttons) override;
  Task<> OnCreate() override;
  void OnShow() override;
  void OnHide() override { ClearEffectItems(); }

  void RefreshInfo();
  void ClearEffectItems() { RecycleAll(_effectItems); }

  void OnMaskClick();
  void OnClickLeftBtn() { SetCurrentSelectedLevel(_currSelectedLevel - 1); }
  void OnClickRightBtn() { SetCurrentSelectedLevel(_currSelectedLevel + 1); }
  void OnClickConfirmBtn();

  Handle<Text> _levelName;
  Handle<Text> _levelDesc;
  Handle<Node> _leftBtn;
  Handle<Node> _rightBtn;
  Handle<Node> _leftImg;
  Handle<Node> _rightImg;
  Handle<Button> _confirmBtn;
  Handle<Node> _effectList;

  int _currSelectedLevel = 0;
  std::vector<Handle<EffectItem>> _effectItems;
};

}  // namespace lanternfall

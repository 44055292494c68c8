#pragma once

#include "engine/text/text.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct UIMainMenuData : UIData {};

// The hub: continues or starts a run, and leads to the tutorial, the endless mode, the handbook and the settings.
class UIMainMenu final : public UIComponent<UIMainMenuData, PanelLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  void DeclareButtons(ButtonBindings& buttons) override;
  Task<> OnCreate() override;
  void OnShow() override;
  void OnHide() override { StopAnimations(); }
  void StopAnimations();

  void OnClickContinueBtn();
  void OnClickStartBtn();
  void OnClickTutorialBtn();
  void OnClickEndlessBtn();
  void OnClickHandBookBtn();
  void OnClickSettingBtn();
  void OnClickExitBtn();

  static bool HasUnfinishedRun();
  static void ShowNewBattleEntry();

  Handle<Text> _versionText;
  Handle<Node> _tutorialBtn;
  Handle<Node> _continueCom;
  // The start button's lantern-coloured face, for when there is nothing to continue.
  Handle<Node> _startHighlight;

  Handle<Node> _upImg;
  Handle<Node> _downImg;
  Handle<Node> _light;
  Handle<Node> _title0;
  Handle<Node> _continueBattleImg;
  Handle<Node> _battleImg;
  Handle<Node> _endlessImg;
  Handle<Node> _handBookImg;
  Handle<Node> _exitImg;
};

}  // namespace lanternfall

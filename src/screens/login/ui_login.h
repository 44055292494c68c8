#pragma once

#include "engine/ui/button.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct UIloginData : UIData {};

// The first panel. It signs the player in, and only a passed compliance check leads on to the menu.
class UIlogin final : public UIComponent<UIloginData, PanelLayer> {
 public:
  // Whether it waits for the platform and not for the player.
  bool IsWaiting() const { return !_taptapLogin->IsInteractable(); }

  void Describe(Properties& properties) override;

 private:
  void DeclareButtons(ButtonBindings& buttons) override;
  Task<> OnCreate() override;
  Task<> OnRefresh() override { return TryLoginWithCachedAccount(); }
  void OnShow() override;
  // The shake is a tween of the title's own, not a routine.
  void OnHide() override { _title0->EndOwnedWorkBelow(); }

  Task<> TryLoginWithCachedAccount();
  Task<> OnClickTaptapLogin();
  void OnComplianceStateChanged(int code, const std::string& message);
  void AllowLogin();
  void ShowMainMenuWithTransition();
  void ShowAnim();

  Handle<Button> _taptapLogin;
  Handle<Node> _leftImg;
  Handle<Node> _rightImg;
  Handle<Node> _title0;
  Handle<Node> _mine1;
  Handle<Node> _mine2;

  bool _isLoggingIn = false;
  bool _isCheckingCachedAccount = false;
  bool _isTransitioningToMainMenu = false;
};

}  // namespace lanternfall

/*
 * Signs the player in and opens the menu once the compliance check passes. Each refresh first
 * looks for a cached account, and failing that the button starts a login. Neither opens the menu
 * itself: that is left to the compliance event, subscribed to in OnCreate. Three flags keep the
 * check, the login and the transition from overlapping.
 */
#include "screens/login/ui_login.h"

#include "engine/templates/properties.h"
#include "framework/audio/music_manager.h"
#include "screens/common/motions.h"
#include "screens/common/screen_change.h"
#include "screens/main_menu/ui_main_menu.h"
#include "services/account/tap_tap_manager.h"

namespace lanternfall {

void UIlogin::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("taptapLogin", _taptapLogin);
  properties.Field("leftImg", _leftImg);
  properties.Field("rightImg", _rightImg);
  properties.Field("title_0", _title0);
  properties.Field("mine_1", _mine1);
  properties.Field("mine_2", _mine2);
}

void UIlogin::DeclareButtons(ButtonBindings& buttons) { buttons.Add("@TaptapLogin", &UIlogin::OnClickTaptapLogin); }

Task<> UIlogin::OnCreate() {
  TapTapManager::Instance().ComplianceStateChanged.Add(this, &UIlogin::OnComplianceStateChanged);
  return {};
}

void UIlogin::OnShow() {
  MusicManager::Instance().ChangeMusicAsync("MainMenuBGM", 0.5f, 1.5f);
  ShowAnim();
}

Task<> UIlogin::TryLoginWithCachedAccount() {
  if (_isCheckingCachedAccount || _isLoggingIn || _isTransitioningToMainMenu) co_return;
  _isCheckingCachedAccount = true;
  _taptapLogin->SetInteractable(false);
  const auto account = co_await TapTapManager::Instance().GetCurrentAccountAsync();
  // The flags are read again because they can change while the coroutine is suspended. With an
  // account found the button stays off, until the compliance event leads on or allows a login.
  if (!account && !_isLoggingIn && !_isTransitioningToMainMenu) _taptapLogin->SetInteractable(true);
  _isCheckingCachedAccount = false;
}

Task<> UIlogin::OnClickTaptapLogin() {
  if (_isLoggingIn) co_return;
  _isLoggingIn = true;
  _taptapLogin->SetInteractable(false);
  const bool isLoggedIn = co_await TapTapManager::Instance().LoginAsync();
  // Only failure is handled here. After a success the button stays off and the compliance event
  // decides.
  if (!isLoggedIn || !TapTapManager::Instance().CanEnterGame()) AllowLogin();
}

void UIlogin::OnComplianceStateChanged(int code, const std::string& /*message*/) {
  if (code == ComplianceCode::Passed) {
    ShowMainMenuWithTransition();
  } else {
    AllowLogin();
  }
}

void UIlogin::AllowLogin() {
  _isLoggingIn = false;
  _taptapLogin->SetInteractable(true);
}

void UIlogin::ShowMainMenuWithTransition() {
  // The exchange returns the old value, so a repeated pass event starts no second transition.
  if (!std::exchange(_isTransitioningToMainMenu, true)) ChangeScreen<UIlogin, UIMainMenu>();
}

void UIlogin::ShowAnim() {
  Sway(_leftImg, -4, 2);
  Sway(_rightImg, -4, 2);
  ShakeLoop(*_title0, 10, 1, 1);
  Bob(_mine1, 20, 1.8f);
  Bob(_mine2, 45, 1.3f);
}

}  // namespace lanternfall

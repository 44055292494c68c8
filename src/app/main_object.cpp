/*
 * Sets up the device, wires ViewDeck's events to this object and its two windows, and opens the
 * login panel, in that order. ViewDeck gets the path of a view's template from OnAssetRequest, so
 * that must be connected before the first Show.
 */
#include "app/main_object.h"

#include "engine/core/device.h"
#include "engine/templates/properties.h"
#include "screens/login/ui_login.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/tip/window_tip.h"
#include "windows/transition/window_transition.h"

namespace lanternfall {
namespace {

Task<std::string> OnAssetRequest(UIType type) { co_return type.TemplatePath(); }

}  // namespace

void Main::Describe(Properties& properties) {
  properties.Field("stuckPanel", _stuckPanel);
  properties.Field("windowTransition", _windowTransition);
  properties.Field("windowTip", _windowTip);
}

void Main::Start() {
  SetUpDevice();
  ConnectViewDeck();
  ViewDeck::Show<UIlogin>();
}

void Main::ConnectViewDeck() {
  ViewDeck::OnAssetRequest = &OnAssetRequest;
  ViewDeck::StuckTime = StuckTime;
  ViewDeck::OnStuckStart.Add(this, &Main::OnStuckStart);
  ViewDeck::OnStuckEnd.Add(this, &Main::OnStuckEnd);
  // The window itself is subscribed, not Main, so its handle must already be filled from the field
  // that Describe names.
  ViewDeck::OnTransitionShowed.Add(_windowTransition.Get(), &WindowTransition::StartTransition);
  ViewDeck::OnTipShowed.Add(_windowTip.Get(), &WindowTip::ShowTip);
}

void Main::SetUpDevice() {
  Device& device = Device::Current();
  device.LockPortrait();
  // A debug build takes this branch even on a phone; other builds off the phone keep the frame
  // rate they have.
  if (IsDebugBuild) {
    device.SetTargetFrameRate(-1);
  } else if (device.IsPhone()) {
    device.SetTargetFrameRate(PhoneFrameRate);
  }
  device.SetVerticalSync(false);
  device.SetMultiTouch(true);
}

}  // namespace lanternfall

/*
 * Turns the guidance manager's state into typed text. A state change fetches the current hint, the
 * typewriter reports when it has been shown, and the manager is then asked whether the player may
 * continue. The window keeps no tutorial progress of its own.
 */
#include "windows/guidance/window_guidance.h"

#include "engine/templates/properties.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "screens/common/motions.h"

namespace lanternfall {

void WindowGuidance::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("contentTypewriter", _contentTypewriter);
  properties.Field("continueBtn", _continueBtn);
  properties.Field("blockImg", _blockImg);
}

void WindowGuidance::DeclareButtons(ButtonBindings& buttons) {
  buttons.Add("@ContinueBtn", &WindowGuidance::OnClickContinueBtn);
}

Task<> WindowGuidance::OnCreate() {
  // Listening is set up on creation, while the tutorial is started from OnShow, so the first hint
  // finds the window ready.
  Subscribe<GuidanceStateChangedArgs>(this, &WindowGuidance::OnGuidanceStateChanged);
  _contentTypewriter->OnTextShowed.Add({this, &WindowGuidance::OnContentTypewriterShowed});
  return {};
}

void WindowGuidance::OnShow() { GuidanceManager::Instance().StartTutorial(Data().TutorialType); }

void WindowGuidance::OnGuidanceStateChanged() {
  _contentTypewriter->ShowText(GuidanceManager::Instance().CurrentHintText());
}

void WindowGuidance::OnContentTypewriterShowed() {
  // Asked after the text has been typed out, so the button does not invite a click during the
  // speech.
  const bool canContinue = GuidanceManager::Instance().ShouldShowContinueButton();
  _continueBtn->SetActive(canContinue);
  if (canContinue) SwingIn(_continueBtn, ContinuePopDuration);
}

void WindowGuidance::OnClickContinueBtn() {
  GuidanceManager::Instance().TryConsumeContinue();
  _continueBtn->SetActive(false);
}

}  // namespace lanternfall

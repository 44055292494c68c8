/*
 * Asks a question with two buttons and runs the caller's action for the one clicked. OnShow resets
 * the buttons, pops them in and fills the texts; both clicks go through Answer, which closes the
 * window unless IsAutoClose is off.
 */
#include "windows/confirm/window_confirm.h"

#include "engine/templates/properties.h"
#include "engine/tween/tweens.h"

namespace lanternfall {

void WindowConfirm::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("titile", _titile);
  properties.Field("content", _content);
  properties.Field("confirmText", _confirmText);
  properties.Field("cancelText", _cancelText);
  properties.Field("confirmBtn", _confirmBtn);
  properties.Field("cancelBtn", _cancelBtn);
}

void WindowConfirm::DeclareButtons(ButtonBindings& buttons) {
  buttons.Add("@ConfirmBtn", &WindowConfirm::OnClickConfirmBtn);
  buttons.Add("@CancelBtn", &WindowConfirm::OnClickCancelBtn);
}

void WindowConfirm::OnShow() {
  OpenWindowAnim();
  // Confirm leads and cancel follows: their pop-ins run from 0.05 to 0.25 and from 0.1 to 0.3.
  for (const auto& [button, delay] : {std::pair(_confirmBtn, 0.05f), std::pair(_cancelBtn, 0.1f)}) {
    // An earlier close leaves the buttons disabled and shrinking to 0. Its tweens are stopped
    // first so that they can't work against the new pop-in.
    KillTweens(button);
    button->SetInteractable(true);
    button->GetNode().SetScale(0);
    TweenScale(button, 1, 0.2f).SetEase(Ease::OutBack).SetDelay(delay);
  }
  RefreshInfo();
}

void WindowConfirm::RefreshInfo() {
  _titile->SetText(Data().Title);
  _content->SetText(Data().Content);
  _confirmText->SetText(Data().ConfirmBtnText);
  _cancelText->SetText(Data().CancelBtnText);
}

void WindowConfirm::Answer(const Action& answer) {
  answer();
  if (!Data().IsAutoClose) return;
  HideBtnAnim();
  CloseWindowAnim();
}

void WindowConfirm::HideBtnAnim() {
  for (const auto& button : {_confirmBtn, _cancelBtn}) {
    button->SetInteractable(false);
    TweenScale(button, 0, 0.2f).SetEase(Ease::InBack);
  }
}

}  // namespace lanternfall

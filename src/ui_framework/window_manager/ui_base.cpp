/*
 * Drives the bindings of a UI object and the opening and closing animation of a window. `ViewDeck`
 * calls the `Inner` functions, which announce a step on its signal before the virtual hook runs.
 * An opening widens the view from a squeezed width to its resting one; a closing squeezes it and
 * then asks `ViewDeck` to hide the window, and `EndWindowAnim` takes back either. They share
 * `_restingWidth`, which must be read while the view is not animated.
 */
#include "ui_framework/window_manager/ui_base.h"

#include "engine/input/event_trigger.h"
#include "engine/templates/properties.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "ui_framework/window_manager/view_deck.h"

namespace lanternfall {

void UIBase::Describe(Properties& properties) {
  properties.OptionalField("viewNode", _viewNode);
  properties.OptionalField("mask", _mask);
  properties.Value("autoDestroy", AutoDestroy);
}

Task<> UIBase::InnerOnCreate() {
  // `InnerOnBind` reads both bindings with `value()`, which throws if they have not been made.
  _timerBindings.emplace(*this);
  _buttonBindings.emplace(*this);
  ViewDeck::OnCreate(*this);
  return OnCreate();
}

void UIBase::InnerOnBind() {
  // Setting the flag first makes a second bind without an unbind in between do nothing, as when a
  // window already up is shown again.
  if (std::exchange(_isBound, true)) return;
  _timerBindings.value().Bind();
  _buttonBindings.value().Bind();
  ViewDeck::OnBind(*this);
  OnBind();
}

void UIBase::InnerOnUnbind() {
  if (!std::exchange(_isBound, false)) return;
  _timerBindings.value().Unbind();
  _buttonBindings.value().Unbind();
  ViewDeck::OnUnbind(*this);
  OnUnbind();
}

CanvasGroup& UIBase::CanvasGroup() const { return GetNode().GetOrAddComponent<lanternfall::CanvasGroup>(); }

Tween UIBase::PlayCreateAnim(float duration) {
  CanvasGroup().SetAlpha(0);
  return TweenAlpha(CanvasGroup(), 1, duration);
}

Tween UIBase::PlayHideAnim() { return TweenAlpha(CanvasGroup(), 0, WindowAnimDuration); }

void UIBase::OpenWindowAnim(bool showMask, float alpha) {
  RequireWindowParts();
  // Without this, a second opening halfway through the first would take the squeezed width for the
  // resting one.
  EndWindowAnim();
  _restingWidth = _viewNode->Scale().x;
  _viewNode->SetScale({_restingWidth * OpeningWidth, _viewNode->Scale().y});
  _mask->SetColor(colors::Clear);
  _scaleTween = TweenViewWidth(_restingWidth).SetEase(Ease::OutBack);
  if (showMask) _maskTween = TweenAlpha(_mask, alpha, WindowAnimDuration);
}

void UIBase::CloseWindowAnim() {
  RequireWindowParts();
  if (std::exchange(_isClosing, true)) return;
  CanvasGroup().SetInteractable(false);

  // A window closed while opening keeps the resting width already stored: from 0.7 on the way to 1
  // it shrinks to 0.7 * 0.3 = 0.21, and `EndWindowAnim` restores the 1.
  if (!IsOpeningOrClosing()) _restingWidth = _viewNode->Scale().x;
  _scaleTween.Kill();
  _maskTween.Kill();
  _scaleTween = TweenViewWidth(_viewNode->Scale().x * ClosedWidth).SetEase(Ease::InBack);
  _scaleTween.OnComplete({this, [this] { ViewDeck::Hide(GetType()); }});
  _maskTween = TweenAlpha(_mask, 0, WindowAnimDuration);
}

void UIBase::RequireWindowParts() const {
  if (Layer() != WindowLayer) throw std::logic_error("当前面板不是窗口层");
  if (!_viewNode) throw std::logic_error("viewNode is null");
  if (!_mask) throw std::logic_error("mask is null");
}

// The group owns it: a window that kills its own or its view's tweens, as for a shake, must not be
// left squeezed, or closing for ever.
Tween UIBase::TweenViewWidth(float scaleX) {
  return TweenValue(CanvasGroup(), _viewNode->Scale().x, scaleX, WindowAnimDuration, [view = _viewNode](float x) {
    view->SetScale({x, view->Scale().y});
  });
}

void UIBase::EndWindowAnim() {
  // `_isClosing` outlasts the tween, so a closing that has run out is still undone.
  if (!_isClosing && !IsOpeningOrClosing()) return;
  _scaleTween.Kill();
  _maskTween.Kill();
  _viewNode->SetScale({_restingWidth, _viewNode->Scale().y});
  if (std::exchange(_isClosing, false)) CanvasGroup().SetInteractable(true);
}

std::shared_ptr<UITimer> UIBase::CreateTimer(float delay, Action callback, bool isLoop) {
  // Cancelled timers are dropped here, or the list would grow with each timer made.
  std::erase_if(_timers, [](const auto& timer) { return timer->IsCancel(); });
  return _timers.emplace_back(ViewDeck::CreateTimer(delay, {this, std::move(callback)}, isLoop));
}

void UIBase::CancelAllTimer() {
  for (const auto& timer : std::exchange(_timers, {})) timer->Cancel();
}

void UIBase::AddCustomEventListener(NodeRef control, PointerEventType type, Callback<const PointerEvent&> callback) {
  control->GetOrAddComponent<EventTrigger>().On(type).Add(std::move(callback));
}

}  // namespace lanternfall

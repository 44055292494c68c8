#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/async/task.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "ui_framework/binding/button_bindings.h"
#include "ui_framework/binding/timer_bindings.h"
#include "ui_framework/window_manager/ui_data.h"
#include "ui_framework/window_manager/ui_timer.h"

namespace lanternfall {

// The base of every panel, window and child UI object; they derive from it through `UIComponent`.
//
// `ViewDeck` calls `OnCreate` once; `OnRefresh`, `OnBind` and `OnShow` for each show; `OnUnbind` and
// `OnHide` for each hide; and `OnDied` at the end, right after which the object's handles, callbacks
// and subscriptions are dead. Its nodes last until the end of that frame.
class UIBase : public Component {
 public:
  static constexpr float WindowAnimDuration = 0.2f;
  static constexpr float DefaultMaskAlpha = 0.5f;

  virtual const UILayer& Layer() const = 0;
  UIType GetType() const { return {typeid(*this), Layer()}; }

  // The nearest UI object above this one, and those that have this one as theirs.
  Handle<UIBase> Parent() const { return _parent; }
  const std::vector<Handle<UIBase>>& Children() const { return _children; }

  // Added on first need.
  lanternfall::CanvasGroup& CanvasGroup() const;
  virtual Tween PlayCreateAnim(float duration = WindowAnimDuration);
  virtual Tween PlayHideAnim();

  // For windows whose template binds `viewNode` and `mask`.
  void OpenWindowAnim(bool showMask = true, float alpha = DefaultMaskAlpha);
  // Ends by hiding the window. From the first call the window swallows every tap, and further calls
  // do nothing.
  void CloseWindowAnim();
  bool IsClosing() const { return _isClosing; }
  bool IsOpeningOrClosing() const { return _scaleTween.IsActive(); }

  std::shared_ptr<UITimer> CreateTimer(float delay, Action callback, bool isLoop = false);
  void CancelAllTimer();

  // `AddCustomEventListener(_mask, PointerEventType::Click, {this, &WindowShop::OnClickMask})`.
  static void AddCustomEventListener(NodeRef control, PointerEventType type, Callback<const PointerEvent&> callback);

  // Asks for the optional fields `viewNode` and `mask`, and the attribute `autoDestroy`.
  void Describe(Properties& properties) override;

  // Whether a hide also destroys the instance.
  bool AutoDestroy = true;

 protected:
  // `buttons.Add("@ExitBtn", &UIShop::OnClickExitBtn)` for each button.
  virtual void DeclareButtons(ButtonBindings& /*buttons*/) {}
  virtual void DeclareTimers(TimerBindings& /*timers*/) {}

  // These two run before the object is switched on. With nothing to wait for, they `return {};`.
  virtual Task<> OnCreate() { return {}; }
  virtual Task<> OnRefresh() { return {}; }
  // Not repeated when a window that is up is shown again.
  virtual void OnBind() {}
  virtual void OnUnbind() {}
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnDied() {}

  Handle<Node> _viewNode;
  Handle<Image> _mask;

 private:
  friend class ButtonBindings;
  friend class TimerBindings;
  friend class ViewDeck;

  static constexpr float OpeningWidth = 0.4f;
  static constexpr float ClosedWidth = 0.3f;

  virtual void SetData(const UIPayload& data) = 0;

  Task<> InnerOnCreate();
  void InnerOnBind();
  void InnerOnUnbind();

  void RequireWindowParts() const;
  Tween TweenViewWidth(float scaleX);
  // Ends an opening or a closing, and undoes what it has done to the view.
  void EndWindowAnim();

  Handle<UIBase> _parent;
  std::vector<Handle<UIBase>> _children;
  std::optional<ButtonBindings> _buttonBindings;
  std::optional<TimerBindings> _timerBindings;
  bool _isBound = false;
  std::vector<std::shared_ptr<UITimer>> _timers;

  Tween _scaleTween;
  Tween _maskTween;
  float _restingWidth = 1;
  bool _isClosing = false;
};

// A UI class with its payload and its layer:
//
//   class WindowConfirm final : public UIComponent<WindowConfirmData, WindowLayer>
template <class T, const UILayer& Mark = NoLayer>
class UIComponent : public UIBase, public PayloadHolder<T> {
 public:
  static constexpr const UILayer& ClassLayer = Mark;

  const UILayer& Layer() const final { return Mark; }

 private:
  void SetData(const UIPayload& data) final {
    if (data && !data.As<T>()) throw std::invalid_argument(GetType().Name() + " takes a " + TypeName<T>());
    this->StoreData(data.As<T>());
  }
};

}  // namespace lanternfall

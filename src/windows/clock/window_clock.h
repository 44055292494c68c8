#pragma once

#include "screens/common/screen_ripple_source.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct WindowClockData : UIData {
  Action OnClockEnd;
};

// The clock that turns time back at the end of a run. It takes every touch, and whoever showed it hides it.
class WindowClock final : public UIComponent<WindowClockData, WindowLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  static constexpr float RestingScale = 2.5f;
  static constexpr float GrowDuration = 0.3f;
  static constexpr float RewindTime = 0.5f;
  static constexpr float EndTime = 1.5f;
  static constexpr float ShakeDuration = 2;
  static constexpr float ShakeStrength = 5;
  static constexpr float NeedleTurn = 10000;
  static constexpr float LongNeedleDuration = 3;
  static constexpr float ShortNeedleDuration = 5;

  void OnShow() override;
  void Rewind();

  Handle<Node> _clockCom;
  Handle<Node> _longNeedle;
  Handle<Node> _shortNeedle;
  Handle<ScreenRippleSource> _screenRippleSource;
};

}  // namespace lanternfall

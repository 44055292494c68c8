/*
 * Plays a timed clock effect. The clock pops in with a sound, Rewind starts the shake, the ripple
 * and the needles after 0.5, and the caller's OnClockEnd is called after 1.5, both counted from
 * OnShow.
 */
#include "windows/clock/window_clock.h"

#include "board/camera_manager.h"
#include "engine/templates/properties.h"
#include "framework/audio/music_manager.h"
#include "screens/common/motions.h"

namespace lanternfall {

void WindowClock::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("clockCom", _clockCom);
  properties.Field("needle_1", _longNeedle);
  properties.Field("needle_2", _shortNeedle);
  properties.Field("screenRippleSource", _screenRippleSource);
}

void WindowClock::OnShow() {
  PopIn(_clockCom, GrowDuration, RestingScale);
  MusicManager::Instance().PlayOnceShotSound("时间倒流_2");
  DelayedCall(*this, RewindTime, [this] { Rewind(); });
  DelayedCall(*this, EndTime, Data().OnClockEnd);
}

void WindowClock::Rewind() {
  CameraManager::Instance().ShakeCamera(ShakeDuration);
  ShakePosition(_clockCom, ShakeDuration, ShakeStrength).SetEase(Ease::InOutSine);
  _screenRippleSource->PlayAtCurrentPosition();
  // Both needles get the same NeedleTurn but 3 and 5 to do it in, so the long one runs faster.
  // They start slowly and are still turning when OnClockEnd is called.
  TweenAngle(_longNeedle, NeedleTurn, LongNeedleDuration).SetEase(Ease::InSine);
  TweenAngle(_shortNeedle, NeedleTurn, ShortNeedleDuration).SetEase(Ease::InSine);
}

}  // namespace lanternfall

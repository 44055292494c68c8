/*
 * Drives the ripple by writing `PostEffects::Current().Ripple`. `Play` makes this source the
 * active one and writes the first state; `LateUpdate` advances it with the time passed until
 * `Stop` clears the effect. All sources share that one slot, so `LateUpdate` and `Stop` do nothing
 * for a source that another has replaced.
 */
#include "screens/common/screen_ripple_source.h"

#include "engine/core/time.h"
#include "engine/render/post_effects.h"
#include "engine/scene/scene.h"
#include "engine/templates/properties.h"

namespace lanternfall {

void ScreenRippleSource::Play(float customRadiusMultiplier) {
  _activeSource = this;
  _startTime = GetCurrentTime();
  _playRadiusMultiplier = std::max(0.0f, customRadiusMultiplier);
  // Makes a source that does not track its anchor look up the centre afresh for this play.
  _cachedCenterUv.reset();
  UpdateShaderGlobals(0);
}

void ScreenRippleSource::Stop() {
  if (!IsActiveSource()) return;
  _activeSource = nullptr;
  PostEffects::Current().Ripple = {};
}

void ScreenRippleSource::OnEnabled() {
  if (_playOnEnable) Play();
}

void ScreenRippleSource::LateUpdate() {
  if (!IsActiveSource()) return;
  // A duration too short to divide by counts as finished. With 1.25 seconds, half a second in
  // gives 0.4.
  const float progress =
      _duration > ShortestDuration ? static_cast<float>(GetCurrentTime() - _startTime) / _duration : 1;
  if (progress >= 1) {
    Stop();
  } else {
    UpdateShaderGlobals(Clamp01(progress));
  }
}

double ScreenRippleSource::GetCurrentTime() const { return _useUnscaledTime ? Time::RealNow() : Time::Now(); }

Vector2 ScreenRippleSource::GetCenterUv() {
  if (_trackAnchorWhilePlaying || !_cachedCenterUv) {
    // The canvas has its origin in the middle, so a node at (0, 0) gives (0.5, 0.5). Clamping
    // keeps the centre on the edge when the anchor lies outside.
    const Vector2 uv = (_rippleAnchor ? *_rippleAnchor : GetNode()).GlobalCenter() / Scene::Canvas().Size() + 0.5f;
    _cachedCenterUv = Vector2(Clamp01(uv.x), Clamp01(uv.y));
  }
  return *_cachedCenterUv;
}

// The radius grows evenly while the last value of `Params2` falls slowly at first and then faster:
// halfway, with the default settings, they are 0.225 and 0.75.
void ScreenRippleSource::UpdateShaderGlobals(float normalized) {
  PostEffects::Current().Ripple = {
      .Center = {GetCenterUv(), std::max(0.0f, _innerRadius), 0},
      .Params1 = {normalized * _maxRadius * _playRadiusMultiplier, _distortionStrength, _waveFrequency, _trailFade},
      .Params2 = {_frontWidth, _highlightStrength, 1, 1 - normalized * normalized},
      .Tint = _rippleColor};
}

void ScreenRippleSource::Describe(Properties& properties) {
  properties.OptionalField("rippleAnchor", _rippleAnchor);
  properties.Value("playOnEnable", _playOnEnable);
  properties.Value("trackAnchorWhilePlaying", _trackAnchorWhilePlaying);
  properties.Value("useUnscaledTime", _useUnscaledTime);
  properties.Value("duration", _duration);
  properties.Value("innerRadius", _innerRadius);
  properties.Value("maxRadius", _maxRadius);
  properties.Value("radiusMultiplier", _radiusMultiplier);
  properties.Value("distortionStrength", _distortionStrength);
  properties.Value("waveFrequency", _waveFrequency);
  properties.Value("trailFade", _trailFade);
  properties.Value("frontWidth", _frontWidth);
  properties.Value("highlightStrength", _highlightStrength);
  properties.Value("rippleColor", _rippleColor);
}

}  // namespace lanternfall

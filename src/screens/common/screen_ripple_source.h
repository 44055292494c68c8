/*
 * Declares a component that ripples the screen when it is enabled or asked to, and ends its own
 * ripple when it is disabled. `Describe` fills the settings from the template, while the start
 * time, the multiplier in use and the cached centre belong to a single play.
 */
#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace lanternfall {

// Sends a ripple over the whole screen from a point of the canvas. The last source to play has the effect.
class ScreenRippleSource final : public Component {
 public:
  void Play() { Play(_radiusMultiplier); }
  void Play(float customRadiusMultiplier);
  void PlayAtCurrentPosition() { Play(); }
  void PlayAtCurrentPosition(float customRadiusMultiplier) { Play(customRadiusMultiplier); }
  void Stop();

  void Describe(Properties& properties) override;

 private:
  static constexpr float ShortestDuration = 0.0001f;

  void OnEnabled() override;
  void OnDisabled() override { Stop(); }
  void LateUpdate() override;

  bool IsActiveSource() const { return _activeSource.Get() == this; }
  double GetCurrentTime() const;
  Vector2 GetCenterUv();
  void UpdateShaderGlobals(float normalized);

  // Shared by all sources: whichever played last is held here.
  static inline Handle<ScreenRippleSource> _activeSource;

  // Optional: without it the ripple spreads from the component's own node.
  Handle<Node> _rippleAnchor;
  bool _playOnEnable = true;
  // When off, the centre stays where it was at the start of the play.
  bool _trackAnchorWhilePlaying = true;
  bool _useUnscaledTime = true;
  float _duration = 1.25f;
  float _innerRadius = 0.08f;
  float _maxRadius = 0.45f;
  float _radiusMultiplier = 1;
  float _distortionStrength = 0.02f;
  float _waveFrequency = 15;
  float _trailFade = 6;
  float _frontWidth = 0.045f;
  float _highlightStrength = 0.25f;
  Color _rippleColor{0.6f, 0.9f, 1, 0.28f};

  double _startTime = 0;
  // Set anew by each `Play` and kept at 0 or above.
  float _playRadiusMultiplier = 1;
  std::optional<Vector2> _cachedCenterUv;
};

}  // namespace lanternfall

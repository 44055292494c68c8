/*
 * Moves a line across a rectangle and emits particles at random heights along it. StartPlay picks
 * the rectangle and the count, Play resets the run, and Update advances it each frame until the
 * count is reached.
 */
#include "board/effect_widgets/rect_particle_sweep.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/templates/properties.h"

namespace lanternfall {

void RectParticleSweep::StartPlay(AreaType areaType, int count) {
  _playCount = count;
  _area = areaType == AreaType::Large ? LargeArea : SmallArea;
  Play();
}

void RectParticleSweep::Play() {
  _emitAccumulator = 0;
  _currentPlayCount = 0;
  _timer = 0;
  _isPlaying = true;
  _ps->Clear();
  _rider->SetX(SweepX());
  _rider->SetScale(_area.Height);
}

// With a width of -1.4 the line starts at 0.7 and ends at -0.7.
float RectParticleSweep::SweepX() const { return (Clamp01(_timer / _duration) - 0.5f) * _area.Width; }

void RectParticleSweep::Update() {
  if (!_isPlaying) return;

  _timer += Time::DeltaTime();
  const Vector2 place(SweepX(), Random::Cosmetic().Range(-_area.Height / 2, _area.Height / 2));
  _rider->SetX(place.x);
  _emitAccumulator += Time::DeltaTime() * static_cast<float>(_area.ParticlesPerSecond);
  // The fraction carries over between frames: at 150 a second and 60 frames a second, 2.5 are due
  // each frame, so 2 and 3 take turns.
  for (; _emitAccumulator >= 1; --_emitAccumulator) _ps->Emit(place);

  if (_timer < _duration) return;
  ++_currentPlayCount;
  _isPlaying = _playCount < 0 || _currentPlayCount < _playCount;
  _timer = 0;
}

void RectParticleSweep::Describe(Properties& properties) {
  properties.Field("ps", _ps);
  properties.Field("rider", _rider);
  properties.Value("sweepDuration", _duration);
}

}  // namespace lanternfall

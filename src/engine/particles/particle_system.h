#pragma once

#include <vector>

#include "engine/particles/particle_settings.h"
#include "engine/ui/graphic.h"

namespace lanternfall {

// Emits and draws particles in its node's frame, in the world or on the canvas. Playing, stopping,
// clearing and the simulation speed also reach the systems under it. Switching it off clears it.
class ParticleSystem final : public Graphic {
 public:
  ParticleSettings Settings;

  // A looping system that is already playing carries on; any other starts over.
  void Play();
  // The living particles finish their lives.
  void Stop();
  void Clear();
  void StopAndClear();
  void SetSimulationSpeed(float speed);
  // Starts over and skips ahead that far, for a preview.
  void RestartAt(float seconds);

  // One particle at a point of the node's frame, whether playing or not.
  void Emit(Vector2 position);

  bool IsEmitting() const { return _isEmitting; }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  float Duration() const { return Settings.Duration; }
  void SetStartColor(Color color) { Settings.StartColor = color; }

  void Draw(DrawContext& context) const override;
  void Describe(Properties& properties) override;

 private:
  struct Particle {
    Vector2 Position;
    Vector2 Velocity;
    float Size = 0;
    float Angle = 0;
    float Spin = 0;
    Color Tint;
    float Lifetime = 0;
    float Age = 0;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void Update() override;

  std::vector<ParticleSystem*> WithChildren() const { return GetNode().GetComponentsInChildren<ParticleSystem>(); }
  void Begin();
  void Simulate(float seconds);
  void RunEmitter(float seconds);
  Vector2 PickBirthplace() const;

  std::vector<Particle> _particles;
  bool _isEmitting = false;
  bool _isBurstDue = false;
  float _time = 0;  // Negative during the delay.
  float _particlesDue = 0;
  float _simulationSpeed = 1;
};

}  // namespace lanternfall

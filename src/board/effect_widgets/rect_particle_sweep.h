#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace lanternfall {

class ParticleSystem;

// Sheds particles along a line that crosses a rectangle. A negative width crosses from right to left.
class RectParticleSweep final : public Component {
 public:
  enum class AreaType { Small = 0, Large = 1 };

  // A negative count sweeps for ever.
  void StartPlay(AreaType areaType, int count);
  void Play();
  bool IsPlaying() const { return _isPlaying; }

  void Describe(Properties& properties) override;

 private:
  struct Dimensions {
    float Width;
    float Height;
    int ParticlesPerSecond;
  };

  static constexpr Dimensions SmallArea{-1.4f, 1.4f, 150};
  static constexpr Dimensions LargeArea{-2, 2, 210};

  void Update() override;
  // Where the line stands now.
  float SweepX() const;

  Handle<ParticleSystem> _ps;
  Handle<Node> _rider;  // Carried across with the line.
  Dimensions _area{5, 1, 60};
  float _duration = 1;
  int _playCount = 1;

  float _timer = 0;
  float _emitAccumulator = 0;
  int _currentPlayCount = 0;
  bool _isPlaying = false;
};

}  // namespace lanternfall

#pragma once

#include "engine/animation/keyframes.h"
#include "engine/render/draw_context.h"
#include "engine/resources/sprite.h"

namespace lanternfall {

// Each particle draws its own value from between the two.
struct FloatRange {
  constexpr FloatRange(float constant) : Min(constant), Max(constant) {}
  constexpr FloatRange(float min, float max) : Min(min), Max(max) {}

  bool operator==(const FloatRange&) const = default;

  float Min;
  float Max;
};

constexpr FloatRange FullTurn{0, 360};

// Where particles are born. The last three fill or trace the node's rectangle.
enum class EmitterShape { Point, Box, Disc, Ring };

// How an effect looks. Lengths are in its node's units, and angles in degrees anticlockwise from the right.
struct ParticleSettings {
  void Describe(Properties& properties);

  const lanternfall::Sprite* Sprite = nullptr;
  lanternfall::Blend Blend = Blend::Normal;

  bool PlaysOnEnable = true;
  bool IsLooping = false;
  bool IsPrewarmed = false;  // Starts as if it had been playing for a while.
  float Duration = 1;
  float Delay = 0;
  int Burst = 0;   // At the start of each loop.
  float Rate = 0;  // Each second.
  int MostParticles = 300;

  EmitterShape Shape = EmitterShape::Point;
  std::optional<FloatRange> Direction;  // None is away from the centre.
  FloatRange Lifetime = 1;
  FloatRange StartSpeed = 0;
  FloatRange StartSize = 1;
  FloatRange StartRotation = 0;
  FloatRange Spin = 0;
  Gradient StartColor = colors::White;  // Each particle takes a random point of it.

  Vector2 Gravity;
  float Drag = 0;  // Speed decays at this rate each second.
  Curve SizeOverLife = 1;
  Gradient ColorOverLife = colors::White;
};

}  // namespace lanternfall

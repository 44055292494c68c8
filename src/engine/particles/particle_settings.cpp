/*
 * Reads an effect's settings from named properties and rejects values that the particle system
 * cannot run on.
 */
#include "engine/particles/particle_settings.h"

#include "engine/templates/properties.h"

namespace lanternfall {
namespace {

// Carries the range through a Vector2 that starts with its present ends.
void ReadRange(Properties& properties, std::string_view name, FloatRange& range) {
  Vector2 ends(range.Min, range.Max);
  properties.Value(name, ends);
  range = {ends.x, ends.y};
}

}  // namespace

void ParticleSettings::Describe(Properties& properties) {
  properties.Value("sprite", Sprite);
  properties.Choice("additive", Blend, {"false", "true"});

  properties.Value("playOnEnable", PlaysOnEnable);
  properties.Value("loop", IsLooping);
  properties.Value("prewarm", IsPrewarmed);
  properties.Value("duration", Duration);
  properties.Value("delay", Delay);
  properties.Value("burst", Burst);
  properties.Value("rate", Rate);
  properties.Value("maxParticles", MostParticles);

  properties.Choice("shape", Shape, {"point", "box", "disc", "ring"});
  // Direction is filled just when the property is there, since an empty one lets particles of a
  // box, disc or ring fly outward.
  if (properties.Has("direction")) ReadRange(properties, "direction", Direction.emplace(FullTurn));
  ReadRange(properties, "lifetime", Lifetime);
  ReadRange(properties, "startSpeed", StartSpeed);
  ReadRange(properties, "startSize", StartSize);
  ReadRange(properties, "startRotation", StartRotation);
  ReadRange(properties, "spin", Spin);
  StartColor.Read(properties, "startColor");

  properties.Value("gravity", Gravity);
  properties.Value("drag", Drag);
  SizeOverLife.Read(properties, "sizeOverLife");
  ColorOverLife.Read(properties, "colorOverLife");

  // The ends of a range may come in either order, so the smaller one is tested: 2 to -1 fails.
  // Lifetime divides a particle's age and Duration wraps the emitter's clock, so neither may be
  // zero.
  if (Duration <= 0 || std::min(Lifetime.Min, Lifetime.Max) <= 0 || MostParticles <= 0) {
    properties.Fail("duration, lifetime and maxParticles must be above 0");
  }
}

}  // namespace lanternfall

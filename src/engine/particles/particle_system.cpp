/*
 * Runs a particle effect: Update advances the living particles, drops the expired ones and then
 * lets the emitter add new ones, and Draw turns each into a quad. Begin resets the emitter's
 * clock, which runs from minus the delay up to the duration and then wraps or stops. Prewarming
 * and RestartAt go through the same Simulate in small steps, so a skipped stretch behaves much
 * like a played one.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace lanternfall {
namespace {

constexpr float PrewarmStep = 1.0f / 20;

float Pick(FloatRange range) { return Lerp(range.Min, range.Max, Random::Cosmetic().Value()); }
Vector2 Heading(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

}  // namespace

void ParticleSystem::Play() {
  for (ParticleSystem* system : WithChildren()) system->Begin();
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : WithChildren()) system->_isEmitting = false;
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : WithChildren()) system->_particles.clear();
}

void ParticleSystem::StopAndClear() {
  Stop();
  Clear();
}

void ParticleSystem::SetSimulationSpeed(float speed) {
  for (ParticleSystem* system : WithChildren()) system->_simulationSpeed = speed;
}

// Stopping first matters, since Begin leaves a looping system alone while it emits. The last step
// takes what is left: 0.12 seconds run as 0.05, 0.05 and 0.02.
void ParticleSystem::RestartAt(float seconds) {
  StopAndClear();
  for (ParticleSystem* system : WithChildren()) {
    system->Begin();
    for (float left = seconds; left > 0; left -= PrewarmStep) system->Simulate(std::min(left, PrewarmStep));
  }
}

void ParticleSystem::Emit(Vector2 position) {
  // At the limit the particle is dropped. RunEmitter still counts it as emitted, so no backlog
  // bursts out later.
  if (ParticleCount() >= Settings.MostParticles) return;
  const Vector2 outward = position - GetNode().LocalRect().Center();
  // A particle born exactly at the centre has no outward direction and would divide by zero, so it
  // takes a random one.
  const bool fliesOutward = !Settings.Direction && Settings.Shape != EmitterShape::Point && Length(outward) > 0;

  Particle& particle = _particles.emplace_back();
  particle.Position = position;
  particle.Velocity = fliesOutward ? outward / Length(outward) : Heading(Pick(Settings.Direction.value_or(FullTurn)));
  particle.Velocity *= Pick(Settings.StartSpeed);
  particle.Size = Pick(Settings.StartSize);
  particle.Angle = Pick(Settings.StartRotation);
  particle.Spin = Pick(Settings.Spin);
  particle.Tint = Settings.StartColor.At(Random::Cosmetic().Value());
  particle.Lifetime = Pick(Settings.Lifetime);
}

void ParticleSystem::Draw(DrawContext& context) const {
  if (_particles.empty()) return;
  const AtlasRegion region = context.RegionOf(Settings.Sprite);
  // Dividing by the width makes the quad one unit wide and keeps its proportions: 64x32 pixels
  // give a half size of 0.5 by 0.25. A particle's Size is therefore its width.
  const Vector2 half = region.Size / (2 * region.Size.x);
  const Affine frame = context.NodeToPixels;
  for (const Particle& particle : _particles) {
    // Stays below 1, because Simulate removes a particle once its age reaches its lifetime.
    const float life = particle.Age / particle.Lifetime;
    const Vector2 across = Heading(particle.Angle) * particle.Size * Settings.SizeOverLife.At(life);
    // The second axis is the first turned by a quarter, so the picture rotates without skewing.
    context.NodeToPixels = frame * Affine{across, {-across.y, across.x}, particle.Position};
    context.DrawQuad({-half, half}, region, GetColor() * particle.Tint * Settings.ColorOverLife.At(life),
                     Settings.Blend);
  }
}

void ParticleSystem::Describe(Properties& properties) {
  Graphic::Describe(properties);
  Settings.Describe(properties);
}

void ParticleSystem::OnEnabled() {
  if (Settings.PlaysOnEnable) Begin();
}

void ParticleSystem::OnDisabled() {
  _isEmitting = false;
  _particles.clear();
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime() * _simulationSpeed); }

void ParticleSystem::Begin() {
  if (_isEmitting && Settings.IsLooping) return;
  _isEmitting = true;
  _isBurstDue = true;
  // A delay also uses up part of the prewarming below: with a delay of 0.5 and a longest lifetime
  // of 2, about 1.5 seconds of it emit.
  _time = -Settings.Delay;
  _particlesDue = 0;
  // Room for the usual crowd, so that a running effect does not allocate.
  const int crowd = 2 * Settings.Burst + CeilToInt(Settings.Rate * Settings.Lifetime.Max) + 1;
  // A burst of 10, a rate of 20 and a lifetime of 1.5 reserve 20 + 30 + 1 = 51 places. The upper
  // bound must not be negative, which Describe ensures for the settings it reads.
  _particles.reserve(std::clamp(crowd, 0, Settings.MostParticles));

  if (!Settings.IsPrewarmed) return;
  for (float warmed = 0; warmed < Settings.Lifetime.Max; warmed += PrewarmStep) Simulate(PrewarmStep);
}

void ParticleSystem::Simulate(float seconds) {
  // Exponential decay makes the drag the same however the time is cut up, as two half steps
  // multiply to one whole.
  const float slowing = std::exp(-Settings.Drag * seconds);
  for (Particle& particle : _particles) {
    particle.Age += seconds;
    particle.Velocity = (particle.Velocity + Settings.Gravity * seconds) * slowing;
    particle.Position += particle.Velocity * seconds;
    particle.Angle += particle.Spin * seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
  // Emission comes after the ageing, so a new particle keeps its birthplace and age 0 until the
  // next step.
  if (_isEmitting) RunEmitter(seconds);
}

void ParticleSystem::RunEmitter(float seconds) {
  _time += seconds;
  if (_time < 0) return;

  _particlesDue += Settings.Rate * seconds;
  if (std::exchange(_isBurstDue, false)) _particlesDue += static_cast<float>(Settings.Burst);
  // The fraction carries over: at a rate of 30 and 60 steps a second, half a particle falls due
  // per step and one appears every second step.
  for (; _particlesDue >= 1; _particlesDue -= 1) Emit(PickBirthplace());

  if (_time < Settings.Duration) return;
  // The overshoot goes into the next loop, so 1.02 with a duration of 1 goes on from 0.02. A step
  // longer than several loops still yields one burst.
  _time = std::fmod(_time, Settings.Duration);
  _isEmitting = _isBurstDue = Settings.IsLooping;
}

Vector2 ParticleSystem::PickBirthplace() const {
  if (Settings.Shape == EmitterShape::Point) return {};
  const Rect rect = GetNode().LocalRect();
  const float first = Random::Cosmetic().Value();
  const float second = Random::Cosmetic().Value();
  if (Settings.Shape == EmitterShape::Box) return rect.Min + rect.Size() * Vector2(first, second);

  // The root spreads particles evenly over the area: a quarter of them fall within half the
  // radius, as 0.25 gives 0.5. Half the rectangle's size then stretches the circle to an ellipse.
  const float radius = Settings.Shape == EmitterShape::Ring ? 1 : std::sqrt(second);
  return rect.Center() + Heading(first * FullTurn.Max) * radius * rect.Size() / 2.0f;
}

}  // namespace lanternfall

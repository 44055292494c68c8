/*
 * Builds effects from markup, runs the engine for set times and counts live particles, so the
 * expected numbers follow from the delay, burst, rate, duration and lifetime in the markup.
 */
#include "engine/particles/particle_system.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

using ParticleTest = EngineTest;

TEST_F(ParticleTest, AnEffectBurstsEmitsForItsDurationAndDiesOut) {
  auto& effect = *Build(R"(<ParticleSystem delay="0.5" burst="5" rate="20" duration="1" lifetime="2"/>)")
                      .GetComponent<ParticleSystem>();
  RunSeconds(0.4f);
  EXPECT_EQ(effect.ParticleCount(), 0);
  RunSeconds(1.5f);
  // At 1.9 s emission has run from 0.5 to 1.5: the burst of 5 plus 20 a second for 1 s makes 25,
  // and the oldest live until 2.5.
  EXPECT_NEAR(effect.ParticleCount(), 25, 1);
  EXPECT_FALSE(effect.IsEmitting());
  RunSeconds(2);
  EXPECT_EQ(effect.ParticleCount(), 0);

  effect.Emit({3, 4});
  EXPECT_EQ(effect.ParticleCount(), 1);
  effect.SetActive(false);
  EXPECT_EQ(effect.ParticleCount(), 0) << "a pooled effect comes back clean";
  effect.SetActive(true);
  // Activation starts the delay afresh; 0.03 s past it the rate has added less than one particle
  // (20 * 0.03 = 0.6) to the burst.
  RunSeconds(0.53f);
  EXPECT_NEAR(effect.ParticleCount(), 5, 1);
}

TEST_F(ParticleTest, PlayingStoppingAndSpeedReachTheChildren) {
  Node& root = Build(R"(<ParticleSystem playOnEnable="false">
                          <ParticleSystem playOnEnable="false" loop="true" prewarm="true" rate="100" maxParticles="40"/>
                        </ParticleSystem>)");
  auto& parent = *root.GetComponent<ParticleSystem>();
  const auto& child = *root.Child(0).GetComponent<ParticleSystem>();

  parent.Play();
  EXPECT_EQ(child.ParticleCount(), 40);
  RunSeconds(3);
  parent.Stop();
  EXPECT_GT(child.ParticleCount(), 0);
  parent.SetSimulationSpeed(5);
  // At speed 5 this is 1.25 simulated seconds for the child too, though only the parent was told.
  RunSeconds(0.25f);
  EXPECT_EQ(child.ParticleCount(), 0);

  parent.Play();
  parent.StopAndClear();
  RunFrames();
  EXPECT_EQ(child.ParticleCount(), 0);
}

}  // namespace
}  // namespace lanternfall

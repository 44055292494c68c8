/*
 * Checks how clips and markers drive the components they are given, and what they leave behind.
 * One player is scrubbed to a moment or played over game time. A clip without times of its own
 * runs from 0 to 1 second. Play goes on from where a scrub or a pause left the player, and starts
 * again from the beginning once the end has been passed.
 */
#include "board/timeline/particle_system_track.h"
#include "board/timeline/signal_track.h"
#include "board/timeline/sprite_renderer_track.h"
#include "board/timeline/timeline_player.h"
#include "board/timeline/tween_track.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

class TimelineTest : public EngineTest {
 protected:
  Node& _node = Scene::World().CreateChild("Actor");
  TimelinePlayer& _player = Scene::World().CreateChild("Director").AddComponent<TimelinePlayer>();
  // The sprites are blank and are told apart by their addresses alone.
  std::array<Sprite, 3> _sprites;
};

TEST_F(TimelineTest, OverlappingParticleClipsBlendAndGiveTheSystemBack) {
  auto& system = _node.AddComponent<ParticleSystem>();
  system.Settings.Rate = 30;
  auto& track = _player.AddTrack<ParticleSystemTrack>(system);
  track.AddClip({.BlendOut = 0.5}, {.StopOnEnd = false, .StartSpeed = 4});
  track.AddClip({.Start = 0.5, .BlendIn = 0.5}, {.StartSpeed = 6, .StartColor = colors::Red});

  // At 0.75 the first clip is half faded out and the second half faded in, so the speed is 4 * 0.5
  // + 6 * 0.5 = 5.
  _player.Scrub(0.75);
  EXPECT_EQ(system.Settings.StartSpeed, FloatRange(5));
  EXPECT_EQ(system.Settings.StartSize, FloatRange(1));
  EXPECT_GT(system.ParticleCount(), 0);

  _player.Play();
  RunSeconds(1);
  // After the scrub only 0.75 of the 1.5 seconds are left, so one second passes the end.
  EXPECT_FALSE(_player.IsPlaying());
  EXPECT_EQ(system.Settings.StartSpeed, FloatRange(0));
  EXPECT_EQ(system.Settings.StartColor, Gradient(colors::White));
  EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(TimelineTest, SpriteFramesCycleAndTheOldLookReturns) {
  auto& image = _node.AddComponent<Image>();
  image.SetSprite(&_sprites[0]);
  _player.AddTrack<SpriteRendererTrack>(image).AddClip({}, {.PropertyType = SpritePropertyType::FrameAnimation,
                                                            .SpriteFrame = {&_sprites[1], &_sprites[2]},
                                                            .FrameDuration = 0.2,
                                                            .Color = colors::Black,
                                                            .FlipX = true});
  _player.Play();
  RunSeconds(0.1f);
  // The samples fall in the middle of the frames, at 0.1, 0.3, 0.5 and 0.7 seconds, so a small
  // drift in time cannot change the expected sprite.
  for (const int expected : {1, 2, 1, 2}) {
    EXPECT_EQ(image.GetSprite(), &_sprites[expected]);
    RunSeconds(0.2f);
  }
  // At 0.9 seconds the fade from white to black is nine tenths done.
  EXPECT_NEAR(image.GetColor().r, 0.1f, 0.05f);
  EXPECT_EQ(_node.Scale(), Vector2(-1, 1));

  RunSeconds(0.2f);
  EXPECT_EQ(image.GetSprite(), &_sprites[0]);
  EXPECT_EQ(image.GetColor(), colors::White);
  EXPECT_EQ(_node.Scale(), Vector2(1));
}

TEST_F(TimelineTest, ASpriteClipThatDoesNotRestoreLeavesItsLookOnlyAtItsEnd) {
  auto& image = _node.AddComponent<Image>();
  _player.AddTrack<SpriteRendererTrack>(image).AddClip(
      {}, {.IsRestore = false, .Sprite = &_sprites[1], .Color = colors::Red});
  _player.Play();
  RunSeconds(0.5f);
  _player.Pause();
  // A pause takes the clip's look off again; only passing the end at 1 second makes it stay.
  EXPECT_EQ(image.GetSprite(), nullptr);

  _player.Play();
  RunSeconds(0.6f);
  EXPECT_EQ(image.GetSprite(), &_sprites[1]);
  EXPECT_EQ(image.GetColor(), colors::Red);
}

TEST_F(TimelineTest, TweensClampTheirCurveTurnTheShortWayAndLandOnTheirEnd) {
  auto& track = _player.AddTrack<TweenTrack>();
  track.AddClip({}, {_node, TweenPropertyType::Position, {0, 0, 0}, {4, 2, 0}, Curve(0, 3)});
  track.AddClip({}, {_node, TweenPropertyType::Rotation, {0, 0, 30}, {0, 0, 350}});
  track.AddClip({}, {_node, TweenPropertyType::Scale, {1, 1, 1}, {3, 5, 1}});
  track.AddClip({}, {_node, TweenPropertyType::Alpha, {1, 0, 0}, {0, 0, 0}});  // The node has no graphic.

  _player.Scrub(0.5);
  // The curve has already passed 1 at half-time, and the clamp keeps the node from overshooting
  // its end.
  EXPECT_EQ(_node.Position(), Vector2(4, 2));
  // From 30 to 350 the short way is -40 degrees, so half of it gives 10; the long way would give
  // 190.
  EXPECT_NEAR(_node.Rotation().z, 10, 0.01f);
  _player.Play();
  RunSeconds(0.6f);
  EXPECT_EQ(_node.Scale(), Vector2(3, 5));
}

TEST_F(TimelineTest, AMarkerFiresOnceInEachPlaying) {
  auto& track = _player.AddTrack<SingnalTrack>(_node.AddComponent<ExpandSignalReceiver>());
  track.AddMarker({0.2, "first"});
  track.AddMarker({0.6, "last"});
  for (int playing = 1; playing <= 2; ++playing) {
    _player.Play();
    RunSeconds(0.4f);
    EXPECT_EQ(_log.Count(LogKind::Info, "SignalDelay:first"), playing);
    // The log keeps the lines of both playings: 0.4 seconds into the second one, "first" stands at
    // 2 and "last" still at 1.
    EXPECT_EQ(_log.Count(LogKind::Info, "SignalDelay:last"), playing - 1);
    RunSeconds(0.4f);
  }
}

}  // namespace
}  // namespace lanternfall

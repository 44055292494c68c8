/*
 * Checks track changes, fades, muting and sound effects without real output. A watching device
 * passes calls on to a silent one, counts loads and remembers the players, whose volumes the tests
 * read. The silent device's history tells what was started, from where and how loud. Requests take
 * effect as time runs, so the tests ask, let seconds pass and then look.
 */
#include "framework/audio/music_manager.h"
#include "framework/core/framework_managers.h"
#include "platform/headless/silent_audio_device.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

// Keeps hold of the players that it makes, to read their volumes.
struct WatchedDevice final : AudioDevice {
  explicit WatchedDevice(AudioDevice& inner) : Inner(inner) {}

  std::shared_ptr<const AudioClip> LoadClip(const std::string& path) override {
    ++Loads;
    return Inner.LoadClip(path);
  }
  std::unique_ptr<AudioPlayer> CreatePlayer() override {
    auto player = Inner.CreatePlayer();
    // A bare pointer, since the caller owns the player; it can be read only as long as the caller
    // keeps it.
    Players.push_back(player.get());
    return player;
  }

  AudioDevice& Inner;
  std::vector<const AudioPlayer*> Players;
  int Loads = 0;
};

struct Music : EngineTest {
  // The volume of whatever plays a track.
  float Heard() const {
    for (const AudioPlayer* player : Device.Players) {
      if (player->Clip() && player->IsPlaying()) return player->Volume();
    }
    return 0;
  }

  SilentAudioDevice Output;
  WatchedDevice Device{Output};
  // Music starts at volume 0.8 and effects at 0.5. Both devices are declared before the managers,
  // so they exist first and are destroyed last.
  SingletonManagerBootstrapper Managers{FrameworkManagers([] { return AudioVolumes{0.8f, 0.5f}; })};
  MusicManager& Manager = MusicManager::Instance();
};

TEST_F(Music, OnlyTheLastRequestPlaysAndTheSameOneChangesNothing) {
  Manager.ChangeMusicAsync("MainMenuBGM", 0.5f, 0.5f);
  // Replaces the first request before any frame has run, so the first track never starts. Asking
  // again for the track that plays does not start it anew, and the history keeps one entry.
  Manager.ChangeMusicAsync("BattleBgm", 0.5f, 0.5f, 1, 7);
  RunSeconds(2);
  Manager.ChangeMusicAsync("BattleBgm", 0.5f, 0.5f);
  RunSeconds(2);
  ASSERT_EQ(Output.History().size(), 1u);
  EXPECT_EQ(Output.History().back().Path, "Audio/Music/BattleBgm");
  EXPECT_EQ(Output.History().back().StartSeconds, 7);
  EXPECT_FLOAT_EQ(Heard(), 0.8f);
}

TEST_F(Music, SettingTheVolumeReaimsTheFadeIn) {
  Manager.ChangeMusicAsync("BattleBgm", 0, 20);
  RunSeconds(5);
  // A quarter of the 20 s fade towards 0.8 gives 0.2.
  EXPECT_NEAR(Heard(), 0.2f, 0.01f);
  // Volumes are held between 0 and 1. The fade goes on while silent, so after 10 s it is half
  // done, and 1.7, held to 1, gives 0.5 at once.
  Manager.SetMusicVolume(-0.2f);
  RunSeconds(5);
  EXPECT_EQ(Heard(), 0);
  Manager.SetMusicVolume(1.7f);
  EXPECT_NEAR(Heard(), 0.5f, 0.01f);
}

TEST_F(Music, ATrackAskedForWhileMutedStartsOnUnmuting) {
  Manager.SetMusicVolume(0);
  Manager.ChangeMusicAsync("BattleBgm", 0.5f, 20);
  RunSeconds(1);
  // A muted request is only remembered; not even the clip is loaded.
  EXPECT_EQ(Device.Loads, 0);

  Manager.SetMusicVolume(0.3f);
  // Comes before the track has begun and must not start it twice. The full 0.6 is heard after 1 s,
  // although the request asked for a 20 s fade.
  Manager.SetMusicVolume(0.6f);
  RunSeconds(1);
  EXPECT_EQ(Output.TimesPlayed("BattleBgm"), 1);
  EXPECT_FLOAT_EQ(Heard(), 0.6f);
}

TEST_F(Music, AStopWhileMutedWithdrawsTheRequest) {
  Manager.SetMusicVolume(0);
  Manager.ChangeMusicAsync("BattleBgm", 0, 1);
  Manager.StopMusic(0.5f);
  Manager.SetMusicVolume(1);
  RunSeconds(1);
  EXPECT_TRUE(Output.History().empty());
}

TEST_F(Music, AnEffectGetsTheSoundVolumeOnce) {
  Manager.PlayOnceShotSound("铃铛", 0.5f);
  ASSERT_EQ(Output.History().size(), 1u);
  // The effect's own 0.5 times the sound volume of 0.5; applying the volume twice would give
  // 0.125.
  EXPECT_FLOAT_EQ(Output.History().back().Gain, 0.25f);

  Manager.PlayOnceShotSound("无声");
  Manager.SetSoundVolume(0);
  // The warning comes even with the sound volume at 0, so the count rises to 2.
  Manager.PlayOnceShotSound("无声");
  EXPECT_EQ(_log.Count(LogKind::Warning, "Audio/Sound/无声"), 2);
}

}  // namespace
}  // namespace lanternfall

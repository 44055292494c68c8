/*
 * Puts the SDL mixer and the silent device through the same calls and expects the same answers, so
 * that tests run without sound can stand for the real player. Clip lengths may differ by 0.01
 * seconds, while the playing state must match exactly after each step.
 */
#include <cstdlib>

#include "platform/headless/silent_audio_device.h"
#include "platform/sdl/mixer_audio_device.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

constexpr const char* Tune = "Audio/Music/BattleBgm";
constexpr const char* Bell = "Audio/Sound/铃铛";

class AudioTest : public EngineTest {
 protected:
  // SDL reads this variable when it opens audio, so it has to be set before a test body creates
  // the mixer.
  AudioTest() { setenv("SDL_AUDIODRIVER", "dummy", true); }
  ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(AudioTest, TheMixerAndTheSilentDeviceAgree) {
  MixerAudioDevice mixer;
  SilentAudioDevice silent;
  for (const char* path : {Tune, Bell}) {
    EXPECT_NEAR(mixer.LoadClip(path)->Length, silent.LoadClip(path)->Length, 0.01f);
    for (AudioDevice* device : std::initializer_list<AudioDevice*>{&mixer, &silent}) {
      SCOPED_TRACE(fmt::format("{} on the {}", path, device == &mixer ? "mixer" : "silent device"));
      EXPECT_EQ(device->LoadClip("Audio/Sound/Nothing"), nullptr);

      const auto player = device->CreatePlayer();
      const auto other = device->CreatePlayer();
      player->SetClip(device->LoadClip(path));
      player->SetLoop(true);
      EXPECT_FALSE(player->IsPlaying());
      player->Play(0.1f);
      other->PlayOneShot(device->LoadClip(Bell), 1);
      // Stopping one player must leave the other of the same device playing.
      other->Stop();
      EXPECT_TRUE(player->IsPlaying());
      player->Pause();
      // Moving the position of a paused player must not start it again.
      player->Seek(0.2f);
      EXPECT_FALSE(player->IsPlaying());
      player->Resume();
      EXPECT_TRUE(player->IsPlaying());
      player->SetClip(nullptr);
      EXPECT_FALSE(player->IsPlaying());
    }
  }
}

}  // namespace
}  // namespace lanternfall

/*
 * Runs the game in a window. Each frame drains the events, rests while minimized, fits the scene
 * to the window, advances the engine by the time that passed, draws, and sleeps until the next
 * deadline. The game steers this through the device object, which holds its wish to quit and its
 * frame rate. The window is the first member, so its GL context is current while the others are
 * built.
 */
#include "platform/sdl/window_host.h"

#include <ctime>
#include <random>
#include <thread>

#include "engine/core/log.h"
#include "platform/headless/silent_audio_device.h"
#include "platform/sdl/mixer_audio_device.h"
#include "platform/sdl/paths.h"
#include "platform/sdl/surface.h"

namespace lanternfall {
namespace {

constexpr int UsualFrameRate = 60;
constexpr int HighestFrameRate = 144;
constexpr int SmallestWindowWidth = 180;
constexpr int SmallestWindowHeight = 320;

std::unique_ptr<AudioDevice> OpenAudio() {
  try {
    // A std::runtime_error from the constructor is answered with silence; other exceptions pass
    // through.
    return std::make_unique<MixerAudioDevice>();
  } catch (const std::runtime_error& failure) {
    Log::Warning("No sound device, so the game is silent: {}", failure.what());
    return std::make_unique<SilentAudioDevice>();
  }
}

uint64_t LuckySeed() {
  std::random_device luck;
  return std::uniform_int_distribution<uint64_t>()(luck);
}

}  // namespace

WindowHost::WindowHost(const std::string& dataDirectory, std::optional<glm::ivec2> size)
    : _window(GlWindow::Kind::OnScreen, size),
      _resources({AssetDirectory()}),
      _files(dataDirectory),
      _audio(OpenAudio()),
      _engine(LuckySeed(), std::time(nullptr)) {
  SDL_StopTextInput();  // Or an input method would pop up over the game.
  SDL_SetWindowMinimumSize(_window.Native(), SmallestWindowWidth, SmallestWindowHeight);
  if (const Sprite* icon = _resources.FindSprite("WindowIcon")) {
    // The surface borrows the decoded picture, and both last until the end of this statement. SDL
    // keeps its own copy.
    SDL_SetWindowIcon(_window.Native(), SurfaceOver(DecodePng(*icon)).get());
  }
  Scene::Current().Resize(_window.SizeInPixels());
}

bool WindowHost::RunFrame() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  RestWhileMinimized();
  Scene::Current().Resize(_window.SizeInPixels());

  const Clock::time_point now = Clock::now();
  // Without an earlier frame the engine is given one period, such as 1/60 of a second.
  _engine.RunFrame(std::chrono::duration<float>(now - _lastFrame.value_or(now - FramePeriod())).count());
  // The first frame has nothing to keep pace with.
  _renderer.DrawFrame(std::exchange(_lastFrame, now) ? Loading::Brisk : Loading::Complete);
  SDL_GL_SwapWindow(_window.Native());

  // Counting from the last deadline keeps the rate true. A late frame is not made up for.
  _nextFrame = std::max(_nextFrame + FramePeriod(), now + FramePeriod() / 2);
  // With a 16 ms period, a deadline 2 ms before this frame began puts the next one 14 ms after
  // that start; one 30 ms before puts it 8 ms after. A time already past does not wait.
  std::this_thread::sleep_until(_nextFrame);
  return !_device.HasQuit();
}

void WindowHost::Handle(const SDL_Event& event) {
  // Only noted here. The current frame is still finished before RunFrame returns false.
  if (event.type == SDL_QUIT) _device.Quit();
  _pointers.Translate(event);
}

// The game stands still meanwhile, so that no battle's clock runs out unseen.
void WindowHost::RestWhileMinimized() {
  SDL_Event event;
  // The window's state is checked before each wait, so the event that restores it also ends the
  // rest.
  while (!_device.HasQuit() && (SDL_GetWindowFlags(_window.Native()) & SDL_WINDOW_MINIMIZED) && SDL_WaitEvent(&event)) {
    Handle(event);
    // Leaves the time spent minimized out of the next step.
    _lastFrame.reset();
  }
}

WindowHost::Clock::duration WindowHost::FramePeriod() const {
  // Zero or less asks for the display's own rate, or 60 if that is unknown. The cap then turns 240
  // into 144.
  int rate = _device.TargetFrameRate();
  if (SDL_DisplayMode mode; rate <= 0) {
    const bool isKnown = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.Native()), &mode) == 0;
    rate = isKnown && mode.refresh_rate > 0 ? mode.refresh_rate : UsualFrameRate;
  }
  return Clock::duration(std::chrono::seconds(1)) / std::min(rate, HighestFrameRate);
}

}  // namespace lanternfall

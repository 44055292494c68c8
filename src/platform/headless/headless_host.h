#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "platform/disk_files.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/headless/silent_audio_device.h"
#include "platform/heap.h"
#include "platform/sdl/png.h"

namespace lanternfall {

// A running engine on a simulated clock, with no display and no sound. It makes no GL context until a
// picture is asked for.
class HeadlessHost {
 public:
  static constexpr float FrameSeconds = 1.0f / 60;

  HeadlessHost(std::vector<std::string> resourceRoots, std::string dataDirectory, uint64_t seed, glm::ivec2 size)
      : _resources(std::move(resourceRoots)), _files(std::move(dataDirectory)), _engine(seed, UnixSecondsAtStart) {
    ShareOneHeap();
    Scene::Current().Resize(size);
  }

  void RunFrame() { _engine.RunFrame(FrameSeconds); }

  HeadlessDevice& GetDevice() { return _device; }
  SilentAudioDevice& Audio() { return _audio; }
  OffscreenRenderer& Screen() { return _screen ? *_screen : _screen.emplace(); }

 private:
  static constexpr int64_t UnixSecondsAtStart = 1'800'000'000;

  Resources _resources;
  DiskFiles _files;
  HeadlessDevice _device;
  SilentAudioDevice _audio;
  PngAlpha _spriteAlpha;
  Engine _engine;
  std::optional<OffscreenRenderer> _screen;
};

}  // namespace lanternfall

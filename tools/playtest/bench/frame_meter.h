#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/scene_painter.h"
#include "playtest/driver.h"

namespace lanternfall {

// Draws every frame that a driver runs while it lives, and notes what each one cost.
class FrameMeter final : private AtlasBackend {
 public:
  enum class Extent {
    OwnWork,    // All that the frame's thread does outside the GL driver, as in a real window.
    WholeFrame  // Until the GL driver has finished the picture.
  };

  struct Frames {
    std::vector<double> Milliseconds;
    std::vector<std::string> Panels;
    int MostAllocations = 0;
    int MostDrawCalls = 0;
  };

  FrameMeter(Driver& driver, Extent extent);
  FrameMeter(const FrameMeter&) = delete;
  FrameMeter& operator=(const FrameMeter&) = delete;
  ~FrameMeter() override { _driver.RunFramesWith(nullptr); }

  // Adds the frames that a script runs.
  void Record(Frames& frames, const std::function<void(Driver&)>& script);
  // Takes in every picture that is still loading. The simulated clock runs far ahead of the loading thread, which
  // a real window's frames would have waited for.
  void FinishLoading();

 private:
  Bitmap Decode(const Sprite& sprite) override { return DecodePng(sprite); }
  void Write(int /*page*/, int /*level*/, int /*x*/, int /*y*/, const Bitmap& /*pixels*/) override {}

  void RunFrame();

  Driver& _driver;
  std::optional<ScenePainter> _painter;  // Stands in for the renderer.
  Frames* _frames = nullptr;
};

}  // namespace lanternfall

#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "platform/disk_files.h"
#include "platform/temporary_folder.h"
#include "support/log_capture.h"

namespace lanternfall {

// The folder into which the build lays the game's resources.
std::string ShippedAssets();

// A running engine over the shipped resources and an empty data directory, at 60 frames a second.
class EngineTest : public testing::Test {
 protected:
  static constexpr float FrameSeconds = 1.0f / 60;

  void RunFrames(int count = 1);
  void RunSeconds(float seconds);

  // Down, a frame, up, a frame.
  void Tap(Vector2 canvasPoint);
  void Tap(NodeRef target) { Tap(target->GlobalCenter()); }

  // Adds a resource for this test, or hides the shipped one of that path.
  void PutResource(const std::string& path, std::string_view content);
  // Builds a template that is given as text.
  Node& Build(std::string_view xml, Node& parent = Scene::Canvas());

  LogCapture _log;
  TemporaryFolder _overlay;
  TemporaryFolder _dataDirectory;
  Resources _resources{{_overlay.Path(), ShippedAssets()}};
  DiskFiles _files{_dataDirectory.Path()};
  Engine _engine{1, 1'800'000'000};

 private:
  int _builtCount = 0;
};

}  // namespace lanternfall

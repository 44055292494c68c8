/*
 * Steps the engine in whole frames of fixed length, and gives it taps and templates as a running
 * game would get them.
 */
#include "support/engine_test.h"

namespace lanternfall {

std::string ShippedAssets() { return LANTERNFALL_ASSET_DIR; }

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) _engine.RunFrame(FrameSeconds);
}

void EngineTest::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / FrameSeconds)); }

void EngineTest::Tap(Vector2 canvasPoint) {
  Input::Current().QueueDown(0, canvasPoint);
  RunFrames();
  Input::Current().QueueUp(0);
  RunFrames();
}

void EngineTest::PutResource(const std::string& path, std::string_view content) {
  DiskFiles(_overlay.Path()).WriteAndSync(path, content);
}

// The counter gives each template its own path, Test/1, then Test/2, so a later one does not
// overwrite an earlier one.
Node& EngineTest::Build(std::string_view xml, Node& parent) {
  const std::string path = fmt::format("Test/{}", ++_builtCount);
  PutResource(path + ".xml", xml);
  return Templates::Instantiate(path, parent);
}

}  // namespace lanternfall

#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "engine/ui/button.h"
#include "platform/fixture_scene.h"
#include "platform/sdl/window_host.h"
#include "support/engine_test.h"

// SDL opens a connection to the desktop's message bus, whose library keeps a block of it to the end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }

namespace lanternfall {
namespace {

// An X server of the test's own, named by DISPLAY while it lives.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    _server = popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -noreset 2>/dev/null", "r");
    int number = 0;
    if (std::fscanf(_server, "%d %d", &_process, &number) != 2) throw std::runtime_error("Xvfb does not start");
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
  }

  ~VirtualDisplay() {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    kill(_process, SIGTERM);
    pclose(_server);
  }

 private:
  std::FILE* _server = nullptr;
  pid_t _process = 0;
};

TEST(WindowTest, ARealClickReachesTheButtonOnceEvenWithoutASoundDevice) {
  const VirtualDisplay display;
  LogCapture log;
  const TemporaryFolder data;
  setenv("SDL_AUDIODRIVER", "none", true);
  WindowHost host(data.Path(), glm::ivec2(800, 640));
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(log.Count(LogKind::Warning, "No sound device"), 1);

  DiskFiles(data.Path()).WriteAndSync("Fixture.xml", FixtureCanvas);
  const Resources withFixture({data.Path(), ShippedAssets()});
  Button& button = *Templates::Instantiate("Fixture", Scene::Canvas()).Find("Go")->GetComponent<Button>();
  int clicks = 0;
  button.OnClick.Add([&] { ++clicks; });
  ASSERT_TRUE(host.RunFrame());

  // The right button and the wheel first: neither is a finger.
  const glm::ivec2 pixel = Scene::Current().GetViewport().CanvasToPixel(button.GetNode().GlobalCenter());
  const std::string command = fmt::format(
      "xdotool search --sync --name Lanternfall mousemove --window %1 {} {} click 3 click 4 click 1", pixel.x, pixel.y);
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (int frame = 0; frame < 300 && clicks == 0; ++frame) host.RunFrame();
  for (int frame = 0; frame < 5; ++frame) host.RunFrame();
  EXPECT_EQ(clicks, 1);

  Device::Current().Quit();
  EXPECT_FALSE(host.RunFrame());
}

}  // namespace
}  // namespace lanternfall

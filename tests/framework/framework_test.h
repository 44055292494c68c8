#pragma once

#include "framework/core/framework_managers.h"
#include "platform/headless/silent_audio_device.h"
#include "support/engine_test.h"

namespace lanternfall {

using testing::ElementsAre;

// An engine with the framework's managers running, and no game.
class FrameworkTest : public EngineTest {
 protected:
  FrameworkTest() { RegisterFrameworkComponents(); }

  SilentAudioDevice _audio;
  SingletonManagerBootstrapper _managers{FrameworkManagers()};
};

}  // namespace lanternfall

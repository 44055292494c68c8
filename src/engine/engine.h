#pragma once

#include <cstdint>

#include "engine/async/scheduler.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/post_effects.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "engine/text/font.h"
#include "engine/tween/tween_player.h"

namespace lanternfall {

// Everything that moves from frame to frame. A host makes one after the `Resources`, `Files`, `Device`
// and `AudioDevice`, feeds `Input`, calls `RunFrame`, and draws the scene when it wants a picture.
class Engine {
 public:
  // The same seed, clock and touches always give the same game.
  Engine(uint64_t seed, int64_t unixSeconds);
  ~Engine();

  void RunFrame(float realSeconds);

 private:
  Time _time;
  Random _random;
  Font _font;
  PostEffects _postEffects;
  Templates _templates;
  TweenPlayer _tweens;
  Input _input;
  Scene _scene;
  Scheduler _scheduler;
};

}  // namespace lanternfall

/*
 * Registers the engine's built-in types with the templates and runs each frame in a fixed order:
 * clock, input, scene update, tweens, woken routines, late update, end of frame, failure log.
 */
#include "engine/engine.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/collider.h"
#include "engine/text/typewriter.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace lanternfall {

Engine::Engine(uint64_t seed, int64_t unixSeconds) : _time(unixSeconds), _random(seed) {
  _templates.Register<Button, CanvasGroup, Collider, ColumnLayout, GridLayout, Image, RowLayout, ScrollView, Slider>();
  _templates.Register<Animator, LineRenderer, ParticleSystem, Text, Typewriter>();
}

// Clears the scene while every member still lives; left to member destruction, the scheduler,
// declared later, would go before the scene.
Engine::~Engine() { _scene.Clear(); }

void Engine::RunFrame(float realSeconds) {
  _time.BeginFrame(realSeconds);
  _input.Dispatch();
  _scene.Update();
  _tweens.Update();
  _scheduler.WakeRoutines();
  _scene.LateUpdate();
  _scene.EndFrame();
  _scheduler.LogFailures();
}

}  // namespace lanternfall

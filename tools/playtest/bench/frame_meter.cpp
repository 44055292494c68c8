/*
 * Hooks itself into the driver's frames, runs and draws each one, and stores its cost while Record
 * is active. With a painter it times the calling thread, and without one the whole process up to
 * the end of glFinish.
 */
#include "playtest/bench/frame_meter.h"

#include "engine/core/scope_exit.h"
#include "playtest/bench/probes.h"
#include "playtest/game_state.h"

namespace lanternfall {

FrameMeter::FrameMeter(Driver& driver, Extent extent) : _driver(driver) {
  // The base is private, so the cast has to happen in here, where it is accessible.
  if (extent == Extent::OwnWork) _painter.emplace(static_cast<AtlasBackend&>(*this));
  _driver.RunFramesWith([this] { RunFrame(); });
}

void FrameMeter::Record(Frames& frames, const std::function<void(Driver&)>& script) {
  _frames = &frames;
  // Also runs when the script throws, so no later frame writes to the caller's Frames.
  const ScopeExit stop([this] { _frames = nullptr; });
  script(_driver);
}

void FrameMeter::FinishLoading() {
  if (_painter) _painter->Paint(Loading::Complete);
}

void FrameMeter::RunFrame() {
  HeadlessHost& host = _driver.Host();
  const auto clock = _painter ? ThreadMilliseconds : ProcessMilliseconds;
  const int64_t allocationsBefore = AllocationCount;
  const double start = clock();
  host.RunFrame();
  if (_painter) {
    _painter->Paint(Loading::Brisk);
  } else {
    host.Screen().Renderer().DrawFrame();
    glFinish();
  }
  const double milliseconds = clock() - start;
  if (!_frames) return;

  // Read before the lists below grow, as their own allocations would count too.
  _frames->MostAllocations = std::max(_frames->MostAllocations, static_cast<int>(AllocationCount - allocationsBefore));
  _frames->Milliseconds.push_back(milliseconds);
  _frames->Panels.push_back(CurrentPanelName());
  if (!_painter) _frames->MostDrawCalls = std::max(_frames->MostDrawCalls, host.Screen().Renderer().DrawCalls());
}

}  // namespace lanternfall

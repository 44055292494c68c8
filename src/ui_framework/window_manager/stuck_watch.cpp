/*
 * Counts the shows and hides under way, and once one outlasts `StuckTime` in real seconds, logs
 * its message and raises the stuck signal that the destructor will answer.
 */
#include "ui_framework/window_manager/stuck_watch.h"

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "ui_framework/window_manager/view_deck.h"

namespace lanternfall {

StuckWatch::StuckWatch(std::string message) : _watch(Watch(std::move(message))) { ++_runningCount; }

StuckWatch::~StuckWatch() {
  --_runningCount;
  _watch.Stop();
  if (_isStuck) Guarded(ViewDeck::OnStuckEnd);
}

Task<> StuckWatch::Watch(std::string message) {
  co_await WaitRealSeconds(ViewDeck::StuckTime);
  Log::Info("{}", message);
  _isStuck = true;
  ViewDeck::OnStuckStart();
}

}  // namespace lanternfall

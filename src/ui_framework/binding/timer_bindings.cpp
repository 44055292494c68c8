/*
 * Keeps the declarations apart from the running timers, so that each bind creates new timers from
 * the same list.
 */
#include "ui_framework/binding/timer_bindings.h"

#include "ui_framework/window_manager/view_deck.h"

namespace lanternfall {

TimerBindings::TimerBindings(UIBase& ui) : _ui(&ui) { ui.DeclareTimers(*this); }

void TimerBindings::Bind() {
  for (const auto& [delay, handler, isLoop] : _declared)
    _running.push_back(ViewDeck::CreateTimer(delay, handler, isLoop));
}

void TimerBindings::Unbind() {
  // The list is emptied first, so a second unbind has nothing to cancel.
  for (const auto& timer : std::exchange(_running, {})) timer->Cancel();
}

}  // namespace lanternfall

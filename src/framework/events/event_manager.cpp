/*
 * Routes event payloads to the handlers subscribed under a string id. Subscribe and Unsubscribe
 * edit the HandlerSet of that id, while Broadcast and BroadcastNextFrame check their input and end
 * in Dispatch, which calls a copy of the live handlers. A handler turns false when its owner goes,
 * so slots can die without an Unsubscribe; counts skip them, and the next Add or successful Remove
 * frees them.
 */
#include "framework/events/event_manager.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "framework/pool/reusable_collections.h"
#include "framework/timers/timer_manager.h"

namespace lanternfall {

int EventManager::HandlerSet::Count() const {
  return static_cast<int>(std::ranges::count_if(Slots, [](const EventHandler& slot) { return bool(slot); }));
}

// Reuses the slot freed last, so a newcomer can be called before older handlers: with A, B and C
// in slots 0 to 2 and A's owner gone, D lands in slot 0 and runs before B.
void EventManager::HandlerSet::Add(EventHandler handler) {
  FreeSlotsOfTheDead();
  if (FreeSlots.empty()) {
    Slots.push_back(std::move(handler));
  } else {
    Slots[FreeSlots.back()] = std::move(handler);
    FreeSlots.pop_back();
  }
}

bool EventManager::HandlerSet::Remove(const EventHandler& handler) {
  const auto found = std::find(Slots.begin(), Slots.end(), handler);
  if (found == Slots.end()) return false;
  // Runs before the found slot is emptied; otherwise that index would enter FreeSlots twice, and a
  // second newcomer would overwrite the first.
  FreeSlotsOfTheDead();
  *found = {};
  FreeSlots.push_back(static_cast<size_t>(found - Slots.begin()));
  return true;
}

void EventManager::HandlerSet::FreeSlotsOfTheDead() {
  for (size_t i = 0; i < Slots.size(); ++i) {
    if (Slots[i] || Contains(FreeSlots, i)) continue;
    Slots[i] = {};
    FreeSlots.push_back(i);
  }
}

void EventManager::Shutdown() {
  _handlers.clear();
  _defaultEventHandler = {};
  SingletonManager::Shutdown();
}

int EventManager::GetEventCount() const {
  return static_cast<int>(std::ranges::count_if(_handlers, [](const auto& entry) { return entry.second.Count() > 0; }));
}

int EventManager::GetHandlerCount(const std::string& eventId) const {
  const auto found = _handlers.find(eventId);
  return found == _handlers.end() ? 0 : found->second.Count();
}

bool EventManager::Check(const std::string& eventId, const EventHandler& handler) const {
  const auto found = _handlers.find(eventId);
  return handler && found != _handlers.end() && Contains(found->second.Slots, handler);
}

void EventManager::Subscribe(const std::string& eventId, EventHandler handler) {
  if (eventId.empty()) {
    Log::Warning("尝试订阅空事件标识");
  } else if (!handler) {
    Log::Warning("尝试订阅空事件处理器");
  } else if (GetHandlerCount(eventId) == 0) {
    // A fresh set replaces whatever dead slots and free indices were left; the first live handler
    // is accepted in every mode.
    _handlers[eventId] = {.Slots = {std::move(handler)}};
  } else if (!(_mode & AllowMultiHandler)) {
    Log::Warning("{} 事件不支持多个处理器", eventId);
  } else if (!Check(eventId, handler)) {
    _handlers[eventId].Add(std::move(handler));
  } else if (!(_mode & AllowDuplicateHandler)) {
    Log::Warning("{} 事件不支持重复添加处理器 {}", eventId, TypeName<EventHandler>());
  }
}

bool EventManager::Unsubscribe(const std::string& eventId, const EventHandler& handler) {
  if (eventId.empty()) {
    Log::Warning("尝试取消订阅空事件标识");
    return false;
  }
  if (!handler) {
    Log::Warning("{} 事件取消订阅失败，处理器为空", eventId);
    return false;
  }
  const auto found = _handlers.find(eventId);
  if (found != _handlers.end() && found->second.Remove(handler)) return true;
  Log::Warning("{} 事件没有找到处理器 {}", eventId, TypeName<EventHandler>());
  return false;
}

void EventManager::Broadcast(const std::string& eventId, const void* sender, Pooled<BaseEventArgs> args) {
  if (IsValidBroadcast(eventId, args.get())) Dispatch(eventId, sender, *args);
}

void EventManager::BroadcastNextFrame(const std::string& eventId, const void* sender, Pooled<BaseEventArgs> args) {
  if (!IsValidBroadcast(eventId, args.get())) return;
  if (TimerManager* timers = TimerManager::TryInstance()) {
    // The closure keeps the payload out of the pool until it has run. Only the sender's address is
    // kept, so handlers cannot count on the object still living then.
    timers->CallLater({this, [this, eventId, sender, args = std::move(args)] { Dispatch(eventId, sender, *args); }});
  } else {
    Dispatch(eventId, sender, *args);
  }
}

bool EventManager::IsValidBroadcast(const std::string& eventId, const BaseEventArgs* args) {
  if (!args) {
    Log::Warning("广播失败，事件参数为空");
  } else if (eventId.empty()) {
    Log::Warning("广播失败，事件标识为空");
  }
  return args && !eventId.empty();
}

void EventManager::Dispatch(const std::string& eventId, const void* sender, const BaseEventArgs& args) {
  // Handlers may subscribe, unsubscribe or broadcast again during the calls, which can change
  // Slots, so the loop below runs over a copy.
  const auto handlers = ReusableList<EventHandler>::Create();
  if (const auto found = _handlers.find(eventId); found != _handlers.end()) {
    for (const EventHandler& handler : found->second.Slots) {
      if (handler) handlers->push_back(handler);
    }
  }
  // The default handler stands in only when no live handler was copied, and its presence also
  // silences the warning below.
  if (handlers->empty() && _defaultEventHandler) handlers->push_back(_defaultEventHandler);
  if (handlers->empty() && !(_mode & AllowNoneHandler)) Log::Warning("{} 事件没有找到处理器", eventId);

  for (const EventHandler& handler : *handlers) Guarded([&] { handler(sender, args); });
}

}  // namespace lanternfall

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/singleton_manager.h"
#include "framework/events/event_handler.h"

namespace lanternfall {

// The event bus, by string id. The game uses it through the typed calls of event_extensions.h.
//
// The handlers of a dispatch are fixed when it starts: one that is unsubscribed meanwhile is still
// called, provided that its owner lives. A handler's failure is logged and stops nothing.
class EventManager : public SingletonManager<EventManager> {
 public:
  enum EventMode : uint8_t { None = 0, AllowMultiHandler = 1, AllowDuplicateHandler = 2, AllowNoneHandler = 4 };

  void Shutdown() override;

  // Any combination of `EventMode` flags.
  void ConfigureMode(int mode) { _mode = mode; }
  // Hears the events that have no handler.
  void SetDefaultHandler(EventHandler handler) { _defaultEventHandler = std::move(handler); }

  int GetEventCount() const;
  int GetHandlerCount(const std::string& eventId) const;
  bool Check(const std::string& eventId, const EventHandler& handler) const;

  void Subscribe(const std::string& eventId, EventHandler handler);
  bool Unsubscribe(const std::string& eventId, const EventHandler& handler);

  void Broadcast(const std::string& eventId, const void* sender, Pooled<BaseEventArgs> args);
  // Dispatches at once if there is no timer service.
  void BroadcastNextFrame(const std::string& eventId, const void* sender, Pooled<BaseEventArgs> args);

 private:
  // The handlers of one event in the order of their calls. A newcomer takes the slot freed last.
  struct HandlerSet {
    int Count() const;
    void Add(EventHandler handler);
    bool Remove(const EventHandler& handler);
    void FreeSlotsOfTheDead();

    std::vector<EventHandler> Slots;
    std::vector<size_t> FreeSlots;
  };

  static bool IsValidBroadcast(const std::string& eventId, const BaseEventArgs* args);
  void Dispatch(const std::string& eventId, const void* sender, const BaseEventArgs& args);

  int _mode = AllowMultiHandler;
  std::unordered_map<std::string, HandlerSet> _handlers;
  EventHandler _defaultEventHandler;
};

}  // namespace lanternfall

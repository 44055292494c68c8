#pragma once

#include <utility>

#include "framework/events/event_manager.h"

// The bus by payload class:
//
//   Broadcast<BombExplodedArgs>(this, col, row);
//   Subscribe<GameWinArgs>(this, &UIGame::OnGameWin);  // Takes `const GameWinArgs&`, or nothing.
//
// A subscription ends with its owner. Only what lives on after its use, such as a pooled widget,
// has to unsubscribe.
namespace lanternfall {

// The values are those of `T::Create`.
template <class T, class... Values>
void Broadcast(const void* sender, Values&&... values) {
  EventManager::Instance().Broadcast(T::EventId(), sender, T::Create(std::forward<Values>(values)...));
}

template <class T, class... Values>
void BroadcastNextFrame(const void* sender, Values&&... values) {
  EventManager::Instance().BroadcastNextFrame(T::EventId(), sender, T::Create(std::forward<Values>(values)...));
}

// The handler is a member of the owner, or a closure that takes `const T&`.
template <class T, class Owner, class Handler>
void Subscribe(Owner* owner, Handler handler) {
  EventManager::Instance().Subscribe(T::EventId(), EventHandler::ForPayload<T>({owner, std::move(handler)}));
}

template <class T, class Owner, class Member>
void Unsubscribe(Owner* owner, Member handler) {
  EventManager::Instance().Unsubscribe(T::EventId(), EventHandler::ForPayload<T>({owner, handler}));
}

template <class T, class Owner, class Member>
bool IsSubscribed(Owner* owner, Member handler) {
  const EventManager* bus = EventManager::TryInstance();
  return bus && bus->Check(T::EventId(), EventHandler::ForPayload<T>({owner, handler}));
}

// For clean-up that may run twice, before any subscription, or after the bus has shut down.
template <class T, class Owner, class Member>
void SafeUnsubscribe(Owner* owner, Member handler) {
  if (IsSubscribed<T>(owner, handler)) Unsubscribe<T>(owner, handler);
}

}  // namespace lanternfall

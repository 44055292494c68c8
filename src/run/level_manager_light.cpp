/*
 * Holds the current map's light between 0 and a maximum that the run bonus and relics shape.
 * Changes to the value here pass through SetCurrentMapLight, which clamps, stores, refreshes the
 * light runtime and then announces the change or keeps it for a later flush. Costs go through the
 * relic and endless modifiers before they reach it.
 */
#include <algorithm>
#include <utility>

#include "effects/light/light_manager.h"
#include "effects/relics/relic_manager.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "run/endless/endless_suffering_manager.h"
#include "run/level_manager.h"

namespace lanternfall {

int LevelManager::CurrentMapLightValue() const { return CurrentRunSaveData().CurrentMapLightValue; }

int LevelManager::CurrentMapMaxLightValue() const {
  const int maxValue = BaseMaxMapLightValue + CurrentRunSaveData().CurrentRunMapLightMaxBonus;
  // The floor of 0 also keeps the upper bound from falling below the lower one, which std::clamp
  // requires.
  return std::max(RelicManager::Instance().TriggerModifyMaxMapLightValue(maxValue), 0);
}

void LevelManager::SetCurrentMapLight(int value, bool delayBroadcast) {
  const int light = std::clamp(value, 0, CurrentMapMaxLightValue());
  const int previous = std::exchange(CurrentRunSaveData().CurrentMapLightValue, light);
  RefreshLightRuntime();
  if (!delayBroadcast) {
    BroadcastLightChanged(previous);
  } else if (!_pendingLightChangedPreviousValue) {
    _pendingLightChangedPreviousValue = previous;
  }
}

// A relic can keep the light as it is, in which case nothing is set or announced.
void LevelManager::ResetCurrentMapLight(bool delayBroadcast) {
  if (RelicManager::Instance().TriggerPreventMapLightReset()) return;
  SetCurrentMapLight(CurrentMapMaxLightValue(), delayBroadcast);
}

void LevelManager::RestoreCurrentMapLight(int amount) { SetCurrentMapLight(CurrentMapLightValue() + amount); }

// Raises the maximum only: 6 of 10 with a bonus of 2 becomes 6 of 12. The announcement with a
// change of 0 lets listeners pick up the new maximum.
void LevelManager::AddCurrentRunMapLightMaxBonus(int amount) {
  if (amount <= 0) return;
  CurrentRunSaveData().CurrentRunMapLightMaxBonus += amount;
  RefreshCurrentMapLightDisplay();
}

// Spending. Nothing is ever refused for lack of light: it stops at 0.

void LevelManager::ConsumeCurrentMapLight(int amount) {
  const int cost = GetModifiedMapLightCost(amount);
  SetCurrentMapLight(CurrentMapLightValue() - cost);
}

// Two modifiers apply in turn, first the one for route moves, then the one for any light cost
// inside ConsumeCurrentMapLight.
void LevelManager::ConsumeRouteMoveLight() {
  ConsumeCurrentMapLight(GetModifiedRouteMoveLightCost(RouteMoveLightCost));
}

void LevelManager::ConsumeCompletedRouteMoveLight() {
  ConsumeCurrentMapLight(GetModifiedRouteMoveLightCost(CompletedRouteMoveLightCost));
}

int LevelManager::GetModifiedMapLightCost(int baseCost) const {
  return RelicManager::Instance().TriggerModifyMapLightCost(std::max(baseCost, 0));
}

int LevelManager::GetModifiedRouteMoveLightCost(int baseCost) const {
  const int cost = RelicManager::Instance().TriggerModifyRouteMoveLightCost(baseCost);
  return EndlessSufferingManager::Instance().ModifyMoveLightCost(std::max(cost, 0));
}

// Announcing

void LevelManager::BroadcastLightChanged(int previousLightValue) {
  const int light = CurrentMapLightValue();
  if (light != previousLightValue) Broadcast<PlayerLightChangedArgs>(this, light, light - previousLightValue);
}

void LevelManager::FlushPendingLightChangedBroadcast() {
  // The stored value is emptied before broadcasting, so a second flush announces nothing.
  if (const auto previous = std::exchange(_pendingLightChangedPreviousValue, std::nullopt)) {
    BroadcastLightChanged(*previous);
  }
}

void LevelManager::RefreshCurrentMapLightDisplay() {
  Broadcast<PlayerLightChangedArgs>(this, CurrentMapLightValue(), 0);
}

void LevelManager::RefreshLightRuntime() { LightManager::Instance().RefreshActiveLight(CurrentMapLightValue()); }

}  // namespace lanternfall

/*
 * Carries a consumable from the player's request through its effect to its removal from the run.
 * UseItem checks the holding and CanUse, runs the effect, and then lets the relics decide whether
 * the item is spent. Effect objects are created on first need and cached by id until shutdown,
 * while downgrades are kept apart as a set of ids.
 */
#include "effects/items/item_manager.h"

#include "effects/items/item_factory.h"
#include "effects/relics/relic_manager.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "run/endless/endless_trial_manager.h"
#include "run/level_manager.h"

namespace lanternfall {

void ItemManager::Shutdown() {
  // Each effect gets its Clear before the cache lets go of it.
  for (const auto& [itemId, item] : _cachedItems) item->Clear();
  _cachedItems.clear();
  SingletonManager::Shutdown();
}

bool ItemManager::UseItem(int itemId) {
  LevelManager& run = LevelManager::Instance();
  if (!run.HasItem(itemId)) return false;
  const std::shared_ptr<ItemBase> item = GetOrCreate(itemId);
  if (!item || !item->CanUse()) return false;

  ExecuteItemEffect(*item);
  // The relics are asked only after the effect has run. The record and the notices follow only if
  // the item was really removed.
  if (RelicManager::Instance().TriggerShouldConsumeItem(*item) && run.RemoveItem(itemId)) {
    run.RecordEndlessTrialItemConsumed();
    EndlessTrialManager::Instance().NotifyItemConsumed(itemId, 1);
    RelicManager::Instance().TriggerItemConsumed(*item);
  }
  return true;
}

void ItemManager::ExecuteItemEffect(ItemBase& item) {
  item.Use();
  RelicManager::Instance().TriggerItemUsed(item);
}

std::shared_ptr<ItemBase> ItemManager::GetOrCreate(int itemId) {
  if (const auto cached = _cachedItems.find(itemId); cached != _cachedItems.end()) return cached->second;
  std::shared_ptr<ItemBase> item = ItemFactory::Create(itemId);
  // A null is not cached, so each request for an unknown id reaches the factory and warns again.
  if (!item) return nullptr;
  item->Init();
  _cachedItems[itemId] = item;
  return item;
}

void ItemManager::SetItemDowngraded(int itemId, bool isDowngraded) {
  // Both calls report whether the set changed, so setting the same state twice sends one event.
  const bool hasChanged =
      isDowngraded ? _downgradedItemIds.insert(itemId).second : _downgradedItemIds.erase(itemId) > 0;
  if (hasChanged) Broadcast<ItemDowngradeChangedArgs>(this, itemId, isDowngraded);
}

void ItemManager::ClearDowngradedItems() {
  // Walks over a copy, because SetItemDowngraded erases from the set and would invalidate the
  // iterator in use. Going through it also sends the event for each id.
  for (const int itemId : std::set(_downgradedItemIds)) SetItemDowngraded(itemId, false);
}

}  // namespace lanternfall

#pragma once

#include <map>
#include <memory>
#include <set>

#include "effects/items/item_base.h"
#include "framework/core/singleton_manager.h"

namespace lanternfall {

// Uses consumables, and knows which of them a debuff has downgraded for the current battle.
class ItemManager final : public SingletonManager<ItemManager> {
 public:
  void Shutdown() override;

  // The only way in which the player spends one. True if the effect ran, even where a relic kept the item.
  bool UseItem(int itemId);
  // The effect and the relics' answer to it, with no check and no spending.
  void ExecuteItemEffect(ItemBase& item);
  // Null for an id without a class.
  std::shared_ptr<ItemBase> GetOrCreate(int itemId);

  bool IsItemDowngraded(int itemId) const { return _downgradedItemIds.contains(itemId); }
  void SetItemDowngraded(int itemId, bool isDowngraded);
  void ClearDowngradedItems();

 private:
  std::map<int, std::shared_ptr<ItemBase>> _cachedItems;
  std::set<int> _downgradedItemIds;
};

}  // namespace lanternfall

/*
 * Marks some of the player's items as downgraded once the battle's debuffs are settled, and
 * remembers their ids so that `Clear` can lift exactly those marks. The marks live in
 * `ItemManager`, outside this object, so dropping the debuff without `Clear` would leave them in
 * place.
 */
#pragma once

#include <utility>
#include <vector>

#include "board/debuffs/buff_base.h"
#include "board/debuffs/buff_hooks.h"
#include "board/random_picks.h"
#include "data/tables/tb_helper.h"
#include "effects/items/item_manager.h"
#include "run/level_manager.h"

namespace lanternfall {

// Downgrades some of the player's consumables for the battle.
class Buff_70011 final : public BuffBase, public IOnBattleBuffsFinalized {
 public:
  int BuffId() const override { return 70011; }

  void OnBattleBuffsFinalized(SeededRandom& random) override {
    // A second call must not pick again, as it would overwrite the remembered ids. The seal is
    // tested first, so a sealed debuff does not count as applied.
    if (IsSealed() || std::exchange(_applied, true)) return;
    _downgradedItemIds = PickDistinct(Candidates(), IsUpgraded() ? UpgradedDowngradeCount : BaseDowngradeCount, random);
    for (const int itemId : _downgradedItemIds) ItemManager::Instance().SetItemDowngraded(itemId, true);
  }

  void Clear() override {
    // The exchange empties the list, so a repeated `Clear` lifts nothing twice.
    for (const int itemId : std::exchange(_downgradedItemIds, {}))
      ItemManager::Instance().SetItemDowngraded(itemId, false);
    _applied = false;
  }

 private:
  static constexpr int BaseDowngradeCount = 1;
  static constexpr int UpgradedDowngradeCount = 3;

  static std::vector<int> Candidates() {
    std::vector<int> itemIds;
    for (const auto& [itemId, count] : LevelManager::Instance().PlayerItems()) {
      if (count <= 0 || TBHelper::GetItemType(itemId) != ItemType::Consumable) continue;
      // Items that are already downgraded stay out; otherwise `Clear` would lift a mark that this
      // debuff did not set.
      if (TBHelper::IsItemDowngradable(itemId) && !ItemManager::Instance().IsItemDowngraded(itemId))
        itemIds.push_back(itemId);
    }
    return itemIds;
  }

  std::vector<int> _downgradedItemIds;
  bool _applied = false;
};

}  // namespace lanternfall

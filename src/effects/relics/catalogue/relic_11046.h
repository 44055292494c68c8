/*
 * Raises the slot counts through two modifier hooks, and also adds the matching slot to the
 * current shop at the moment the relic is obtained or upgraded.
 */
#pragma once

#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"
#include "run/level_manager.h"

namespace lanternfall {

// The shop stocks one more relic and, once upgraded, one more consumable.
class Relic_11046 final : public RelicBase,
                          public IOnRelicObtained,
                          public IModifyShopRelicSlotCount,
                          public IModifyShopItemSlotCount {
 public:
  int RelicId() const override { return 11046; }
  bool PersistObtainedApplication() const override { return true; }

  int ModifyShopRelicSlotCount(int count) override { return count + 1; }
  int ModifyShopItemSlotCount(int count) override { return IsUpgraded() ? count + 1 : count; }

  void OnObtained() override {
    LevelManager::Instance().AddCurrentShopRelicSlotFromRelic(RelicId());
    BroadcastTriggered();
  }

  bool TryApplyUpgrade() override {
    // The base call must come first, as it sets the upgrade that ModifyShopItemSlotCount depends
    // on. A refused upgrade adds no slot.
    if (!RelicBase::TryApplyUpgrade()) return false;
    LevelManager::Instance().AddCurrentShopItemSlotFromRelic(RelicId());
    BroadcastTriggered();
    return true;
  }
};

}  // namespace lanternfall

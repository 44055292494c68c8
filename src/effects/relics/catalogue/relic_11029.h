#pragma once

#include "data/tables/tb_helper.h"
#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"
#include "run/level_manager.h"

namespace lanternfall {

// A heavy purse of coins, paid once.
class Relic_11029 final : public RelicBase, public IOnRelicObtained {
 public:
  static constexpr int Id = 11029;
  static constexpr int CoinReward = 50;

  int RelicId() const override { return Id; }
  bool PersistObtainedApplication() const override { return true; }

  void OnObtained() override {
    LevelManager::Instance().AddItem(TBHelper::GetCoinItemId(), CoinReward);
    BroadcastTriggered();
  }
};

}  // namespace lanternfall

#pragma once

#include "data/tables/tb_helper.h"
#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"
#include "run/level_manager.h"

namespace lanternfall {

// A heavy purse of coins, paid once.
class Relic_11029 final : public RelicBase, public IOnRelicObtained {
 public:
  int RelicId() const override { return 11029; }
  bool PersistObtainedApplication() const override { return true; }

  void OnObtained() override {
    LevelManager::Instance().AddItem(TBHelper::GetCoinItemId(), CoinReward);
    BroadcastTriggered();
  }

 private:
  static constexpr int CoinReward = 50;
};

}  // namespace lanternfall

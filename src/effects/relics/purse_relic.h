#pragma once

#include "data/tables/tb_helper.h"
#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"
#include "run/level_manager.h"

namespace lanternfall {

// A relic that pays its coins once, when it is obtained.
template <int ItemId, int Coins>
class PurseRelic : public RelicBase, public IOnRelicObtained {
 public:
  static constexpr int Id = ItemId;
  static constexpr int CoinReward = Coins;

  int RelicId() const override { return Id; }
  bool PersistObtainedApplication() const override { return true; }

  void OnObtained() override {
    LevelManager::Instance().AddItem(TBHelper::GetCoinItemId(), CoinReward);
    BroadcastTriggered();
  }
};

}  // namespace lanternfall

#pragma once

#include "data/tables/tb_helper.h"
#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"
#include "run/level_manager.h"
#include "run/run_presenter.h"

namespace lanternfall {

// Pays a few coins for every mine that explodes.
class Relic_11011 final : public RelicBase, public IOnBombHit {
 public:
  int RelicId() const override { return 11011; }

  bool OnBombHit(Vector2 position) override {
    const int coins = IsUpgraded() ? UpgradedCoinReward : BaseCoinReward;
    LevelManager::Instance().AddItem(TBHelper::GetCoinItemId(), coins);
    Presenter().FlyCoins(position, coins);
    BroadcastTriggered();
    ShowPop(position);
    return false;  // The mine still hurts.
  }

 private:
  static constexpr int BaseCoinReward = 3;
  static constexpr int UpgradedCoinReward = 5;
};

}  // namespace lanternfall

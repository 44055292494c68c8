#pragma once

#include "effects/relics/relic_hooks.h"

namespace lanternfall {

// For relics that reward a battle won without losing health. Blue health and shield do not count as health.
class CleanWinWatcher : public IOnBattleStart, public IOnHpDamage, public IOnBattleWin {
 public:
  void OnBattleStart() final { _tookDamage = false; }

  void OnHpDamage(int amount) final {
    if (amount > 0) _tookDamage = true;
  }

  void OnBattleWin() final {
    if (!_tookDamage) OnCleanWin();
  }

 protected:
  virtual void OnCleanWin() = 0;

 private:
  bool _tookDamage = false;
};

}  // namespace lanternfall

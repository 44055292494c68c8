/*
 * Picks one random debuff that is not yet sealed and seals it, paying one charge for each battle
 * in which that happens.
 */
#pragma once

#include "board/debuffs/buff_base.h"
#include "data/tables/tb_helper.h"
#include "effects/relics/charge_relic.h"
#include "engine/core/log.h"
#include "framework/random/seeded_random.h"

namespace lanternfall {

// Seals one debuff in the first elite or boss battles of every map.
class Relic_11036 final : public PerMapChargeRelic, public IModifyBattleBuffs {
 public:
  int RelicId() const override { return 11036; }

  void ModifyBattleBuffs(const std::vector<std::shared_ptr<BuffBase>>& buffs, SeededRandom& random) override {
    // Works on a copy, so erasing the sealed ones leaves the caller's list intact, while the
    // shared pointers still reach the real buffs.
    std::vector<std::shared_ptr<BuffBase>> candidates = buffs;
    std::erase_if(candidates, [](const auto& buff) { return buff->IsSealed(); });
    // Leaves before the draw, so a battle with nothing to seal keeps its charge.
    if (!HasCharge() || candidates.empty()) return;

    const std::shared_ptr<BuffBase> buff = random.RandomSelect(candidates);
    buff->SetSealed(true);
    Log::Info("[Relic_11036] 封印本场 Buff：ID={} 名称={}", buff->BuffId(), TBHelper::GetBuffName(buff->BuffId()));
    TrySpendCharge();
  }

 private:
  static constexpr int BaseBattleCount = 1;
  static constexpr int UpgradedBattleCount = 3;

  int MaxCharges() const override { return IsUpgraded() ? UpgradedBattleCount : BaseBattleCount; }
};

}  // namespace lanternfall

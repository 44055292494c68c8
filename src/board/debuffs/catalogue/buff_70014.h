/*
 * Picks upgraded relics once the battle's buffs are final and seals their upgrades. It keeps only
 * the ids, so that Clear can lift the seal from those same relics.
 */
#pragma once

#include <utility>
#include <vector>

#include "board/debuffs/buff_base.h"
#include "board/debuffs/buff_hooks.h"
#include "board/random_picks.h"
#include "data/tables/tb_helper.h"
#include "effects/relics/relic_manager.h"
#include "framework/random/seeded_random.h"

namespace lanternfall {

// Takes the upgrade from some of the player's relics for the battle.
class Buff_70014 final : public BuffBase, public IOnBattleBuffsFinalized {
 public:
  int BuffId() const override { return 70014; }

  void OnBattleBuffsFinalized(SeededRandom& random) override {
    // The mark goes up even if no relic qualifies. A second pass would overwrite the ids, and
    // Clear could no longer unseal the relics picked first.
    if (IsSealed() || std::exchange(_applied, true)) return;
    _sealedRelicIds = PickDistinct(Candidates(), IsUpgraded() ? UpgradedSealCount : BaseSealCount, random);
    SetUpgradesSealed(true);
  }

  void Clear() override {
    // Must come before the ids are erased, since they name the relics to unseal.
    SetUpgradesSealed(false);
    _sealedRelicIds.clear();
    _applied = false;
  }

 private:
  static constexpr int BaseSealCount = 1;
  static constexpr int UpgradedSealCount = 2;

  static std::vector<int> Candidates() {
    std::vector<int> relicIds;
    for (const auto& [relicId, relic] : RelicManager::Instance().ActiveRelics()) {
      if (relic->SupportsUpgrade() && !TBHelper::IsCurseRelic(relicId) && relic->IsUpgraded())
        relicIds.push_back(relicId);
    }
    return relicIds;
  }

  void SetUpgradesSealed(bool isSealed) const {
    for (const int relicId : _sealedRelicIds) {
      // Looked up afresh by id, so a relic that is gone by now is skipped.
      if (const auto relic = RelicManager::Instance().TryGetRelic(relicId)) relic->SetUpgradeSealed(isSealed);
    }
  }

  std::vector<int> _sealedRelicIds;
  bool _applied = false;
};

}  // namespace lanternfall

#pragma once

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "board/debuffs/buff_base.h"
#include "board/grid_data.h"
#include "framework/core/singleton_manager.h"

namespace lanternfall {

class MapCreator;
class SeededRandom;

// Draws a battle's debuffs, holds them, and answers for them: the board, the run and the HUD ask
// here and never look at a debuff's class. Every walk goes in the order of the draw.
class BuffManager final : public SingletonManager<BuffManager> {
 public:
  using Buffs = std::vector<std::shared_ptr<BuffBase>>;

  const Buffs& CurrentBuffs() const { return _activeBuffs; }
  std::vector<int> CurrentBuffIds() const;
  // Null unless it is active.
  std::shared_ptr<BuffBase> TryGetBuff(int buffId) const;

  // Setting a battle up. The forms without a stream make that of the active node.
  void RefreshBuffs(int mapFloor, int levelDifficulty, SeededRandom& random);
  void RefreshBuffs(int mapFloor, int levelDifficulty);
  // Distinct ids, in the order of their picks.
  static std::vector<int> DrawBuffs(int mapFloor, int levelDifficulty, SeededRandom& random);
  // Lets the relics seal some.
  void TriggerModifyBattleBuffs(SeededRandom& random);
  void TriggerBattleBuffsFinalized(SeededRandom& random);
  void TriggerBattleBuffsFinalized();
  void DebugAddBuff(int buffId);
  void LogBuffs(int mapFloor) const;
  void ClearBuffs();
  void ResetRuntimeState() { ClearBuffs(); }

  // Building the board and laying its mines
  std::set<GridPosition> TriggerGetRemovedPositions(int width, int height);
  int TriggerModifyMineCount(int count);
  int QueryAdditionalDenseMineCount() const;
  bool ShouldWeakenFirstClickSafety() const;
  int TriggerAddDenseMineArea(const MapCreator& map, GridPosition safeCenter, int safeRadius);

  // Clues
  void TriggerOnMapReady(const MapCreator& map);
  int QueryDisplayNumber(const GridData& data) const;
  bool HasDisplayNumberModifier() const;

  // Explosions
  void TriggerBombHit();
  int TriggerModifyBombDamage(int damage);
  bool HasBombExplodeChainBuff() const;
  bool HasUpgradedBombExplodeChainBuff() const;

  // The HUD and the flags
  bool ShouldHideBattleBoomCount() const;
  bool ShouldHideBattleHealthInfo() const;
  bool HasFlagCountLimit() const;
  int QueryMaxFlagCount(int mineCount) const;
  // The largest int while there is no limit.
  int QueryRemainingLimitedFlags(int mineCount, int placedFlagCount) const;

 private:
  void Activate(std::shared_ptr<BuffBase> buff, bool isUpgraded);

  // A list of its own that keeps them alive, since a hook may end the battle.
  template <class Hook>
  std::vector<std::shared_ptr<Hook>> Implementers() const {
    std::vector<std::shared_ptr<Hook>> hooks;
    for (const auto& buff : _activeBuffs) {
      if (auto hook = std::dynamic_pointer_cast<Hook>(buff)) hooks.push_back(std::move(hook));
    }
    return hooks;
  }

  template <class Hook>
  bool AnyAnswers(bool (Hook::*question)() const) const {
    return std::ranges::any_of(Implementers<Hook>(), question);
  }

  Buffs _activeBuffs;
};

}  // namespace lanternfall

/*
 * Combines the answers of the active debuffs into one for the board, the explosions and the HUD.
 * Yes-or-no questions are settled by the first yes, extra mines are summed, and the mine count and
 * damage pass from debuff to debuff, each receiving the previous result. Seals are not tested
 * here, so each hook has to give a neutral answer itself while its debuff is sealed.
 */
#include <algorithm>
#include <limits>

#include "board/debuffs/buff_hooks.h"
#include "board/debuffs/buff_manager.h"
#include "board/map_creator.h"

namespace lanternfall {

std::set<GridPosition> BuffManager::TriggerGetRemovedPositions(int width, int height) {
  std::set<GridPosition> removed;
  // Merging into a set counts a cell once even when several debuffs remove it.
  for (const auto& hook : Implementers<IRemoveRandomGrids>()) removed.merge(hook->GetRemovedPositions(width, height));
  return removed;
}

int BuffManager::TriggerModifyMineCount(int count) {
  // The order of the draw matters: a multiplier that rounds works on what earlier debuffs
  // returned.
  for (const auto& hook : Implementers<IModifyMineCount>()) count = hook->ModifyMineCount(count);
  return count;
}

int BuffManager::QueryAdditionalDenseMineCount() const {
  int count = 0;
  for (const auto& hook : Implementers<IAddDenseMineArea>()) count += hook->GetAdditionalMineCount();
  return count;
}

bool BuffManager::ShouldWeakenFirstClickSafety() const {
  return AnyAnswers(&IWeakenFirstClickSafety::ShouldWeakenFirstClickSafety);
}

int BuffManager::TriggerAddDenseMineArea(const MapCreator& map, GridPosition safeCenter, int safeRadius) {
  int laid = 0;
  for (const auto& hook : Implementers<IAddDenseMineArea>())
    laid += hook->AddDenseMineArea(map, safeCenter, safeRadius);
  // The number actually laid, which can fall short of `QueryAdditionalDenseMineCount` when free
  // cells run out.
  return laid;
}

void BuffManager::TriggerOnMapReady(const MapCreator& map) {
  std::vector<GridData*> numberGrids;
  for (Grid* grid : map.Grids()) {
    GridData& data = grid->Data();
    // Mines and blank cells carry no clue, so they are neither renumbered nor offered to the hooks
    // below.
    if (data.IsMine || data.AdjacentMineCount == 0) continue;
    data.DisplayNumber = QueryDisplayNumber(data);
    numberGrids.push_back(&data);
  }
  // Both kinds of hook take the list by value and may reorder or consume it, yet the pointers lead
  // to the same cells. A clue can therefore be hidden and recoloured at once.
  for (const auto& hook : Implementers<IHideRandomNumbers>()) hook->ApplyHiddenNumbers(numberGrids);
  for (const auto& hook : Implementers<IRandomizeNumberColors>()) hook->ApplyRandomNumberColors(numberGrids);
}

int BuffManager::QueryDisplayNumber(const GridData& data) const {
  if (data.IsMine || data.AdjacentMineCount == 0) return 0;
  // Unmodified, a clue shows the mines still remaining, but modifiers receive the full count. With
  // 8 neighbours, 3 mines and 2 of them remaining, the clue reads 2, or 5 under `Buff_70003`. Each
  // modifier replaces the number, so the last active one wins.
  int number = data.RemainingAdjacentMineCount;
  for (const auto& hook : Implementers<IModifyDisplayNumber>()) {
    if (hook->ShouldModifyDisplayNumber())
      number = hook->ModifyDisplayNumber(data.AdjacentMineCount, data.TotalNeighborCount);
  }
  return number;
}

bool BuffManager::HasDisplayNumberModifier() const {
  return AnyAnswers(&IModifyDisplayNumber::ShouldModifyDisplayNumber);
}

void BuffManager::TriggerBombHit() {
  for (const auto& hook : Implementers<IOnBuffBombHit>()) hook->OnBuffBombHit();
}

int BuffManager::TriggerModifyBombDamage(int damage) {
  for (const auto& hook : Implementers<IModifyBombDamage>()) damage = hook->ModifyBombDamage(damage);
  return damage;
}

bool BuffManager::HasBombExplodeChainBuff() const {
  return AnyAnswers(&IBombExplodeChain::ShouldTriggerBombExplodeChain);
}

bool BuffManager::HasUpgradedBombExplodeChainBuff() const {
  // The upgrade must belong to the very debuff that spreads the explosion, so this walks the
  // debuffs themselves: the hook interface knows nothing of upgrades.
  return std::ranges::any_of(_activeBuffs, [](const auto& buff) {
    const auto* hook = dynamic_cast<const IBombExplodeChain*>(buff.get());
    return hook && hook->ShouldTriggerBombExplodeChain() && buff->IsUpgraded();
  });
}

bool BuffManager::ShouldHideBattleBoomCount() const { return AnyAnswers(&IHideBattleHudInfo::ShouldHideBoomCount); }

bool BuffManager::ShouldHideBattleHealthInfo() const { return AnyAnswers(&IHideBattleHudInfo::ShouldHideHealthInfo); }

bool BuffManager::HasFlagCountLimit() const { return AnyAnswers(&ILimitFlagCount::ShouldLimitFlagCount); }

int BuffManager::QueryMaxFlagCount(int mineCount) const {
  // The strictest limit wins, and none can exceed the mine count. With 20 mines `Buff_70010`
  // allows 16, or 12 when upgraded.
  int most = mineCount;
  for (const auto& hook : Implementers<ILimitFlagCount>()) {
    if (hook->ShouldLimitFlagCount()) most = std::min(most, hook->GetMaxFlagCount(mineCount));
  }
  return std::max(most, 0);
}

int BuffManager::QueryRemainingLimitedFlags(int mineCount, int placedFlagCount) const {
  if (!HasFlagCountLimit()) return std::numeric_limits<int>::max();
  // With 16 allowed and 18 already placed this gives 0, not -2.
  return std::max(QueryMaxFlagCount(mineCount) - placedFlagCount, 0);
}

}  // namespace lanternfall

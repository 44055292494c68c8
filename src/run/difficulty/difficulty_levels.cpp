/*
 * Holds the effect bodies that need item tables, rounding or the level manager.
 */
#include "run/difficulty/difficulty_levels.h"

#include <algorithm>

#include "data/tables/tb_helper.h"
#include "run/level_manager.h"

namespace lanternfall {

// Rounds up, so even a small board gains a mine: 10 becomes 11.15, then 12.
int DifficultyLevel_1::ModifyMineCount(int count) const {
  return CeilToInt(static_cast<float>(count) * MineMultiplier);
}

// Rounds down, so 7 coins become 5 and a single coin becomes 0, its entry staying in the list.
void DifficultyLevel_3::ModifySpoilsBeforeRelics(std::vector<SpoilEntry>& spoils) const {
  for (SpoilEntry& entry : spoils) {
    if (TBHelper::GetItemType(entry.ItemId) != ItemType::Currency) continue;
    entry.Count = std::max(FloorToInt(static_cast<float>(entry.Count) * CurrencyMultiplier), 0);
  }
}

void DifficultyLevel_5::PostProcessSpoils(std::vector<SpoilEntry>& spoils, SeededRandom& random) const {
  std::vector<int> positions;
  for (int position = 0; position < CountOf(spoils); ++position) {
    if (TBHelper::GetItemType(spoils[position].ItemId) == ItemType::Consumable) positions.push_back(position);
  }
  // With no consumable the function returns before drawing, leaving the random sequence untouched.
  if (positions.empty() || random.RandomFloat(0, 1) >= RemoveChance) return;
  Log::Info("难度移除一个消耗品，当前难度：{}, 移除概率：{}%", DifficultyLevel(), RemoveChance * 100);
  spoils.erase(spoils.begin() + random.RandomSelect(positions));
}

void DifficultyLevel_7::ApplyInitialRelics() const { LevelManager::Instance().AddItem(CurseRelicId); }

}  // namespace lanternfall

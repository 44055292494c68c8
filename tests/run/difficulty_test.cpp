/*
 * Checks what each difficulty level changes by asking the difficulty manager for its modified
 * values at every level from 0 to the highest. The rules add up: a level has its own and all those
 * below it. Random removal of spoils is measured over many seeds, with a wide margin.
 */
#include "data/tables/tb_helper.h"
#include "run/difficulty/difficulty_manager.h"
#include "support/rules_test.h"

namespace lanternfall {
namespace {

class DifficultyTest : public RulesTest {
 protected:
  static DifficultyManager& Difficulty() { return DifficultyManager::Instance(); }

  // Entries 0 and 2, the coins and relic 11005, may never be removed. Either of the others may.
  static std::vector<SpoilEntry> Spoils() {
    return {{.ItemId = TBHelper::GetCoinItemId(), .Count = 12},
            {.ItemId = 12001, .Count = 5},
            {.ItemId = 11005, .Count = 1},
            {.ItemId = 12002, .Count = 1}};
  }

  // Of a hundred seeds, how many cost the spoils an entry.
  static int CountRemovals() {
    // A seed can cost one entry at most, so each adds 0 or 1 to the count.
    int removals = 0;
    for (int seed = 1; seed <= 100; ++seed) {
      std::vector<SpoilEntry> spoils = Spoils();
      SeededRandom random(seed * 7919);
      Difficulty().TriggerPostProcessSpoils(spoils, random);
      EXPECT_TRUE(spoils.size() >= 3 && Contains(spoils, Spoils()[0]) && Contains(spoils, Spoils()[2]));
      removals += 4 - CountOf(spoils);
    }
    return removals;
  }
};

TEST_F(DifficultyTest, EachLevelAddsItsRuleToThoseBelow) {
  for (int level = 0; level <= LevelManager::MaxDifficultyLevel; ++level) {
    SCOPED_TRACE(level);
    StartRun(level);
    // The restart makes sure that the rules come back from the saved level and are not just left
    // over from the start of the run.
    Restart();
    Level().PrepareContinueRun();
    const DifficultyManager& difficulty = Difficulty();
    EXPECT_EQ(difficulty.TriggerModifyMapWidth(8), level >= 1 ? 9 : 8);
    EXPECT_EQ(difficulty.TriggerModifyMapHeight(10), level >= 1 ? 11 : 10);
    EXPECT_EQ(difficulty.TriggerModifyMineCount(10), level >= 1 ? 12 : 10);
    // The increase grows with the board: 10 mines gain 2, but 200 gain 23.
    EXPECT_EQ(difficulty.TriggerModifyMineCount(200), level >= 1 ? 223 : 200);
    EXPECT_EQ(difficulty.TriggerModifyNewRouteNodeCount(NodeType::SpecialBattle, 0, 1), level >= 2 ? 3 : 0);
    EXPECT_EQ(difficulty.TriggerModifyNewRouteNodeCount(NodeType::Shop, 1, 1), 1);
    std::vector<SpoilEntry> spoils = Spoils();
    difficulty.TriggerModifySpoilsBeforeRelics(spoils);
    // From level 3 the 12 coins shrink to 9, while the count of other items stays.
    EXPECT_EQ(spoils[0].Count, level >= 3 ? 9 : 12);
    EXPECT_EQ(spoils[1].Count, 5);
    EXPECT_EQ(difficulty.TriggerModifyRelicUpgradeBaseCost(15), level >= 4 ? 35 : 15);
    // About half of the seeds should cost an entry, so 35 to 65 of a hundred pass. Below level 5
    // the margin is 0 and not one may.
    EXPECT_NEAR(CountRemovals(), level >= 5 ? 50 : 0, level >= 5 ? 15 : 0);
    EXPECT_EQ(difficulty.TriggerModifyBuffCount(1), level >= 6 ? 2 : 1);
    EXPECT_EQ(std::ranges::count(Level().PlayerRelics(), 14001), level >= 7 ? 1 : 0);
    EXPECT_EQ(difficulty.TriggerUpgradeBuffs(), level >= 8);
  }
}

TEST_F(DifficultyTest, SpoilsWithoutAConsumableTakeNoDraw) {
  StartRun(5);
  std::vector<SpoilEntry> spoils{Spoils()[0]};
  SeededRandom random(5);
  Difficulty().TriggerPostProcessSpoils(spoils, random);
  // Both generators have the same seed, so equal next values prove that nothing was drawn. A
  // needless draw would shift all later results from the same generator.
  EXPECT_EQ(random.NextRaw(), SeededRandom(5).NextRaw());
}

}  // namespace
}  // namespace lanternfall

/*
 * Measures what debuffs do to a board, to the displays and to the player's items. Most tests hand
 * ExpectForms a measure, which is run with the debuff in its base, upgraded and sealed form; the
 * sealed result is what play gives without the debuff. Since the curse is cast before the measure
 * runs, the measure builds its own board and the debuff can take part in that. The last tests
 * cover how debuffs are drawn and added.
 */
#include <limits>
#include <set>

#include "board/board_test.h"
#include "board/debuffs/catalogue/buff_70013.h"
#include "board/number_color.h"
#include "data/save/save_manager.h"
#include "data/tables/tb_helper.h"
#include "effects/items/item_manager.h"
#include "effects/relics/relic_manager.h"

namespace lanternfall {
namespace {

class DebuffTest : public BoardTest {
 protected:
  // Measures the debuff in each of its forms.
  template <class Measure>
  void ExpectForms(int buffId, int base, int upgraded, int sealed, Measure measure) {
    for (const auto& [form, expected] :
         {std::pair(Form::Base, base), {Form::Upgraded, upgraded}, {Form::Sealed, sealed}}) {
      // Makes up for the damage of the previous form, so that DamageTaken starts from zero again.
      Level().Heal(FullHp);
      Curse(buffId, form);
      EXPECT_EQ(measure(), expected) << "debuff " << buffId << " in form " << static_cast<int>(form);
    }
  }

  // Forty clues beside a wall of mines.
  static void OpenWall() {
    // The mines fill row 2, and the twenty cells above and below it each carry a clue.
    Lay({std::string(20, '-'), std::string(20, '-'), std::string(20, 'x'), std::string(20, '-')});
    RevealSafeCellsExcept({-1, -1});
  }
};

TEST_F(DebuffTest, HeavyMinesDealTwoOrSometimesThree) {
  Curse(70001);
  Lay(Fuse);
  Reveal(5, 0);
  Reveal(0, 2);
  EXPECT_EQ(DamageTaken(), 2);

  ExpectForms(70001, 20, 24, 10, [] {
    int total = 0;
    for (int mine = 0; mine < 4000; ++mine) total += Buffs().TriggerModifyBombDamage(1);
    // A total of 9600 gives 24, a mean of 2.4, which means a three in four hits out of ten. With
    // 4000 hits, chance moves the result by far less than the rounding does.
    return RoundToInt(static_cast<float>(total) / 400);  // The mean, in tenths.
  });
}

TEST_F(DebuffTest, AChainTakesFourDirectionsOrEight) {
  // From (0, 2) the four directions reach (1, 2), which makes two mines. The diagonals add (2, 3)
  // and (1, 4) for four. Sealed, the first mine explodes alone.
  ExpectForms(70002, 2, 4, 1, [this] {
    Lay(Fuse);
    Reveal(5, 0);
    Reveal(0, 2);
    // Chained mines go off with a delay.
    RunSeconds(1.2f);
    return DamageTaken();
  });
}

TEST_F(DebuffTest, MirroredCluesCountSafeCellsAndIgnoreExplosions) {
  const auto clueAfterExplosion = [] {
    Lay(Fuse);
    Reveal(5, 0);
    Reveal(0, 2);
    // The cell at (1, 1) has eight neighbours, two of them mines, so the mirrored clue is 6. The
    // ordinary clue drops from 2 to 1 once (0, 2) has exploded.
    return Shown()[1][1] - '0';
  };
  ExpectForms(70003, 6, 6, 1, clueAfterExplosion);
}

TEST_F(DebuffTest, SmudgedCluesKeepTheirColourUnlessUpgraded) {
  const auto countSmudged = [](bool white) {
    OpenWall();
    return static_cast<int>(std::ranges::count_if(Map().Grids(), [&](const Grid* grid) {
      const Text& label = LabelOf(*grid);
      return label.GetText() == "?" &&
             label.GetColor() == (white ? colors::White : NumberColor(grid->Data().DisplayNumber));
    }));
  };
  // Counts both looks in each form, so that a smudge in the wrong colour shows up as well: the
  // base form has no white ones, the upgraded form no others.
  ExpectForms(70004, 8, 0, 0, [&] { return countSmudged(false); });
  ExpectForms(70004, 0, 7, 0, [&] { return countSmudged(true); });
}

TEST_F(DebuffTest, RepaintedCluesTakeTheColourOfTheirKey) {
  ExpectForms(70008, 20, 40, 0, [] {
    OpenWall();
    return static_cast<int>(std::ranges::count_if(Map().Grids(), [](const Grid* grid) {
      // Compares with the colour of the random key, not of the clue. Of the forty clues half match
      // in the base form and all when upgraded.
      return LabelOf(*grid).GetColor() == NumberColor(grid->Data().RandomNumberColorKey);
    }));
  });
}

TEST_F(DebuffTest, ExtraMinesAreLaidAndCounted) {
  const auto minesLaid = [] {
    BuildBoard(9, 9, 20);
    // Read before the first reveal, so the announced number must already contain the extra mines.
    const int announced = Level().RemainingBombs();
    Reveal(4, 4);
    EXPECT_EQ(Shown()[4][4], '.');
    EXPECT_EQ(CountCells(&GridData::IsMine), announced);
    return announced;
  };
  ExpectForms(70005, 23, 25, 20, minesLaid);
  // One square of nine mines on top of the twenty, or two when upgraded.
  ExpectForms(70013, 29, 38, 20, minesLaid);
  ExpectForms(70005, 223, 243, 200, [] { return Buffs().TriggerModifyMineCount(200); });  // Doubles give 224.
}

TEST_F(DebuffTest, HolesLeaveTheBoardAndTheWinCount) {
  ExpectForms(70006, 4, 6, 0, [this] {
    BuildBoard(5, 10, 12);
    const int winsBefore = _wins;
    // The corner itself may be a hole, so the first cell that is left is used.
    const Grid& first = *Map().Grids().front();
    Reveal(first.Data().Col, first.Data().Row);
    RevealSafeCellsExcept({-1, -1});
    EXPECT_EQ(_wins, winsBefore + 1);
    // Holes are taken from the safe cells: of 50, the base form removes 4 and leaves 34 to open
    // beside the 12 mines.
    EXPECT_EQ(CountCells([](const GridData& cell) { return !cell.IsRevealed; }), 12);
    return 50 - CountOf(Map().Grids());
  });
  // Even on six cells one hole is cut, and the upgrade adds none.
  ExpectForms(70006, 1, 1, 0, [] { return CountOf(Buffs().TriggerGetRemovedPositions(2, 3)); });
}

TEST_F(DebuffTest, HolesSometimesDrawACentredHeart) {
  Curse(70006);
  int hearts = 0;
  for (int board = 0; board < 1000; ++board) {
    const std::set<GridPosition> holes = Buffs().TriggerGetRemovedPositions(12, 10);
    // A count of 18 marks the heart on this board; other patterns are passed over.
    if (holes.size() != 18) continue;
    ++hearts;
    EXPECT_TRUE(holes.contains({1, 3}) && holes.contains({9, 4}) && holes.contains({5, 8}));
  }
  // About 2 in 100 boards. The standard deviation is near 4.4, so 14 allows for three of them.
  EXPECT_NEAR(hearts, 20, 14);
}

TEST_F(DebuffTest, TheHudLosesItsMineCountAndThenItsHealth) {
  // The expected flags are passed as integers, 1 for hidden and 0 for shown.
  ExpectForms(70007, true, true, false, [] { return Buffs().ShouldHideBattleBoomCount(); });
  ExpectForms(70007, false, true, false, [] { return Buffs().ShouldHideBattleHealthInfo(); });
}

TEST_F(DebuffTest, AWeakenedLampPutsOneOfTheMinesBesideTheFirstReveal) {
  const auto minesBeside = [] {
    // Among 900 cells a single mine would land beside the reveal by chance in fewer than one case
    // in a hundred.
    BuildBoard(30, 30, 1);
    Reveal(4, 4);
    EXPECT_EQ(CountCells(&GridData::IsMine), 1);
    return At(4, 4).Data().AdjacentMineCount;
  };
  ExpectForms(70009, 1, 1, 0, minesBeside);
  // Without the default relic the debuff has nothing to weaken, and the mine is placed as usual.
  Level().RemoveItem(LevelManager::DefaultRelicId);
  ExpectForms(70009, 0, 0, 0, minesBeside);
}

TEST_F(DebuffTest, FlagsBeyondTheLimitAreRefused) {
  ExpectForms(70010, 10, 7, 25, [] {
    BuildBoard(5, 5, 13);
    // Tries to flag all 25 cells; the number that sticks is the limit.
    for (Grid* grid : Map().Grids()) Board().HandleFlag(*grid);
    return CountCells(&GridData::IsFlagged);
  });
  // A sealed debuff reports the largest int, which stands for no limit.
  ExpectForms(70010, 5, 3, std::numeric_limits<int>::max(), [] { return Buffs().QueryRemainingLimitedFlags(10, 3); });
}

TEST_F(DebuffTest, EachExplosionCostsLight) {
  ExpectForms(70012, 4, 5, 0, [] {
    // Read anew for each form, since the light is not restored in between.
    const int before = Level().CurrentMapLightValue();
    Lay(Fuse);
    Reveal(5, 0);
    Reveal(0, 2);
    return before - Level().CurrentMapLightValue();
  });
}

TEST_F(DebuffTest, ConsumablesAreDowngradedForTheBattleOnly) {
  const std::vector<int> held{12001, 12002, 12003, 12004, 12007};
  for (const int itemId : held) Level().AddItem(itemId);
  const auto downgraded = [&] {
    return std::ranges::count_if(held, [](int itemId) { return ItemManager::Instance().IsItemDowngraded(itemId); });
  };
  ExpectForms(70011, 1, 3, 0, [&] {
    // Casting the curse for the next form has already undone the downgrades of the last one.
    EXPECT_EQ(downgraded(), 0);
    Buffs().TriggerBattleBuffsFinalized();
    // The repeated call must not downgrade further items.
    Buffs().TriggerBattleBuffsFinalized();
    return downgraded();
  });
}

TEST_F(DebuffTest, RelicUpgradesAreSealedForTheBattleOnly) {
  for (const int relicId : {11006, 11007, 11011}) Level().AddItem(relicId, 1, true);
  // Held without an upgrade, so it must not enter the count.
  Level().AddItem(11001);
  const auto upgraded = [] {
    return std::ranges::count_if(RelicManager::Instance().ActiveRelics(),
                                 [](const auto& entry) { return entry.second->IsUpgraded(); });
  };
  ExpectForms(70014, 2, 1, 3, [&] {
    // The three upgrades are back before each form. The base form then seals one and the upgraded
    // form two.
    EXPECT_EQ(upgraded(), 3);
    Buffs().TriggerBattleBuffsFinalized();
    return upgraded();
  });
}

TEST_F(DebuffTest, DenseMinesFillTheirSquareAndSpillOverWhatIsSafe) {
  Curse(70013);
  // Without the default relic, mines may lie right beside the first reveal.
  Level().RemoveItem(LevelManager::DefaultRelicId);
  BuildBoard(3, 3, 0);
  Reveal(1, 1);
  // The revealed cell cannot take a mine, so eight of the nine fit on the board.
  EXPECT_EQ(Shown()[1][1], '8');
  EXPECT_EQ(_log.Count(LogKind::Warning, "预期额外放置 9 颗雷，实际放置 8 颗"), 1);

  Curse(70013);
  BuildBoard(4, 3, 0);
  // A square spans columns 0 to 2 or 1 to 3. The mine it loses to the revealed cell goes to a free
  // cell outside, which keeps the total at nine.
  Reveal(1, 1);  // Both squares cover it.
  EXPECT_EQ(CountCells(&GridData::IsMine), 9);
}

TEST_F(DebuffTest, TheSecondDenseAreaKeepsItsDistance) {
  using Area = Buff_70013::DenseMineArea;
  const std::vector<Area> cramped{{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}};
  EXPECT_EQ(Buff_70013::PickSeparatedArea(cramped, {0, 0}), (Area{2, 2}));
  // The four others are all one diagonal step away, and the first in the list is taken.
  EXPECT_EQ(Buff_70013::PickSeparatedArea(cramped, {1, 1}), (Area{0, 0}));
  // Here (4, 0) wins with a longest step of 4 along one axis against 3, although (3, 3) is farther
  // in a straight line.
  EXPECT_EQ(Buff_70013::PickSeparatedArea({{0, 0}, {3, 3}, {4, 0}}, {0, 0}), (Area{4, 0}));
  // An area cannot be its own partner, so nothing is found.
  EXPECT_FALSE(Buff_70013::PickSeparatedArea({{0, 0}}, {0, 0}));
}

TEST_F(DebuffTest, ADrawRepeatsWithItsSeedAndRespectsBlocksAndLocks) {
  std::set<int> met;
  for (int seed = 1; seed <= 200; ++seed) {
    SeededRandom random(seed);
    Buffs().RefreshBuffs(4, 621, random);
    const std::vector<int> ids = Buffs().CurrentBuffIds();
    // A second generator with the same seed must give the same ids in the same order.
    SeededRandom again(seed);
    ASSERT_EQ(BuffManager::DrawBuffs(4, 621, again), ids);
    ASSERT_EQ(std::set(ids.begin(), ids.end()).size(), 4u);
    for (const int id : ids) {
      for (const int blocked : TBHelper::GetBuffBlockedBuffIds(id)) EXPECT_FALSE(Contains(ids, blocked));
    }
    met.insert(ids.begin(), ids.end());

    // Two values a debuff, also where its tier was spent.
    SeededRandom counted(seed);
    // Four debuffs at two values make eight; if the next raw values agree, the draw used exactly
    // that many.
    for (int draw = 0; draw < 8; ++draw) counted.NextRaw();
    ASSERT_EQ(random.NextRaw(), counted.NextRaw());
  }
  // Of the fourteen ids from 70001 to 70014, two are locked and never appear.
  EXPECT_EQ(met.size(), 12u);
  EXPECT_FALSE(met.contains(70003) || met.contains(70013));
  // Refreshing also enters the drawn debuffs in the handbook.
  EXPECT_EQ(SaveManager::Instance().UnlockedHandbookBuffIds(), met);
}

TEST_F(DebuffTest, TheDebugEntryRefusesRepeatsAndStrangers) {
  // The second 70002 and the unknown 70015 are turned down with a warning each, and the others
  // keep the order in which they were added.
  for (const int buffId : {70002, 70001, 70002, 70015}) Buffs().DebugAddBuff(buffId);
  EXPECT_EQ(Buffs().CurrentBuffIds(), (std::vector{70002, 70001}));
  EXPECT_EQ(_log.Count(LogKind::Warning, "DebugAddBuff"), 2);
}

}  // namespace
}  // namespace lanternfall

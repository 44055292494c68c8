/*
 * Plays consumables in a running game and checks their effects, their refusals and their timing. A
 * use can return at once while its flags or reveals follow later, so cases advance time with
 * `RunSeconds` before they measure. While such a sequence runs another item may be refused, and
 * when it ends `CanStartBattle` must be true again unless the battle is over.
 */
#include <functional>

#include "board/effect_widgets/relic_normal_effect.h"
#include "effects_test.h"

namespace lanternfall {
namespace {

class ItemsTest : public EffectsTest {
 protected:
  static ItemManager& Items() { return ItemManager::Instance(); }
};

TEST_F(ItemsTest, EachDoesItsWorkInBothFormsAndIsSpent) {
  struct Case {
    int ItemId;
    int Normal;
    int Downgraded;
    // Gives a total and not a change, so the starting values count towards the expected numbers.
    std::function<int()> Measure;
  };
  const auto shield = [] { return Level().PlayerShield(); };
  const auto blueHp = [] { return Level().PlayerBlueHp(); };
  // The run starts with 10 health and 1 shield, so 12003 gives 2 shield, or leaves 1 and adds 1
  // blue health when downgraded. For 12002 the opening reveal counts as well: 4 is 1 + 3, and 3 is
  // 1 + 2.
  const std::vector<Case> cases{
      {12001, 3, 2, FlaggedMines},
      {12002, 4, 3, SafeReveals},
      {12003, 2, 1, shield},
      {12003, 0, 1, blueHp},
      {12004, 11, 10, [] { return Level().PlayerHp(); }},
      {12004, 0, 1, blueHp},
      {12005, 2, 1, blueHp},
      {12006, 0, 0, shield},
      {12006, 8, 5, [] { return Level().Coins(); }},
  };
  for (const Case& each : cases) {
    for (const bool isDowngraded : {false, true}) {
      SCOPED_TRACE(testing::Message() << each.ItemId << (isDowngraded ? ", downgraded" : ""));
      FreshRun();
      // Must be held before the opening reveal, because `SafeReveals` reads this relic's counter.
      GiveRelic(11002);
      Level().AddShield(1);
      OpenBattle();
      Items().SetItemDowngraded(each.ItemId, isDowngraded);
      EXPECT_TRUE(GiveAndUse(each.ItemId));
      RunSeconds(1.2f);
      EXPECT_EQ(each.Measure(), isDowngraded ? each.Downgraded : each.Normal);
      EXPECT_FALSE(Level().HasItem(each.ItemId));
      EXPECT_TRUE(Level().CanStartBattle());
    }
  }
}

TEST_F(ItemsTest, ARefusedItemIsKeptAndNotCounted) {
  GiveRelic(11009);
  Record().PlayerHp = Level().PlayerMaxHp();
  EXPECT_FALSE(Items().UseItem(12003));
  // 12008 comes first, while there is no other item to copy. The others lack a battle, missing
  // health, a shield or the route map.
  for (const int id : {12008, 12001, 12002, 12004, 12006, 12007}) {
    EXPECT_FALSE(GiveAndUse(id)) << id;
    EXPECT_TRUE(Level().HasItem(id)) << id;
  }
  EXPECT_EQ(Counter(11009), "3");
}

TEST_F(ItemsTest, TheMapItemShowsEveryUnknownNodeAndThenIsRefused) {
  _presenter.IsOnRouteMap = true;
  const auto unknown = std::ranges::count_if(RouteMap().Nodes, IsUnknownNewRouteNode);
  // Without an unknown node the loop would not run, and the refusal at the end would prove
  // nothing.
  ASSERT_GT(unknown, 0);
  for (int i = 0; i < unknown; ++i) EXPECT_TRUE(GiveAndUse(12007));
  EXPECT_EQ(CountNodes(&NewRouteNodeEntry::IsInfoRevealed), unknown);
  EXPECT_FALSE(GiveAndUse(12007));
}

TEST_F(ItemsTest, ACopyIsOneOtherItemAndTheSameAfterAContinue) {
  for (const int id : {12001, 12003, 12004, 12005}) Level().AddItem(id);
  Level().AddItem(12008, 5);
  // Saved before the first copy, so the continue brings back the five 12008 and must lead to the
  // same random picks.
  Level().PersistSaveData();
  const auto copyAll = [] {
    Repeat(5, [] { Items().UseItem(12008); });
    return Level().PlayerItems();
  };
  const IntMap first = copyAll();
  // Four single items and five copies make 9. A use that copied nothing, or 12008 itself, would
  // lower the sum.
  EXPECT_EQ(first.At(12001) + first.At(12003) + first.At(12004) + first.At(12005), 9);
  Level().PrepareContinueRun();
  EXPECT_EQ(copyAll(), first);
}

TEST_F(ItemsTest, ADoubledUseRunsTwoSequences) {
  GiveRelic(11009, true);
  OpenBattle();
  // The upgraded relic doubles each third use: two of 12003 lead up to it, and 12001 is the
  // doubled one.
  for (const int id : {12003, 12003, 12001}) GiveAndUse(id);
  // Flags are placed over time, so none stands yet, and 12002 is refused while the sequences run.
  // Later there are 2 * 3 = 6.
  EXPECT_EQ(FlaggedMines(), 0);
  EXPECT_FALSE(GiveAndUse(12002));
  RunSeconds(1.2f);
  EXPECT_EQ(FlaggedMines(), 6);
  EXPECT_TRUE(Level().CanStartBattle());
}

TEST_F(ItemsTest, FlaggingStopsAtTheFlagLimitWithoutPointingAtAMine) {
  BuffManager::Instance().DebugAddBuff(70010);
  OpenBattle();
  const int limit = BuffManager::Instance().QueryMaxFlagCount(MineCount);
  // Leaves room for one flag. 12001 would place 3 and must stop after the first, and the relic
  // given after it finds no room for its own.
  Repeat(limit - 1, [] { Board().HandleFlag(Untouched(true)); });
  GiveAndUse(12001);
  GiveRelic(11027);  // Flags a mine whenever an item is used.
  GiveAndUse(12003);
  RunSeconds(0.5f);

  std::vector<int> pops;
  for (RelicNormalEffect* pop : Scene::World().GetComponentsInChildren<RelicNormalEffect>()) {
    // Recycled effects can still be found in the scene, so they are skipped.
    if (!pop->IsRecycled()) pops.push_back(pop->Data().ItemId);
  }
  EXPECT_THAT(pops, testing::ElementsAre(12001));
  EXPECT_EQ(FlaggedMines(), limit);
}

TEST_F(ItemsTest, RevealingReopensTheTapsOfAFullyFlaggedFreshBoard) {
  BuildBoard();
  for (Grid* cell : Level().MapCreator()->Grids()) Board().HandleFlag(*cell);
  ASSERT_TRUE(GiveAndUse(12002));
  RunSeconds(1.2f);
  // No cell was free to reveal, so the next tap is still the opening one, and the item must not
  // leave the board closed to it.
  EXPECT_TRUE(Board().IsFirstClick());
  EXPECT_TRUE(Level().CanStartBattle());
}

TEST_F(ItemsTest, TimedSequencesEndWithTheBattle) {
  const auto die = [] {
    Record().PlayerHp = 1;
    HitMine();
  };
  const std::vector<std::function<void()>> endings{WinBattle, die, [] { Level().ReturnToMainMenuFromRun(); }};
  for (const int id : {11001, 12001, 12002}) {
    for (size_t ending = 0; ending < endings.size(); ++ending) {
      SCOPED_TRACE(testing::Message() << id << ", ending " << ending);
      FreshRun();
      // 11001 acts by itself when a battle opens, so it has to be held before that, while the
      // items are used in an open battle.
      if (id == 11001) GiveRelic(id);
      OpenBattle();
      if (id != 11001) GiveAndUse(id);
      RunSeconds(0.1f);
      endings[ending]();
      // Counted after the ending, so a difference can only come from a sequence that outlived the
      // battle.
      const int flags = Level().PlacedFlagCount();
      RunSeconds(2);
      EXPECT_FALSE(Level().CanStartBattle());
      EXPECT_EQ(Level().PlacedFlagCount(), flags);
    }
  }
}

}  // namespace
}  // namespace lanternfall

/*
 * Checks how trials gain progress and what happens when they are completed. The fixture replaces
 * the trial table, restarts, and fills the endless run's slots so that each holds a known trial.
 * The first test measures every trial's progress before and after a deed, which also reveals
 * trials that move when they should not. The second follows completion through its events, its
 * reward and the trial that takes over the slot.
 */
#include <fmt/ranges.h>

#include <map>

#include "board/debuffs/buff_manager.h"
#include "board/game_controller.h"
#include "board/map_creator.h"
#include "effects/items/item_manager.h"
#include "run/endless_test.h"

namespace lanternfall {
namespace {

using testing::ElementsAre;
using testing::Pair;
using enum TrialType;

class TrialsTest : public EndlessTest {
 protected:
  static constexpr int Reward = 3;
  using Progress = std::map<TrialType, int>;

  // One slot for each, which always draws that same trial.
  void StartWith(const std::vector<TrialType>& types, int target) {
    // The row number serves as both id and level, and the slots below are numbered the same way,
    // so that each slot has just one row to draw from.
    std::vector<std::string> rows;
    for (const TrialType type : types) {
      rows.push_back(
          fmt::format(R"({{"TrialId": {0}, "Level": {0}, "TrialType": {1}, "MaxProgress": {2}, "RewardCount": {3},
                                     "Name": "", "Desc": "", "Weight": 1, "MinFloor": 1, "MaxFloor": -1}})",
                      rows.size() + 1, static_cast<int>(type), target, Reward));
    }
    PutTable("tbendlesstrial", fmt::to_string(fmt::join(rows, ",")));
    Restart();
    StartEndlessRun();
    // The new run may already have slots, so only those still lacking are added, starting from the
    // next number.
    for (int slot = CountOf(Endless().TrialSlots) + 1; slot <= CountOf(types); ++slot) {
      Endless().TrialSlots.push_back(Level().CreateEndlessTrialSlot(slot, 0));
    }
    // The slots were pushed straight into the save data, so the running trials have to be rebuilt
    // from it.
    Trials().RefreshRuntimeFromSaveData();
    // Starts the marks from zero, so that payouts can be checked as multiples of Reward.
    Level().SetPurificationMarkCount(0);
  }

  // How the action moves each trial that it moves at all.
  static Progress GainsOf(const std::function<void()>& action) {
    // Progress is subtracted before the action and added after it, so a streak falling from 1 to 0
    // gives -1. The types must differ: two slots of one type would share a key, and the first
    // would be overwritten.
    Progress gains;
    for (const auto& trial : Trials().ActiveTrials()) gains[trial->Config().TrialType] = -trial->State().Progress;
    action();
    for (const auto& trial : Trials().ActiveTrials()) gains[trial->Config().TrialType] += trial->State().Progress;
    std::erase_if(gains, [](const auto& gain) { return gain.second == 0; });
    return gains;
  }
};

TEST_F(TrialsTest, EachKindCountsItsOwnDeeds) {
  // The high target keeps trials from completing midway, which would set their progress back to
  // nothing.
  StartWith({PassEliteLevel, PassLevel, SpendCoins, GainCoin, TotalHarmlessPassLevel, ContinuousHarmlessPassLevel,
             TotalNoFlagPassLevel, DefeatCurse, SpendItemCount, RestCount, Hurt, NotUseItem},
            1000);
  const int coin = TBHelper::GetCoinItemId();
  EXPECT_EQ(GainsOf([&] { Level().AddItem(coin, 70); }), (Progress{{GainCoin, 70}}));
  EXPECT_EQ(GainsOf([&] { Level().RemoveItem(coin, 20); }), (Progress{{SpendCoins, 20}}));
  EXPECT_EQ(GainsOf([] { Level().AddItem(12003); }), Progress());
  Record().PlayerHp = 1;
  // Read before resting, because the rest is paid in coins and so moves SpendCoins as well.
  const int restCost = Level().GetCurrentBarRestCost(false);
  EXPECT_EQ(GainsOf([] { Level().TryBarRest(); }), (Progress{{RestCount, 1}, {SpendCoins, restCost}}));

  const Progress cleanWin{{PassLevel, 1},
                          {TotalHarmlessPassLevel, 1},
                          {ContinuousHarmlessPassLevel, 1},
                          {TotalNoFlagPassLevel, 1},
                          {NotUseItem, 1}};
  EnterBattle(NodeType::SpecialBattle);
  Progress eliteWin = cleanWin;
  eliteWin[PassEliteLevel] = 1;
  // The curses are counted before the win that defeats them.
  eliteWin[DefeatCurse] = CountOf(BuffManager::Instance().CurrentBuffIds());
  EXPECT_EQ(GainsOf(WinBattle), eliteWin);
  LeaveSpoils();

  EnterBattle();
  // The shield matches the damage, yet Hurt still counts 2 and the win below is no longer
  // harmless.
  Level().AddShield(2);
  EXPECT_EQ(GainsOf([] { Level().TakeDamage(2); }), (Progress{{Hurt, 2}}));
  EXPECT_EQ(GainsOf([] { ItemManager::Instance().UseItem(12003); }), (Progress{{SpendItemCount, 1}}));
  // This flag and the item used above keep the next win out of TotalNoFlagPassLevel and
  // NotUseItem. The streak of 1 drops only with the win, not with the damage.
  Level().GameController()->HandleFlag(*Level().MapCreator()->GetGrid(0, 0));
  EXPECT_EQ(GainsOf(WinBattle), (Progress{{PassLevel, 1}, {ContinuousHarmlessPassLevel, -1}}));
  LeaveSpoils();

  // The marks of the last battle must not carry over: a clean win counts in full again.
  EnterBattle();
  EXPECT_EQ(GainsOf(WinBattle), cleanWin);
  EXPECT_EQ(GainsOf([] { Trials().NotifyBattleLost(); }), (Progress{{ContinuousHarmlessPassLevel, -1}}));

  Level().EnterNormalRunMode();
  EXPECT_EQ(GainsOf([&] { Level().AddItem(coin, 70); }), Progress());
}

TEST_F(TrialsTest, CompletionPaysOnceAndItsSuccessorStartsFromNothing) {
  StartWith({GainCoin, GainCoin, Hurt}, 100);
  Trials().MarkAllTrialsViewed();
  Level().AddItem(TBHelper::GetCoinItemId(), 90);
  EXPECT_FALSE(Trials().HasNewTrials());

  std::vector<std::pair<int, int>> changes;
  On<EndlessTrialChangedArgs>(
      [&](const EndlessTrialChangedArgs& change) { changes.emplace_back(change.SlotIndex, change.ChangedAmount); });
  // Both coin trials stand at 90 of 100, so each takes 10 and completes. The other 240 coins are
  // not passed on, and the successor reports 0.
  Level().AddItem(TBHelper::GetCoinItemId(), 250);
  EXPECT_THAT(changes, ElementsAre(Pair(1, 10), Pair(1, 0), Pair(2, 10), Pair(2, 0)));
  EXPECT_EQ(Level().PurificationMarkCount(), 2 * Reward);
  // Slots are numbered from 1 in the events but from 0 here, so this is slot 2.
  EXPECT_EQ(Endless().TrialSlots[1].Progress, 0);
  EXPECT_EQ(Endless().TrialSlots[1].RefreshCount, 1);
  EXPECT_TRUE(Trials().HasNewTrials());

  // Only slots 1 to 3 were set up.
  EXPECT_FALSE(Trials().TryCompleteTrialForAd(4));
  EXPECT_TRUE(Trials().TryCompleteTrialForAd(3));
  EXPECT_EQ(Level().PurificationMarkCount(), 3 * Reward);
}

}  // namespace
}  // namespace lanternfall

/*
 * Checks a run from its start to its end: what is written to disk, what a continued run brings
 * back, how battles change health, light and flags, and how death, revive and the last boss settle
 * experience. Tests act through the level manager and then read its state, the saved records or
 * the events it sent. After a restart, whatever a test still finds must have been saved.
 */
#include "board/debuffs/buff_manager.h"
#include "board/map_creator.h"
#include "data/save/save_manager.h"
#include "data/tables/tb_helper.h"
#include "effects/relics/relic_manager.h"
#include "run/rewards/experience.h"
#include "support/rules_test.h"

namespace lanternfall {
namespace {

// Keeps every version of the normal run that reaches the disk, and counts those of the endless run.
class RunWrites final : public Files {
 public:
  explicit RunWrites(Files& disk) : _disk(disk) {}

  bool Exists(const std::string& path) const override { return _disk.Exists(path); }
  std::string Read(const std::string& path) const override { return _disk.Read(path); }
  void Rename(const std::string& from, const std::string& to) override { _disk.Rename(from, to); }
  void Delete(const std::string& path) override { _disk.Delete(path); }
  // The disk gets the bytes first, so a write that throws is neither counted nor kept. The save
  // name may stand anywhere in the path.
  void WriteAndSync(const std::string& path, std::string_view bytes) override {
    _disk.WriteAndSync(path, bytes);
    if (path.find(SaveName::EndlessRun) != std::string::npos) ++EndlessWriteCount;
    if (path.find(SaveName::NormalRun) == std::string::npos) return;
    Versions.push_back(SaveCodec<SaveData>::Decode(std::string(bytes), SaveName::NormalRun));
  }

  std::vector<SaveData> Versions;
  int EndlessWriteCount = 0;

 private:
  Files& _disk;
};

class LifecycleTest : public RulesTest {
 protected:
  static void BeatBoss() {
    EnterBattle(NodeType::Boss);
    WinBattle();
  }
  static void Die() {
    ASSERT_TRUE(Level().TakeDamage(99));
    Level().HandleBattleDeath();
  }
  static GameSaveData& Account() { return *SaveManager::Instance().GameSaveData(); }
};

TEST_F(LifecycleTest, ANewEndlessRunIsWrittenOnce) {
  RunWrites writes(_files);
  Level().StartNewEndlessRun();
  EXPECT_EQ(writes.EndlessWriteCount, 1);
  EXPECT_THAT(writes.Versions, testing::IsEmpty());
}

TEST_F(LifecycleTest, ANewRunIsWrittenOnceAndWhole) {
  RunWrites writes(_files);
  Level().StartNewRun(5);
  ASSERT_EQ(writes.Versions.size(), 1);
  const SaveData& saved = writes.Versions[0];
  EXPECT_EQ(saved.CurrentRunDifficultyLevel, 0) << "level 5 is locked";
  EXPECT_THAT(saved.PlayerRelics, testing::ElementsAre(LevelManager::DefaultRelicId));
  EXPECT_NE(saved.CurrentBossId, 0);
  EXPECT_FALSE(saved.IsInitialRewardSelectionCompleted);

  const auto options = Level().GetInitialRewardOptions();
  Restart();
  Level().PrepareContinueRun();
  EXPECT_EQ(Level().GetInitialRewardOptions(), options);
  // A refused index leaves the choice open: after 3 is turned down, 1 still succeeds.
  EXPECT_FALSE(Level().ConfirmInitialRewardSelection(3));
  EXPECT_TRUE(Level().ConfirmInitialRewardSelection(1));
  EXPECT_TRUE(Level().HasItem(options[1].ItemId));
  Level().ExitInitialRewardSelection();
  EXPECT_FALSE(Level().ConfirmInitialRewardSelection(0));
}

TEST_F(LifecycleTest, AContinuedRunRepeatsItsMapShopAndBattle) {
  StartRun();
  Level().EnterRepeatableNewRouteNode(NodeOfType(NodeType::Shop));
  EnterBattle(NodeType::SpecialBattle);
  const NewFloorMapData map = RouteMap();
  const auto shop = Level().CurrentShopRelics();
  const auto buffIds = BuffManager::Instance().CurrentBuffIds();
  ASSERT_FALSE(buffIds.empty());
  // This loss is not in the save that the continued run reads, so health is full again below. The
  // light is saved: two moves at 10 each took it from 100 to 80.
  Level().TakeDamage(1);

  Restart();
  Level().PrepareContinueRun();
  EXPECT_EQ(RouteMap(), map);
  EXPECT_EQ(Level().CurrentShopRelics(), shop);
  EXPECT_EQ(Level().PlayerHp(), Level().PlayerMaxHp());
  EXPECT_EQ(Level().CurrentMapLightValue(), 80);
  EXPECT_EQ(Level().CurrentContinueRunTarget(), ContinueRunTarget::Battle);
  Level().StartNewRouteBattle();
  EXPECT_EQ(BuffManager::Instance().CurrentBuffIds(), buffIds);
}

TEST_F(LifecycleTest, TimeInTheMenuIsNoPlayTime) {
  StartRun();
  // Whole seconds are counted, so 2.1 played seconds read as 2; had the 3 seconds in the menu been
  // added, the result would be 5.
  RunSeconds(2.1f);
  Level().PersistSaveData();
  Level().ReturnToMainMenuFromRun();
  RunSeconds(3);
  Level().PrepareContinueRun();
  Level().PersistSaveData();
  EXPECT_EQ(Level().CurrentRunSummary().RunElapsedSeconds, 2);
}

TEST_F(LifecycleTest, TheLastBossEndsTheRunWithoutWritingItAsUnfinished) {
  StartRun();
  for (int mapId = 1; mapId < LevelManager::MaxMapId; ++mapId) {
    BeatBoss();
    // The map moves on at the win itself, before the spoils are left.
    EXPECT_EQ(Level().CurrentMapId(), mapId + 1);
    LeaveSpoils();
  }
  EnterBattle(NodeType::Boss);
  // Set up after the battle was entered, so that the one write it sees comes from the win. That
  // write must already hold the run as finished, or a restart right after it would offer the run
  // again.
  RunWrites writes(_files);
  WinBattle();
  ASSERT_EQ(writes.Versions.size(), 1);
  EXPECT_FALSE(SaveManager::HasUnfinishedRun(writes.Versions[0]));
  EXPECT_TRUE(Level().CurrentRunSummary().DidUnlockDifficultyLevel);
  EXPECT_EQ(Level().LastExperienceSettlement().ProgressExp, 100);
  const int gained = Level().LastExperienceSettlement().GainedExp;

  Restart();
  EXPECT_EQ(Level().CompletedRunCount(), 1);
  EXPECT_EQ(Level().UnlockedDifficultyLevel(), 1);
  EXPECT_EQ(Account().ExperienceTotalExp, gained);
}

TEST_F(LifecycleTest, TheRefillAfterABossIsAnnouncedOnLeavingTheSpoilsAndNeverInALaterSitting) {
  StartRun();
  std::vector<int> changes;
  On<PlayerLightChangedArgs>([&](const PlayerLightChangedArgs& args) { changes.push_back(args.ChangedAmount); });
  BeatBoss();
  EXPECT_THAT(changes, testing::ElementsAre(-10));
  LeaveSpoils();
  EXPECT_THAT(changes, testing::ElementsAre(-10, 10));

  // This win leaves a refill waiting to be announced, because the spoils are not left. The new run
  // must drop it, or the flush would report a change from the old run.
  BeatBoss();
  Level().ReturnToMainMenuFromRun();
  StartRun();
  changes.clear();
  Level().FlushPendingLightChangedBroadcast();
  EXPECT_THAT(changes, testing::IsEmpty());
}

TEST_F(LifecycleTest, ABattlesSealDoesNotWeakenTheNextMap) {
  constexpr int BrighterLantern = 11038;
  StartRun();
  GiveRelic(BrighterLantern, true);
  EnterBattle(NodeType::Boss);
  BuffManager::Instance().ClearBuffs();
  BuffManager::Instance().DebugAddBuff(70014);
  BuffManager::Instance().TriggerBattleBuffsFinalized();
  // The seal lowers the maximum to 110 for this battle. The win must end that before it refills
  // the light, or the next map would begin with 110 instead of 120.
  ASSERT_EQ(Level().CurrentMapMaxLightValue(), 110);
  WinBattle();
  EXPECT_EQ(Level().CurrentMapLightValue(), 120);
}

TEST_F(LifecycleTest, OnlyTheBlueHealthThatAWinGrantsOutlastsTheBattle) {
  StartRun();
  GiveRelic(11048);
  // These 3 points are gone after the win, and 1 comes from the relic; had they been kept, the
  // result would be 4.
  Level().AddBlueHp(3);
  EnterBattle();
  WinBattle();
  EXPECT_EQ(Level().PlayerBlueHp(), 1);
}

TEST_F(LifecycleTest, DamageTakesBlueHealthThenShieldThenHealth) {
  StartRun();
  Level().AddBlueHp(2);
  Level().AddShield(2);
  std::string order;
  On<PlayerBlueHpChangedArgs>([&](const auto&) { order += 'b'; });
  On<PlayerShieldChangedArgs>([&](const auto&) { order += 's'; });
  On<PlayerHpChangedArgs>([&](const auto&) { order += 'h'; });
  // Of 2 blue health the first hit takes 1. The second hit of 4 takes the last blue point, both
  // shield points and 1 health, so the events read b, then b, s, h.
  EXPECT_FALSE(Level().TakeDamage(1));
  EXPECT_FALSE(Level().TakeDamage(4));
  EXPECT_EQ(order, "bbsh");
  EXPECT_EQ(Level().PlayerHp(), Level().PlayerMaxHp() - 1);

  GiveRelic(11037);
  EXPECT_FALSE(Level().TakeDamage(99)) << "the relic prevents one death";
  EXPECT_TRUE(Level().TakeDamage(99));
  EXPECT_EQ(Level().PlayerHp(), 0);
}

TEST_F(LifecycleTest, AFlagLimitCountsTheFlagsOnTheBoardAndEndsWithTheBattle) {
  StartRun();
  EnterBattle();
  BuffManager::Instance().DebugAddBuff(70010);
  std::vector<std::tuple<bool, int, int, int>> limits;
  On<BuffFlagLimitChangedArgs>([&](const BuffFlagLimitChangedArgs& args) {
    limits.emplace_back(args.IsActive, args.MaxFlagCount, args.PlacedFlagCount, args.RemainingFlagCount);
  });
  Level().InitBombCount(3);

  const auto grids = Level().MapCreator()->Grids();
  // Two flags fill the limit, so the third is refused without an event until one is taken back.
  // With 2 flags standing, 3 bombs leave 1, while the summary counts 3 placements because removing
  // a flag does not lower it. The second reset finds the limit already ended and sends nothing.
  EXPECT_TRUE(Level().TrySetFlag(*grids[0], true) && Level().TrySetFlag(*grids[1], true));
  EXPECT_FALSE(Level().TrySetFlag(*grids[2], true));
  EXPECT_TRUE(Level().TrySetFlag(*grids[0], false) && Level().TrySetFlag(*grids[2], true));
  EXPECT_EQ(Level().RemainingBombs(), 1);
  EXPECT_EQ(Level().CurrentRunSummary().TotalFlagsPlaced, 3);
  Level().ResetBombCounter();
  Level().ResetBombCounter();
  EXPECT_EQ(
      limits,
      (decltype(limits){
          {true, 2, 0, 2}, {true, 2, 1, 1}, {true, 2, 2, 0}, {true, 2, 1, 1}, {true, 2, 2, 0}, {false, 0, 0, 0}}));
}

TEST_F(LifecycleTest, TheReviveIsOfferedWhileAUseIsLeft) {
  StartRun();
  EnterBattle();
  Die();
  // This spends the one use, which is saved with the run: the second death, after a restart, ends
  // the run without another offer.
  Level().CompleteAdReviveAfterTip(Level().CurrentReviveAdPlacement());
  EXPECT_EQ(Level().PlayerHp(), 1);
  EXPECT_TRUE(Level().CanStartBattle());

  Restart();
  Level().PrepareContinueRun();
  ASSERT_TRUE(Level().HasRunInProgress());
  Level().StartNewRouteBattle();
  Die();
  EXPECT_THAT(_presenter.Calls, testing::ElementsAre("ShowReviveOffer", "HideAdReviveDeathMask"));
  EXPECT_FALSE(Level().HasRunInProgress());
}

TEST_F(LifecycleTest, TheFirstAnswerSettlesTheReviveOffer) {
  StartRun();
  EnterBattle();
  Die();
  Level().GiveUpAdRevive();
  const int experience = Account().ExperienceTotalExp;
  EXPECT_GT(experience, 0);
  Level().GiveUpAdRevive();
  Level().CompleteAdReviveAfterTip(Level().CurrentReviveAdPlacement());
  EXPECT_EQ(Account().ExperienceTotalExp, experience);
  EXPECT_EQ(Level().PlayerHp(), 0);
}

TEST_F(LifecycleTest, RelicsThatRefillAfterABattleLeaveNothingInALostRun) {
  StartRun();
  GiveRelic(11006, true);
  GiveRelic(11042, true);
  EnterBattle();
  Level().GameLose();
  EXPECT_THAT(Record().RelicStates, testing::IsEmpty());
}

TEST_F(LifecycleTest, ClosingTheAppAtTheReviveOfferEndsTheRun) {
  StartRun();
  EnterBattle();
  Die();
  Restart();
  EXPECT_FALSE(Level().HasRunInProgress());
}

TEST_F(LifecycleTest, ExperienceIsCappedPerPartAndCutFromTheLastPart) {
  // The 500 shield points stop at 20 experience and 57 coins give 5, so with 40 for progress and
  // 40 for completion the run earns 105.
  const RunSettlementState summary{
      .TotalCoinsGained = 57, .TotalShieldGained = 500, .FinalReachedMapId = 2, .IsRunCompleted = true};
  const ExperienceSettlementResult earned = CalculateRunSettlementExperience(summary);
  EXPECT_EQ(earned,
            (ExperienceSettlementResult{.ShieldExp = 20, .CoinExp = 5, .ProgressExp = 40, .RunCompletedExp = 40}));

  // Level 2 begins at 150: 45 + 105 reaches it and 44 + 105 does not. With room for 50, progress
  // keeps its 40, shield gets 10 of its 20, and coins and completion get nothing.
  EXPECT_EQ(SettleExperience(45, earned).AfterLevel, 2);
  EXPECT_EQ(SettleExperience(44, earned).AfterLevel, 1);
  const ExperienceSettlementResult cut = SettleExperience(GetMaxExperienceTotalExp() - 50, earned);
  EXPECT_EQ(cut.GainedExp, 50);
  EXPECT_EQ(cut.ProgressExp, 40);
  EXPECT_EQ(cut.ShieldExp, 10);
  EXPECT_EQ(cut.CoinExp + cut.RunCompletedExp, 0);
}

TEST_F(LifecycleTest, UntilARunEndsTheLevelBeforeSettlingIsTheAccountsOwn) {
  Account().ExperienceTotalExp = 0;
  // The stored level disagrees with the total, so the test can tell which of them is read: the
  // stored 3 before a run has settled, the level worked out from the total of 0 afterwards.
  Account().ExperienceLevel = 3;
  ASSERT_NE(CalculateExperienceLevel(0), 3);
  EXPECT_EQ(Level().LastSettlementExperienceLevelBefore(), 3);
  StartRun();
  EnterBattle();
  Level().GameLose();
  EXPECT_EQ(Level().LastSettlementExperienceLevelBefore(), CalculateExperienceLevel(0));
}

}  // namespace

}  // namespace lanternfall

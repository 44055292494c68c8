/*
 * Plays short normal and endless runs through the level manager and compares the analytics events
 * they log, as exact text, with what is expected. A log sink in the fixture gathers the events
 * while the game code runs. Reading them also empties the sink, so an expectation covers just what
 * happened since the one before it.
 */
#include "board/debuffs/buff_manager.h"
#include "data/tables/tb_helper.h"
#include "run/endless/endless_trial_manager.h"
#include "support/rules_test.h"

namespace lanternfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each event as its name, a space and its JSON.
class ReportedEvents final : public LogSink {
 public:
  // Takes every log message but keeps only those that begin with the event prefix, with the prefix
  // cut off. An error or exception in the log fails the running test, even if its events are
  // right.
  void Write(LogKind kind, std::string_view message) override {
    EXPECT_TRUE(kind != LogKind::Error && kind != LogKind::Exception) << message;
    const std::string_view prefix = LocalAccount::EventPrefix;
    if (message.starts_with(prefix)) _events.emplace_back(message.substr(prefix.size()));
  }

  // Hands over the events and leaves an empty list, so a test can drop the events of its setup by
  // ignoring the result.
  std::vector<std::string> Take() { return std::exchange(_events, {}); }

 private:
  std::vector<std::string> _events;
};

class RunAnalyticsTest : public RulesTest {
 protected:
  // The buffs are added as 70012 and then 70010, and the expected reports list them in that order,
  // not by number.
  static void EnterCursedBattle() {
    EnterBattle();
    BuffManager::Instance().DebugAddBuff(70012);
    BuffManager::Instance().DebugAddBuff(70010);
  }

  ReportedEvents _events;
};

TEST_F(RunAnalyticsTest, StartingLeavingAndContinuingAreReported) {
  StartRun(2);
  GiveRelic(11001);
  EnterCursedBattle();
  // A fixed value that the report must repeat as the player's HP.
  Record().PlayerHp = 2;
  Level().ReturnToMainMenuFromRun();
  Level().PrepareContinueRun();
  // Relic 11031 is not given by the test: the run starts with it, so it stands before 11001.
  EXPECT_THAT(_events.Take(), ElementsAre(R"(StartNewRun {"#difficulty_level_v2":2})",
                                          R"(ReturnToMainMenu {"#difficulty_level_v2":2,"#relics_v3":"11031,11001",)"
                                          R"("#buffs_v3":"70012,70010","#player_hp_v2":2})",
                                          R"(ContinueRun {"#difficulty_level_v2":2})"));
}

TEST_F(RunAnalyticsTest, OnlyABattleWithCursesIsReported) {
  StartRun();
  // Drops the event of the run's start.
  _events.Take();
  EnterBattle();
  Level().GameWin();
  // The first battle has no curses, so winning it must leave no event.
  EXPECT_THAT(_events.Take(), IsEmpty());

  EnterCursedBattle();
  Level().GameWin();
  EnterCursedBattle();
  Level().GameLose();
  EXPECT_THAT(_events.Take(), ElementsAre(R"(EliteLevelWin {"#buffs_v3":"70012,70010"})",
                                          R"(EliteLevelLose {"#buffs_v3":"70012,70010"})"));
}

TEST_F(RunAnalyticsTest, GiftsPurchasesAndVideosAreReportedOnlyWhenTheyHappen) {
  Level().StartNewRun();
  _events.Take();
  // The reward and the goods are read before anything is taken, so the expected text holds what
  // was on offer.
  const int coins = Level().GetInitialRewardOptions()[0].Count;
  const int goodId = Level().CurrentShopItems().at(0).ItemId;
  Level().ConfirmInitialRewardSelection(0);
  // The purchase with an empty purse must fail silently, and the one with 999 coins succeeds,
  // hence a single ShopPurchase below.
  for (const int purse : {0, 999}) {
    SetCoins(purse);
    Level().TryBuyShopItem(goodId);
  }
  EXPECT_THAT(_events.Take(),
              ElementsAre(fmt::format(R"(InitialRewardSelected {{"#reward_type_v2":"Gold","#item_id_v2":10001,)"
                                      R"("#count_v2":{}}})",
                                      coins),
                          fmt::format(R"(ShopPurchase {{"#item_id_v2":{}}})", goodId)));

  constexpr auto Placement = AdPlacementType::NormalRefreshShop;
  const int uses = Level().GetAdPlacementMaxCount(Placement);
  // Runs one time more than the placement allows. With 3 uses, calls 0 to 2 succeed and call 3 is
  // refused, and the refusal must add no event.
  for (int i = 0; i <= uses; ++i) EXPECT_EQ(Level().CompleteAdRefreshShopAfterTip(Placement), i < uses);
  EXPECT_EQ(_events.Take(), std::vector<std::string>(uses, R"(WatchAd {"#ad_placement_v2":"NormalRefreshShop"})"));
}

TEST_F(RunAnalyticsTest, AnEndlessRunReportsItsStartContinuationTrialsAndEnd) {
  Level().StartNewEndlessRun(true, false);
  const int marks = Level().PurificationMarkCount();
  Restart();
  Level().PrepareContinueEndlessRun();
  const int trialId = Level().CurrentEndlessSaveData()->TrialSlots.at(0).TrialId;
  // The trial began on map 1, so completing it on map 3 reports 2 used maps.
  Level().SetEndlessMapId(3);
  EndlessTrialManager::Instance().TryCompleteTrialForAd(1);
  // The trial's reward is paid in marks, and the report of the run's end must already include it.
  const int marksAfterTrial = marks + TBHelper::GetEndlessTrial(trialId).RewardCount;
  EnterCursedBattle();
  Level().GameLose();

  EXPECT_THAT(
      _events.Take(),
      ElementsAre(
          fmt::format(R"(StartEndlessRun {{"#endless_map_id_v2":1,"#purification_mark_count_v2":{}}})", marks),
          fmt::format(R"(ContinueEndlessRun {{"#endless_map_id_v2":1,"#purification_mark_count_v2":{}}})", marks),
          fmt::format(R"(CompleteEndlessTrial {{"#trial_id_v2":{},"#start_endless_map_id_v2":1,)"
                      R"("#complete_endless_map_id_v2":3,"#used_map_count_v2":2}})",
                      trialId),
          R"(EliteLevelLose {"#buffs_v3":"70012,70010"})",
          fmt::format(R"(EndlessGameOver {{"#endless_map_id_v2":3,"#purification_mark_count_v2":{},)"
                      R"("#suffering_ids_v3":"","#purified_suffering_ids_v3":"","#purify_ids_v3":""}})",
                      marksAfterTrial)));
}

}  // namespace
}  // namespace lanternfall

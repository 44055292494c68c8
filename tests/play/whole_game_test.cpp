/*
 * Lets automatic players go through whole runs and then checks what is left behind: progress,
 * screens visited, analytics and save files. The bot acts until a condition holds, and that
 * condition also calls KeepAlive, so a long run does not end in an early death. The soak tests
 * hand the playing to the bot and monkey modes with fixed seeds, which lets a failure be repeated.
 * The last test checks the mine solver by itself on a small puzzle.
 */
#include "data/save/save_manager.h"
#include "play/keep_alive.h"
#include "play/play_test.h"
#include "playtest/bot/bot_mode.h"
#include "playtest/bot/mine_solver.h"
#include "playtest/bot/monkey.h"

namespace lanternfall {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsSupersetOf;

using WholeGame = PlayTest;

TEST_F(WholeGame, FromTheFirstLaunchThroughTheLastBossAndBackToTheMenu) {
  Bot bot(_driver, 1);
  // KeepAlive stands first so that it is called at each check, whichever panel is open.
  ASSERT_TRUE(bot.PlayUntil([] { return KeepAlive() && CurrentPanelName() == "UIResult"; }));
  // The result panel also follows a defeat, so a completed run is checked separately.
  EXPECT_TRUE(Level().CurrentRunSummary().IsRunCompleted);
  ASSERT_TRUE(bot.PlayUntil([] { return CurrentPanelName() == "UIMainMenu" && ShownWindowNames().empty(); }));

  EXPECT_EQ(Level().UnlockedDifficultyLevel(), 1);
  EXPECT_GE(Level().CurrentExperienceLevel(), 1);
  EXPECT_FALSE(FindButton("@ContinueBtn"));
  EXPECT_THAT(bot.Journal().Visited,
              IsSupersetOf({"UIDialogue", "UIInitialReward", "UIGame", "UISpoils", "UIShop", "UIBar", "UIChest",
                            "UIEvent", "UIRelicUpgrade", "WindowExperience"}));
}

TEST_F(WholeGame, NineEndlessMapsLeaveTheSavedNormalRunAlone) {
  OpenRun(_driver);
  PrepareAccount(0, 0);
  // Read before the restart and compared byte for byte at the end, so even a harmless rewrite of
  // the normal save with other content would show.
  const std::string normalRun = Files::Current().Read("Saves/Save1.es3");
  _driver.Restart();

  Bot bot(_driver, 1, {.IsEndless = true});
  // The mode is tested first, so KeepAlive acts only once the endless run has begun. A map number
  // above 9 means that nine maps are finished, which matches the nine sufferings counted below.
  ASSERT_TRUE(bot.PlayUntil([] { return Level().IsEndlessMode() && KeepAlive() && Level().EndlessMapId() > 9; }));

  const auto count = [&](std::string_view words) {
    return std::ranges::count_if(_driver.Analytics(),
                                 [&](const std::string& event) { return event.find(words) != std::string::npos; });
  };
  EXPECT_EQ(count("SelectEndlessSuffering"), 9);
  // Both kinds of choice must have occurred, or the run would have covered only one of them.
  EXPECT_GT(count(R"("#is_purified_v2":0)"), 0);
  EXPECT_GT(count(R"("#is_purified_v2":1)"), 0);
  EXPECT_GT(count("CompleteEndlessTrial"), 0);
  EXPECT_FALSE(bot.Journal().Bosses.empty());
  EXPECT_EQ(Files::Current().Read("Saves/Save1.es3"), normalRun);
}

// A short share of what scripts/soak plays.
TEST(Soak, TheBotAtTheEasiestLevel) { EXPECT_TRUE(RunBotMode({.Seed = 100}, {.Runs = 2, .Play = {.Slips = 0.02f}})); }
TEST(Soak, TheBotAtTheHardestLevel) {
  EXPECT_TRUE(RunBotMode({.Seed = 200}, {.Runs = 2, .Difficulty = 8, .Level = 10}));
}
TEST(Soak, TheMonkeyOnANewAccount) { EXPECT_TRUE(RunMonkeyMode({.Seed = 301}, 2000, 1)); }
TEST(Soak, TheMonkeyInTheEndlessMode) { EXPECT_TRUE(RunMonkeyMode({.Seed = 306}, 2000, 1)); }

TEST(MineSolver, CombinesCluesAndSpreadsTheRestOverUncluedCells) {
  // A 1-2-1 row, a toss-up, and four cells that touch no clue.
  const MinePuzzle puzzle{9, {{{0, 1}, 1}, {{0, 1, 2}, 2}, {{1, 2}, 1}, {{3, 4}, 1}}, 4};
  const auto quarter = DoubleNear(0.25, 1e-9);
  // Cells 0 and 1 hold one mine and cells 0 to 2 hold two, so 2 is a mine; then 1 is free and 0 is
  // a mine. Cells 3 and 4 share one, at 0.5 each. That uses three of the four mines and leaves one
  // for four cells, 0.25 each.
  EXPECT_THAT(EstimateMineChances(puzzle), ElementsAre(1, 0, 1, 0.5, 0.5, quarter, quarter, quarter, quarter));
}

}  // namespace
}  // namespace lanternfall

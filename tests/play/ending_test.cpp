/*
 * Plays runs to their end, by death or by winning the last battle, and follows the result screen
 * back to the menu. The fixture gives up a lost run, closes the windows that follow and parses the
 * analytics, so that the tests can compare both the screens and the reported properties. The last
 * tests check the relic list against the run's summary and the format of a duration.
 */
#include <nlohmann/json.hpp>

#include "play/play_test.h"
#include "playtest/story_steps.h"
#include "screens/result/ui_result.h"
#include "ui_framework/window_manager/view_deck.h"

namespace lanternfall {
namespace {

class Ending : public PlayTest {
 protected:
  // The clock is looked for 1.5 seconds after giving up, before Settle lets the way to the result
  // finish. A failed ASSERT here leaves this helper but not the test that called it.
  void DieAndGiveUp() {
    OpenNode(_driver, NodeType::NormalBattle);
    StepOnMinesUntilDead(_driver);
    ASSERT_TRUE(_driver.Press("@GiveUpBtn"));
    _driver.Wait(1.5f);
    EXPECT_THAT(ShownWindowNames(), testing::Contains("WindowClock"));
    Settle();
    ASSERT_EQ(CurrentPanelName(), "UIResult");
  }

  // Closes the experience window and the rewards that it brings up.
  void SitThroughExperience() {
    EXPECT_FALSE(Shows("返回主菜单"));
    EXPECT_THAT(ShownWindowNames(), testing::Contains("WindowExperience"));
    // The number of windows depends on the rewards, so it presses until none is left. A press that
    // finds no button is ignored, and the limit of 60 rounds keeps a window that stays open from
    // hanging the test.
    for (int second = 0; second < 60 && !ShownWindowNames().empty(); ++second) {
      _driver.Press("@ExitBtn");
      _driver.Wait(1);
    }
  }

  // An entry is a name, a space and a JSON object. The space in the filter keeps "GameOver" from
  // matching "GameOverSettingMode". If nothing matches, at(0) throws after the size check has
  // recorded the failure.
  nlohmann::ordered_json Event(const std::string& name) const {
    std::vector<std::string> events = _driver.Analytics();
    std::erase_if(events, [&](const std::string& event) { return !event.starts_with(name + " "); });
    EXPECT_THAT(events, testing::SizeIs(1)) << name;
    return nlohmann::ordered_json::parse(events.at(0).substr(name.size()));
  }
  // The ordered JSON type keeps the properties as they were written, so comparing this string
  // checks their order as well as their names.
  std::string KeysOf(const std::string& name) const {
    const nlohmann::ordered_json event = Event(name);
    std::string keys;
    for (const auto& property : event.items()) keys += property.key();
    return keys;
  }

  static std::vector<RelicBtn*> RelicButtons() {
    return ViewDeck::CurrentPanel()->GetNode().GetComponentsInChildren<RelicBtn>();
  }
};

TEST_F(Ending, ADeathLeadsThroughTheResultAndTheExperienceToTheMenu) {
  OpenRun(_driver);
  FurnishRun();
  DieAndGiveUp();
  EXPECT_TRUE(Shows("这不应该是我的结局") && Shows("重绘0层第1阶段"));
  EXPECT_FALSE(Shows("已解锁"));

  EXPECT_EQ(KeysOf("GameOver"),
            "#is_run_completed_v2#difficulty_level_v2#final_reached_map_id_v2#final_reached_floor_number_v2"
            "#run_elapsed_seconds_v2#bomb_hit_count_v2#total_flags_placed_v2#total_blue_hp_gained_v2"
            "#total_shield_gained_v2#total_defeated_debuff_count_v2#total_coins_gained_v2#total_coins_spent_v2"
            "#boss_id_v2#boss_name_v2#relics_v3#upgraded_relics_v3");
  EXPECT_EQ(Event("GameOver")["#is_run_completed_v2"], 0);
  EXPECT_EQ(Event("GameOver")["#relics_v3"], "11031,11005,11011,11020,11034");
  EXPECT_EQ(Event("GameOver")["#upgraded_relics_v3"], "11011");
  EXPECT_EQ(KeysOf("GameOverSettingMode"), "#health_value_display_mode_v2#grid_click_input_mode_v2");

  SitThroughExperience();
  Press("@ReturnBtn");
  EXPECT_EQ(CurrentPanelName(), "UIMainMenu");
  // A run that has ended must not be offered again.
  EXPECT_FALSE(FindButton("@ContinueBtn"));
}

TEST_F(Ending, ACompletedRunEndsWithTheDialogueAndUnlocksTheNextLevel) {
  OpenRun(_driver);
  WinLastBattle(_driver);
  EXPECT_TRUE(Shows("第1次天亮"));
  PlayDialogue(_driver, 1);
  ASSERT_EQ(CurrentPanelName(), "UIResult");
  EXPECT_TRUE(Shows("这就是结局？") && Shows("重绘1层 已解锁"));
  EXPECT_EQ(Event("GameOver")["#is_run_completed_v2"], 1);

  SitThroughExperience();
  Press("@ReturnBtn");
  Press("@StartBtn");
  // Nothing is picked before confirming, yet the run below has level 1: the window starts on the
  // level just unlocked.
  Press("@ConfirmBtn", "WindowDifficultyLevel");
  EXPECT_EQ(CurrentPanelName(), "UIInitialReward");
  EXPECT_EQ(Level().CurrentRunDifficultyLevel(), 1);
}

TEST_F(Ending, AnEndlessRunEarnsNothingAndReturnsToTheNormalMode) {
  OpenEndlessRun(_driver);
  DieAndGiveUp();
  // A further second gives an experience window the time to appear, so that finding none means
  // something.
  _driver.Wait(1);
  EXPECT_TRUE(Shows("无尽冒险第1阶段"));
  EXPECT_THAT(ShownWindowNames(), testing::IsEmpty());
  Press("@ReturnBtn");
  EXPECT_FALSE(Level().IsEndlessMode());
}

TEST_F(Ending, TheRelicsAreListedOnceEachAndWithoutCounters) {
  OpenRun(_driver);
  // These 20 relics and the one that a run starts with make the 21 expected below.
  for (int relicId = 11001; relicId <= 11020; ++relicId) Level().AddItem(relicId);
  // Takes the last text of a relic button as its counter, and counts it if it is visible and not
  // empty.
  const auto counters = [](Node& root) {
    return std::ranges::count_if(root.GetComponentsInChildren<RelicBtn>(), [](RelicBtn* relic) {
      const Text& counter = *relic->GetNode().GetComponentsInChildren<Text>().back();
      return counter.IsActiveInScene() && !counter.GetText().empty();
    });
  };
  // Without a counter on the HUD beforehand, finding none on the result screen would prove
  // nothing.
  ASSERT_GT(counters(ViewDeck::Canvas()), 0);
  WinLastBattle(_driver);
  PlayDialogue(_driver, 0);
  EXPECT_EQ(counters(ViewDeck::CurrentPanel()->GetNode()), 0);

  // A button that went back to its pool twice would now stand for two relics.
  ViewDeck::Hide<UIResult>();
  ViewDeck::Show<UIResult>();
  std::vector<int> listed;
  for (const RelicBtn* relic : RelicButtons()) listed.push_back(relic->Data().ItemId);
  EXPECT_THAT(listed, testing::SizeIs(21));
  EXPECT_EQ(listed, Level().CurrentRunSummary().HeldRelicIds);
}

TEST(RunDuration, IsTheTimeWithinADay) {
  // 3599 seconds are 59 minutes and 59 seconds. 90061 are a day of 86400, which is dropped, and
  // 3661, which is 01:01:01. A negative time counts as zero.
  EXPECT_EQ(UIResult::FormatDuration(3599), "00:59:59");
  EXPECT_EQ(UIResult::FormatDuration(90061), "01:01:01");
  EXPECT_EQ(UIResult::FormatDuration(-5), "00:00:00");
}

}  // namespace
}  // namespace lanternfall

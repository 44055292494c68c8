/*
 * Writes debug settings as a JSON resource and checks how they change a run. The settings take
 * effect without a restart, so a test can replace them halfway and compare the behaviour before
 * and after.
 */
#include "board/debuffs/buff_manager.h"
#include "effects/relics/relic_manager.h"
#include "services/gm_tool_settings.h"
#include "support/rules_test.h"

namespace lanternfall {
namespace {

class DebugSettingsTest : public RulesTest {
 protected:
  // Replaces the whole resource, so a switch that the new text leaves out is not carried over from
  // the old one.
  void SetDebugSettings(std::string_view json) {
    PutResource(std::string(GMToolSettings::DefaultResourcePath) + ".json", json);
  }
};

TEST_F(DebugSettingsTest, ListsAndLevelsCountOnlyWithTheirSwitches) {
  // Values without their switches must change nothing.
  SetDebugSettings(R"({"ExtraRelicIds": [11001], "ExtraBuffIds": [70010], "StartDifficultyLevel": 7})");
  StartRun();
  EnterBattle();
  EXPECT_THAT(Level().PlayerRelics(), testing::ElementsAre(LevelManager::DefaultRelicId));
  EXPECT_THAT(BuffManager::Instance().CurrentBuffIds(), testing::IsEmpty());

  // Zeros and repeats are skipped, so the relic list with 11001 twice gives it once. Relic 14001
  // is not in the list but comes with difficulty level 7.
  SetDebugSettings(R"({"AddExtraRelics": true, "ExtraRelicIds": [11001, 0, 11001],
                       "AddExtraBuffs": true, "ExtraBuffIds": [0, 70010],
                       "OverrideStartDifficultyLevel": true, "StartDifficultyLevel": 7})");
  StartRun();
  EnterBattle();
  EXPECT_THAT(Level().PlayerRelics(), testing::ElementsAre(LevelManager::DefaultRelicId, 11001, 14001));
  EXPECT_THAT(BuffManager::Instance().CurrentBuffIds(), testing::ElementsAre(70010));
  EXPECT_EQ(Level().CurrentRunDifficultyLevel(), 7) << "although it is locked";
}

TEST_F(DebugSettingsTest, TheDebugRelicIsGivenOnlyIfItIsARelic) {
  StartRun();
  // No settings have been written yet, and the call must add nothing.
  Level().GMAddConfiguredRelic();
  // The first two ids are refused and the third is added, already upgraded.
  for (const char* settings : {R"({"DebugRelicId": 12001})", R"({"DebugRelicId": 11999})",
                               R"({"DebugRelicId": 11001, "DebugRelicIsUpgraded": true})"}) {
    SetDebugSettings(settings);
    Level().GMAddConfiguredRelic();
  }
  EXPECT_FALSE(Level().HasItem(12001));
  // An ASSERT, because the next line dereferences the relic.
  ASSERT_THAT(Level().PlayerRelics(), testing::ElementsAre(LevelManager::DefaultRelicId, 11001));
  EXPECT_TRUE(RelicManager::Instance().TryGetRelic(11001)->IsUpgraded());
}

TEST_F(DebugSettingsTest, HidingTheAdsHidesTheirButtonsAndMakesDeathFinal) {
  StartRun();
  EnterBattle();
  // Shows that the button is there without the setting, so its absence below is due to HideAds.
  ASSERT_TRUE(Level().ShouldShowAdButton(AdPlacementType::NormalRevive));
  SetDebugSettings(R"({"HideAds": true})");
  EXPECT_FALSE(Level().ShouldShowAdButton(AdPlacementType::NormalRevive));
  Level().TakeDamage(99);
  Level().HandleBattleDeath();
  // With no revive to offer, the death asks nothing of the presenter and ends the run at once.
  EXPECT_THAT(_presenter.Calls, testing::IsEmpty());
  EXPECT_FALSE(Level().HasRunInProgress());
}

}  // namespace
}  // namespace lanternfall

#include "data/record_json.h"
#include "data/save/save_manager.h"
#include "play_test.h"

namespace lanternfall {
namespace {

class DamagedSavePlayTest : public PlayTest {
 protected:
  // To the main menu, with a run saved and then these fields of one file overwritten.
  void RelaunchWith(const std::string& path, const RecordJson& fields) {
    OpenRun(_driver);
    FurnishRun();
    Level().PersistSaveData();
    SaveManager::Instance().GameSaveData()->IsFirstEnterGame = false;
    SaveManager::Instance().SaveGameSaveData();

    RecordJson file = RecordJson::parse(Files::Current().Read(path));
    file.front().update(fields);
    Files::Current().WriteAndSync(path, file.dump());
    _driver.Restart();
    OpenMainMenu(_driver);
  }
};

TEST_F(DamagedSavePlayTest, ARunOfUnknownThingsIsNotOfferedAndANewOneStarts) {
  RelaunchWith("Saves/Save1.es3", {{"PlayerRelics", RecordJson::array({11999})}, {"CurrentMapId", 99}});
  EXPECT_FALSE(FindButton("@ContinueBtn"));
  Press("@StartBtn");
  EXPECT_EQ(CurrentPanelName(), "UIInitialReward");
}

TEST_F(DamagedSavePlayTest, TheLargestValuesLetThroughAndALostEventStillLeadToTheMap) {
  RelaunchWith("Saves/Save1.es3", {{"PlayerHp", 9'999},
                                   {"PlayerMaxHp", 9'999},
                                   {"PlayerShield", 9'999},
                                   {"PlayerBlueHp", 9'999},
                                   {"CurrentMapLightValue", 10'000'000},
                                   {"ContinueRunTargetId", ContinueRunTarget::Event}});
  Press("@ContinueBtn");
  EXPECT_EQ(CurrentPanelName(), "UINewSelectRoute");
}

TEST_F(DamagedSavePlayTest, ADamagedAccountKeepsTheRun) {
  RelaunchWith("Saves/GameSaveData.es3", {{"IsInherit", nullptr}, {"ExperienceLevel", 99}});
  Press("@ContinueBtn");
  EXPECT_EQ(CurrentPanelName(), "UINewSelectRoute");
}

}  // namespace
}  // namespace lanternfall

#include <array>
#include <filesystem>
#include <fstream>
#include <set>

#include "data/record_json.h"
#include "data/save/save_manager.h"
#include "data/tables/tb_helper.h"
#include "engine/core/lists.h"
#include "framework/random/seeded_random.h"
#include "platform/temporary_folder.h"
#include "play_test.h"
#include "playtest/bot/bot.h"
#include "support/damaged_files.h"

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

DataFolder ReadFolder(const std::string& directory) {
  DataFolder folder;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    folder[entry.path().lexically_relative(directory).generic_string()].assign(std::istreambuf_iterator<char>(in), {});
  }
  return folder;
}

void WriteFolder(const DataFolder& folder, const std::string& directory) {
  for (const auto& entry : std::filesystem::directory_iterator(directory)) std::filesystem::remove_all(entry);
  for (const auto& [path, bytes] : folder) {
    const std::filesystem::path file = std::filesystem::path(directory) / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
}

// All seven records and the signed-in guest, with a run of each mode saved part way: the normal one in a
// battle, an event or a shop, and the endless one on its map, or after its boss at the choice or at the spoils before
// it.
DataFolder SoundFolder(int stop) {
  const TemporaryFolder data;
  {
    Driver driver(
        {.DataDirectory = data.Path(), .Seed = static_cast<uint64_t>(stop) + 1, .LeastPrinted = LogKind::Error});
    SaveManager& saves = SaveManager::Instance();
    OpenRun(driver);
    FurnishRun();
    OpenNode(driver, std::array{NodeType::NormalBattle, NodeType::Event, NodeType::Shop}.at(stop));
    saves.SetBloomEnabled(false);
    // A level of difficulty to choose from puts a window in the way of a new run.
    if (stop == 1) saves.GameSaveData()->UnlockedDifficultyLevel = 2;

    OpenEndlessRun(driver);
    FurnishRun();
    // The boss's spoils come before the choice that it owes.
    if (stop > 0) OpenSufferingChoice(driver, 82001);
    if (stop == 2) OpenSpoils(driver, {{TBHelper::GetCoinItemId(), 30}, {11006, 1}});
    saves.SaveGameSaveData();
  }
  return ReadFolder(data.Path());
}

// Where the game resumes a run.
bool IsRunScreen(const std::string& panel) {
  static const std::set<std::string> screens{
      "UIInitialReward", "UISpoils", "UIEndlessSuffering", "UIGame", "UIShop", "UIRelicUpgrade", "UIChest",
      "UIBar",           "UIEvent",  "UINewSelectRoute"};
  return screens.contains(panel);
}

// Each case launches the game several times, to continue each mode and to start a new run of each: on the
// damaged folder, or on what the first launch left of it, as when the player comes back after meeting the
// damage. scripts/soak sets LANTERNFALL_DAMAGED_SAVES to try many more than CI does.
class RandomlyDamagedSavePlayTest : public PlayTest, public testing::WithParamInterface<DamagedRecord> {
 protected:
  RandomlyDamagedSavePlayTest() : PlayTest({.DataDirectory = Data().Path(), .LeastPrinted = LogKind::Error}) {}

  static void SetUpTestSuite() {
    for (int stop = 0; stop < CountOf(_soundFolders); ++stop) _soundFolders[stop] = SoundFolder(stop);
  }
  static void TearDownTestSuite() { _data.reset(); }

  static TemporaryFolder& Data() { return _data ? *_data : _data.emplace(); }

  // To the main menu by touch, from these files. Throws if it is not reached.
  void Launch(const DataFolder& folder) {
    WriteFolder(folder, Data().Path());
    _driver.Restart();
    OpenMainMenu(_driver);
    if (CurrentPanelName() != "UIMainMenu") throw std::runtime_error("The game stops on " + CurrentPanelName());
  }

  // And the run goes on, through its next node.
  void ExpectRunScreen(bool isEndless) {
    EXPECT_TRUE(IsRunScreen(CurrentPanelName())) << CurrentPanelName();
    EXPECT_EQ(Level().IsEndlessMode(), isEndless);
    EXPECT_TRUE(Level().HasRunInProgress());
    bool hasSeenRoute = false;
    EXPECT_TRUE(Bot(_driver, 1, {.IsEndless = isEndless}).PlayUntil([&] {
      const bool isOnRoute = CurrentPanelName() == "UINewSelectRoute";
      hasSeenRoute |= isOnRoute;
      return (hasSeenRoute && !isOnRoute) || CurrentPanelName() == "UIResult";
    })) << "stuck on "
        << CurrentPanelName();
  }

  void Check(const DataFolder& sound, const DataFolder& damaged) {
    const std::string path = GetParam().Path;
    Launch(damaged);
    const DataFolder launched = ReadFolder(Data().Path());
    for (const auto& [otherPath, bytes] : sound) {
      if (otherPath == path) continue;
      EXPECT_EQ(launched.contains(otherPath) ? launched.at(otherPath) : "", bytes) << otherPath;
    }
    if (FindButton("@ContinueBtn")) {
      Press("@ContinueBtn");
      ExpectRunScreen(false);
    } else {
      EXPECT_EQ(path, "Saves/Save1.es3") << "the run was not offered";
    }

    Launch(launched);
    Press("@EndlessBtn");
    const bool canEnter = Level().CanEnterEndlessMode();
    if (FindButton("@ClearBtn")) {
      Press("@StartBtn");
      ExpectRunScreen(true);
    } else {
      EXPECT_TRUE(path == "Saves/EndlessSaveData.es3" || (path == "Saves/GameSaveData.es3" && !canEnter))
          << "the endless run was not offered";
    }

    Launch(damaged);
    // What the handbook and the settings show comes from their own records.
    Press("@HandBookBtn");
    for (const char* leaf : {"@RelicBtn", "@ItemBtn", "@DebuffBtn", "@BossBtn"}) Press(leaf);
    Press("@ExitBtn");
    Press("@SettingBtn");
    Press("Mask");
    EXPECT_EQ(CurrentPanelName(), "UIMainMenu");
    const int seed = Level().RunSeed();
    Press("@StartBtn");
    while (FindButton("@ConfirmBtn")) Press("@ConfirmBtn");  // Giving up the old run, and the difficulty.
    EXPECT_THAT(CurrentPanelName(), testing::AnyOf("UIInitialReward", "UIDialogue"));
    EXPECT_FALSE(Level().IsEndlessMode());
    EXPECT_NE(Level().RunSeed(), seed);

    if (!canEnter) return;
    Launch(launched);
    Press("@EndlessBtn");
    if (FindButton("@ClearBtn")) {
      Press("@ClearBtn");
      Press("@ConfirmBtn");
    }
    Press("@StartBtn");
    EXPECT_EQ(CurrentPanelName(), "UIInitialReward");
    EXPECT_TRUE(Level().IsEndlessMode());
  }

  static inline std::optional<TemporaryFolder> _data;
  static inline DataFolder _soundFolders[3];
};

TEST_P(RandomlyDamagedSavePlayTest, TheGameReachesTheMenuAndGoesOnByTouch) {
  const std::string path = GetParam().Path;
  SeededRandom random(CountOf(path) + 1);
  for (const DataFolder& sound : _soundFolders) {
    for (const DamagedRecord& record : DamagedRecords) ASSERT_TRUE(sound.contains(record.Path)) << record.Path;
  }
  for (int i = 0; i < DamagedCaseCount(GetParam(), 30) && !HasFailure(); ++i) {
    const DataFolder& sound = _soundFolders[i % CountOf(_soundFolders)];
    const DataFolder damaged =
        DamageRecord(sound, path, static_cast<FileDamage>(i % static_cast<int>(FileDamage::Count)), random);
    SCOPED_TRACE(damaged.at(path));
    try {
      Check(sound, damaged);
    } catch (const std::exception& failure) {
      ADD_FAILURE() << failure.what();
    }
    EXPECT_THAT(_driver.Errors(), testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRecord, RandomlyDamagedSavePlayTest, testing::ValuesIn(DamagedRecords));

}  // namespace
}  // namespace lanternfall

#include <cstdlib>
#include <filesystem>

#include "data/save/save_manager.h"
#include "play/keep_alive.h"
#include "play/play_test.h"
#include "playtest/bot/bot_mode.h"

namespace lanternfall {
namespace {

// Keeps a copy of the data folder after every write and delete: what a player would be left with if the
// app were killed at that moment.
class CopyingFiles final : public DiskFiles {
 public:
  CopyingFiles(const std::string& directory, std::string archive)
      : DiskFiles(directory), _source(directory), _archive(std::move(archive)) {}

  void Rename(const std::string& from, const std::string& to) override {
    DiskFiles::Rename(from, to);
    Copy();
  }

  void Delete(const std::string& path) override {
    DiskFiles::Delete(path);
    Copy();
  }

  std::vector<std::string> Copies;

 private:
  void Copy() {
    Copies.push_back(fmt::format("{}/{}", _archive, Copies.size()));
    std::filesystem::copy(_source, Copies.back(), std::filesystem::copy_options::recursive);
  }

  std::string _source;
  std::string _archive;
};

std::vector<std::string> PlayAndCopy(const std::string& archive, bool isEndless) {
  const TemporaryFolder data;
  Driver driver({.DataDirectory = data.Path(), .Seed = 5, .LeastPrinted = LogKind::Error});
  PrepareAccount(0, 0);
  CopyingFiles files(data.Path(), archive);
  const LevelManager& level = LevelManager::Instance();
  EXPECT_TRUE(Bot(driver, 5, {.IsEndless = isEndless}).PlayUntil([&] {
    return KeepAlive() &&
           (isEndless ? level.IsEndlessMode() && level.EndlessMapId() > 5 : CurrentPanelName() == "UIResult");
  }));
  return files.Copies;
}

// Starts from a copy and plays to the first new node. Gives how far the account had come.
std::tuple<int, int, int> PlayOnFrom(const std::string& copy, bool isEndless) {
  Driver driver({.DataDirectory = copy, .LeastPrinted = LogKind::Error});
  const GameSaveData account = *SaveManager::Instance().GameSaveData();

  bool hasSeenRoute = false;
  EXPECT_TRUE(Bot(driver, 1, {.IsEndless = isEndless}).PlayUntil([&] {
    const bool isOnRoute = CurrentPanelName() == "UINewSelectRoute";
    hasSeenRoute |= isOnRoute;
    return (hasSeenRoute && !isOnRoute) || CurrentPanelName() == "UIResult";
  })) << copy;
  EXPECT_THAT(driver.Errors(), testing::IsEmpty()) << copy;
  return {account.ExperienceTotalExp, account.CompletedRunCount, account.UnlockedDifficultyLevel};
}

using Interruption = testing::TestWithParam<bool>;

// scripts/soak sets LANTERNFALL_SOAK to try every copy. Otherwise it is some, and the last few.
TEST_P(Interruption, TheGameGoesOnFromAnyWriteAndTheAccountNeverGoesBack) {
  const TemporaryFolder archive;
  const std::vector<std::string> copies = PlayAndCopy(archive.Path(), GetParam());
  ASSERT_GT(copies.size(), 80u);
  RecordProperty("copies", static_cast<int>(copies.size()));

  std::tuple<int, int, int> reached;
  for (size_t i = 0; i < copies.size(); ++i) {
    if (!std::getenv("LANTERNFALL_SOAK") && i % 13 != 0 && i + 4 < copies.size()) continue;
    const auto account = PlayOnFrom(copies[i], GetParam());
    EXPECT_GE(account, std::exchange(reached, account)) << copies[i];
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, Interruption, testing::Bool(),
                         [](const auto& mode) { return mode.param ? "Endless" : "Normal"; });

}  // namespace
}  // namespace lanternfall

/*
 * Drives SaveManager through repeated launches on a real directory whose writes and renames can be
 * made to fail, and checks what survives. AllRecords gives one way to put a number into each of
 * the seven records and read it back. A test can thus mark them all, harm one, relaunch, and
 * expect the mark in the others and 0 in the lost one. Each launch builds a new manager, so saved
 * data passes between launches through the files alone. A run with impossible values is set aside
 * whole, while the other records keep their good values.
 */
#include <functional>
#include <set>

#include "data/record_text.h"
#include "data/save/save_manager.h"
#include "data_fixture.h"
#include "framework/events/event_extensions.h"
#include "framework/events/payloads/setting_events.h"

namespace lanternfall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The real disk, with a record of what was written and a way to fail each step.
class FaultyFiles final : public DiskFiles {
 public:
  using DiskFiles::DiskFiles;

  // The two faults differ in what they leave behind: a read-only disk fails before touching the
  // file, while a full one leaves the first half of the bytes there and then throws.
  void WriteAndSync(const std::string& path, std::string_view bytes) override {
    if (IsReadOnly) throw std::runtime_error("Permission denied");
    DiskFiles::WriteAndSync(path, IsFull ? bytes.substr(0, bytes.size() / 2) : bytes);
    if (IsFull) throw std::runtime_error("No space left");
  }

  // The target is recorded after the real rename returns, so Replaced lists completed renames only
  // and a refused one leaves no entry.
  void Rename(const std::string& from, const std::string& to) override {
    if (RefusesRenames) throw std::runtime_error("Permission denied");
    DiskFiles::Rename(from, to);
    Replaced.push_back(to);
  }

  bool IsReadOnly = false;
  bool IsFull = false;
  bool RefusesRenames = false;
  std::vector<std::string> Replaced;
};

constexpr const char* RunPath = "Saves/Save1.es3";
constexpr const char* AccountPath = "Saves/GameSaveData.es3";
constexpr int SpareAdKey = 1;  // No placement's, so no limit applies.
constexpr int RelicIdBase = 11000;

// One of the seven records: a number that marks it as the player's own, and how it is written.
struct RecordCase {
  std::string Path;
  std::function<void(SaveManager&, int)> MarkAndWrite;
  std::function<int(SaveManager&)> Mark;  // 0 in a default record
};

// Marks must suit every record at once. The tests use 3 and 5, which give handbook ids 11003 and
// 11005 and volumes within 0 to 1; a mark above 8 would push the volume past 1, where loading cuts
// it back.
std::vector<RecordCase> AllRecords() {
  const auto ads = [](const char* path, bool isEndless) {
    return RecordCase{
        path,
        [=](SaveManager& saves, int mark) {
          saves.GetAdRunSaveData(isEndless)->RemainCounts[SpareAdKey] = mark;
          saves.SaveAdRunSaveData(isEndless);
        },
        [=](SaveManager& saves) { return saves.GetAdRunSaveData(isEndless)->RemainCounts.GetOr(SpareAdKey); }};
  };
  return {
      {RunPath,
       [](SaveManager& saves, int mark) {
         // Later tests expect HasUnfinishedRun to hold for a run marked this way, so both fields
         // are set although only the seed is read back.
         saves.SaveData()->PlayerMaxHp = saves.SaveData()->RunSeed = mark;
         saves.Save(*saves.SaveData(), SaveName::NormalRun);
       },
       [](SaveManager& saves) { return saves.SaveData()->RunSeed; }},
      {AccountPath,
       [](SaveManager& saves, int mark) {
         saves.GameSaveData()->ExperienceTotalExp = mark;
         saves.SaveGameSaveData();
       },
       [](SaveManager& saves) { return saves.GameSaveData()->ExperienceTotalExp; }},
      {"Saves/EndlessSaveData.es3",
       [](SaveManager& saves, int mark) {
         saves.EndlessSaveData()->EndlessRunSeed = mark;
         saves.SaveEndlessSaveData();
       },
       [](SaveManager& saves) { return saves.EndlessSaveData()->EndlessRunSeed; }},
      ads("Saves/NormalAdRunSaveData.es3", false),
      ads("Saves/EndlessAdRunSaveData.es3", true),
      {"Handbook/Handbook.es3",
       [](SaveManager& saves, int mark) {
         // Emptying the set first leaves the new id as the one that Mark reads. It also makes the
         // unlock a real change, since unlocking an id that is already there writes nothing.
         saves.HandbookData()->UnlockedHandbookItemIds.clear();
         saves.UnlockHandbookItem(RelicIdBase + mark);
       },
       [](SaveManager& saves) {
         return saves.UnlockedHandbookItemIds().empty() ? 0 : *saves.UnlockedHandbookItemIds().begin() - RelicIdBase;
       }},
      {"Setting/GameSettingData.es3",
       [](SaveManager& saves, int mark) {
         // Sixteenths are exact in a float, so the mark comes back unrounded: 3 gives 0.5 + 0.1875
         // = 0.6875, and (0.6875 - 0.5) * 16 is 3 again.
         saves.GameSettingData()->MusicVolume = 0.5f + static_cast<float>(mark) / 16;
         saves.SaveGameSettingData();
       },
       [](SaveManager& saves) { return static_cast<int>((saves.GameSettingData()->MusicVolume - 0.5f) * 16); }},
  };
}

class Saves : public ShippedTablesTest {
 protected:
  // Stands for a restart of the game. Replaced is emptied first, so afterwards it shows what this
  // launch wrote. The previous manager is destroyed here, so a reference to it must not be used
  // after the next call.
  SaveManager& Launch() {
    _disk.Replaced.clear();
    _saves = std::make_unique<SaveManager>(
        Callback<const std::string&>([this](const std::string& tip) { _tips.push_back(tip); }));
    _saves->Initialize();
    return *_saves;
  }

  // Launches first, so the marks go on top of what the disk holds, and leaves that manager running
  // for the test to go on with.
  void MarkAllRecords(int mark) {
    Launch();
    for (const RecordCase& record : AllRecords()) record.MarkAndWrite(*_saves, mark);
  }

  FaultyFiles _disk{_dataDirectory.Path()};
  std::vector<std::string> _tips;
  // Declared last so that it is destroyed first, while the tips that its callback appends to still
  // exist.
  std::unique_ptr<SaveManager> _saves;
};

// Gives every field, however deep, a value that is neither its default nor its neighbour's.
template <class T>
void Scramble(T& value, int& next) {
  // Types with fields are walked recursively, and the counter is shared by reference, so integers
  // stay distinct across nested levels.
  if constexpr (HasFields<T>) {
    T::VisitFields(value, [&](const char* /*name*/, auto& field) { Scramble(field, next); });
  } else if constexpr (std::is_same_v<T, bool>) {
    value = !value;
  } else if constexpr (std::is_same_v<T, int>) {
    value = ++next;
  } else if constexpr (std::is_same_v<T, std::string>) {
    // The quote and the non-ASCII letters make the text depend on correct escaping and encoding.
    value = "乱涂\"之笔";
  } else if constexpr (std::is_same_v<T, IntMap>) {
    // The keys are deliberately not in ascending order, so a map that sorted them would fail the
    // check on the file's text.
    value = {{12004, 2}, {10001, 48}};
  } else if constexpr (requires { value.has_value(); }) {
    // An empty optional is filled first; otherwise the fields inside it would never be written or
    // compared.
    Scramble(value.emplace(), next);
  } else {
    // What is left is treated as a list. Two elements are enough to show that their order and
    // separate values are kept.
    value.resize(2);
    for (auto& element : value) Scramble(element, next);
  }
}

TEST_F(Saves, EveryFieldOfARunSurvivesItsFile) {
  EndlessSaveData& run = *Launch().EndlessSaveData();
  int next = 1000;
  Scramble(run, next);
  ASSERT_TRUE(_saves->SaveEndlessSaveData());

  const std::string file = _disk.Read("Saves/EndlessSaveData.es3");
  // Decodes the file directly, because a launch would also judge whether the run makes sense,
  // which scrambled values do not. Comparing the texts covers all the fields that the diagnostic
  // text shows.
  EXPECT_EQ(ToDiagnosticText(SaveCodec<EndlessSaveData>::Decode(file, SaveName::EndlessRun)), ToDiagnosticText(run));
  EXPECT_THAT(file, testing::StartsWith(R"({"EndlessSaveData":{"PlayerHp":1001,)"));
  EXPECT_THAT(file, HasSubstr(R"("PlayerItems":[[12004,2],[10001,48]])"));
}

TEST_F(Saves, AMissingFieldTakesItsDefault) {
  // Besides the absent fields, the text has a null list, an element without fields and an unknown
  // key, and none of them may stop the rest from being read.
  const EndlessSaveData run = SaveCodec<EndlessSaveData>::Decode(
      R"({"EndlessSaveData": {"PlayerHp": 5, "TrialSlots": null, "ActiveSufferings": [{}], "Old": 1}})",
      SaveName::EndlessRun);
  _disk.WriteAndSync("Setting/GameSettingData.es3", R"({"GameSettingData": {"GridClickInputMode": 1}})");
  Launch();

  EXPECT_EQ(run.PlayerHp, 5);
  EXPECT_EQ(run.CurrentMapLightValue, 100);
  EXPECT_EQ(run.ActiveNewRouteNodeId, -1);
  EXPECT_EQ(run.ActiveSufferings.at(0).StackCount, 1);
  EXPECT_FALSE(run.PendingSpoils.has_value());
  EXPECT_EQ(_saves->GetGridClickInputMode(), GridClickInputMode::ClickMeaningSwitch);
  EXPECT_EQ(_saves->GameSettingData()->HealthValueDisplayMode, HealthValueDisplayMode::Compact);
}

TEST_F(Saves, AFirstLaunchWritesOnlyTheAccount) {
  const GameSaveData& account = *Launch().GameSaveData();
  EXPECT_TRUE(account.IsInherit && account.IsFirstEnterGame);
  EXPECT_THAT(_disk.Replaced, ElementsAre(AccountPath));
  // The second launch finds the account in place and must write nothing at all.
  Launch();
  EXPECT_THAT(_disk.Replaced, IsEmpty());
}

TEST_F(Saves, TheMigrationMovesProgressOutOfAnOldRunAndKeepsItUntilThatIsWritten) {
  _disk.WriteAndSync(RunPath, R"({"Save1": {"PlayerMaxHp": 30, "RunSeed": 77, "IsFirstEnterGame": false,
                                            "CompletedRunCount": 2, "UnlockedDifficultyLevel": 3}})");
  // The account cannot be written during this launch, so the old run must stay on disk as the only
  // copy of the progress.
  _disk.IsFull = true;
  Launch();
  EXPECT_EQ(_log.TakeErrors("No space left"), 1);
  _disk.IsFull = false;

  // This launch completes the migration, and the next one has to find the moved progress in the
  // account file.
  Launch();
  const GameSaveData& account = *Launch().GameSaveData();
  EXPECT_EQ(account.CompletedRunCount, 2);
  EXPECT_EQ(account.UnlockedDifficultyLevel, 3);
  EXPECT_FALSE(account.IsFirstEnterGame);
  EXPECT_FALSE(SaveManager::HasUnfinishedRun(*_saves->SaveData()));
}

TEST_F(Saves, ARunLeftAtTheReviveOfferIsGoneAndTheOtherModeIsUntouched) {
  for (const bool isEndless : {false, true}) {
    // Marking again in each pass restores the two files that the previous pass lost.
    MarkAllRecords(3);
    _saves->GetAdRunSaveData(isEndless)->HasDiedInRun = true;
    _saves->SaveAdRunSaveData(isEndless);
    const std::set<std::string> gone = {isEndless ? "Saves/EndlessSaveData.es3" : RunPath,
                                        isEndless ? "Saves/EndlessAdRunSaveData.es3" : "Saves/NormalAdRunSaveData.es3"};
    Launch();
    for (const RecordCase& record : AllRecords()) {
      EXPECT_EQ(record.Mark(*_saves), gone.contains(record.Path) ? 0 : 3) << record.Path;
      // Unequal means that a file exists exactly when its record is not among the lost ones.
      EXPECT_NE(_disk.Exists(record.Path), gone.contains(record.Path)) << record.Path;
    }
  }
}

TEST_F(Saves, ADamagedFileIsMovedAsideAndTheOtherRecordsAreIntact) {
  for (const RecordCase& damaged : AllRecords()) {
    MarkAllRecords(3);
    const std::string good = _disk.Read(damaged.Path);
    // Keeps the text up to and including the second colon, where the first field's value begins.
    // For the endless run that is {"EndlessSaveData":{"PlayerHp": and the last two damages then
    // supply a value of the wrong kind or one too large for an int or a float.
    const std::string head = good.substr(0, good.find(':', good.find(':') + 1) + 1);
    const std::vector<std::string> damages = {good.substr(0, good.size() / 2), "",
                                              std::string("\xff\0garbage", 9), R"({"SomeOtherKey": {}})",
                                              head + R"("wrong kind"}})",      head + "1e300}}"};
    for (size_t i = 0; i < damages.size(); ++i) {
      SCOPED_TRACE(damaged.Path + ": " + damages[i]);
      _disk.WriteAndSync(damaged.Path, damages[i]);
      Launch();
      // The second launch must find a settled state and not move or report the same damage again.
      Launch();
      for (const RecordCase& record : AllRecords()) {
        EXPECT_EQ(record.Mark(*_saves), record.Path == damaged.Path ? 0 : 3) << record.Path;
      }
    }
    for (size_t i = 0; i < damages.size(); ++i) {
      // Copies are numbered from 1 in order of arrival, so earlier ones are not overwritten, and
      // each keeps its exact bytes.
      EXPECT_EQ(_disk.Read(fmt::format("{}.damaged-{}", damaged.Path, i + 1)), damages[i]);
    }
    EXPECT_EQ(_log.Count(LogKind::Warning, damaged.Path), std::ssize(damages));
  }
}

TEST_F(Saves, ARunThatMakesNoSenseIsMovedAside) {
  Launch();
  int asideCount = 0;
  // Each line breaks one rule by itself, such as an unknown id, a relic held twice, a count that
  // could overflow or a map outside the range.
  for (const char* fields : {
           R"("PlayerRelics": [11999])",
           R"("PlayerRelics": [12001])",
           R"("PlayerRelics": [11001, 11001])",
           R"("PlayerItems": [[12999, 1]])",
           R"("PlayerItems": [[10001, 2147483647]])",
           R"("PlayerShield": -1)",
           R"("PlayerMaxHp": 1000000)",
           R"("CurrentMapId": 0)",
           R"("CurrentMapId": 5)",
           R"("CurrentBossId": 110003)",
           R"("ContinueRunTargetId": 7)",
           R"("CurrentRunDifficultyLevel": 9)",
           R"("PendingSpoils": [{"ItemId": 10001, "Count": 1000000}])",
           R"("CurrentMapShopItems": [{"ItemId": 1}])",
           R"("CurrentRunSummary": {"TotalCoinsGained": 2147483647})",
           R"("ActiveSufferings": [{"SufferingId": -1}])",
           R"("PendingSufferingGroupId": 999999)",
           R"("TrialSlots": [{"SlotIndex": 1, "TrialId": -1}])",
       }) {
    // Doubled braces come out as single ones, so the shield case reads {"EndlessSaveData":
    // {"EndlessRunSeed": 7, "PlayerShield": -1}}. The seed tells a loaded run, 7, from a replaced
    // one, 0.
    const std::string text = fmt::format(R"({{"EndlessSaveData": {{"EndlessRunSeed": 7, {}}}}})", fields);
    _disk.WriteAndSync("Saves/EndlessSaveData.es3", text);
    // Stops at the first run that is accepted, since the numbers of the later copies would no
    // longer match.
    ASSERT_EQ(Launch().EndlessSaveData()->EndlessRunSeed, 0) << fields;
    EXPECT_EQ(_disk.Read(fmt::format("Saves/EndlessSaveData.es3.damaged-{}", ++asideCount)), text);
  }
}

TEST_F(Saves, TheOtherRecordsLoseOnlyTheirBadValues) {
  MarkAllRecords(3);
  // Numbers out of range are pulled to the nearest limit: level 99 becomes 8, experience level -5
  // becomes 0 and, below, volume 80 becomes 1. The unknown click mode 7 falls back to the default,
  // and the unknown handbook id 11999 is dropped while 11001 stays.
  _disk.WriteAndSync(AccountPath, R"({"GameSaveData": {"IsInhewit": true, "CompletedRunCount": 4,
                                                       "UnlockedDifficultyLevel": 99, "ExperienceLevel": -5}})");
  _disk.WriteAndSync("Handbook/Handbook.es3", R"({"Handbook": {"UnlockedHandbookItemIds": [11001, 11999]}})");
  _disk.WriteAndSync("Saves/NormalAdRunSaveData.es3", R"({"NormalAdRunSaveData": {"RemainCounts": [[13, 999]]}})");
  _disk.WriteAndSync("Setting/GameSettingData.es3",
                     R"({"GameSettingData": {"MusicVolume": 80, "GridClickInputMode": 7, "IsBloomEnabled": false}})");
  const GameSaveData& account = *Launch().GameSaveData();

  EXPECT_TRUE(SaveManager::HasUnfinishedRun(*_saves->SaveData())) << "the migration does not run again";
  EXPECT_EQ(account.CompletedRunCount, 4);
  EXPECT_EQ(account.UnlockedDifficultyLevel, 8);
  EXPECT_EQ(account.ExperienceLevel, 0);
  EXPECT_THAT(_saves->UnlockedHandbookItemIds(), ElementsAre(11001));
  // The limit comes from the table, so the expectation follows the shipped data.
  EXPECT_EQ(_saves->NormalAdRunSaveData()->RemainCounts.At(13),
            TBHelper::GetAdPlacementMaxCount(AdPlacementType::NormalRevive));
  EXPECT_EQ(_saves->GameSettingData()->MusicVolume, 1);
  EXPECT_EQ(_saves->GetGridClickInputMode(), GridClickInputMode::LongPressFlag);
  EXPECT_FALSE(_saves->GameSettingData()->IsBloomEnabled);
}

TEST_F(Saves, TablesThatFailToLoadCostNoSave) {
  MarkAllRecords(3);
  EXPECT_THROW(TBManager::Load([](const std::string&) { return "broken"; }), TableFormatException);
  // Launching straight after the failed load must not cut or drop values on disk, which the launch
  // after the reload proves by finding the marks.
  Launch();
  TBManager::Load();
  Launch();
  for (const RecordCase& record : AllRecords()) EXPECT_EQ(record.Mark(*_saves), 3) << record.Path;
}

TEST_F(Saves, ALostAccountSparesTheRunEvenIfItsReplacementCouldNotBeWritten) {
  MarkAllRecords(3);
  _disk.WriteAndSync(AccountPath, "garbage");
  // The damaged account cannot be replaced in this launch, so the next one starts without a
  // freshly written account. Neither may take the marked run for an old one to migrate, which
  // would end it.
  _disk.IsFull = true;
  Launch();
  EXPECT_EQ(_log.TakeErrors("No space left"), 1);

  _disk.IsFull = false;
  EXPECT_TRUE(SaveManager::HasUnfinishedRun(*Launch().SaveData()));
}

TEST_F(Saves, ADamagedFileThatCannotBeMovedAtOnceIsStillNeverLost) {
  Launch();
  _disk.WriteAndSync(RunPath, "garbage");
  _disk.RefusesRenames = true;
  Launch().ClearRunSaveData();
  // Two errors are expected from the launch and the clearing together, as the damaged file can be
  // moved in neither.
  EXPECT_EQ(_log.TakeErrors("Permission denied"), 2);

  _disk.RefusesRenames = false;
  // With renames working again, the next save has to put the damaged file aside before its own
  // data takes that path.
  EXPECT_TRUE(_saves->Save(SaveData{}, SaveName::NormalRun));
  EXPECT_EQ(_disk.Read("Saves/Save1.es3.damaged-1"), "garbage");
}

TEST_F(Saves, AFailedWriteKeepsTheOldFileAndTellsThePlayer) {
  MarkAllRecords(3);
  for (const RecordCase& failing : AllRecords()) {
    // Pointers to the switches let one loop cover the three faults, each turned on just for the
    // write under test.
    for (bool* fault : {&_disk.IsReadOnly, &_disk.IsFull, &_disk.RefusesRenames}) {
      SCOPED_TRACE(failing.Path);
      *fault = true;
      failing.MarkAndWrite(*_saves, 5);
      *fault = false;
      EXPECT_EQ(_log.TakeErrors(failing.Path), 1);
      // Exchanging the list empties it, so every round must produce exactly one tip of its own.
      EXPECT_THAT(std::exchange(_tips, {}), ElementsAre("存档失败，请检查存储空间"));

      Launch();
      // The failed write carried mark 5, so finding 3 after a relaunch shows that the old file is
      // still whole.
      for (const RecordCase& record : AllRecords()) EXPECT_EQ(record.Mark(*_saves), 3) << record.Path;
    }
  }
}

TEST_F(Saves, SettingsAndTheHandbookAreWrittenOnlyWhenTheyChange) {
  EventManager bus;
  EventManager::SetInstance(&bus);
  int announcements = 0;
  Subscribe<GridClickInputModeChangedArgs>(&bus, [&](const GridClickInputModeChangedArgs&) { ++announcements; });
  Launch();
  // The first launch writes the account, which must not count towards the four writes expected
  // below.
  _disk.Replaced.clear();

  // The second pass repeats the same calls. The totals stay at four writes, one for each call, and
  // one announcement, so setting an equal value does nothing.
  for (const bool isFirstTime : {true, false}) {
    _saves->SetGridClickInputMode(GridClickInputMode::ClickMeaningSwitch);
    _saves->SetGridClickActionMode(GridClickActionMode::Flag);
    _saves->SetBloomEnabled(false);
    EXPECT_EQ(_saves->UnlockHandbookBoss(110001), isFirstTime);
    EXPECT_EQ(_disk.Replaced.size(), 4u);
    EXPECT_EQ(announcements, 1);
  }
  EXPECT_TRUE(Launch().IsHandbookBossUnlocked(110001));
  // Boss and buff unlocks are kept apart, so the same id in the other group is still locked.
  EXPECT_FALSE(_saves->IsHandbookBuffUnlocked(110001) || _saves->GameSettingData()->IsBloomEnabled);
}

TEST_F(Saves, ANewRunGetsEveryVideoAndClearingReplacesTheRecord) {
  Launch().InitializeAdRunSaveData(true);
  // Read after a relaunch, so the counts come from the file. The pointer is kept to watch this
  // object through the clearing below.
  const auto record = Launch().GetAdRunSaveData(true);
  EXPECT_EQ(record->RemainCounts.size(), 15u);
  for (const auto& [id, count] : record->RemainCounts) EXPECT_EQ(count, TBHelper::TBCommonSetting()[id].Value1);
  EXPECT_THAT(_saves->GetAdRunSaveData(false)->RemainCounts, IsEmpty());

  _saves->ClearAdRunSaveData(true);
  EXPECT_THAT(_saves->GetAdRunSaveData(true)->RemainCounts, IsEmpty());
  // Clearing puts a new record in place and leaves the old object as it was, so a holder of the
  // earlier pointer still sees its 15 counts.
  EXPECT_EQ(record->RemainCounts.size(), 15u);
  EXPECT_THAT(Launch().GetAdRunSaveData(true)->RemainCounts, IsEmpty());
}

}  // namespace
}  // namespace lanternfall

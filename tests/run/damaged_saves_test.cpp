/*
 * Saves real progress to files held in memory, damages one of them, launches the game on the
 * result and plays on. PlayUntil makes the sound files, Launch swaps in a changed copy and
 * restarts, and ContinueRunOfMode with PlayOn acts as a player who carries on to the end of the
 * map. Two tests set chosen fields to values that don't fit the rest. The last one damages each
 * listed record at random and also checks that the other files and the other mode's run survive.
 */
#include <climits>
#include <set>

#include "data/record_json.h"
#include "data/save/save_manager.h"
#include "data/tables/tb_helper.h"
#include "engine/core/lists.h"
#include "framework/random/seeded_random.h"
#include "support/damaged_files.h"
#include "support/rules_test.h"

namespace lanternfall {
namespace {

// Keeps the files as entries of a map from path to bytes, so a test can copy, compare or replace
// the whole disk at once.
class MemoryFiles final : public Files {
 public:
  bool Exists(const std::string& path) const override { return Folder.contains(path); }
  std::string Read(const std::string& path) const override { return Folder.at(path); }
  void WriteAndSync(const std::string& path, std::string_view bytes) override { Folder[path] = bytes; }
  void Delete(const std::string& path) override { Folder.erase(path); }
  // An existing target is overwritten. Read comes first, so a missing source throws before the
  // target is touched.
  void Rename(const std::string& from, const std::string& to) override {
    Folder[to] = Read(from);
    Delete(from);
  }

  DataFolder Folder;
};

class DamagedSaveTest : public RulesTest {
 protected:
  // All seven files, with a run of each mode saved in a battle, at a boss's spoils or in an event.
  DataFolder PlayUntil(NodeType nodeType) {
    // The lost run has to come before the runs that are to stay saved, because a loss ends the run
    // in progress.
    StartRun();
    Level().GameLose();
    SaveManager::Instance().SetBloomEnabled(false);
    for (const bool isEndless : {false, true}) {
      StartRunOfMode(isEndless);
      for (const int itemId : {11006, 11025, 11035, 11039, 11050, 12001, 12008}) Level().AddItem(itemId);
      Level().SetPurificationMarkCount(50);
      // Three maps are beaten, so the saved run stands on its fourth. In the endless run the first
      // suffering is purified and the next two are kept, which puts both kinds into the save.
      for (int map = 0; map < 3; ++map) {
        WinNode(NodeOfType(NodeType::Boss));
        LeaveRewards(map == 0);
      }
      // The node is entered but not finished, so the run is saved in the middle of it.
      EnterFromMap(NodeOfType(nodeType));
      // A run that is to stop at spoils has to win something first: the endless run beats the boss
      // it has just entered, while the normal one wins a special battle instead.
      if (nodeType == NodeType::Boss && isEndless) FinishActiveNode();
      if (nodeType == NodeType::Boss && !isEndless) WinNode(NodeOfType(NodeType::SpecialBattle));
      Level().ReturnToMainMenuFromRun();
    }
    return _disk.Folder;
  }

  // The folder is replaced before the restart, so that the launch reads the new files.
  void Launch(const DataFolder& folder) {
    _disk.Folder = folder;
    Restart();
  }

  static void StartRunOfMode(bool isEndless) {
    isEndless ? Level().StartNewEndlessRun() : Level().StartNewRun();
    EXPECT_TRUE(Level().ConfirmInitialRewardSelection(1));
    Level().ExitInitialRewardSelection();
  }

  // False if the menu would offer none.
  static bool ContinueRunOfMode(bool isEndless) {
    isEndless ? Level().EnterEndlessRunMode() : Level().EnterNormalRunMode();
    if (!Level().HasRunInProgress()) return false;
    isEndless ? Level().PrepareContinueEndlessRun() : Level().PrepareContinueRun();
    return true;
  }

  // From wherever the run resumes to the end of its map, doing only what the screens allow.
  static void PlayOn() {
    // A run resumes at its first reward, at spoils or a suffering still to be chosen, or inside a
    // node. Only the last needs finishing here, since LeaveRewards deals with the second.
    if (Level().HasPendingInitialRewardSelection()) {
      Level().ExitInitialRewardSelection();
    } else if (Level().CurrentSpoils().empty() && !Level().HasPendingEndlessSufferingSelection()) {
      FinishActiveNode();
    }
    // Finishing the node may already have ended the run, and then there is no map left to walk.
    if (!Level().HasRunInProgress()) return;
    LeaveRewards(false);

    ASSERT_FALSE(Level().IsDead());
    std::set<int> visited;
    ASSERT_TRUE(WalkToBoss(visited)) << "the player is stranded";
    // The boss is the last node of the map. WalkToBoss stops beside it, so it is still to be
    // fought.
    WinNode(RouteMap().Nodes.back().NodeId);
  }

  MemoryFiles _disk;

 private:
  // Looks the node up by its id, which relies on ids being indexes into Nodes. The target set here
  // decides whether FinishActiveNode fights or picks an event option.
  static void EnterFromMap(int nodeId) {
    const bool isEvent = RouteMap().Nodes[nodeId].NodeType == NodeType::Event;
    Level().SetContinueRunTarget(isEvent ? ContinueRunTarget::Event : ContinueRunTarget::Battle);
    Level().SetActiveNewRouteNode(nodeId);
  }

  // With any other target nothing happens. A failed ASSERT leaves just this function and not its
  // callers, which go on.
  static void FinishActiveNode() {
    if (Level().CurrentContinueRunTarget() == ContinueRunTarget::Battle) {
      Level().StartNewRouteBattle();
      Level().GameWin();
      Level().CleanupBattleSceneForRewards();
    } else if (Level().CurrentContinueRunTarget() == ContinueRunTarget::Event) {
      const auto options = Level().GetActiveEventOptions();
      ASSERT_FALSE(options.empty()) << "the player is stranded";
      Level().SelectActiveEventOption(options.back());
    }
  }

  static void WinNode(int nodeId) {
    EnterFromMap(nodeId);
    FinishActiveNode();
  }

  // A normal run has no suffering to choose and is done once the spoils are claimed. In an endless
  // run the choice must succeed before the map advances.
  static void LeaveRewards(bool purifies) {
    Level().ClaimSpoils();
    if (!Level().HasPendingEndlessSufferingSelection()) return;
    ASSERT_TRUE(Level().SelectPendingEndlessSuffering(Level().GetPendingEndlessSufferingIds().at(0), purifies));
    Level().AdvanceEndlessMapAfterSufferingSelection();
  }

  // Ends next to an unbeaten boss, or else where it began.
  static bool WalkToBoss(std::set<int>& visited) {
    // A depth-first search that really moves the player, so it takes only steps that the map
    // allows.
    const int from = RouteMap().CurrentNodeId;
    // The boss is not marked, so a player who resumes on it can step to a neighbour and still find
    // it from there.
    if (!RouteMap().Nodes[from].IsBoss) visited.insert(from);
    for (const int nodeId : GetNewRouteNeighborNodeIds(RouteMap(), from)) {
      const NewRouteNodeEntry& node = RouteMap().Nodes[nodeId];
      if (visited.contains(nodeId) || !Level().IsNewRouteNodeSelectable(nodeId)) continue;
      // The search ends at the boss in either case, but a beaten one counts as a failure, as it
      // can't end the map again.
      if (node.IsBoss) return !node.IsCompleted;
      // Finished nodes and the start are merely walked to, while others are completed without a
      // battle. Both have to move the player, because the next call starts from CurrentNodeId.
      node.IsCompleted || node.IsStart ? Level().MoveToNewRouteNode(nodeId) : Level().CompleteNewRouteNode(nodeId);
      if (WalkToBoss(visited)) return true;
      // A dead end: step back, so that the next neighbour is tried from the same place.
      Level().MoveToNewRouteNode(from);
    }
    return false;
  }
};

TEST_F(DamagedSaveTest, ARunWhoseProgressDoesNotFitItsMapCanBeFinished) {
  const DataFolder sound = PlayUntil(NodeType::NormalBattle);
  // PlayUntil leaves the endless run last, so the normal one is resumed to read the ids from its
  // own map.
  Level().PrepareContinueRun();
  const int bossId = RouteMap().Nodes.back().NodeId;
  const int eventId = NodeOfType(NodeType::Event);
  // Each case overwrites a few fields and keeps the rest. The fourth claims an event on a battle
  // node and the fifth a battle on an event node. The last resumes with no HP, though PlayOn
  // demands a living player.
  const RecordJson cases[] = {
      {{"NewRouteUnlockedNodeIds", RecordJson::array()}, {"ContinueRunTargetId", 0}},
      {{"NewRouteCompletedNodeIds", RecordJson::array({bossId})}, {"NewRouteCurrentNodeId", bossId}},
      {{"NewRouteCurrentNodeId", 99}, {"ActiveNewRouteNodeId", 99}},
      {{"ContinueRunTargetId", ContinueRunTarget::Event}},
      {{"ActiveNewRouteNodeId", eventId}},
      {{"PlayerHp", 0}},
  };
  for (const RecordJson& fields : cases) {
    SCOPED_TRACE(fields.dump());
    DataFolder folder = sound;
    RecordJson file = RecordJson::parse(folder.at("Saves/Save1.es3"));
    file.front().update(fields);
    folder["Saves/Save1.es3"] = file.dump();
    Launch(folder);
    ASSERT_TRUE(ContinueRunOfMode(false));
    PlayOn();
    // PlayUntil has beaten three bosses, so the end of this map is the end of the run.
    EXPECT_TRUE(Level().CurrentRunSummary().IsRunCompleted);
  }
}

// The spoils are saved but the group of sufferings is not a valid one. The choice must still be
// offered, or the run could not leave its map.
TEST_F(DamagedSaveTest, AnEndlessBossWhoseChoiceWasLostStillLeadsToTheNextMap) {
  const DataFolder sound = PlayUntil(NodeType::Boss);
  for (const int lost : {0, INT_MIN}) {
    SCOPED_TRACE(lost);
    DataFolder folder = sound;
    RecordJson file = RecordJson::parse(folder.at("Saves/EndlessSaveData.es3"));
    // Makes sure that the save really was made at the spoils. A missing key would read as null
    // too.
    ASSERT_FALSE(file.front()["PendingSpoils"].is_null());
    file.front()["PendingSufferingGroupId"] = lost;
    folder["Saves/EndlessSaveData.es3"] = file.dump();
    Launch(folder);
    ASSERT_TRUE(ContinueRunOfMode(true));
    const int mapId = Level().EndlessMapId();
    EXPECT_TRUE(Level().HasPendingEndlessSufferingSelection());
    PlayOn();
    EXPECT_EQ(Level().EndlessMapId(), mapId + 1);
  }
}

class RandomlyDamagedSaveTest : public DamagedSaveTest, public testing::WithParamInterface<DamagedRecord> {
 protected:
  static int CaseCount() { return DamagedCaseCount(GetParam(), 100); }
};

TEST_P(RandomlyDamagedSaveTest, TheOtherRecordsAreIntactAndTheGameGoesOn) {
  const std::string path = GetParam().Path;
  const DataFolder folders[] = {PlayUntil(NodeType::SpecialBattle), PlayUntil(NodeType::Boss),
                                PlayUntil(NodeType::Event)};
  // Without this check, a warning in the rounds below might come from the files themselves and not
  // from their damage.
  ASSERT_EQ(_log.Count(LogKind::Warning, "[SaveManager]"), 0) << "a sound save is never refused";

  // The seed depends only on the path, so a failing case comes back on the next run.
  SeededRandom random(CountOf(path));
  // Stops at the first failure, because a failed ASSERT in a helper doesn't end the test by
  // itself.
  for (int i = 0; i < CaseCount() && !HasFailure(); ++i) {
    // Cases take turns through the three folders while the kind of damage cycles on its own count:
    // case 4 uses the second folder.
    const DataFolder& sound = folders[i % CountOf(folders)];
    ASSERT_EQ(sound.size(), 7u);
    const auto damage = static_cast<FileDamage>(i % static_cast<int>(FileDamage::Count));
    const DataFolder damaged = DamageRecord(sound, path, damage, random);
    SCOPED_TRACE(damaged.at(path));

    Launch(damaged);
    // The launch may repair or drop the damaged file, but must leave the others as they were, byte
    // for byte.
    for (const auto& [otherPath, bytes] : sound) {
      if (otherPath == path) continue;
      EXPECT_EQ(_disk.Read(otherPath), bytes);
    }
    // Taken after the launch, so it includes whatever the launch did to the damaged file. Both
    // modes start from this state, and neither sees what the other wrote.
    const DataFolder launched = _disk.Folder;
    for (const bool isEndless : {false, true}) {
      const bool isRunDamaged = path == (isEndless ? "Saves/EndlessSaveData.es3" : "Saves/Save1.es3");
      const bool canContinue = ContinueRunOfMode(isEndless);
      // Only the mode whose own file was damaged may lose its run.
      EXPECT_TRUE(canContinue || isRunDamaged);
      if (canContinue && isRunDamaged) PlayOn();

      // Whether or not the old run could be continued, a new one must start, be saved and be
      // offered again.
      _disk.Folder = launched;
      StartRunOfMode(isEndless);
      EXPECT_TRUE(ContinueRunOfMode(isEndless));
      Level().GameLose();
      _disk.Folder = launched;
    }
    EXPECT_EQ(_log.TakeErrors(""), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRecord, RandomlyDamagedSaveTest, testing::ValuesIn(DamagedRecords));

}  // namespace
}  // namespace lanternfall

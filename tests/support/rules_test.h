#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/singleton_manager_bootstrapper.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "platform/local/local_services.h"
#include "run/level_manager.h"
#include "run/run_presenter.h"
#include "support/engine_test.h"

namespace lanternfall {

// Stands in for the views and notes what the rules ask of them.
class RecordingPresenter : public RunPresenter {
 public:
  void ShowReviveOffer() override { Calls.push_back("ShowReviveOffer"); }
  void HideAdReviveDeathMask() override { Calls.push_back("HideAdReviveDeathMask"); }
  void LeaveDialogueForTutorial() override { Calls.push_back("LeaveDialogueForTutorial"); }
  void LeaveDialogueForNewRun() override { Calls.push_back("LeaveDialogueForNewRun"); }
  void LeaveDialogueForResult() override { Calls.push_back("LeaveDialogueForResult"); }
  void LeaveTutorialForNewRun() override { Calls.push_back("LeaveTutorialForNewRun"); }
  void LeaveTutorialForMainMenu() override { Calls.push_back("LeaveTutorialForMainMenu"); }
  bool IsRouteMapShown() const override { return IsOnRouteMap; }

  std::vector<std::string> Calls;
  bool IsOnRouteMap = false;
};

// The game without its screens: every manager over the shipped tables, and the world with a real board.
class RulesTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static LevelManager& Level() { return LevelManager::Instance(); }
  static SaveData& Record() { return Level().CurrentRunSaveData(); }
  static const NewFloorMapData& RouteMap() { return *Level().CurrentNewFloorMap(); }

  // Closes the app and opens it again. Only what is on the disk survives.
  void Restart();
  // A normal run past its initial reward, which it leaves. The level is unlocked first.
  static void StartRun(int difficultyLevel = 0);
  // The first node of that type on the map, whether or not it can be reached.
  static int NodeOfType(NodeType type);
  static void EnterNode(NodeType type);
  static void EnterBattle(NodeType type = NodeType::NormalBattle);
  // Reveals every safe cell, without moving a boss.
  static void WinBattle();
  // What the HUD and the spoils screen do after a win, with nothing taken.
  static void LeaveSpoils();
  static void GiveRelic(int relicId, bool isUpgraded = false) { Level().AddItem(relicId, 1, isUpgraded); }
  static void SetCoins(int count);

  // For as long as the test runs. A restart ends the subscription.
  template <class Event, class Handler>
  void On(Handler handler) {
    Subscribe<Event>(&*_subscriber, std::move(handler));
  }

  LocalServices _services;
  RecordingPresenter _presenter;

 private:
  void OpenGame();
  void CloseGame();

  std::optional<Object> _subscriber{std::in_place};
  std::optional<SingletonManagerBootstrapper> _managers;
  Handle<Node> _world;
};

}  // namespace lanternfall

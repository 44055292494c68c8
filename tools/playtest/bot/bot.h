#pragma once

#include <set>
#include <string>
#include <string_view>

#include "playtest/bot/battle_player.h"

namespace lanternfall {

struct BotOptions {
  bool IsEndless = false;
  float Slips = 0;
};

// What the bot has come across.
struct BotJournal {
  int Battles = 0;
  int RelicsBought = 0;
  int ShopsEmptied = 0;
  std::set<int> Relics;
  std::set<int> Items;
  std::set<int> Debuffs;
  std::set<int> Bosses;
  std::set<int> Events;
  // The classes of the panels and windows.
  std::set<std::string> Visited;
};

// Plays the game as a sensible player would, by touch alone and from whatever screen it finds. It
// watches no video.
class Bot {
 public:
  Bot(Driver& driver, uint64_t seed, BotOptions options = {})
      : _driver(driver), _random(seed), _options(options), _battle(driver, _random, options.Slips) {}

  // Waits for the game and makes one move. False if the game stays busy or offers no way on.
  bool Step();

  // Steps until the test holds. False if it gets stuck or goes round in circles first.
  bool PlayUntil(const std::function<bool()>& isDone);

  void NoteWhatIsShown();
  const BotJournal& Journal() const { return _journal; }

 private:
  // More moves than this with no node completed and no cell opened are a circle.
  static constexpr int MostIdleSteps = 400;

  bool AnswerWindow(const std::string& window);
  bool PlayPanel(const std::string& panel);

  bool PlayBattle();
  bool PlayTutorial();
  bool PlayDialogue();
  bool PlayRoute();
  bool PlayInitialReward();
  bool PlayBar();
  bool PlayShop();
  bool PlayForge();
  bool PlayEvent();
  bool PlaySuffering();
  bool PickRelic();
  bool Buy();
  bool UseSupplies();

  // Presses one of that owner's buttons at random.
  bool PressAny(std::string_view owner);

  Driver& _driver;
  RandomSource _random;
  BotOptions _options;
  BattlePlayer _battle;
  BotJournal _journal;
  // Moves made since the panel came up, which bounds how long the bot tries for something.
  int _movesOnPanel = 0;
  Object::Id _panelId;
};

}  // namespace lanternfall

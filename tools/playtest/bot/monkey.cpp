/*
 * Plays the game with the bot's sensible moves broken up by bursts of random gestures, to find
 * errors and dead ends. RunMonkeyMode cuts the steps into bouts and runs each in its own process,
 * where a Monkey steps until it is done, stuck or has logged an error. The bouts come back as JSON
 * and are added up, and a command that repeats it is printed for each failed one.
 */
#include "playtest/bot/monkey.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/core/lists.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/bot_mode.h"
#include "playtest/bot/gestures.h"
#include "playtest/bot/parallel.h"
#include "playtest/game_state.h"
#include "playtest/screen_state.h"

namespace lanternfall {
namespace {

// Each bout has its own seed and data folder, so that a fault is quick to repeat.
constexpr int StepsPerBout = 5000;

class Monkey {
 public:
  // The bot gets the complement of the seed, so that its random choices do not mirror the
  // monkey's. Seeds divisible by 3 ask the bot for endless play.
  explicit Monkey(const DriverOptions& options)
      : _driver(options), _random(options.Seed), _bot(_driver, ~options.Seed, {.IsEndless = options.Seed % 3 == 0}) {
    // Every other bout begins with a veteran's account, the rest with the opening and the tutorial.
    if (options.Seed % 2 == 0) PrepareAccount(_random.Range(0, 9), 0);
  }

  nlohmann::json Play(int steps) {
    int taken = 0;
    bool isStuck = false;
    for (; taken < steps && !isStuck && _driver.Errors().empty(); ++taken) {
      // Noted before every step, since a step of mischief does not go through the bot.
      _bot.NoteWhatIsShown();
      isStuck = !Step();
    }
    // Counted before the message below is logged, so that being stuck does not also count as an
    // error.
    const size_t errors = _driver.Errors().size();
    if (isStuck || errors > 0) Log::Error("Stopped at step {} on {}", taken, DescribeState(_driver).dump());
    return {{"steps", taken},
            {"restarts", _restarts},
            {"errors", errors},
            {"stuck", isStuck ? 1 : 0},
            {"visited", _bot.Journal().Visited}};
  }

 private:
  bool Step() {
    // Mischief comes in bursts, or no run would get far.
    if (_random.Range(0, 40) == 0) _mischiefLeft = _random.Range(1, 30);
    // The draw above happens on every step, so a new burst can replace what is left of the current
    // one. Only a move by the bot can report that the game is stuck.
    if (_mischiefLeft == 0) return _bot.Step();
    --_mischiefLeft;
    MakeMischief();
    _driver.Wait(_random.Range(0, 3) == 0 ? _random.Range(0.0f, 0.8f) : 0);
    return true;
  }

  void MakeMischief() {
    // The bounds are shares of 200: half are single taps, 15% double taps, 7.5% each holds and
    // drags, 3.5% pinches, 11.5% several fingers, 4.5% a change of video ending, and one roll in
    // 200 restarts.
    const int roll = _random.Range(0, 200);
    const Vector2 place = PickPlace();
    if (roll < 100) {
      _driver.Tap(place);
    } else if (roll < 130) {
      _driver.Tap(place);
      _driver.Tap(place);
    } else if (roll < 145) {
      Hold(_driver, place, _random.Range(0.3f, 1.0f));
    } else if (roll < 160) {
      Drag(_driver, place, PickPlace());
    } else if (roll < 167) {
      Pinch(_driver, place, _random.Range(20.0f, 300.0f), _random.Range(20.0f, 300.0f));
    } else if (roll < 190) {
      PressWithFingers(_random.Range(2, 4));
    } else if (roll < 199) {
      // Of the five rolls, 0 and 1 each come up twice after the remainder and 2 once.
      _driver.GetGame().Services().Video.SetEnding(static_cast<LocalVideo::Ending>(_random.Range(0, 5) % 3));
    } else {
      _driver.Restart();
      ++_restarts;
    }
  }

  // They lift in one frame or one after the other.
  void PressWithFingers(int count) {
    // Two or three fingers, numbered from 0; the loop below has to lift each of them again.
    for (int finger = 0; finger < count; ++finger) _driver.Down(finger, PickPlace());
    _driver.Wait(_random.Range(0.02f, 0.8f));
    const bool liftTogether = _random.Range(0, 2) == 0;
    for (int finger = 0; finger < count; ++finger) {
      _driver.Up(finger);
      if (!liftTogether) _driver.Wait(_random.Range(0.02f, 0.3f));
    }
    _driver.RunFrame();
  }

  // Mostly a button, sometimes anywhere.
  Vector2 PickPlace() {
    const std::vector<ReachableButton> buttons = ReachableButtons();
    if (!buttons.empty() && _random.Range(0, 4) > 0) return buttons[_random.Range(0, CountOf(buttons))].Pixel;
    const Vector2 window = Scene::Current().GetViewport().WindowSize();
    const float x = _random.Range(0.0f, window.x);
    return {x, _random.Range(0.0f, window.y)};
  }

  // Must stay above the bot, which keeps a reference to it and so has to be built after it and
  // destroyed before it.
  Driver _driver;
  RandomSource _random;
  Bot _bot;
  int _mischiefLeft = 0;
  int _restarts = 0;
};

}  // namespace

bool RunMonkeyMode(const DriverOptions& driverOptions, int steps, int jobs) {
  // Rounds up: 12000 steps make 3 bouts of 5000, 5000 and 2000.
  const int count = (steps + StepsPerBout - 1) / StepsPerBout;
  const auto stepsOf = [&](int index) { return std::min(StepsPerBout, steps - index * StepsPerBout); };
  const std::vector<nlohmann::json> bouts = RunInProcesses(
      count, jobs, [&](int index) { return Monkey(driverOptions.ForOneOf(index, count)).Play(stepsOf(index)); });

  nlohmann::ordered_json totals{{"steps", 0}, {"restarts", 0}, {"errors", 0}, {"stuck", 0}};
  std::set<std::string> visited;
  for (int index = 0; index < count; ++index) {
    // A crashed bout counts as one error and adds nothing to the other totals.
    const nlohmann::json bout = bouts[index].is_null() ? nlohmann::json{{"errors", 1}} : bouts[index];
    for (const auto& [key, total] : totals.items()) total = total.get<int>() + bout.value(key, 0);
    visited.merge(bout.value("visited", std::set<std::string>()));
    if (bout.value("errors", 0) + bout.value("stuck", 0) == 0) continue;
    std::cerr << fmt::format("Repeat with: lanternfall-playtest monkey --steps {} {}\n", stepsOf(index),
                             driverOptions.ForOneOf(index, count).AsArguments());
  }
  // Added only now, because the loop above reads every entry of the totals as a number.
  totals["visited"] = visited;
  std::cout << totals << '\n';
  return totals["errors"] == 0 && totals["stuck"] == 0;
}

}  // namespace lanternfall

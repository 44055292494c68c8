/*
 * Lets another program play by text: one command per line in, one line of JSON out. Drive wraps
 * each line in a CommandLine, Execute takes the verb and its arguments from it and calls the
 * driver, and the state of the game is the answer. Bad input throws, and Drive turns that into a
 * "refused" entry, so the session goes on.
 */
#include "playtest/drive.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "playtest/driver.h"
#include "playtest/game_state.h"

namespace lanternfall {
namespace {

class CommandLine {
 public:
  explicit CommandLine(const std::string& line) : _words(line) {}

  template <class T>
  T Next() {
    T value{};
    // Covers both a missing word and one that does not parse, such as letters for a number.
    if (!(_words >> value)) throw std::invalid_argument("an argument is missing or malformed");
    return value;
  }

  Vector2 NextPixel() {
    const auto x = Next<float>();
    return {x, Next<float>()};
  }

  // Spaces and all.
  std::string Rest() {
    std::string rest;
    // Skips the blanks after the verb but keeps those inside the argument, so a path may contain
    // spaces.
    if (!std::getline(_words >> std::ws, rest)) throw std::invalid_argument("an argument is missing");
    return rest;
  }

 private:
  std::istringstream _words;
};

LocalVideo::Ending ParseEnding(const std::string& word) {
  if (word == "rewarded") return LocalVideo::Ending::Rewarded;
  if (word == "skipped") return LocalVideo::Ending::Skipped;
  if (word == "failed") return LocalVideo::Ending::Failed;
  throw std::invalid_argument("a video is rewarded, skipped or failed");
}

void Execute(Driver& driver, CommandLine command) {
  const auto verb = command.Next<std::string>();
  if (verb == "tap") {
    driver.Tap(command.NextPixel());
  } else if (verb == "down") {
    // Read in a statement of its own, because C++ does not fix the order in which the arguments of
    // a call are evaluated.
    const int finger = command.Next<int>();
    driver.Down(finger, command.NextPixel());
  } else if (verb == "move") {
    const int finger = command.Next<int>();
    driver.Move(finger, command.NextPixel());
  } else if (verb == "up") {
    driver.Up(command.Next<int>());
  } else if (verb == "wait") {
    driver.Wait(command.Next<float>());
  } else if (verb == "settle") {
    driver.Settle();
  } else if (verb == "video") {
    driver.GetGame().Services().Video.SetEnding(ParseEnding(command.Next<std::string>()));
  } else if (verb == "shot") {
    driver.SaveShot(command.Rest());
  } else if (verb != "state") {
    // The verb "state" matches no branch and needs none, as every command is answered with the
    // state.
    throw std::invalid_argument("unknown command " + verb);
  }
}

}  // namespace

void Drive(Driver& driver, std::istream& commands, std::ostream& answers) {
  for (std::string line; std::getline(commands, line);) {
    // Blank lines get no answer; every other line gets exactly one, even when it is refused.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::optional<std::string> refusal;
    try {
      Execute(driver, CommandLine(line));
    } catch (const std::exception& failure) {
      refusal = failure.what();
    }
    nlohmann::ordered_json state = DescribeState(driver);
    if (refusal) state["refused"] = *refusal;
    // Without an indent the answer stays on one line, and invalid UTF-8 is replaced instead of
    // throwing. std::endl flushes, so a program that waits for the answer before sending more is
    // not left hanging.
    answers << state.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << std::endl;
  }
}

}  // namespace lanternfall

#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "playtest/driver.h"
#include "playtest/game_state.h"
#include "playtest/screen_state.h"
#include "playtest/staging.h"
#include "run/level_manager.h"

namespace lanternfall {

// The whole game, just launched on an empty data folder unless it is given one. Any logged error fails the test.
class PlayTest : public testing::Test {
 protected:
  explicit PlayTest(DriverOptions options = {.LeastPrinted = LogKind::Error}) : _driver(std::move(options)) {}

  void TearDown() override { EXPECT_THAT(_driver.Errors(), testing::ElementsAreArray(_expectedErrors)); }

  static LevelManager& Level() { return LevelManager::Instance(); }

  // Taps a button that a finger can reach, and waits until the game waits. Throws if there is none.
  void Press(std::string_view name, std::string_view owner = {}) {
    if (!_driver.Press(name, owner)) {
      throw std::runtime_error(fmt::format("No button {} {} can be reached on {}", owner, name, CurrentPanelName()));
    }
    Settle();
  }

  void Settle() {
    if (!_driver.Settle()) throw std::runtime_error("The game is stuck on " + CurrentPanelName());
  }

  // Whether an active text contains these words.
  static bool Shows(std::string_view words) {
    return std::ranges::any_of(ActiveTexts(),
                               [&](const std::string& text) { return text.find(words) != std::string::npos; });
  }

  Driver _driver;
  std::vector<testing::Matcher<std::string>> _expectedErrors;
};

}  // namespace lanternfall

#pragma once

namespace lanternfall {

// The whole game, from its start to its shutdown. Make it after the `Engine` and destroy it before.
class Game {
 public:
  Game() = default;
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
};

}  // namespace lanternfall

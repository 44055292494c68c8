#pragma once

#include <string_view>

#include "board/bosses/boss_base.h"

namespace lanternfall {

// A boss that strikes each time the player has made a set number of moves, and shows the HUD its count.
class CountingBoss : public BossBase, public IOnPlayerAction {
 public:
  void Init() override { SetActionCount(0, true); }
  void Clear() override { SetActionCount(0); }
  void OnPlayerAction() final;

 protected:
  explicit CountingBoss(int actionTarget) : _actionTarget(actionTarget) {}

  virtual void Strike() = 0;
  // The jolt and the noise that go with a strike.
  static void Rumble(std::string_view sound);

 private:
  static constexpr float ShakeDuration = 0.3f;

  void SetActionCount(int count, bool forceBroadcast = false);

  int _actionTarget;
  int _actionCount = 0;
};

}  // namespace lanternfall

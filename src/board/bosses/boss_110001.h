#pragma once

#include "board/bosses/counting_boss.h"

namespace lanternfall {

class Grid;

// The pen. It draws a flag on a covered cell, more often wrong than right, or strikes one out.
class Boss_110001 final : public CountingBoss {
 public:
  static constexpr int ActionTarget = 7;

  Boss_110001() : CountingBoss(ActionTarget) {}

  int BossId() const override { return 110001; }

 private:
  static constexpr float FlagChance = 0.65f;
  static constexpr float TrueFlagChance = 0.3f;
  static constexpr float StrokeDelay = 0.5f;

  void Strike() override;
  // Null if there is nothing to flag or unflag.
  static Grid* ChooseTarget();
  void TriggerPenEffect(Grid& target);
};

}  // namespace lanternfall

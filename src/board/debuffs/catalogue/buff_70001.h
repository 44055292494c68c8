/*
 * Replaces the damage of a mine rather than adding to it, so the result of an earlier debuff in
 * the chain is dropped unless this one is sealed.
 */
#pragma once

#include "board/debuffs/buff_base.h"
#include "board/debuffs/buff_hooks.h"
#include "engine/core/random.h"

namespace lanternfall {

// Every mine deals 2 damage; upgraded, sometimes 3.
class Buff_70001 final : public BuffBase, public IModifyBombDamage {
 public:
  int BuffId() const override { return 70001; }

  int ModifyBombDamage(int damage) override {
    if (IsSealed()) return damage;
    // Only an upgraded debuff rolls: 0.3 gives 3 damage, 0.5 gives 2.
    return IsUpgraded() && Random::Value() < UpgradedExtraDamageChance ? MineDamage + 1 : MineDamage;
  }

 private:
  static constexpr int MineDamage = 2;
  static constexpr float UpgradedExtraDamageChance = 0.4f;
};

}  // namespace lanternfall

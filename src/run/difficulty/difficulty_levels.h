/*
 * Declares the effects of levels 1 to 8, each pairing its level number with the hooks for the
 * rules it changes. They hold constants but no data of their own, so the manager can rebuild them
 * at will. Since levels stack, each class states only its own addition.
 */
#pragma once

#include "run/difficulty/difficulty_effect_base.h"

namespace lanternfall {

// Larger boards with more mines.
class DifficultyLevel_1 final : public DifficultyEffectBase,
                                public IModifyDifficultyMineCount,
                                public IModifyDifficultyMapWidth,
                                public IModifyDifficultyMapHeight {
 public:
  // Applied to the count passed in; the larger board is not considered here.
  static constexpr float MineMultiplier = 1.115f;

  // Must agree with the case in DifficultyEffectFactory that creates this class.
  int DifficultyLevel() const override { return 1; }
  int ModifyMineCount(int count) const override;
  int ModifyMapWidth(int width) const override { return width + 1; }
  int ModifyMapHeight(int height) const override { return height + 1; }
};

// More elite battles on every map.
class DifficultyLevel_2 final : public DifficultyEffectBase, public IModifyDifficultyNewRouteNodeCount {
 public:
  // Added to each count asked for, so 2 elite nodes become 5 whatever the map floor.
  static constexpr int ExtraSpecialBattleCount = 3;

  int DifficultyLevel() const override { return 2; }
  int ModifyNewRouteNodeCount(NodeType nodeType, int count, int /*mapFloor*/) const override {
    return nodeType == NodeType::SpecialBattle ? count + ExtraSpecialBattleCount : count;
  }
};

// Fewer coins in the spoils.
class DifficultyLevel_3 final : public DifficultyEffectBase, public IModifyDifficultySpoilsBeforeRelics {
 public:
  // The share of coins that is kept, not the share taken away.
  static constexpr float CurrencyMultiplier = 0.8f;

  int DifficultyLevel() const override { return 3; }
  void ModifySpoilsBeforeRelics(std::vector<SpoilEntry>& spoils) const override;
};

// Dearer relic upgrades.
class DifficultyLevel_4 final : public DifficultyEffectBase, public IModifyDifficultyRelicUpgradeBaseCost {
 public:
  // A flat addition, so a base cost of 50 becomes 70 and a base cost of 100 becomes 120.
  static constexpr int ExtraCost = 20;

  int DifficultyLevel() const override { return 4; }
  int ModifyRelicUpgradeBaseCost(int baseCost) const override { return baseCost + ExtraCost; }
};

// The spoils may lose one consumable.
class DifficultyLevel_5 final : public DifficultyEffectBase, public IPostProcessDifficultySpoils {
 public:
  // Rolled once per list of spoils, not once per consumable.
  static constexpr float RemoveChance = 0.5f;

  int DifficultyLevel() const override { return 5; }
  void PostProcessSpoils(std::vector<SpoilEntry>& spoils, SeededRandom& random) const override;
};

// One more curse in elite and boss battles.
class DifficultyLevel_6 final : public DifficultyEffectBase, public IModifyDifficultyBuffCount {
 public:
  int DifficultyLevel() const override { return 6; }
  // Does not look at the kind of battle, so the caller must ask only where the extra curse
  // belongs.
  int ModifyBuffCount(int count) const override { return count + 1; }
};

// The run starts with the curse relic.
class DifficultyLevel_7 final : public DifficultyEffectBase, public IApplyInitialDifficultyRelics {
 public:
  // Handed to LevelManager::AddItem, so it has to be a valid item id.
  static constexpr int CurseRelicId = 14001;

  int DifficultyLevel() const override { return 7; }
  void ApplyInitialRelics() const override;
};

// Every curse is upgraded.
class DifficultyLevel_8 final : public DifficultyEffectBase, public IUpgradeDifficultyBuffs {
 public:
  int DifficultyLevel() const override { return 8; }
  // The only effect with this hook, so TriggerUpgradeBuffs turns true exactly when level 8 is
  // active.
  bool ShouldUpgradeBuffs() const override { return true; }
};

}  // namespace lanternfall

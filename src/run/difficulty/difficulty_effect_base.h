/*
 * Defines the base of the difficulty effects and one small interface per rule they can change. An
 * effect derives from DifficultyEffectBase and from the hooks it needs; DifficultyManager holds it
 * by its base and finds the hooks with dynamic_cast. A new rule therefore needs a new hook here
 * and a matching trigger in the manager.
 */
#pragma once

#include <vector>

#include "data/node_type.h"
#include "data/save/run_records.h"

namespace lanternfall {

class SeededRandom;

// What one difficulty level adds to those below it. It keeps no state, and takes part in a rule by implementing that
// rule's hook.
class DifficultyEffectBase {
 public:
  // Effects are deleted through a pointer to this base, and dynamic_cast needs it to be
  // polymorphic.
  virtual ~DifficultyEffectBase() = default;
  virtual int DifficultyLevel() const = 0;
};

// Receives the result of the levels below, not the original count.
struct IModifyDifficultyMineCount {
  virtual ~IModifyDifficultyMineCount() = default;
  virtual int ModifyMineCount(int count) const = 0;
};

struct IModifyDifficultyMapWidth {
  virtual ~IModifyDifficultyMapWidth() = default;
  virtual int ModifyMapWidth(int width) const = 0;
};

struct IModifyDifficultyMapHeight {
  virtual ~IModifyDifficultyMapHeight() = default;
  virtual int ModifyMapHeight(int height) const = 0;
};

// Asked per node type, so an implementer must return count unchanged for types it leaves alone.
struct IModifyDifficultyNewRouteNodeCount {
  virtual ~IModifyDifficultyNewRouteNodeCount() = default;
  virtual int ModifyNewRouteNodeCount(NodeType nodeType, int count, int mapFloor) const = 0;
};

struct IModifyDifficultySpoilsBeforeRelics {
  virtual ~IModifyDifficultySpoilsBeforeRelics() = default;
  virtual void ModifySpoilsBeforeRelics(std::vector<SpoilEntry>& spoils) const = 0;
};

// Draws advance the caller's generator.
struct IPostProcessDifficultySpoils {
  virtual ~IPostProcessDifficultySpoils() = default;
  virtual void PostProcessSpoils(std::vector<SpoilEntry>& spoils, SeededRandom& random) const = 0;
};

struct IModifyDifficultyRelicUpgradeBaseCost {
  virtual ~IModifyDifficultyRelicUpgradeBaseCost() = default;
  virtual int ModifyRelicUpgradeBaseCost(int baseCost) const = 0;
};

struct IModifyDifficultyBuffCount {
  virtual ~IModifyDifficultyBuffCount() = default;
  virtual int ModifyBuffCount(int count) const = 0;
};

struct IApplyInitialDifficultyRelics {
  virtual ~IApplyInitialDifficultyRelics() = default;
  virtual void ApplyInitialRelics() const = 0;
};

// One effect answering true is enough.
struct IUpgradeDifficultyBuffs {
  virtual ~IUpgradeDifficultyBuffs() = default;
  virtual bool ShouldUpgradeBuffs() const = 0;
};

}  // namespace lanternfall

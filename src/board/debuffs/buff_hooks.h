#pragma once

#include <set>
#include <vector>

#include "board/grid_data.h"

// The ways in which a debuff can change a battle. `BuffManager` walks each of them.
namespace lanternfall {

class MapCreator;
class SeededRandom;

class IRemoveRandomGrids {
 public:
  virtual ~IRemoveRandomGrids() = default;
  virtual std::set<GridPosition> GetRemovedPositions(int width, int height) = 0;
};

class IModifyMineCount {
 public:
  virtual ~IModifyMineCount() = default;
  virtual int ModifyMineCount(int count) = 0;
};

// Lays mines of its own after the random ones.
class IAddDenseMineArea {
 public:
  virtual ~IAddDenseMineArea() = default;
  virtual int GetAdditionalMineCount() const = 0;
  // Returns how many it laid. None goes within `safeRadius` of `safeCenter`.
  virtual int AddDenseMineArea(const MapCreator& map, GridPosition safeCenter, int safeRadius) = 0;
};

class IWeakenFirstClickSafety {
 public:
  virtual ~IWeakenFirstClickSafety() = default;
  virtual bool ShouldWeakenFirstClickSafety() const = 0;
};

class IModifyDisplayNumber {
 public:
  virtual ~IModifyDisplayNumber() = default;
  virtual bool ShouldModifyDisplayNumber() const = 0;
  virtual int ModifyDisplayNumber(int adjacentMines, int totalNeighbors) const = 0;
};

class IHideRandomNumbers {
 public:
  virtual ~IHideRandomNumbers() = default;
  virtual void ApplyHiddenNumbers(std::vector<GridData*> numberGrids) = 0;
};

class IRandomizeNumberColors {
 public:
  virtual ~IRandomizeNumberColors() = default;
  virtual void ApplyRandomNumberColors(std::vector<GridData*> numberGrids) = 0;
};

// Once for every mine that explodes.
class IOnBuffBombHit {
 public:
  virtual ~IOnBuffBombHit() = default;
  virtual void OnBuffBombHit() = 0;
};

// A debuff is asked about each mine, a relic about the total of a chain.
class IModifyBombDamage {
 public:
  virtual ~IModifyBombDamage() = default;
  virtual int ModifyBombDamage(int damage) = 0;
};

class IBombExplodeChain {
 public:
  virtual ~IBombExplodeChain() = default;
  virtual bool ShouldTriggerBombExplodeChain() const = 0;
};

class IHideBattleHudInfo {
 public:
  virtual ~IHideBattleHudInfo() = default;
  virtual bool ShouldHideBoomCount() const = 0;
  virtual bool ShouldHideHealthInfo() const = 0;
};

class ILimitFlagCount {
 public:
  virtual ~ILimitFlagCount() = default;
  virtual bool ShouldLimitFlagCount() const = 0;
  virtual int GetMaxFlagCount(int mineCount) const = 0;
};

// The battle's debuffs are drawn, upgraded and sealed; the board is not built yet.
class IOnBattleBuffsFinalized {
 public:
  virtual ~IOnBattleBuffsFinalized() = default;
  virtual void OnBattleBuffsFinalized(SeededRandom& random) = 0;
};

}  // namespace lanternfall

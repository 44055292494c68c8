/*
 * Reveals route node info once per map id, and stores that id with the upgrade state of that
 * moment, so that a restore on the same map repeats the same number of reveals.
 */
#pragma once

#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"
#include "run/level_manager.h"

namespace lanternfall {

// Shows what a few nodes of every new map hold.
class Relic_11035 final : public RelicBase, public IOnCurrentMapPrepared {
 public:
  int RelicId() const override { return 11035; }

  bool HasPersistentState() const override { return true; }

  void OnCurrentMapPrepared() override {
    const int mapId = LevelManager::Instance().CurrentRandomMapId();
    // A repeated call for the same map id does nothing, so an upgrade gained midway reveals no
    // more nodes until the id changes.
    if (_appliedMapId == mapId) return;
    _appliedMapId = mapId;
    _appliedWithUpgrade = IsUpgraded();
    Apply();
    PersistState();
  }

  void RestorePersistentState(const RelicPersistentState& state) override {
    RelicBase::RestorePersistentState(state);
    _appliedMapId = state.IntValue;
    _appliedWithUpgrade = state.BoolValue;
    // Both fields must be loaded by now, since Apply takes its count from the saved flag. A record
    // from another map reveals nothing here.
    if (_appliedMapId == LevelManager::Instance().CurrentRandomMapId()) Apply();
  }

  void SavePersistentState(RelicPersistentState& state) const override {
    RelicBase::SavePersistentState(state);
    state.IntValue = _appliedMapId;
    state.BoolValue = _appliedWithUpgrade;
  }

 private:
  static constexpr int BaseRevealCount = 3;
  static constexpr int UpgradedRevealCount = 5;

  void Apply() const {
    const int count = _appliedWithUpgrade ? UpgradedRevealCount : BaseRevealCount;
    LevelManager::Instance().RevealRandomNewRouteNodeInfo(count, RelicId());
    BroadcastTriggered();
  }

  int _appliedMapId = 0;
  bool _appliedWithUpgrade = false;  // So that a continue shows no more nodes than the map began with.
};

}  // namespace lanternfall

/*
 * Works in two stages: when a route map is prepared it asks for elite nodes to be marked, and when
 * spoils are appended it checks the active node for that mark and adds coins.
 */
#pragma once

#include "data/tables/tb_helper.h"
#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"
#include "run/level_manager.h"

namespace lanternfall {

// Puts a bounty on a few elite nodes of every new map.
class Relic_11039 final : public RelicBase, public IOnNewRouteMapPrepared, public IPostAppendSpoils {
 public:
  int RelicId() const override { return 11039; }

  void OnNewRouteMapPrepared() override {
    const int count = IsUpgraded() ? UpgradedMarkedEliteCount : BaseMarkedEliteCount;
    LevelManager::Instance().MarkExtraRewardEliteNodes(count, RelicId());
  }

  void PostAppendSpoils(std::vector<SpoilEntry>& spoils) override {
    if (!LevelManager::Instance().IsActiveNewRouteExtraRewardEliteNode()) return;
    // Pushed as an entry of its own, so these coins are not merged into a coin entry already in
    // the list.
    spoils.push_back({.ItemId = TBHelper::GetCoinItemId(), .Count = ExtraCoinReward});
    BroadcastTriggered();
  }

 private:
  static constexpr int BaseMarkedEliteCount = 1;
  static constexpr int UpgradedMarkedEliteCount = 3;
  static constexpr int ExtraCoinReward = 5;
};

}  // namespace lanternfall

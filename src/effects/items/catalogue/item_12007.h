/*
 * Reveals one random unknown node of the current route map and announces which one it was. It can
 * be used only while the route map is shown and still has an unknown node.
 */
#pragma once

#include <algorithm>
#include <optional>

#include "effects/items/item_base.h"
#include "framework/audio/music_manager.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "run/level_manager.h"
#include "run/run_presenter.h"

namespace lanternfall {

// Shows what one unknown node of the route map holds.
class Item_12007 final : public ItemBase {
 public:
  int ItemId() const override { return 12007; }

  bool CanUse() const override {
    const NewFloorMapData* map = LevelManager::Instance().CurrentNewFloorMap();
    // The pointer is tested before its nodes are read, since there may be no current map.
    return Presenter().IsRouteMapShown() && map && std::ranges::any_of(map->Nodes, IsUnknownNewRouteNode);
  }

  void Use() override {
    const std::optional<int> nodeId = LevelManager::Instance().TryRevealRandomNewRouteNodeInfoByItem(ItemId());
    // A repeated use may find no unknown node left, and then it sends no event and plays no sound.
    if (!nodeId) return;
    Broadcast<NewRouteNodeInfoRevealedArgs>(this, *nodeId, ItemId());
    MusicManager::Instance().PlayOnceShotSound("遗物效果_1");
  }
};

}  // namespace lanternfall

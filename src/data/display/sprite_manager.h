#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>

#include "data/display/grid_state.h"
#include "data/item_types.h"
#include "data/node_type.h"
#include "framework/core/singleton_manager.h"

namespace lanternfall {

struct Sprite;

// Finds the picture of a cell, an item, a debuff, a boss or a route node. A miss gives null, and logs
// an error unless said otherwise; an id that the tables lack throws.
class SpriteManager final : public SingletonManager<SpriteManager> {
 public:
  void Initialize() override;

  // The firefly's lamp looks cracked while this answers true. The debuffs, which know, lie above this folder.
  void SetWeakFirstClickQuery(std::function<bool()> query) { _isFirstClickWeakened = std::move(query); }

  // A covered cell gets one of several looks.
  const Sprite* GetGridSpriteByState(GridState state) const;
  const Sprite* GetItemSpriteById(int itemId) const;
  const Sprite* GetBuffSpriteById(int buffId) const;
  const Sprite* GetBossSpriteById(int bossId) const;
  const Sprite* GetBossShadowSpriteById(int bossId) const;
  const Sprite* GetItemQualitySpriteByType(ItemQuality quality) const;
  const Sprite* GetItemQualitySpriteByType(int quality) const;

  // The older set of route icons.
  const Sprite* GetNodeSpriteByType(NodeType type, int bossId, int mapId) const;
  const Sprite* GetNodeQualitySpriteByType(NodeType type, int mapId) const;

  // From here on a miss is silent, except for the boss of maps 1 to 4.
  const Sprite* GetSpriteByName(std::string_view spriteName) const;
  const Sprite* GetNewNodeSpriteByType(NodeType nodeType, int bossId, int mapId) const;
  const Sprite* GetNewNodeQualitySpriteByType(NodeType nodeType) const;
  const Sprite* GetNewNodeInitSprite() const;
  const Sprite* GetNewNodeInitQualitySprite() const;
  const Sprite* GetNewNodeUnknownSprite() const;
  const Sprite* GetNewNodeUnknownQualitySprite() const;
  const Sprite* GetNewNodeCompleteSignSprite() const;
  const Sprite* GetNewNodeCompleteSignQualitySprite() const;
  const Sprite* GetNewNodeChestEmptySprite() const;
  const Sprite* GetRandomNodePaperSprite() const;

 private:
  static constexpr int FinalMapId = 4;
  static constexpr int LampRelicId = 11031;
  static constexpr std::string_view CrackedLampSpriteName = "Items_43";

  void InitializeSprite();
  const Sprite* FindOrLog(std::string_view spriteName) const;
  static bool HasOwnBossSprite(NodeType type, int mapId);
  const Sprite* BossNodeSprite(int bossId, int mapId) const;

  // The keys point into the sprites, which outlive every manager.
  std::unordered_map<std::string_view, const Sprite*> _spriteDic;
  std::function<bool()> _isFirstClickWeakened;
};

}  // namespace lanternfall

/*
 * Turns ids and enum values into pictures in two steps: a table or TBHelper gives a sprite name,
 * then the catalogue gives the sprite of that name. Initialize fills the catalogue, and a lookup
 * before that finds nothing. Names go either through FindOrLog, which reports a miss, or straight
 * through GetSpriteByName, which stays silent. The pointers handed out are borrowed, and callers
 * must be ready for null.
 */
#include "data/display/sprite_manager.h"

#include "data/display/sprite_names.h"
#include "data/tables/tb_helper.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/resources/resources.h"

namespace lanternfall {
namespace {

// Takes a vector or an array alike. The list must not be empty, since there would be no index to
// pick. Each call draws anew, so a caller that wants a steady look has to keep the sprite it got.
template <class Names>
std::string_view PickLook(const Names& names) {
  return names[Random::Cosmetic().Range(0, static_cast<int>(names.size()))];
}

// The result points into the table itself, so the table has to outlive it. The key is logged as a
// number, which lets enums and map ids share this function.
template <class Key, class Value>
const Value* FindEntryOrLog(const OrderedMap<Key, Value>& table, Key key, std::string_view complaint) {
  const Value* value = table.Find(key);
  if (!value) Log::Error("{}: {}", complaint, static_cast<int>(key));
  return value;
}

}  // namespace

void SpriteManager::Initialize() {
  SingletonManager::Initialize();
  InitializeSprite();
}

// Resources has already refused two pictures of one name.
void SpriteManager::InitializeSprite() {
  for (const std::string_view folder : SpritePath::All) {
    // The folder is dropped here, so a name has to be unique across all folders. Running this
    // again changes no entry, because emplace leaves a known name alone.
    for (const Sprite* sprite : Resources::Current().SpritesIn(folder)) _spriteDic.emplace(sprite->Name, sprite);
  }
}

const Sprite* SpriteManager::GetSpriteByName(std::string_view spriteName) const {
  const auto found = _spriteDic.find(spriteName);
  return found == _spriteDic.end() ? nullptr : found->second;
}

const Sprite* SpriteManager::FindOrLog(std::string_view spriteName) const {
  const Sprite* sprite = GetSpriteByName(spriteName);
  if (!sprite) Log::Error("Sprite not found: {}", spriteName);
  return sprite;
}

const Sprite* SpriteManager::GetGridSpriteByState(GridState state) const {
  // Only the covered state lists several names; for the others the pick comes down to their single
  // one.
  const auto* names = FindEntryOrLog(CommonSprite::GridStateToSpriteName, state, "No sprites defined for GridState");
  return names ? FindOrLog(PickLook(*names)) : nullptr;
}

const Sprite* SpriteManager::GetItemSpriteById(int itemId) const {
  const std::string_view name = TBHelper::GetIconName(TBHelper::GetItemIcon(itemId));
  // The query is tested before it is called, as an empty std::function throws when invoked. It is
  // asked at every lookup of the lamp, so a sprite kept from earlier may be out of date.
  const bool isCracked = itemId == LampRelicId && _isFirstClickWeakened && _isFirstClickWeakened();
  return FindOrLog(isCracked ? CrackedLampSpriteName : name);
}

const Sprite* SpriteManager::GetBuffSpriteById(int buffId) const {
  return FindOrLog(TBHelper::GetIconName(TBHelper::GetBuffIconId(buffId)));
}

const Sprite* SpriteManager::GetBossSpriteById(int bossId) const {
  return FindOrLog(TBHelper::GetIconName(TBHelper::GetBossIconId(bossId)));
}

const Sprite* SpriteManager::GetBossShadowSpriteById(int bossId) const {
  return FindOrLog(TBHelper::GetIconName(TBHelper::GetBossIconId2(bossId)));
}

const Sprite* SpriteManager::GetItemQualitySpriteByType(ItemQuality quality) const {
  const auto* name =
      FindEntryOrLog(CommonSprite::ItemQualityToSpriteName, quality, "No sprites defined for ItemQuality");
  return name ? FindOrLog(*name) : nullptr;
}

// A number that matches no quality isn't caught by the cast; it misses the table, is logged and
// gives null.
const Sprite* SpriteManager::GetItemQualitySpriteByType(int quality) const {
  return GetItemQualitySpriteByType(static_cast<ItemQuality>(quality));
}

// Guards BossNodeSprite, which looks up the map id without checking it.
bool SpriteManager::HasOwnBossSprite(NodeType type, int mapId) {
  return type == NodeType::Boss && CommonSprite::BossMapIdToSpriteName.Contains(mapId);
}

const Sprite* SpriteManager::BossNodeSprite(int bossId, int mapId) const {
  // On map 4 the picture depends on the boss; on maps 1 to 3 it depends on the map alone.
  if (mapId == FinalMapId) return GetBossShadowSpriteById(bossId);
  return FindOrLog(CommonSprite::BossMapIdToSpriteName.At(mapId));
}

const Sprite* SpriteManager::GetNodeSpriteByType(NodeType type, int bossId, int mapId) const {
  // A boss on a map without a row falls through to the plain Boss entry of the type table.
  if (HasOwnBossSprite(type, mapId)) return BossNodeSprite(bossId, mapId);
  const auto* name = FindEntryOrLog(CommonSprite::NodeTypeToSpriteName, type, "No sprites defined for NodeType");
  return name ? FindOrLog(*name) : nullptr;
}

const Sprite* SpriteManager::GetNodeQualitySpriteByType(NodeType type, int mapId) const {
  const auto* quality = FindEntryOrLog(CommonSprite::NodeTypeToQuality, type, "No quality defined for NodeType");
  if (!quality) return nullptr;
  // Most types go through their quality: Shop is Leisure, which gives MapIcons_4. A boss goes by
  // its map instead, so map 2 gives BossIcons_2, and a map without a row gives an error and null.
  const auto* name = type == NodeType::Boss ? FindEntryOrLog(CommonSprite::BossMapIdToQualitySpriteName, mapId,
                                                             "No quality sprites defined for Boss MapId")
                                            : FindEntryOrLog(CommonSprite::NodeQualityToSpriteName, *quality,
                                                             "No sprites defined for NodeQuality");
  return name ? FindOrLog(*name) : nullptr;
}

const Sprite* SpriteManager::GetNewNodeSpriteByType(NodeType nodeType, int bossId, int mapId) const {
  // The boss icon is shared with the older set, and so is its logging; the other types miss
  // silently.
  if (HasOwnBossSprite(nodeType, mapId)) return BossNodeSprite(bossId, mapId);
  return GetSpriteByName(NewNodeSprites::NodeTypeToSpriteName.GetOr(nodeType));
}

// Takes no map id: a boss has the same frame on every map.
const Sprite* SpriteManager::GetNewNodeQualitySpriteByType(NodeType nodeType) const {
  return GetSpriteByName(NewNodeSprites::NodeTypeToQualitySpriteName.GetOr(nodeType));
}

const Sprite* SpriteManager::GetNewNodeInitSprite() const {
  return GetSpriteByName(NewNodeSprites::InitNodeSpriteName);
}

const Sprite* SpriteManager::GetNewNodeInitQualitySprite() const {
  return GetSpriteByName(NewNodeSprites::InitNodeQualitySpriteName);
}

const Sprite* SpriteManager::GetNewNodeUnknownSprite() const {
  return GetSpriteByName(NewNodeSprites::UnknownNodeSpriteName);
}

const Sprite* SpriteManager::GetNewNodeUnknownQualitySprite() const {
  return GetSpriteByName(NewNodeSprites::UnknownNodeQualitySpriteName);
}

const Sprite* SpriteManager::GetNewNodeCompleteSignSprite() const {
  return GetSpriteByName(NewNodeSprites::CompleteSignSpriteName);
}

const Sprite* SpriteManager::GetNewNodeCompleteSignQualitySprite() const {
  return GetSpriteByName(NewNodeSprites::CompleteSignQualitySpriteName);
}

const Sprite* SpriteManager::GetNewNodeChestEmptySprite() const {
  return GetSpriteByName(NewNodeSprites::ChestEmptySpriteName);
}

// Draws one of the papers at each call, so two calls for one node may differ.
const Sprite* SpriteManager::GetRandomNodePaperSprite() const {
  return GetSpriteByName(PickLook(NewNodeSprites::NodePaperSpriteNames));
}

}  // namespace lanternfall

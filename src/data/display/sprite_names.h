/*
 * Declares where the sprites lie and what they are called, for SpriteManager to load and look up.
 * The maps are defined in the source file, while the single names are constexpr and can be used at
 * compile time. Sprites are found by name alone, without their folder.
 */
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "data/display/grid_state.h"
#include "data/item_types.h"
#include "data/node_type.h"
#include "engine/core/ordered_map.h"

namespace lanternfall {

// The art folders that make up the sprite catalogue.
struct SpritePath {
  static constexpr std::string_view Grid = "Art/Scene/Map/TotalGrid";
  static constexpr std::string_view Node = "Art/UI/MapIcons";
  static constexpr std::string_view BossNode = "Art/UI/BossIcons";
  static constexpr std::string_view ItemQuality = "Art/UI/Quality";
  static constexpr std::string_view Item = "Art/UI/Items";
  static constexpr std::string_view Buff = "Art/UI/Buffs";
  static constexpr std::string_view Boss = "Art/UI/Boss";
  static constexpr std::string_view NewNode = "Art/UI/NewMapIcons";

  // Only folders in this list are loaded. A new constant above does nothing until it is added
  // here, and its sprites' names must not clash with those of the other folders.
  static constexpr std::array All = {Grid, Node, BossNode, ItemQuality, Item, Buff, Boss, NewNode};
};

// Groups route nodes by frame; it has nothing to do with ItemQuality.
enum class NodeQuality { Leisure, Normal, Elite, Boss };

// Sprite names of cells, quality frames, boss nodes and the older set of route icons.
struct CommonSprite {
  // The one table with several names per key, from which one is drawn at random.
  static const OrderedMap<GridState, std::vector<std::string_view>> GridStateToSpriteName;
  static const OrderedMap<ItemQuality, std::string_view> ItemQualityToSpriteName;
  static const OrderedMap<int, std::string_view> BossMapIdToSpriteName;
  static const OrderedMap<int, std::string_view> BossMapIdToQualitySpriteName;
  static const OrderedMap<NodeType, std::string_view> NodeTypeToSpriteName;
  // First half of the way to a frame; NodeQualityToSpriteName is the second. Bosses take
  // BossMapIdToQualitySpriteName instead.
  static const OrderedMap<NodeType, NodeQuality> NodeTypeToQuality;
  static const OrderedMap<NodeQuality, std::string_view> NodeQualityToSpriteName;
};

// Sprite names of the route map. A node's "quality" sprite is its frame.
struct NewNodeSprites {
  static const OrderedMap<NodeType, std::string_view> NodeTypeToSpriteName;
  static const OrderedMap<NodeType, std::string_view> NodeTypeToQualitySpriteName;

  // The size is written out, so a fourth paper needs a new count too.
  static constexpr std::array<std::string_view, 3> NodePaperSpriteNames = {"NewMapIcons_0", "NewMapIcons_1",
                                                                           "NewMapIcons_2"};
  static constexpr std::string_view InitNodeSpriteName = "NewMapIcons_12";
  static constexpr std::string_view InitNodeQualitySpriteName = "NewMapIcons_4";
  static constexpr std::string_view UnknownNodeSpriteName = "NewMapIcons_11";
  static constexpr std::string_view UnknownNodeQualitySpriteName = "NewMapIcons_5";
  static constexpr std::string_view CompleteSignSpriteName = "NewMapIcons_13";
  // The same picture as InitNodeQualitySpriteName, so new art under that name changes both.
  static constexpr std::string_view CompleteSignQualitySpriteName = "NewMapIcons_4";
  static constexpr std::string_view ChestEmptySpriteName = "NewMapIcons_14";
};

}  // namespace lanternfall

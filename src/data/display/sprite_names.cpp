/*
 * Fills the tables that lead from a cell state, an item quality, a node type or a map id to a
 * sprite name. SpriteManager looks names up in its catalogue, so a misspelt one shows only when
 * that picture is asked for. The tables are globals built during static initialisation, so static
 * initialisers in other source files can't count on them being ready.
 */
#include "data/display/sprite_names.h"

namespace lanternfall {

// Each state needs at least one name, since the manager picks by index. More looks can be added to
// a list without touching the code.
const OrderedMap<GridState, std::vector<std::string_view>> CommonSprite::GridStateToSpriteName = {
    {GridState::Normal,
     {"TotalGrid_4", "TotalGrid_5", "TotalGrid_6", "TotalGrid_7", "TotalGrid_8", "TotalGrid_9", "TotalGrid_10"}},
    {GridState::Empty, {"TotalGrid_3"}},
    {GridState::Number, {"TotalGrid_2"}},
    {GridState::Exploded, {"TotalGrid_0"}},
};

const OrderedMap<ItemQuality, std::string_view> CommonSprite::ItemQualityToSpriteName = {
    {ItemQuality::Common, "Quality_0"}, {ItemQuality::Uncommon, "Quality_1"},  {ItemQuality::Rare, "Quality_2"},
    {ItemQuality::Epic, "Quality_3"},   {ItemQuality::Legendary, "Quality_4"}, {ItemQuality::Curse, "Quality_5"},
};

// The keys also decide which maps count as having their own boss icon. Map 4 needs its row for
// that, although BossNodeSprite then shows the boss's shadow picture instead of this name.
const OrderedMap<int, std::string_view> CommonSprite::BossMapIdToSpriteName = {
    {1, "BossIcons_3"},
    {2, "BossIcons_3"},
    {3, "BossIcons_3"},
    {4, "BossIcons_1"},
};

// Should have the same keys as the table above, or a boss would get an icon without a frame.
const OrderedMap<int, std::string_view> CommonSprite::BossMapIdToQualitySpriteName = {
    {1, "BossIcons_2"},
    {2, "BossIcons_2"},
    {3, "BossIcons_2"},
    {4, "BossIcons_0"},
};

// The Boss row serves maps that BossMapIdToSpriteName lacks.
const OrderedMap<NodeType, std::string_view> CommonSprite::NodeTypeToSpriteName = {
    {NodeType::Shop, "NewMapIcons_15"}, {NodeType::NormalBattle, "MapIcons_1"}, {NodeType::SpecialBattle, "MapIcons_2"},
    {NodeType::Chest, "MapIcons_3"},    {NodeType::Boss, "BossIcons_1"},        {NodeType::Upgrade, "MapIcons_8"},
    {NodeType::Bar, "NewMapIcons_16"},  {NodeType::Event, "NewMapIcons_17"},
};

// A type without a row gets no frame at all, the boss included, though its frame is then chosen by
// map.
const OrderedMap<NodeType, NodeQuality> CommonSprite::NodeTypeToQuality = {
    {NodeType::Shop, NodeQuality::Leisure},        {NodeType::NormalBattle, NodeQuality::Normal},
    {NodeType::SpecialBattle, NodeQuality::Elite}, {NodeType::Chest, NodeQuality::Leisure},
    {NodeType::Boss, NodeQuality::Boss},           {NodeType::Upgrade, NodeQuality::Leisure},
    {NodeType::Bar, NodeQuality::Leisure},         {NodeType::Event, NodeQuality::Leisure},
};

const OrderedMap<NodeQuality, std::string_view> CommonSprite::NodeQualityToSpriteName = {
    {NodeQuality::Leisure, "MapIcons_4"},
    {NodeQuality::Normal, "MapIcons_6"},
    {NodeQuality::Elite, "MapIcons_5"},
    {NodeQuality::Boss, "BossIcons_0"},
};

// Shop, Boss, Bar and Event use the same pictures as in the older set; the rest differ.
const OrderedMap<NodeType, std::string_view> NewNodeSprites::NodeTypeToSpriteName = {
    {NodeType::Shop, "NewMapIcons_15"},
    {NodeType::NormalBattle, "NewMapIcons_7"},
    {NodeType::SpecialBattle, "NewMapIcons_8"},
    {NodeType::Chest, "NewMapIcons_9"},
    {NodeType::Boss, "BossIcons_1"},
    {NodeType::Upgrade, "NewMapIcons_10"},
    {NodeType::Bar, "NewMapIcons_16"},
    {NodeType::Event, "NewMapIcons_17"},
};

// Battles and the boss share one frame, an event has its own, and the other types share a third.
const OrderedMap<NodeType, std::string_view> NewNodeSprites::NodeTypeToQualitySpriteName = {
    {NodeType::Shop, "NewMapIcons_4"},          {NodeType::NormalBattle, "NewMapIcons_3"},
    {NodeType::SpecialBattle, "NewMapIcons_3"}, {NodeType::Chest, "NewMapIcons_4"},
    {NodeType::Boss, "NewMapIcons_3"},          {NodeType::Upgrade, "NewMapIcons_4"},
    {NodeType::Bar, "NewMapIcons_4"},           {NodeType::Event, "NewMapIcons_18"},
};

}  // namespace lanternfall

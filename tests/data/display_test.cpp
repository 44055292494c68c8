/*
 * Checks the sprite lookups and display constants against the shipped tables. The fixture loads
 * those tables in its base constructor and only then initialises the sprite manager, so each test
 * starts with a filled catalogue. Sprites are compared by name, with "none" standing for a null
 * result, while the large completeness test only asks that no lookup returns null. One test swaps
 * the tables afterwards to reach an icon whose sprite does not exist.
 */
#include "data/display/common_setting.h"
#include "data/display/sprite_manager.h"
#include "data_fixture.h"
#include "engine/resources/sprite.h"

namespace lanternfall {
namespace {

class SpriteCatalogue : public ShippedTablesTest {
 protected:
  SpriteCatalogue() { _sprites.Initialize(); }

  static std::string NameOf(const Sprite* sprite) { return sprite ? sprite->Name : "none"; }

  SpriteManager _sprites;
};

TEST_F(SpriteCatalogue, HoldsEveryPictureThatTheGameAsksFor) {
  std::vector<const Sprite*> found = {
      _sprites.GetNewNodeInitSprite(),         _sprites.GetNewNodeInitQualitySprite(),
      _sprites.GetNewNodeUnknownSprite(),      _sprites.GetNewNodeUnknownQualitySprite(),
      _sprites.GetNewNodeCompleteSignSprite(), _sprites.GetNewNodeCompleteSignQualitySprite(),
      _sprites.GetNewNodeChestEmptySprite()};
  for (const int id : TBHelper::GetItemIds()) {
    found.push_back(_sprites.GetItemSpriteById(id));
    found.push_back(_sprites.GetItemQualitySpriteByType(TBHelper::GetItemQuality(id)));
  }
  for (const int id : TBHelper::GetBuffIds()) found.push_back(_sprites.GetBuffSpriteById(id));
  for (const int id : TBHelper::GetBossIds()) found.push_back(_sprites.GetBossSpriteById(id));
  // The colour map's keys serve as the list of node types, so a type added there is checked here
  // too.
  for (const NodeType type : CommonSetting::NodeTypeToColor().Keys()) {
    found.push_back(_sprites.GetNewNodeQualitySpriteByType(type));
    for (int map = 1; map <= 4; ++map) {
      found.push_back(_sprites.GetNewNodeSpriteByType(type, 110001, map));
      found.push_back(_sprites.GetNodeSpriteByType(type, 110002, map));
      found.push_back(_sprites.GetNodeQualitySpriteByType(type, map));
    }
  }
  for (const GridState state : {GridState::Empty, GridState::Number, GridState::Exploded}) {
    found.push_back(_sprites.GetGridSpriteByState(state));
  }
  // A single check at the end reports the index of a null entry, so the order of the pushes above
  // tells which lookup missed.
  EXPECT_THAT(found, testing::Each(testing::NotNull()));
}

TEST_F(SpriteCatalogue, CoveredCellsAndRoutePapersUseAllOfTheirLooks) {
  std::set<std::string> cells;
  std::set<std::string> papers;
  // If the seven looks are equally likely, 200 draws miss one of them with a chance of about 7 *
  // (6/7)^200, far below one in a billion.
  for (int i = 0; i < 200; ++i) {
    cells.insert(NameOf(_sprites.GetGridSpriteByState(GridState::Normal)));
    papers.insert(NameOf(_sprites.GetRandomNodePaperSprite()));
  }
  EXPECT_EQ(cells.size(), 7u);
  EXPECT_THAT(papers, testing::ElementsAre("NewMapIcons_0", "NewMapIcons_1", "NewMapIcons_2"));
}

TEST_F(SpriteCatalogue, OnlyTheLampCracksAndOnlyWhileTheFirstClickIsWeakened) {
  bool isWeakened = false;
  // The query captures the flag by reference, so flipping the variable later changes the answer
  // without registering again.
  _sprites.SetWeakFirstClickQuery([&] { return isWeakened; });
  EXPECT_EQ(NameOf(_sprites.GetItemSpriteById(11031)), "Item_11031");
  isWeakened = true;
  EXPECT_EQ(NameOf(_sprites.GetItemSpriteById(11031)), "Items_43");
  EXPECT_EQ(NameOf(_sprites.GetItemSpriteById(11030)), "Item_11030");
}

TEST_F(SpriteCatalogue, TheBossNodeShowsItsShadowOnTheLastMapOnly) {
  EXPECT_EQ(NameOf(_sprites.GetNewNodeSpriteByType(NodeType::Boss, 110002, 4)), "Boss_110002_Shadow");
  EXPECT_EQ(NameOf(_sprites.GetNewNodeSpriteByType(NodeType::Boss, 110002, 2)), "BossIcons_3");
  EXPECT_EQ(NameOf(_sprites.GetNewNodeSpriteByType(NodeType::Boss, 0, 7)), "BossIcons_1");
}

TEST_F(SpriteCatalogue, AMissIsSilentByNameLoggedByIdAndThrownForAnUnknownId) {
  EXPECT_EQ(_sprites.GetSpriteByName("Absent"), nullptr);
  EXPECT_THROW(_sprites.GetBuffSpriteById(1), std::out_of_range);

  // Only these two tables have rows now. Id 70001 exists as a buff and its icon row names a
  // missing sprite, so the lookup gets past the id and fails at the name.
  LoadOnlyTables(
      {{"tbbuff", TBManager::ReadShippedFile("tbbuff")}, {"tbicon", R"([{"ID": 70001, "SpriteName": "Absent"}])"}});
  EXPECT_EQ(_sprites.GetBuffSpriteById(70001), nullptr);
  // The lookup by name above asked for the same missing sprite, so a count of one also shows that
  // it logged nothing.
  EXPECT_EQ(_log.TakeErrors("Sprite not found: Absent"), 1);
}

using DisplayConstants = EngineTest;

TEST_F(DisplayConstants, CoverEveryPlacementAndReadTheCommunityFile) {
  EXPECT_THAT(CommonSetting::AdRewardTipContent().Keys(), testing::UnorderedElementsAreArray(AllAdPlacements));
  EXPECT_EQ(CommonSetting::GameOfficialWebsiteUrl(), "");
  EXPECT_EQ(CommonSetting::GameOfficialQQGroupId(), "");
}

}  // namespace
}  // namespace lanternfall

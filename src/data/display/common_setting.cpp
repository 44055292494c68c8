/*
 * Holds the shared display tables and reads two community settings. Each table is a local static,
 * built on the first call and handed out by reference from then on, so it is ready even for code
 * that runs during static initialisation. The views in the tables point at string literals and
 * stay valid for the whole run. The community settings keep nothing: each call reads the file
 * again.
 */
#include "data/display/common_setting.h"

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"

namespace lanternfall {
namespace {

// Parses the whole file for one key and returns a copy, since the parsed document dies with the
// statement. Broken JSON, a missing key or a value that isn't a string throws.
std::string ReadCommunitySetting(const char* key) {
  return nlohmann::json::parse(Resources::Current().Read("Config/Community.json")).at(key).get<std::string>();
}

}  // namespace

const CommonSetting::Texts<AdPlacementType>& CommonSetting::AdRewardTipContent() {
  using enum AdPlacementType;
  // Every placement has a row. Where both modes offer the same reward, the two rows repeat one
  // text and should be changed together.
  static const Texts<AdPlacementType> table = {
      {NormalRevive, "复活成功！"},
      {EndlessRevive, "复活成功！"},
      {NormalFreeRelicUpgrade, "免费强化成功！"},
      {EndlessFreeRelicUpgrade, "免费强化成功！"},
      {NormalRefreshShop, "商品刷新成功！"},
      {EndlessRefreshShop, "商品刷新成功！"},
      {NormalDoubleSpoils, "战利品翻倍成功！"},
      {EndlessDoubleSpoils, "战利品翻倍成功！"},
      {NormalRestoreLight, "萤辉值已恢复！"},
      {EndlessRestoreLight, "萤辉值已恢复！"},
      {NormalFreeShopGoods, "已获得一次免费购买机会！"},
      {EndlessFreeShopGoods, "已获得一次免费购买机会！"},
      {EndlessPurifySuffering, "磨难已净化并选择！"},
      {EndlessCompleteTrial, "考验已完成！"},
      {EndlessRefreshSuffering, "磨难刷新成功！"},
  };
  return table;
}

const CommonSetting::Texts<int>& CommonSetting::NumberColors() {
  // A cell has at most eight neighbours, hence the last key; 0 has a colour as well.
  static const Texts<int> table = {
      {0, "#636363"}, {1, "#62A86C"}, {2, "#9DBB5A"}, {3, "#D8A453"}, {4, "#D2874B"},
      {5, "#CB6945"}, {6, "#B94B3E"}, {7, "#9E3636"}, {8, "#762626"},
  };
  return table;
}

const CommonSetting::Texts<int>& CommonSetting::BossNumberColors() {
  // The same keys as in NumberColors, in brighter shades, so a caller can swap one table for the
  // other.
  static const Texts<int> table = {
      {0, "#ffffff"}, {1, "#78BA70"}, {2, "#D3D36C"}, {3, "#E4B265"}, {4, "#F09455"},
      {5, "#FF7652"}, {6, "#F55D35"}, {7, "#F51812"}, {8, "#FF000B"},
  };
  return table;
}

const CommonSetting::Texts<HealthValueType>& CommonSetting::HealthValueColors() {
  // Covers each HealthValueType; a new one needs a row here.
  static const Texts<HealthValueType> table = {
      {HealthValueType::Hp, "#FF584C"},
      {HealthValueType::EmptyHp, "#7E7E7E"},
      {HealthValueType::Shield, "#BCBCBC"},
      {HealthValueType::BlueHp, "#6EDAF1"},
  };
  return table;
}

const CommonSetting::Texts<int>& CommonSetting::ItemQualityColorDic() {
  // The last two digits are the alpha: 41 in hex is 65 of 255, about a quarter opaque. Keys start
  // at 1, so 0 has no row.
  static const Texts<int> table = {
      {1, "#EAE2E541"}, {2, "#C7FFAF41"}, {3, "#A0FDFD41"}, {4, "#FEBBFE41"}, {5, "#FEAC6441"}, {6, "#FF504B41"},
  };
  return table;
}

const CommonSetting::Texts<int>& CommonSetting::LightColor() {
  // The key is the band and not the light itself: a light of 10 is looked up as 3 and gives black.
  static const Texts<int> table = {
      {0, "#ffffff"},
      {1, "#6AF2E2"},
      {2, "#A12043"},
      {3, "#000000"},
  };
  return table;
}

const CommonSetting::Texts<NodeType>& CommonSetting::NodeTypeToColor() {
  // Both kinds of battle share one red and the boss has a slightly different one. An event has its
  // own colour, and the other types share the green of NodeCompleteColor.
  static const Texts<NodeType> table = {
      {NodeType::Shop, "#88c06f"},  {NodeType::NormalBattle, "#c1403d"}, {NodeType::SpecialBattle, "#c1403d"},
      {NodeType::Chest, "#88c06f"}, {NodeType::Boss, "#ba3f3d"},         {NodeType::Upgrade, "#88c06f"},
      {NodeType::Bar, "#88c06f"},   {NodeType::Event, "#8E7E33"},
  };
  return table;
}

const OrderedMap<EndlessSufferingInfoType, EndlessSufferingInfoDisplaySetting>&
CommonSetting::EndlessSufferingInfoDisplaySettings() {
  using enum EndlessSufferingInfoType;
  using enum EndlessSufferingInfoValueFormat;
  // The last field is true only for spoil coins and the two shop counts, where a rise helps the
  // player. A rise in a price, a cost or a curse figure counts as harm. The colour placeholder
  // wraps the value alone, so the label keeps the text's own colour.
  static const OrderedMap<EndlessSufferingInfoType, EndlessSufferingInfoDisplaySetting> table = {
      {MineCountFlat, {"当前雷数<color={0}>{1}</color>", Number, false}},
      {MineCountPercent, {"当前雷数百分比<color={0}>{1}</color>", Percent, false}},
      {MapScale, {"地图大小<color={0}>{1}</color>", Number, false}},
      {MoveLightCost, {"移动萤辉消耗<color={0}>{1}</color>", Number, false}},
      {SpoilCoinPercent, {"战利品金币<color={0}>{1}</color>", Percent, true}},
      {ShopRelicPricePercent, {"商店遗物价格<color={0}>{1}</color>", Percent, false}},
      {ShopItemPricePercent, {"商店道具价格<color={0}>{1}</color>", Percent, false}},
      {CurseCount, {"诅咒数量<color={0}>{1}</color>", Number, false}},
      {CurseUpgradeChance, {"诅咒升级概率<color={0}>{1}</color>", Percent, false}},
      {AdvancedCurseWeight, {"高级诅咒出现概率<color={0}>{1}</color>", Percent, false}},
      {RelicUpgradeCost, {"遗物强化费用<color={0}>{1}</color>", Number, false}},
      {RelicUpgradeCostMultiplier, {"遗物强化费用成长倍率<color={0}>{1}</color>", Percent, false}},
      {EliteNodeCount, {"精英节点数量<color={0}>{1}</color>", Number, false}},
      {ShopItemCount, {"商店道具数量<color={0}>{1}</color>", Number, true}},
      {ShopRelicCount, {"商店遗物数量<color={0}>{1}</color>", Number, true}},
      {BarRestCostPercent, {"酒馆休息费用<color={0}>{1}</color>", Percent, false}},
  };
  return table;
}

std::string CommonSetting::GameOfficialWebsiteUrl() { return ReadCommunitySetting("GameOfficialWebsiteUrl"); }

// The id must be quoted in the file: a bare JSON number would throw here.
std::string CommonSetting::GameOfficialQQGroupId() { return ReadCommunitySetting("GameOfficialQQGroupId"); }

}  // namespace lanternfall

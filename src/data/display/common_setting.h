#pragma once

#include <string>
#include <string_view>

#include "data/ad_placement_type.h"
#include "data/node_type.h"
#include "engine/core/ordered_map.h"

namespace lanternfall {

enum class HealthValueType { Hp, EmptyHp, Shield, BlueHp };

// The lines of the endless mode's suffering summary.
enum class EndlessSufferingInfoType {
  MineCountFlat,
  MineCountPercent,
  MapScale,
  MoveLightCost,
  SpoilCoinPercent,
  ShopRelicPricePercent,
  ShopItemPricePercent,
  CurseCount,
  CurseUpgradeChance,
  AdvancedCurseWeight,
  RelicUpgradeCost,
  RelicUpgradeCostMultiplier,
  EliteNodeCount,
  ShopItemCount,
  ShopRelicCount,
  BarRestCostPercent,
};

enum class EndlessSufferingInfoValueFormat { Number, Percent };

struct EndlessSufferingInfoDisplaySetting {
  std::string_view TextFormat;  // {0} is the value's colour, {1} the value.
  EndlessSufferingInfoValueFormat ValueFormat = EndlessSufferingInfoValueFormat::Number;
  bool PositiveIsBeneficial = false;
};

// Colours and texts that several screens share. Colours are "#RRGGBB" or "#RRGGBBAA".
class CommonSetting {
 public:
  template <class Key>
  using Texts = OrderedMap<Key, std::string_view>;

  CommonSetting() = delete;

  // The toast for a video's reward.
  static const Texts<AdPlacementType>& AdRewardTipContent();

  // By clue number, 0 to 8.
  static const Texts<int>& NumberColors();
  static const Texts<int>& BossNumberColors();
  static const Texts<HealthValueType>& HealthValueColors();
  // By ItemQuality: the tint behind an icon.
  static const Texts<int>& ItemQualityColorDic();
  // By light band, from 0 (80 or more) to 3 (below 20).
  static const Texts<int>& LightColor();

  static const Texts<NodeType>& NodeTypeToColor();
  static constexpr std::string_view NodeCompleteColor = "#88c06f";
  static constexpr std::string_view NodeInitialColor = "#88c06f";

  static const OrderedMap<EndlessSufferingInfoType, EndlessSufferingInfoDisplaySetting>&
  EndlessSufferingInfoDisplaySettings();
  static constexpr std::string_view EndlessSufferingInfoBeneficialImageColor = "#D9D9D9";
  static constexpr std::string_view EndlessSufferingInfoHarmfulImageColor = "#6C6259";
  static constexpr std::string_view EndlessSufferingInfoBeneficialValueColor = "#6ACF75";
  static constexpr std::string_view EndlessSufferingInfoHarmfulValueColor = "#FF584C";

  // From Config/Community.json.
  static std::string GameOfficialWebsiteUrl();
  static std::string GameOfficialQQGroupId();
};

}  // namespace lanternfall

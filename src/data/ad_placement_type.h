/*
 * Names the places where a rewarded video may be offered, and gives each a number, a seat in a
 * list and a text. The enum, the list and the switch are kept in step by hand, so a new placement
 * needs an entry in all three. Everything here is constexpr and holds no state.
 */
#pragma once

#include <array>
#include <string_view>

namespace lanternfall {

// The rewarded-video placements. Each value is also the common-setting row with its limit per run.
enum class AdPlacementType {
  // Numbers are written out because they double as row ids: a changed number would read another
  // row's limit. The normal mode has 13 to 18 and the endless mode 19 to 27.
  NormalRevive = 13,
  NormalFreeRelicUpgrade = 14,
  NormalRefreshShop = 15,
  NormalDoubleSpoils = 16,
  NormalRestoreLight = 17,
  NormalFreeShopGoods = 18,
  EndlessRevive = 19,
  EndlessPurifySuffering = 20,
  EndlessFreeRelicUpgrade = 21,
  EndlessCompleteTrial = 22,
  EndlessRefreshShop = 23,
  EndlessDoubleSpoils = 24,
  EndlessRestoreLight = 25,
  EndlessFreeShopGoods = 26,
  EndlessRefreshSuffering = 27,
};

// An enum can't be walked, so this list stands in for it. Its size follows from its entries, which
// means that a forgotten placement goes unnoticed here.
inline constexpr std::array AllAdPlacements = {
    AdPlacementType::NormalRevive,
    AdPlacementType::NormalFreeRelicUpgrade,
    AdPlacementType::NormalRefreshShop,
    AdPlacementType::NormalDoubleSpoils,
    AdPlacementType::NormalRestoreLight,
    AdPlacementType::NormalFreeShopGoods,
    AdPlacementType::EndlessRevive,
    AdPlacementType::EndlessPurifySuffering,
    AdPlacementType::EndlessFreeRelicUpgrade,
    AdPlacementType::EndlessCompleteTrial,
    AdPlacementType::EndlessRefreshShop,
    AdPlacementType::EndlessDoubleSpoils,
    AdPlacementType::EndlessRestoreLight,
    AdPlacementType::EndlessFreeShopGoods,
    AdPlacementType::EndlessRefreshSuffering,
};

// The name that analytics events report, such as "NormalRevive".
constexpr std::string_view AdPlacementName(AdPlacementType placement) {
  // There is no default case, so that a compiler with switch warnings on can point out a placement
  // without a name.
  switch (placement) {
    case AdPlacementType::NormalRevive:
      return "NormalRevive";
    case AdPlacementType::NormalFreeRelicUpgrade:
      return "NormalFreeRelicUpgrade";
    case AdPlacementType::NormalRefreshShop:
      return "NormalRefreshShop";
    case AdPlacementType::NormalDoubleSpoils:
      return "NormalDoubleSpoils";
    case AdPlacementType::NormalRestoreLight:
      return "NormalRestoreLight";
    case AdPlacementType::NormalFreeShopGoods:
      return "NormalFreeShopGoods";
    case AdPlacementType::EndlessRevive:
      return "EndlessRevive";
    case AdPlacementType::EndlessPurifySuffering:
      return "EndlessPurifySuffering";
    case AdPlacementType::EndlessFreeRelicUpgrade:
      return "EndlessFreeRelicUpgrade";
    case AdPlacementType::EndlessCompleteTrial:
      return "EndlessCompleteTrial";
    case AdPlacementType::EndlessRefreshShop:
      return "EndlessRefreshShop";
    case AdPlacementType::EndlessDoubleSpoils:
      return "EndlessDoubleSpoils";
    case AdPlacementType::EndlessRestoreLight:
      return "EndlessRestoreLight";
    case AdPlacementType::EndlessFreeShopGoods:
      return "EndlessFreeShopGoods";
    case AdPlacementType::EndlessRefreshSuffering:
      return "EndlessRefreshSuffering";
  }
  // Reached only by a number cast to the enum that no case matches, such as 12; the result is an
  // empty view.
  return {};
}

}  // namespace lanternfall

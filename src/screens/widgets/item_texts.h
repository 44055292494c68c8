#pragma once

#include <fmt/core.h>

#include <string>

#include "data/tables/tb_helper.h"
#include "effects/relics/relic_manager.h"
#include "engine/text/text.h"
#include "run/level_manager.h"

// How counts, prices and descriptions are written wherever an item is shown.
namespace lanternfall {

inline void ShowCount(Text& text, int count) { text.SetText(fmt::format("x{}", count)); }

// Red when the player cannot pay it.
inline void ShowPrice(Text& text, int price) {
  ShowCount(text, price);
  text.SetColor(LevelManager::Instance().GetCoinShowColor(price));
}

// The other form of a relic is its upgrade, and that of a consumable its downgrade.
inline const std::string& ItemDescription(int itemId, bool isOtherForm) {
  return isOtherForm ? TBHelper::GetItemUpgradeDesc(itemId) : TBHelper::GetItemDesc(itemId);
}

// False for a relic that is not held.
inline bool IsRelicUpgraded(int relicId) {
  const auto relic = RelicManager::Instance().TryGetRelic(relicId);
  return relic && relic->IsUpgraded();
}

inline bool HasUpgradeLeft(int relicId) { return TBHelper::IsItemUpgrade(relicId) && !IsRelicUpgraded(relicId); }

}  // namespace lanternfall

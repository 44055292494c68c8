/*
 * Finds the picture for each side of a suffering card. The suffering's type gives a sprite name,
 * which is looked up in the current resources. A purification that gives something shows that
 * item's icon instead, and the others fall back on the suffering's picture.
 */
#include "screens/endless_suffering/suffering_emblems.h"

#include "data/display/sprite_manager.h"
#include "data/tables/tb_helper.h"
#include "engine/core/math.h"
#include "engine/resources/resources.h"

namespace lanternfall {
namespace {

// Types that share a subject share a picture. The switch has no default, so a compiler can warn
// when a new type is left out.
const char* EmblemName(SufferingType type) {
  using enum SufferingType;
  switch (type) {
    case AddMineCount:
      return "Mine";
    case AddMineAndMapScale:
    case ReduceMapScale:
      return "Item_11003";
    case AddMoveLightCost:
      return "Lantern";
    case ReducePercentCoinCount:
      return "Coin";
    case AddPercentShopRelicPrice:
    case AddPercentItemRelicPrice:
    case ReduceShopItemCount:
    case ReduceShopRelicCount:
      return "NewMapIcons_15";
    case AddUpgradeRelicCost:
    case AddUpgradeRelicCostRate:
      return "MapIcons_8";
    case AddEliteNodeCount:
      return "MapIcons_2";
    case AddPercentBarRestCost:
      return "NewMapIcons_16";
    // These types have no picture of their own and take the general one after the switch.
    case AddCurseCount:
    case AddPercentCurseUpgrade:
    case ReduceCurseAndAddUpgradeRate:
    case ReduceCurseAndAddAdvancedRate:
    case AddCurseCountAndUpgradeRate:
      break;
  }
  return "BossIcons_1";
}

const Sprite* GiftEmblem(int itemId) { return SpriteManager::Instance().GetItemSpriteById(itemId); }

}  // namespace

const Sprite* GetSufferingEmblem(const TB_Suffering& suffering) {
  return Resources::Current().FindSprite(EmblemName(suffering.SufferingType));
}

const Sprite* GetPurificationEmblem(const TB_Suffering& suffering, const TB_PurifySuffering& purification) {
  switch (purification.PurifyType) {
    case PurifyType::GainItem:
      // Only for this type is the first parameter read as an item id, rounded to a whole number.
      // The gifts below have fixed ids.
      return GiftEmblem(RoundToInt(purification.Param1));
    case PurifyType::GainHp:
      return GiftEmblem(TBHelper::GetHpItemId());
    case PurifyType::GainSheild:
      return GiftEmblem(TBHelper::GetShieldItemId());
    case PurifyType::GainMaxHp:
      return GiftEmblem(TBHelper::GetMaxHpItemId());
    case PurifyType::GainBlueHp:
      return GiftEmblem(TBHelper::GetBlueHpItemId());
    // A new kind of gift needs a case above, or it quietly shows the suffering's picture.
    default:
      return GetSufferingEmblem(suffering);
  }
}

}  // namespace lanternfall

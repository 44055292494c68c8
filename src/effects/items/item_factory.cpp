/*
 * Maps a consumable id to a new object of its class. ItemManager keeps the object for later uses
 * and calls Init on it, which does not happen here.
 */
#include "effects/items/item_factory.h"

#include "effects/items/catalogue/item_12001.h"
#include "effects/items/catalogue/item_12002.h"
#include "effects/items/catalogue/item_12003.h"
#include "effects/items/catalogue/item_12004.h"
#include "effects/items/catalogue/item_12005.h"
#include "effects/items/catalogue/item_12006.h"
#include "effects/items/catalogue/item_12007.h"
#include "effects/items/catalogue/item_12008.h"
#include "engine/core/log.h"

namespace lanternfall {

// A new consumable needs its header above and a case below. The id of the case must equal the
// ItemId of the class, because ItemManager caches by the first while downgrades go by the second.
std::shared_ptr<ItemBase> ItemFactory::Create(int itemId) {
  // clang-format off
  switch (itemId) {
    case 12001: return std::make_shared<Item_12001>();
    case 12002: return std::make_shared<Item_12002>();
    case 12003: return std::make_shared<Item_12003>();
    case 12004: return std::make_shared<Item_12004>();
    case 12005: return std::make_shared<Item_12005>();
    case 12006: return std::make_shared<Item_12006>();
    case 12007: return std::make_shared<Item_12007>();
    case 12008: return std::make_shared<Item_12008>();
    // Leaves the switch for the warning and the null result below.
    default: break;
  }
  // clang-format on
  Log::Warning("[ItemFactory] 未注册的道具 ID: {}，请在 ItemFactory.Create 中添加映射。", itemId);
  return nullptr;
}

}  // namespace lanternfall

/*
 * Asks ItemManager about the item's id, so items hold no downgrade flag themselves.
 */
#include "effects/items/item_base.h"

#include "effects/items/item_manager.h"

namespace lanternfall {

bool ItemBase::IsDowngraded() const { return ItemManager::Instance().IsItemDowngraded(ItemId()); }

}  // namespace lanternfall

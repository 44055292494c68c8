/*
 * Keeps the shop's stock in two lists, relics and consumables, and sells from them. Entering a map
 * either restores the lists from the run record or draws new ones, and refreshes, relic
 * replacements and extra slots then change them. The draws are seeded with the refresh count and,
 * for single slots, the slot's index. Changes to the stock are copied to the record and broadcast,
 * so that a reload finds the same goods and listeners can redraw. Relics and endless sufferings
 * adjust slot counts and prices along the way, relics first.
 */
#include <algorithm>
#include <string>

#include "data/tables/tb_helper.h"
#include "effects/relics/relic_manager.h"
#include "engine/core/scope_exit.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "run/endless/endless_suffering_manager.h"
#include "run/level_manager.h"
#include "run/rewards/shop_draws.h"
#include "services/account/tap_tap_manager.h"

namespace lanternfall {
namespace {

std::string GetShopGoodName(int itemId) { return fmt::format("{}({})", TBHelper::GetItemName(itemId), itemId); }

std::string GetShopGoodsNames(const std::vector<SpoilEntry>& goods) {
  std::string names;
  for (const SpoilEntry& good : goods) names += (names.empty() ? "" : ", ") + GetShopGoodName(good.ItemId);
  return names;
}

auto FindShopGood(std::vector<SpoilEntry>& goods, int itemId) {
  return std::ranges::find(goods, itemId, &SpoilEntry::ItemId);
}

}  // namespace

// The stock. All the shops of a map share it.

void LevelManager::PrepareCurrentMapShopState() {
  SaveData& record = CurrentRunSaveData();
  // A record already on this map means its stock was drawn before, so it is restored without a new
  // draw and without running the relic triggers again.
  if (record.CurrentMapShopStateMapId == CurrentRandomMapId()) {
    _currentShopRelics = record.CurrentMapShopRelics;
    _currentShopItems = record.CurrentMapShopItems;
    Broadcast<ShopGoodsChangedArgs>(this);
    return;
  }
  // The map id and the zero count are written before the relics are told, so a trigger that reads
  // the record finds it on the new map. RefreshShopGoods then seeds its stream with that count and
  // replaces both lists.
  record.CurrentMapShopStateMapId = CurrentRandomMapId();
  record.CurrentMapShopRefreshCount = 0;
  RelicManager::Instance().TriggerCurrentMapPrepared();
  Log::Info("[Shop] 大地图改变，刷新商店库存。MapId={}", CurrentRandomMapId());
  RefreshShopGoods();
}

void LevelManager::RefreshShopGoods() {
  const TB_Shop& shop = TBHelper::TBShop().Get(CurrentShopMapFloor());
  RelicManager& relics = RelicManager::Instance();
  EndlessSufferingManager& sufferings = EndlessSufferingManager::Instance();
  // One stream serves both draws, relics first. Swapping them, or drawing anything in between,
  // would change the stock that a given seed produces.
  SeededRandom random = CreateShopRefreshRandom(CurrentRunSaveData().CurrentMapShopRefreshCount);

  const int relicSlots = sufferings.ModifyShopRelicCount(relics.TriggerModifyShopRelicSlotCount(shop.RelicCount));
  _currentShopRelics = DrawShopGoods(ItemType::Relic, shop.RelicInfo, relicSlots, CurrentRewardPool(), random);
  const int itemSlots = sufferings.ModifyShopItemCount(relics.TriggerModifyShopItemSlotCount(shop.ItemCount));
  _currentShopItems = DrawShopGoods(ItemType::Consumable, shop.ItemInfo, itemSlots, CurrentRewardPool(), random);

  // Saved before the relics hear of the refresh, so a trigger that reads the record sees the new
  // stock. A trigger that changes the lists has to commit them itself, as TryAppendExtraShopGood
  // does.
  SyncCurrentMapShopStateToSaveData();
  relics.TriggerShopRefreshed();
  LogCurrentShopGoods("刷新商店");
  Broadcast<ShopGoodsChangedArgs>(this);
}

bool LevelManager::CanRefreshShop() const { return RelicManager::Instance().HasShopRefreshAvailable(); }

bool LevelManager::TryRefreshShop() {
  if (!CanRefreshShop()) return false;
  RelicManager::Instance().TriggerConsumeShopRefresh();
  // The relics' refresh has been paid for at this point; the ad path below asks for no such
  // payment.
  return TryRefreshShopForAd();
}

bool LevelManager::TryRefreshShopForAd() {
  // The count is part of the stream's seed. Without this step the refresh would start from the
  // same seed as the stock it replaces.
  ++CurrentRunSaveData().CurrentMapShopRefreshCount;
  RefreshShopGoods();
  return true;
}

void LevelManager::OnRelicObtainedForShopReplacement(int relicId) {
  const auto good = FindShopGood(_currentShopRelics, relicId);
  // A relic that is not on the shelf leaves the shop as it is. The flag is up while TryBuyShopItem
  // adds its purchase, since that method removes the good itself.
  if (_suppressShopRelicReplacement || good == _currentShopRelics.end()) return;
  const int slot = static_cast<int>(good - _currentShopRelics.begin());

  RewardPool pool = CurrentRewardPool();
  // Excludes the whole shelf, the obtained relic included, so the replacement cannot repeat a
  // relic on show.
  pool.Exclude(_currentShopRelics);
  SeededRandom random = CreateShopReplacementRandom(CurrentRunSaveData().CurrentMapShopRefreshCount, relicId, slot);
  if (const auto relic =
          TryCreateReplacementShopRelic(TBHelper::GetShopRelicInfo(CurrentShopMapFloor()), pool, random)) {
    *good = *relic;
    Log::Info("[Shop] 触发遗物补位。获得遗物={}，槽位={}，补位遗物={}", GetShopGoodName(relicId), slot,
              GetShopGoodName(relic->ItemId));
  } else {
    // Later relics move up one slot, and their new positions are what later replacement seeds will
    // use.
    _currentShopRelics.erase(good);
    Log::Info("[Shop] 触发遗物补位但没有可用候选。获得遗物={}，移除槽位={}", GetShopGoodName(relicId), slot);
  }
  CommitShopGoods();
}

void LevelManager::TryAppendExtraShopGood(ItemType itemType, int reasonRelicId) {
  const SaveData& record = CurrentRunSaveData();
  // Until the shop is prepared for this map, the lists still belong to another one, so nothing is
  // added.
  if (record.CurrentMapShopStateMapId != CurrentRandomMapId()) return;
  const bool isRelic = itemType == ItemType::Relic;
  const std::string_view typeName = isRelic ? "Relic" : "Consumable";
  std::vector<SpoilEntry>& goods = isRelic ? _currentShopRelics : _currentShopItems;
  const TB_Shop& shop = TBHelper::TBShop().Get(CurrentShopMapFloor());

  RewardPool pool = CurrentRewardPool();
  pool.Exclude(goods);
  // The size of the list is the index the new good will take: with three goods on the shelf the
  // seed gets slot 3.
  SeededRandom random =
      CreateShopSlotExpansionRandom(record.CurrentMapShopRefreshCount, itemType, CountOf(goods), reasonRelicId);
  const auto drawn = DrawShopGoods(itemType, isRelic ? shop.RelicInfo : shop.ItemInfo, 1, pool, random);
  if (drawn.empty()) {
    Log::Info("[Shop] 遗物扩容补刷失败。来源遗物={}，类型={}，没有可用候选。", reasonRelicId, typeName);
    return;
  }
  goods.push_back(drawn.front());
  Log::Info("[Shop] 遗物扩容补刷。来源遗物={}，类型={}，补位商品={}", reasonRelicId, typeName,
            GetShopGoodName(drawn.front().ItemId));
  CommitShopGoods();
}

void LevelManager::SyncCurrentMapShopStateToSaveData() {
  SaveData& record = CurrentRunSaveData();
  record.CurrentMapShopRelics = _currentShopRelics;
  record.CurrentMapShopItems = _currentShopItems;
  record.CurrentMapShopStateMapId = CurrentRandomMapId();
}

// RefreshShopGoods does these two steps itself because it runs the relic trigger between them.
void LevelManager::CommitShopGoods() {
  SyncCurrentMapShopStateToSaveData();
  Broadcast<ShopGoodsChangedArgs>(this);
}

void LevelManager::LogCurrentShopGoods(std::string_view reason) const {
  Log::Info("[Shop] {}。MapId={}，RefreshCount={}，遗物=[{}]，道具=[{}]", reason, CurrentRandomMapId(),
            CurrentRunSaveData().CurrentMapShopRefreshCount, GetShopGoodsNames(_currentShopRelics),
            GetShopGoodsNames(_currentShopItems));
}

// Selling

int LevelManager::CalculateShopPrice(int itemId, bool isActualPurchase) {
  // A pending free purchase makes the price 0 for queries too, but only a real purchase uses it
  // up. Showing prices must therefore pass false.
  if (_hasPendingAdFreeShopPurchase) {
    if (isActualPurchase) ClearPendingAdFreeShopPurchase();
    return 0;
  }
  RelicManager& relics = RelicManager::Instance();
  EndlessSufferingManager& sufferings = EndlessSufferingManager::Instance();
  const int listPrice = TBHelper::GetItemPrice(itemId);
  // Real purchases and mere queries go to different relic triggers, so a price on display does not
  // count as a sale. The sufferings then work on the price the relics returned.
  const int price =
      isActualPurchase ? relics.TriggerModifyShopPrice(listPrice) : relics.TriggerQueryShopPrice(listPrice);
  return IsRelicItem(itemId) ? sufferings.ModifyShopRelicPrice(price) : sufferings.ModifyShopItemPrice(price);
}

bool LevelManager::TryBuyShopItem(int itemId) {
  // An id that is not among the relics is looked up among the consumables, and the next line
  // rejects one found in neither.
  std::vector<SpoilEntry>& goods =
      FindShopGood(_currentShopRelics, itemId) != _currentShopRelics.end() ? _currentShopRelics : _currentShopItems;
  if (FindShopGood(goods, itemId) == goods.end()) return false;

  const int price = CalculateShopPrice(itemId, true);
  if (Coins() < price) return false;
  if (price > 0) RemoveItem(TBHelper::GetCoinItemId(), price);
  {
    // Keeps OnRelicObtainedForShopReplacement from refilling the slot being sold. ScopeExit lowers
    // the flag when the block ends, even through an exception.
    _suppressShopRelicReplacement = true;
    const ScopeExit allowReplacement([this] { _suppressShopRelicReplacement = false; });
    AddItem(itemId);
  }
  // Removes by id and not by an iterator found earlier, which a change to the list during AddItem
  // could have invalidated.
  std::erase_if(goods, [itemId](const SpoilEntry& good) { return good.ItemId == itemId; });
  CommitShopGoods();
  TapTapManager::Instance().LogEvent("ShopPurchase", {{"#item_id_v2", itemId}});
  return true;
}

}  // namespace lanternfall

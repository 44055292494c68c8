/*
 * Carries each event of the game to the relics that implement its hook. `Walk` is the base:
 * `Notify` uses it to tell every such relic, and `Chain` to pass a value through them, while
 * `FirstAble` looks for a single relic that can do something now. Most triggers only name a member
 * of a hook interface, from which the templates deduce the interface to look for. The templates
 * are defined here and not in the header, so they can be used only from this file.
 */
#include "effects/relics/relic_hooks.h"
#include "effects/relics/relic_manager.h"
#include "engine/core/lists.h"

namespace lanternfall {

// A hook can end the run and so drop the relics: the walk keeps them alive, and passes over the dropped.
template <class Hook, class Visit>
void RelicManager::Walk(Visit visit) const {
  // Walks a snapshot, so a relic gained during the walk is first asked at the next event.
  for (const auto& relic : std::vector(_activeRelics)) {
    // A free place holds null, and the cast of null gives null, so it is passed over.
    auto* hook = dynamic_cast<Hook*>(relic.get());
    if (hook && Contains(_activeRelics, relic)) visit(*hook);
  }
}

// The arguments are handed on as plain lvalues, not forwarded: several relics receive the same
// ones, and a forwarded temporary could be emptied by the first.
template <class Hook, class Operation, class... Args>
void RelicManager::Notify(Operation Hook::*operation, Args&&... args) const {
  Walk<Hook>([&](Hook& hook) { (hook.*operation)(args...); });
}

// The order matters. A relic that halves followed by one that takes off 2 turns 10 into 3, the
// reverse order into 4. Without any such relic the value comes back unchanged.
template <class Hook, class Operation, class Value>
Value RelicManager::Chain(Operation Hook::*operation, Value value) const {
  Walk<Hook>([&](Hook& hook) { value = (hook.*operation)(value); });
  return value;
}

// Returns a shared pointer to the interface, which keeps the whole relic alive while the caller
// uses it, even if it is dropped meanwhile.
template <class Hook>
std::shared_ptr<Hook> RelicManager::FirstAble(bool (Hook::*isAble)() const) const {
  for (const auto& relic : _activeRelics) {
    std::shared_ptr<Hook> hook = std::dynamic_pointer_cast<Hook>(relic);
    if (hook && (*hook.*isAble)()) return hook;
  }
  return nullptr;
}

// The board

void RelicManager::TriggerMapCreated() { Notify(&IOnMapCreated::OnMapCreated); }

void RelicManager::TriggerBattleStart() { Notify(&IOnBattleStart::OnBattleStart); }

void RelicManager::TriggerSafeClick() { Notify(&IOnSafeClick::OnSafeClick); }

void RelicManager::TriggerManualFlagUsed() { Notify(&IOnManualFlagUsed::OnManualFlagUsed); }

int RelicManager::TriggerModifyFirstClickSafeRadius(int radius) {
  return Chain(&IModifyFirstClickSafeRadius::ModifyFirstClickSafeRadius, radius);
}

bool RelicManager::TriggerBombHit(Vector2 position) {
  bool isAbsorbed = false;
  // `|=` does not short-circuit, so later relics still hear of a mine that is already absorbed.
  Walk<IOnBombHit>([&](IOnBombHit& hook) { isAbsorbed |= hook.OnBombHit(position); });
  return isAbsorbed;
}

int RelicManager::TriggerModifyBombDamage(int damage) { return Chain(&IModifyBombDamage::ModifyBombDamage, damage); }

void RelicManager::TriggerBattleWin() { Notify(&IOnBattleWin::OnBattleWin); }

void RelicManager::TriggerBattleEnd() { Notify(&IOnBattleEnd::OnBattleEnd); }

// Damage

int RelicManager::TriggerModifyIncomingDamage(int damage) {
  return Chain(&IModifyIncomingDamage::ModifyIncomingDamage, damage);
}

int RelicManager::TriggerModifyHpDamage(int damage) { return Chain(&IModifyHpDamage::ModifyHpDamage, damage); }

void RelicManager::TriggerHpDamage(int amount) { Notify(&IOnHpDamage::OnHpDamage, amount); }

bool RelicManager::TriggerPreventDeath() {
  bool isSaved = false;
  // The walk itself goes on, but after the first success `||` skips the call, so the other relics
  // do not spend their rescue on the same death.
  Walk<IPreventDeath>([&](IPreventDeath& hook) { isSaved = isSaved || hook.PreventDeath(); });
  return isSaved;
}

int RelicManager::TriggerModifyBlueHpGain(int amount) { return Chain(&IModifyBlueHpGain::ModifyBlueHpGain, amount); }

// Consumables

void RelicManager::TriggerItemUsed(ItemBase& item) { Notify(&IOnItemUsed::OnItemUsed, item); }

bool RelicManager::TriggerShouldConsumeItem(ItemBase& item) {
  bool shouldConsume = true;
  // Starts from true, so without such a relic the item is spent. `&=` asks the remaining relics
  // even after one has refused.
  Walk<IModifyItemConsumption>([&](IModifyItemConsumption& hook) { shouldConsume &= hook.ShouldConsumeItem(item); });
  return shouldConsume;
}

void RelicManager::TriggerItemConsumed(ItemBase& item) { Notify(&IOnItemConsumed::OnItemConsumed, item); }

// Spoils

void RelicManager::TriggerModifySpoils(std::vector<SpoilEntry>& spoils) {
  Notify(&IModifySpoils::ModifySpoils, spoils);
}

void RelicManager::TriggerPostAppendSpoils(std::vector<SpoilEntry>& spoils) {
  Notify(&IPostAppendSpoils::PostAppendSpoils, spoils);
}

// The list and the random stream go by reference: each relic sees the changes of those before it
// and draws on from where they stopped.
void RelicManager::TriggerModifySpoilRelicUpgrades(std::vector<SpoilEntry>& spoils, SeededRandom& random) {
  Notify(&IModifySpoilRelicUpgrades::ModifySpoilRelicUpgrades, spoils, random);
}

SpoilEntry RelicManager::TriggerModifyClaimedSpoilEntry(SpoilEntry entry) {
  return Chain(&IModifyClaimedSpoilEntry::ModifyClaimedSpoilEntry, entry);
}

void RelicManager::TriggerModifySpoilTypeWeights(IntMap& typeWeights) {
  Notify(&IModifySpoilTypeWeights::ModifySpoilTypeWeights, typeWeights);
}

// `Chain` passes only the value, so this walks by hand: the weight goes from relic to relic while
// the id and type stay the same.
int RelicManager::TriggerModifySpoilItemWeight(int itemId, int weight, ItemType itemType) {
  Walk<IModifySpoilItemWeight>(
      [&](IModifySpoilItemWeight& hook) { weight = hook.ModifySpoilItemWeight(itemId, weight, itemType); });
  return weight;
}

// The shop and the bar

int RelicManager::TriggerQueryShopPrice(int price) const { return Chain(&IModifyShopPrice::QueryShopPrice, price); }

int RelicManager::TriggerModifyShopPrice(int price) { return Chain(&IModifyShopPrice::ModifyShopPrice, price); }

int RelicManager::TriggerModifyShopRelicSlotCount(int count) {
  return Chain(&IModifyShopRelicSlotCount::ModifyShopRelicSlotCount, count);
}

int RelicManager::TriggerModifyShopItemSlotCount(int count) {
  return Chain(&IModifyShopItemSlotCount::ModifyShopItemSlotCount, count);
}

void RelicManager::TriggerShopRefreshed() { Notify(&IOnShopRefreshed::OnShopRefreshed); }

bool RelicManager::HasShopRefreshAvailable() const { return FirstAble(&ICanRefreshShop::CanRefresh) != nullptr; }

// Searches again instead of relying on an earlier `HasShopRefreshAvailable`. One call uses one
// relic's refresh, even if several have one, and does nothing if none has.
void RelicManager::TriggerConsumeShopRefresh() {
  if (const auto hook = FirstAble(&ICanRefreshShop::CanRefresh)) hook->ConsumeRefresh();
}

int RelicManager::TriggerQueryBarCost(int cost) const { return Chain(&IModifyBarCost::QueryBarCost, cost); }

int RelicManager::TriggerModifyBarCost(int cost) { return Chain(&IModifyBarCost::ModifyBarCost, cost); }

int RelicManager::TriggerQueryBarHeal(int heal) const { return Chain(&IModifyBarHeal::QueryBarHeal, heal); }

int RelicManager::TriggerModifyBarHeal(int heal) { return Chain(&IModifyBarHeal::ModifyBarHeal, heal); }

void RelicManager::TriggerBarRest() { Notify(&IOnBarRest::OnBarRest); }

bool RelicManager::HasBarLightRestoreAvailable() const {
  return FirstAble(&ICanRestoreBarLight::CanRestoreBarLight) != nullptr;
}

// Picks its relic by the same search as `TriggerConsumeBarLightRestore`, so the preview and the
// restore come from the same relic as long as nothing changes in between. Zero means that no relic
// can restore.
int RelicManager::TriggerQueryBarLightRestoreValue() const {
  const auto hook = FirstAble(&ICanRestoreBarLight::CanRestoreBarLight);
  return hook ? hook->QueryBarLightRestoreValue() : 0;
}

int RelicManager::TriggerConsumeBarLightRestore() {
  const auto hook = FirstAble(&ICanRestoreBarLight::CanRestoreBarLight);
  return hook ? hook->ConsumeBarLightRestore() : 0;
}

// Light and maps

int RelicManager::TriggerModifyMapLightCost(int cost) { return Chain(&IModifyMapLightCost::ModifyMapLightCost, cost); }

int RelicManager::TriggerModifyRouteMoveLightCost(int cost) {
  return Chain(&IModifyRouteMoveLightCost::ModifyRouteMoveLightCost, cost);
}

int RelicManager::TriggerModifyMaxMapLightValue(int maxValue) {
  return Chain(&IModifyMaxMapLightValue::ModifyMaxMapLightValue, maxValue);
}

bool RelicManager::TriggerPreventMapLightReset() {
  bool isPrevented = false;
  // Each relic is asked even when the light is already kept, as the hook is not const and may
  // change the relic's own state.
  Walk<IPreventMapLightReset>([&](IPreventMapLightReset& hook) { isPrevented |= hook.ShouldPreventMapLightReset(); });
  return isPrevented;
}

void RelicManager::TriggerCurrentMapPrepared() { Notify(&IOnCurrentMapPrepared::OnCurrentMapPrepared); }

void RelicManager::TriggerNewRouteMapPrepared() { Notify(&IOnNewRouteMapPrepared::OnNewRouteMapPrepared); }

void RelicManager::TriggerNewMapEnteredAfterSpoils() {
  Notify(&IOnNewMapEnteredAfterSpoils::OnNewMapEnteredAfterSpoils);
}

// The list is const but the debuffs in it are not: a relic can change them, but not add or remove
// any.
void RelicManager::TriggerModifyBattleBuffs(const std::vector<std::shared_ptr<BuffBase>>& buffs, SeededRandom& random) {
  Notify(&IModifyBattleBuffs::ModifyBattleBuffs, buffs, random);
}

// The set of relics

void RelicManager::TriggerRelicAdded(RelicBase& addedRelic) { Notify(&IOnRelicAdded::OnRelicAdded, addedRelic); }

}  // namespace lanternfall

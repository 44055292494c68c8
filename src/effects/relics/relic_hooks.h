#pragma once

#include <memory>
#include <vector>

#include "board/debuffs/buff_hooks.h"
#include "data/item_types.h"
#include "data/save/run_records.h"
#include "engine/core/math.h"

// The places where a relic can take part in the rules. `RelicManager` says how several answers combine.
namespace lanternfall {

class BuffBase;
class ItemBase;
class RelicBase;
class SeededRandom;

// The board

// A battle's cells are built; no mine is laid yet.
struct IOnMapCreated {
  virtual ~IOnMapCreated() = default;
  virtual void OnMapCreated() = 0;
};

// The first reveal has laid the mines.
struct IOnBattleStart {
  virtual ~IOnBattleStart() = default;
  virtual void OnBattleStart() = 0;
};

// Once per safe reveal, by anyone: a flood counts once, a chord once per cell.
struct IOnSafeClick {
  virtual ~IOnSafeClick() = default;
  virtual void OnSafeClick() = 0;
};

// The player placed or removed a flag.
struct IOnManualFlagUsed {
  virtual ~IOnManualFlagUsed() = default;
  virtual void OnManualFlagUsed() = 0;
};

struct IModifyFirstClickSafeRadius {
  virtual ~IModifyFirstClickSafeRadius() = default;
  virtual int ModifyFirstClickSafeRadius(int radius) = 0;
};

// Every mine of a chain, at its world position. True means that this mine does no damage.
struct IOnBombHit {
  virtual ~IOnBombHit() = default;
  virtual bool OnBombHit(Vector2 position) = 0;
};

// `IModifyBombDamage` is shared with the debuffs, and declared among their hooks.

// Before the spoils are drawn.
struct IOnBattleWin {
  virtual ~IOnBattleWin() = default;
  virtual void OnBattleWin() = 0;
};

// Won or lost.
struct IOnBattleEnd {
  virtual ~IOnBattleEnd() = default;
  virtual void OnBattleEnd() = 0;
};

// Damage

// Before blue health and shield take their part.
struct IModifyIncomingDamage {
  virtual ~IModifyIncomingDamage() = default;
  virtual int ModifyIncomingDamage(int damage) = 0;
};

// The part that would reach health, capped at the health left.
struct IModifyHpDamage {
  virtual ~IModifyHpDamage() = default;
  virtual int ModifyHpDamage(int damage) = 0;
};

struct IOnHpDamage {
  virtual ~IOnHpDamage() = default;
  virtual void OnHpDamage(int amount) = 0;
};

struct IPreventDeath {
  virtual ~IPreventDeath() = default;
  virtual bool PreventDeath() = 0;
};

struct IModifyBlueHpGain {
  virtual ~IModifyBlueHpGain() = default;
  virtual int ModifyBlueHpGain(int amount) = 0;
};

// Consumables

// After the item's effect, before it is spent.
struct IOnItemUsed {
  virtual ~IOnItemUsed() = default;
  virtual void OnItemUsed(ItemBase& item) = 0;
};

struct IModifyItemConsumption {
  virtual ~IModifyItemConsumption() = default;
  virtual bool ShouldConsumeItem(ItemBase& item) = 0;
};

struct IOnItemConsumed {
  virtual ~IOnItemConsumed() = default;
  virtual void OnItemConsumed(ItemBase& item) = 0;
};

// Spoils

struct IModifySpoils {
  virtual ~IModifySpoils() = default;
  virtual void ModifySpoils(std::vector<SpoilEntry>& spoils) = 0;
};

// What is appended here escapes the difficulty's cuts.
struct IPostAppendSpoils {
  virtual ~IPostAppendSpoils() = default;
  virtual void PostAppendSpoils(std::vector<SpoilEntry>& spoils) = 0;
};

struct IModifySpoilRelicUpgrades {
  virtual ~IModifySpoilRelicUpgrades() = default;
  virtual void ModifySpoilRelicUpgrades(std::vector<SpoilEntry>& spoils, SeededRandom& random) = 0;
};

struct IModifyClaimedSpoilEntry {
  virtual ~IModifyClaimedSpoilEntry() = default;
  virtual SpoilEntry ModifyClaimedSpoilEntry(SpoilEntry entry) = 0;
};

// The keys are `ItemType` values.
struct IModifySpoilTypeWeights {
  virtual ~IModifySpoilTypeWeights() = default;
  virtual void ModifySpoilTypeWeights(IntMap& typeWeights) = 0;
};

struct IModifySpoilItemWeight {
  virtual ~IModifySpoilItemWeight() = default;
  virtual int ModifySpoilItemWeight(int itemId, int weight, ItemType itemType) = 0;
};

// The shop and the bar. A Query is the preview of its Modify: it spends nothing and raises no event.

struct IModifyShopPrice {
  virtual ~IModifyShopPrice() = default;
  virtual int QueryShopPrice(int price) const = 0;
  virtual int ModifyShopPrice(int price) = 0;
};

struct IModifyShopRelicSlotCount {
  virtual ~IModifyShopRelicSlotCount() = default;
  virtual int ModifyShopRelicSlotCount(int count) = 0;
};

struct IModifyShopItemSlotCount {
  virtual ~IModifyShopItemSlotCount() = default;
  virtual int ModifyShopItemSlotCount(int count) = 0;
};

struct IOnShopRefreshed {
  virtual ~IOnShopRefreshed() = default;
  virtual void OnShopRefreshed() = 0;
};

struct ICanRefreshShop {
  virtual ~ICanRefreshShop() = default;
  virtual bool CanRefresh() const = 0;
  virtual void ConsumeRefresh() = 0;
};

struct IModifyBarCost {
  virtual ~IModifyBarCost() = default;
  virtual int QueryBarCost(int cost) const = 0;
  virtual int ModifyBarCost(int cost) = 0;
};

struct IModifyBarHeal {
  virtual ~IModifyBarHeal() = default;
  virtual int QueryBarHeal(int heal) const = 0;
  virtual int ModifyBarHeal(int heal) = 0;
};

struct IOnBarRest {
  virtual ~IOnBarRest() = default;
  virtual void OnBarRest() = 0;
};

struct ICanRestoreBarLight {
  virtual ~ICanRestoreBarLight() = default;
  virtual bool CanRestoreBarLight() const = 0;
  virtual int QueryBarLightRestoreValue() const = 0;
  virtual int ConsumeBarLightRestore() = 0;
};

// Light and maps

// Every spending of light. A negative result is a gain.
struct IModifyMapLightCost {
  virtual ~IModifyMapLightCost() = default;
  virtual int ModifyMapLightCost(int cost) = 0;
};

struct IModifyRouteMoveLightCost {
  virtual ~IModifyRouteMoveLightCost() = default;
  virtual int ModifyRouteMoveLightCost(int cost) = 0;
};

struct IModifyMaxMapLightValue {
  virtual ~IModifyMaxMapLightValue() = default;
  virtual int ModifyMaxMapLightValue(int maxValue) = 0;
};

struct IPreventMapLightReset {
  virtual ~IPreventMapLightReset() = default;
  virtual bool ShouldPreventMapLightReset() = 0;
};

// Once per new map, and not on a continue.
struct IOnCurrentMapPrepared {
  virtual ~IOnCurrentMapPrepared() = default;
  virtual void OnCurrentMapPrepared() = 0;
};

// Whenever a route map has been built, on a continue too.
struct IOnNewRouteMapPrepared {
  virtual ~IOnNewRouteMapPrepared() = default;
  virtual void OnNewRouteMapPrepared() = 0;
};

// The player arrives on a new map, with the boss's spoils behind them.
struct IOnNewMapEnteredAfterSpoils {
  virtual ~IOnNewMapEnteredAfterSpoils() = default;
  virtual void OnNewMapEnteredAfterSpoils() = 0;
};

// The debuffs just drawn, with the stream that drew them.
struct IModifyBattleBuffs {
  virtual ~IModifyBattleBuffs() = default;
  virtual void ModifyBattleBuffs(const std::vector<std::shared_ptr<BuffBase>>& buffs, SeededRandom& random) = 0;
};

// The set of relics

// The relic's object was made: see `RelicBase::PersistObtainedApplication`.
struct IOnRelicObtained {
  virtual ~IOnRelicObtained() = default;
  virtual void OnObtained() = 0;
};

// Any relic was gained, this one included. Never on a continue.
struct IOnRelicAdded {
  virtual ~IOnRelicAdded() = default;
  virtual void OnRelicAdded(RelicBase& relic) = 0;
};

}  // namespace lanternfall

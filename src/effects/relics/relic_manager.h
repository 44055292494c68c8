#pragma once

#include <cstddef>
#include <memory>
#include <set>
#include <vector>

#include "data/item_types.h"
#include "effects/relics/relic_base.h"
#include "engine/core/ordered_map.h"
#include "framework/core/singleton_manager.h"

namespace lanternfall {

class BuffBase;
class ItemBase;
class SeededRandom;
struct PlayerItemChangedArgs;

// Keeps one live object for every relic in the run record, sells their upgrades, and lets them take
// part in the rules.
//
// Relics are asked in the order in which they were added, except that a newcomer takes the place
// freed last. A Modify or a Query passes its value from one relic to the next.
class RelicManager final : public SingletonManager<RelicManager> {
 public:
  static constexpr int NoRelic = -1;

  void Initialize() override;
  void Shutdown() override;
  void ResetRuntimeState() { ClearRelics(); }

  // The live relics by id, in the order in which they are asked.
  OrderedMap<int, std::shared_ptr<RelicBase>> ActiveRelics() const;
  std::shared_ptr<RelicBase> TryGetRelic(int relicId) const;

  // Makes the live relics match the run record.
  void SyncRelics(int newlyObtainedRelicId = NoRelic);
  void ClearRelics();
  // The relic will come in upgraded at the next sync.
  void MarkNewRelicAsSpoilUpgraded(int relicId) { _pendingSpoilUpgradedRelics.insert(relicId); }
  // A developer's shortcut.
  void UnlockAllRelicHandbook();

  // Upgrades. The cost starts from the effective base on every map and grows with each one bought.
  int BaseRelicUpgradeCost() const;
  int EffectiveBaseRelicUpgradeCost() const;
  int CurrentRelicUpgradeBaseCost();
  // The price shown and charged.
  int CurrentRelicUpgradeCost();
  void ResetUpgradeCost();
  bool TryUpgradeRelic(int relicId);
  bool TryUpgradeRelicForAd(int relicId);

  // The board
  void TriggerMapCreated();
  void TriggerBattleStart();
  void TriggerSafeClick();
  void TriggerManualFlagUsed();
  int TriggerModifyFirstClickSafeRadius(int radius);
  // Asks every relic; true if any of them absorbs the mine at this world position.
  bool TriggerBombHit(Vector2 position);
  int TriggerModifyBombDamage(int damage);
  void TriggerBattleWin();
  void TriggerBattleEnd();

  // Damage
  int TriggerModifyIncomingDamage(int damage);
  int TriggerModifyHpDamage(int damage);
  void TriggerHpDamage(int amount);
  // Stops at the first relic that saves the player.
  bool TriggerPreventDeath();
  int TriggerModifyBlueHpGain(int amount);

  // Consumables
  void TriggerItemUsed(ItemBase& item);
  // Asks every relic; false if any of them keeps the item.
  bool TriggerShouldConsumeItem(ItemBase& item);
  void TriggerItemConsumed(ItemBase& item);

  // Spoils
  void TriggerModifySpoils(std::vector<SpoilEntry>& spoils);
  void TriggerPostAppendSpoils(std::vector<SpoilEntry>& spoils);
  void TriggerModifySpoilRelicUpgrades(std::vector<SpoilEntry>& spoils, SeededRandom& random);
  SpoilEntry TriggerModifyClaimedSpoilEntry(SpoilEntry entry);
  void TriggerModifySpoilTypeWeights(IntMap& typeWeights);
  int TriggerModifySpoilItemWeight(int itemId, int weight, ItemType itemType);

  // The shop and the bar. A refresh or a restore comes from the first relic that has one.
  int TriggerQueryShopPrice(int price) const;
  int TriggerModifyShopPrice(int price);
  int TriggerModifyShopRelicSlotCount(int count);
  int TriggerModifyShopItemSlotCount(int count);
  void TriggerShopRefreshed();
  bool HasShopRefreshAvailable() const;
  void TriggerConsumeShopRefresh();
  int TriggerQueryBarCost(int cost) const;
  int TriggerModifyBarCost(int cost);
  int TriggerQueryBarHeal(int heal) const;
  int TriggerModifyBarHeal(int heal);
  void TriggerBarRest();
  bool HasBarLightRestoreAvailable() const;
  int TriggerQueryBarLightRestoreValue() const;
  int TriggerConsumeBarLightRestore();

  // Light and maps
  int TriggerModifyMapLightCost(int cost);
  int TriggerModifyRouteMoveLightCost(int cost);
  int TriggerModifyMaxMapLightValue(int maxValue);
  // Asks every relic; true if any of them keeps the light.
  bool TriggerPreventMapLightReset();
  void TriggerCurrentMapPrepared();
  void TriggerNewRouteMapPrepared();
  void TriggerNewMapEnteredAfterSpoils();
  void TriggerModifyBattleBuffs(const std::vector<std::shared_ptr<BuffBase>>& buffs, SeededRandom& random);

  void TriggerRelicAdded(RelicBase& addedRelic);

 private:
  void OnPlayerItemChanged(const PlayerItemChangedArgs& args);
  void DropLostRelics();
  void Activate(int relicId, bool isNewlyObtained);
  void TakePlace(std::shared_ptr<RelicBase> relic);
  std::shared_ptr<RelicBase> FindUpgradable(int relicId) const;
  void AnnounceUpgrade(int relicId, int pricePaid);

  template <class Hook, class Visit>
  void Walk(Visit visit) const;
  template <class Hook, class Operation, class... Args>
  void Notify(Operation Hook::*operation, Args&&... args) const;
  template <class Hook, class Operation, class Value>
  Value Chain(Operation Hook::*operation, Value value) const;
  template <class Hook>
  std::shared_ptr<Hook> FirstAble(bool (Hook::*isAble)() const) const;

  std::vector<std::shared_ptr<RelicBase>> _activeRelics;  // Null where a place is free.
  std::vector<size_t> _freePlaces;
  std::set<int> _pendingSpoilUpgradedRelics;
};

}  // namespace lanternfall

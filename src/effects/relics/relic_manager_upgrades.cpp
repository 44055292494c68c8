/*
 * Sells relic upgrades for coins and grants them for ads, keeping the upgrade cost in the current
 * run's save data. The saved number is the base cost, with the difficulty's change included when
 * it is reset; the endless modifier is applied afresh whenever a price is asked for. A coin
 * upgrade multiplies the saved cost, while the ad path leaves it alone. Both share one eligibility
 * check and one announcement.
 */
#include "data/tables/tb_helper.h"
#include "effects/relics/relic_manager.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "run/difficulty/difficulty_manager.h"
#include "run/endless/endless_suffering_manager.h"
#include "run/level_manager.h"
#include "services/account/tap_tap_manager.h"

namespace lanternfall {

int RelicManager::BaseRelicUpgradeCost() const { return TBHelper::GetRelicUpgradeCostInfo().BaseCost; }

int RelicManager::EffectiveBaseRelicUpgradeCost() const {
  DifficultyManager* difficulty = DifficultyManager::TryInstance();
  return difficulty ? difficulty->TriggerModifyRelicUpgradeBaseCost(BaseRelicUpgradeCost()) : BaseRelicUpgradeCost();
}

int RelicManager::CurrentRelicUpgradeBaseCost() {
  const SaveData& run = LevelManager::Instance().CurrentRunSaveData();
  // Zero or below means that no cost is set yet. The reset writes to the save data that `run`
  // refers to, so the return below reads the new value.
  if (run.CurrentRelicUpgradeCost <= 0) ResetUpgradeCost();
  return run.CurrentRelicUpgradeCost;
}

int RelicManager::CurrentRelicUpgradeCost() {
  return EndlessSufferingManager::Instance().ModifyRelicUpgradeCost(CurrentRelicUpgradeBaseCost());
}

void RelicManager::ResetUpgradeCost() {
  LevelManager::Instance().CurrentRunSaveData().CurrentRelicUpgradeCost = EffectiveBaseRelicUpgradeCost();
}

bool RelicManager::TryUpgradeRelic(int relicId) {
  LevelManager& run = LevelManager::Instance();
  // The price is what the player pays, the base cost is what grows. With a base of 100, a price of
  // 120 and a multiplier of 1.5, 150 is saved rather than 180, so the endless modifier does not
  // compound.
  const int baseCost = CurrentRelicUpgradeBaseCost();
  const int price = CurrentRelicUpgradeCost();
  const std::shared_ptr<RelicBase> relic = FindUpgradable(relicId);
  // Comes before the coins are taken, so a refused upgrade costs nothing.
  if (!relic) return false;
  // An empty purse has no entry to take even a price of 0 from.
  if (price > 0 && !run.RemoveItem(TBHelper::GetCoinItemId(), price)) return false;
  relic->TryApplyUpgrade();

  const float multiplier = EndlessSufferingManager::Instance().ModifyRelicUpgradeCostMultiplier(
      TBHelper::GetRelicUpgradeCostInfo().Multiplier);
  run.CurrentRunSaveData().CurrentRelicUpgradeCost = RoundToInt(static_cast<float>(baseCost) * multiplier);
  AnnounceUpgrade(relicId, price);
  return true;
}

bool RelicManager::TryUpgradeRelicForAd(int relicId) {
  const std::shared_ptr<RelicBase> relic = FindUpgradable(relicId);
  if (!relic) return false;
  relic->TryApplyUpgrade();
  AnnounceUpgrade(relicId, 0);
  return true;
}

// The upgrade of a relic found here cannot fail.
std::shared_ptr<RelicBase> RelicManager::FindUpgradable(int relicId) const {
  const std::shared_ptr<RelicBase> relic = TryGetRelic(relicId);
  return relic && relic->CanApplyUpgrade() && LevelManager::Instance().HasItem(relicId) ? relic : nullptr;
}

void RelicManager::AnnounceUpgrade(int relicId, int pricePaid) {
  Broadcast<RelicUpgradeArgs>(this, relicId);
  TapTapManager::Instance().LogEvent("RelicUpgraded", {{"#relic_id_v2", relicId}, {"#upgrade_cost_v2", pricePaid}});
}

}  // namespace lanternfall

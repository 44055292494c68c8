/*
 * Runs the rests sold at the bar and a light restore granted by relics. Both rests share one path:
 * a used flag in the run record, a price shaped by relics and then by endless sufferings, payment,
 * and healing. The light restore takes no coins and gets its amount from RelicManager. Both
 * actions end in AnnounceBarRest when they succeed, which tells the endless trials first and the
 * relics second.
 */
#include "data/tables/tb_helper.h"
#include "effects/relics/relic_manager.h"
#include "run/endless/endless_suffering_manager.h"
#include "run/endless/endless_trial_manager.h"
#include "run/level_manager.h"

namespace lanternfall {
namespace {

void AnnounceBarRest(bool isLightRestore) {
  EndlessTrialManager::Instance().NotifyBarRest(isLightRestore);
  RelicManager::Instance().TriggerBarRest();
}

}  // namespace

bool LevelManager::CanUseBarRest() const { return !CurrentRunSaveData().CurrentMapBarRestUsed; }

bool LevelManager::CanUseBarGoodRest() const { return !CurrentRunSaveData().CurrentMapBarGoodRestUsed; }

int LevelManager::GetCurrentBarRestCost(bool isGoodRest, bool isActualRest) const {
  RelicManager& relics = RelicManager::Instance();
  const int baseCost = isGoodRest ? TBHelper::GetBarGoodRestCostCoin() : TBHelper::GetBarRestCostCoin();
  const int cost = isActualRest ? relics.TriggerModifyBarCost(baseCost) : relics.TriggerQueryBarCost(baseCost);
  return EndlessSufferingManager::Instance().ModifyBarRestCost(cost);
}

bool LevelManager::TryRest(bool isGoodRest) {
  SaveData& record = CurrentRunSaveData();
  // A reference into the run record, so the assignment after healing marks the chosen rest. Taking
  // the good rest leaves the plain one open.
  bool& isUsed = isGoodRest ? record.CurrentMapBarGoodRestUsed : record.CurrentMapBarRestUsed;
  if (isUsed) return false;
  const int cost = GetCurrentBarRestCost(isGoodRest, true);
  // Holding exactly the cost is enough, and full health is refused before coins are taken.
  if (Coins() < cost || PlayerHp() >= PlayerMaxHp()) return false;

  RemoveItem(TBHelper::GetCoinItemId(), cost);
  const int heal = isGoodRest ? TBHelper::GetBarGoodRestResumeHp() : TBHelper::GetBarRestResumeHp();
  Heal(RelicManager::Instance().TriggerModifyBarHeal(heal));
  isUsed = true;
  AnnounceBarRest(false);
  return true;
}

bool LevelManager::CanUseBarLightRestore() const { return RelicManager::Instance().HasBarLightRestoreAvailable(); }

int LevelManager::QueryBarLightRestoreValue() const {
  return RelicManager::Instance().TriggerQueryBarLightRestoreValue();
}

bool LevelManager::TryBarLightRestore() {
  // Checked before the relic's restore is consumed, so full light does not use it up.
  if (!CanUseBarLightRestore() || CurrentMapLightValue() >= CurrentMapMaxLightValue()) return false;
  const int amount = RelicManager::Instance().TriggerConsumeBarLightRestore();
  if (amount <= 0) return false;
  RestoreCurrentMapLight(amount);
  AnnounceBarRest(true);
  return true;
}

}  // namespace lanternfall

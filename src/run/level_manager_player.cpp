/*
 * Changes the player's health, shields, coins, consumables and relics in the current run's record,
 * keeps the summary totals in step and broadcasts what changed. Damage flows through relic
 * modifiers, then blue health, shield and health in that order. Items arrive through AddItem and
 * leave through RemoveItem, which treat relics as unique ids in a list and everything else as a
 * count per id.
 */
#include <algorithm>
#include <utility>

#include "data/save/save_manager.h"
#include "data/tables/tb_helper.h"
#include "effects/relics/relic_manager.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "run/level_manager.h"
#include "run/rewards/reward_pool.h"
#include "services/gm_tool_settings.h"

namespace lanternfall {

// Health

int LevelManager::PlayerHp() const { return CurrentRunSaveData().PlayerHp; }
int LevelManager::PlayerMaxHp() const { return CurrentRunSaveData().PlayerMaxHp; }
int LevelManager::PlayerShield() const { return CurrentRunSaveData().PlayerShield; }
int LevelManager::PlayerBlueHp() const { return CurrentRunSaveData().PlayerBlueHp; }

// Caps at the maximum and broadcasts even if the value is unchanged.
void LevelManager::SetHp(int value) {
  CurrentRunSaveData().PlayerHp = std::min(value, PlayerMaxHp());
  Broadcast<PlayerHpChangedArgs>(this);
}

void LevelManager::Heal(int amount) { SetHp(PlayerHp() + amount); }

// Raising the maximum does not heal. Lowering it can cut health: 30 of 40 with -15 becomes 25 of
// 25, through the cap in SetHp.
void LevelManager::AddMaxHp(int amount) {
  CurrentRunSaveData().PlayerMaxHp += amount;
  SetHp(PlayerHp());
}

void LevelManager::AddShield(int amount) {
  CurrentRunSaveData().PlayerShield += amount;
  // Only gains count, so a negative amount lowers the shield but not the total.
  _currentRunSummary.TotalShieldGained += std::max(amount, 0);
  Broadcast<PlayerShieldChangedArgs>(this);
}

// Spends all or nothing, and refuses 0, so TakeDamage can call it without a check when no shield
// was hit.
bool LevelManager::TrySpendShield(int amount) {
  if (amount <= 0 || PlayerShield() < amount) return false;
  CurrentRunSaveData().PlayerShield -= amount;
  Broadcast<PlayerShieldChangedArgs>(this);
  return true;
}

void LevelManager::SetBlueHp(int value) {
  if (std::exchange(CurrentRunSaveData().PlayerBlueHp, value) != value) Broadcast<PlayerBlueHpChangedArgs>(this);
}

void LevelManager::AddBlueHp(int amount) {
  // Relics change the gain first, and the summary counts the changed amount.
  const int gain = RelicManager::Instance().TriggerModifyBlueHpGain(amount);
  if (gain <= 0) return;
  const int total = PlayerBlueHp() + gain;
  Log::Info("增加蓝血，当前蓝血量={}，增加量={}", total, gain);
  _currentRunSummary.TotalBlueHpGained += gain;
  SetBlueHp(total);
}

void LevelManager::ClearBlueHp() { SetBlueHp(0); }

// Damage

bool LevelManager::TakeDamage(int amount) {
  if (amount <= 0) return IsDead();
  const int damage = RelicManager::Instance().TriggerModifyIncomingDamage(amount);
  if (damage <= 0) return IsDead();

  const int blueHpLost = std::min(PlayerBlueHp(), damage);
  SetBlueHp(PlayerBlueHp() - blueHpLost);
  const int shieldLost = std::min(PlayerShield(), damage - blueHpLost);
  TrySpendShield(shieldLost);
  const int hpLost = LoseHp(damage - blueHpLost - shieldLost);
  // Records what was taken from the three pools, which can be less than the hit when health runs
  // out or a relic lowers the loss.
  RecordEndlessTrialDamageTaken(blueHpLost + shieldLost + hpLost);
  return IsDead() && !RelicManager::Instance().TriggerPreventDeath();
}

// Gives what was really lost. The relics see no more damage than there is health.
int LevelManager::LoseHp(int damage) {
  const int capped = std::min(damage, PlayerHp());
  if (capped <= 0) return 0;
  const int lost = RelicManager::Instance().TriggerModifyHpDamage(capped);
  if (lost <= 0) return 0;
  // Health is written directly, not through SetHp, so the relics react to the loss before
  // listeners are told and these read the value that results.
  CurrentRunSaveData().PlayerHp -= lost;
  RelicManager::Instance().TriggerHpDamage(lost);
  Broadcast<PlayerHpChangedArgs>(this);
  return lost;
}

// Coins, consumables and relics

const IntMap& LevelManager::PlayerItems() const { return CurrentRunSaveData().PlayerItems; }

const std::vector<int>& LevelManager::PlayerRelics() const { return CurrentRunSaveData().PlayerRelics; }

int LevelManager::GetItemCount(int itemId) const {
  return Contains(PlayerRelics(), itemId) ? 1 : PlayerItems().GetOr(itemId);
}

int LevelManager::Coins() const { return GetItemCount(TBHelper::GetCoinItemId()); }

bool LevelManager::IsCurrentRunExchangedRelic(int relicId) const {
  return Contains(CurrentRunSaveData().CurrentRunExchangedRelicIds, relicId);
}

// A relic exchanged away stays barred for the rest of the run, until ResetPlayerRecord empties
// that list.
bool LevelManager::CanGainRelic(int relicId) const { return !HasItem(relicId) && !IsCurrentRunExchangedRelic(relicId); }

void LevelManager::AddItem(int itemId, int count, bool isRelicUpgraded) {
  const ItemType type = TBHelper::GetItemType(itemId);
  if (type == ItemType::Relic) {
    // A relic that cannot be gained ends the call here, with no handbook entry and no broadcast.
    if (!CanGainRelic(itemId)) return;
    CurrentRunSaveData().PlayerRelics.push_back(itemId);
    // The upgrade mark comes after the id has joined the relic list, so the relic is already owned
    // when the manager handles it.
    if (isRelicUpgraded) RelicManager::Instance().MarkNewRelicAsSpoilUpgraded(itemId);
    OnRelicObtainedForShopReplacement(itemId);
  } else {
    CurrentRunSaveData().PlayerItems[itemId] += count;
  }
  if (type == ItemType::Relic || type == ItemType::Consumable) SaveManager::Instance().UnlockHandbookItem(itemId);
  if (itemId == TBHelper::GetCoinItemId()) _currentRunSummary.TotalCoinsGained += std::max(count, 0);
  Broadcast<PlayerItemChangedArgs>(this, itemId, count, GetItemCount(itemId));
}

// On false nothing has changed and nothing is broadcast. For a relic the count plays no part in
// the removal.
bool LevelManager::RemoveItem(int itemId, int count) {
  SaveData& record = CurrentRunSaveData();
  if (IsRelicItem(itemId)) {
    if (std::erase(record.PlayerRelics, itemId) == 0) return false;
  } else {
    int* held = record.PlayerItems.Find(itemId);
    if (!held || *held < count) return false;
    *held -= count;
    // An entry that reaches 0 is removed, so spending the last of an item leaves no empty entry.
    // The pointer must not be used after this.
    if (*held == 0) record.PlayerItems.Remove(itemId);
  }
  if (itemId == TBHelper::GetCoinItemId()) _currentRunSummary.TotalCoinsSpent += std::max(count, 0);
  Broadcast<PlayerItemChangedArgs>(this, itemId, -count, GetItemCount(itemId));
  return true;
}

Color LevelManager::GetCoinShowColor(int price) const {
  constexpr Color Affordable{1, 0.6137061f, 0, 1};
  // A price equal to the coins held is still affordable.
  return Coins() >= price ? Affordable : colors::Red;
}

void LevelManager::GMAddConfiguredRelic() {
  if (const auto settings = GMToolSettings::Current())
    GMAddRelic(settings->DebugRelicId, settings->DebugRelicIsUpgraded);
}

void LevelManager::GMAddRelic(int relicId, bool isUpgraded) {
  // The table lookup comes first, so an id the table doesn't know never reaches the relic check.
  if (TBHelper::TBItem().GetOrDefault(relicId) && IsRelicItem(relicId)) AddItem(relicId, 1, isUpgraded);
}

}  // namespace lanternfall

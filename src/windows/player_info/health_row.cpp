/*
 * Keeps the icons of the health row in step with the player. Init subscribes to the events and
 * draws once; after that each event rebuilds only its own group from the LevelManager's current
 * values, and a change of display mode rebuilds all three. A conversion of blue hp to coins is
 * only counted when reported, and the next blue refresh that still has icons turns that count into
 * coin effects.
 */
#include "windows/player_info/health_row.h"

#include "data/save/save_manager.h"
#include "engine/templates/properties.h"
#include "framework/events/game_events.h"
#include "framework/pools/pool_manager.h"
#include "run/level_manager.h"

namespace lanternfall {

void HealthRow::Describe(Properties& properties) { properties.Field("healthCanvasGroup", _healthCanvasGroup); }

void HealthRow::Init() {
  Subscribe<PlayerHpChangedArgs>(this, &HealthRow::RefreshPlayerHp);
  Subscribe<PlayerBlueHpChangedArgs>(this, &HealthRow::RefreshPlayerBlueHp);
  Subscribe<PlayerShieldChangedArgs>(this, &HealthRow::RefreshPlayerShield);
  Subscribe<Relic_11024BlueHpConvertedArgs>(this, &HealthRow::OnBlueHpConvertedToCoin);
  Subscribe<HealthValueDisplayModeChangedArgs>(this, &HealthRow::RefreshAll);
  RefreshAll();
}

void HealthRow::Clear() {
  RecycleAll(_hearts);
  RecycleAll(_blueHearts);
  RecycleAll(_shields);
}

void HealthRow::SetHealthInfoVisible(bool isVisible) const { _healthCanvasGroup->SetAlpha(isVisible ? 1 : 0); }

bool HealthRow::IsCompact() {
  return SaveManager::Instance().GameSettingData()->HealthValueDisplayMode == HealthValueDisplayMode::Compact;
}

void HealthRow::RefreshAll() {
  RefreshPlayerHp();
  RefreshPlayerBlueHp();
  RefreshPlayerShield();
}

void HealthRow::RefreshPlayerHp() {
  const int hp = LevelManager::Instance().PlayerHp();
  const int maxHp = LevelManager::Instance().PlayerMaxHp();
  RecycleAll(_hearts);
  if (IsCompact()) {
    // Compact, with 5 of 7 hp: the 5 exceed the spread limit and become one heart marked x5, while
    // the missing 2 become two separate empty hearts.
    CreateHeartViews(_hearts, hp, {.CurrentHp = hp});
    CreateHeartViews(_hearts, maxHp - hp, {.IsEmpty = true});
  } else {
    CreateHeartViews(_hearts, maxHp, {.CurrentHp = hp});
  }
  SortIcons();
}

void HealthRow::RefreshPlayerBlueHp() {
  // The coins start from an existing heart, so they must spawn before the icons are recycled
  // below. With no blue heart on display the count stays pending.
  if (!_blueHearts.empty()) {
    for (; _pendingBlueHeartCoinEffectCount > 0; --_pendingBlueHeartCoinEffectCount)
      _blueHearts.back()->SpawnCoinEffectsFromBlueHeart();
  }
  const int blueHp = LevelManager::Instance().PlayerBlueHp();
  RecycleAll(_blueHearts);
  CreateHeartViews(_blueHearts, blueHp, {.CurrentHp = blueHp, .IsBlue = true});
  SortIcons();
}

void HealthRow::RefreshPlayerShield() {
  const int shield = LevelManager::Instance().PlayerShield();
  const bool isCounted = IsCounted(shield);
  RecycleAll(_shields);
  for (int i = 0; i < (isCounted ? 1 : shield); ++i) {
    _shields.emplace_back(
        PoolManager::Instance().GetUIObj<ShieldCom>(ShieldCom::Path, this, {.DisplayCount = isCounted ? shield : 0}));
  }
}

void HealthRow::OnBlueHpConvertedToCoin(const Relic_11024BlueHpConvertedArgs& args) {
  _pendingBlueHeartCoinEffectCount += args.BlueHpCount;
}

void HealthRow::CreateHeartViews(std::vector<Handle<HeartCom>>& hearts, int count, HeartComData look) {
  const bool isCounted = IsCounted(count);
  look.DisplayCount = isCounted ? count : 0;
  // A counted group of 4 makes one icon with a count of 4. A group of 3 makes three without a
  // label, and zero makes none.
  for (look.Index = 0; look.Index < (isCounted ? 1 : count); ++look.Index)
    hearts.emplace_back(PoolManager::Instance().GetUIObj<HeartCom>(HeartCom::Path, this, look));
}

void HealthRow::SortIcons() const {
  // Moving the blue hearts to the end, then the shields, leaves the order red, blue, shield.
  for (const auto& heart : _blueHearts) heart->GetNode().SetAsLastSibling();
  for (const auto& shield : _shields) shield->GetNode().SetAsLastSibling();
}

}  // namespace lanternfall

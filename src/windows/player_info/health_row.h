#pragma once

#include <vector>

#include "engine/ui/canvas_group.h"
#include "framework/events/payloads/relic_events.h"
#include "windows/player_info/health_icons.h"

namespace lanternfall {

// The HUD's hearts, blue hearts and shields. They share one row, which squeezes them together when they are many.
class HealthRow final : public Component {
 public:
  // Draws the row, which follows the player from then on.
  void Init();
  void Clear();
  void SetHealthInfoVisible(bool isVisible) const;
  void ForgetPendingCoinEffects() { _pendingBlueHeartCoinEffectCount = 0; }

  void Describe(Properties& properties) override;

 private:
  // In the compact display, a larger group is one icon with a count.
  static constexpr int LargestSpreadGroup = 3;

  void RefreshAll();
  void RefreshPlayerHp();
  void RefreshPlayerBlueHp();
  void RefreshPlayerShield();
  void OnBlueHpConvertedToCoin(const Relic_11024BlueHpConvertedArgs& args);

  static bool IsCompact();
  static bool IsCounted(int groupSize) { return IsCompact() && groupSize > LargestSpreadGroup; }
  void CreateHeartViews(std::vector<Handle<HeartCom>>& hearts, int count, HeartComData look);
  void SortIcons() const;

  Handle<CanvasGroup> _healthCanvasGroup;
  std::vector<Handle<HeartCom>> _hearts;
  std::vector<Handle<HeartCom>> _blueHearts;
  std::vector<Handle<ShieldCom>> _shields;
  int _pendingBlueHeartCoinEffectCount = 0;
};

}  // namespace lanternfall

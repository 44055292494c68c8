#pragma once

#include <optional>

#include "board/bosses/counting_boss.h"
#include "board/grid_data.h"

namespace lanternfall {

class AreaTipFrame;

// The eraser. It marks a square of the board and later wipes it: each wrong flag there hurts, and each
// mine without a flag goes off.
class Boss_110002 final : public CountingBoss, public IOnBossMapCreated {
 public:
  static constexpr int ActionTarget = 10;

  Boss_110002() : CountingBoss(ActionTarget) {}

  int BossId() const override { return 110002; }
  void Clear() override;
  void OnBossMapCreated() override { RefreshArea(); }

  // -1, -1 and 0 while no area is marked.
  int CenterCol() const { return _area ? _area->Center.Col : -1; }
  int CenterRow() const { return _area ? _area->Center.Row : -1; }
  int AreaSize() const { return _area ? _area->Size : 0; }

 private:
  struct Area {
    GridPosition Center;
    int Size = 0;
  };

  static constexpr int SmallAreaSize = 3;
  static constexpr int LargeAreaSize = 5;
  static constexpr float LargeAreaChance = 0.8f;

  void Strike() override;
  void RefreshArea();
  void ClearAreaTipFrame();
  void TriggerEraserEffect(Area area);

  std::optional<Area> _area;
  Handle<AreaTipFrame> _areaTipFrame;
};

}  // namespace lanternfall

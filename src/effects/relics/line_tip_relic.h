#pragma once

#include <vector>

#include "board/effect_widgets/num_tip.h"
#include "board/map_creator.h"
#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"

namespace lanternfall {

// A relic that puts a mine count beside every row or column, from the first reveal to the end of the battle.
class LineTipRelic : public RelicBase, public IOnBattleStart, public IOnMapCreated {
 public:
  void Init() final;
  void Clear() final;

  void OnMapCreated() final { RecycleTips(); }
  void OnBattleStart() final;

 protected:
  static constexpr float Offset = 0.35f;

  virtual void PlaceTips(const MapCreator& map) = 0;
  void PlaceTip(NumTipListenType line, int index, Vector2 position);

 private:
  void RecycleTips();

  std::vector<Handle<NumTip>> _spawnedTips;
};

}  // namespace lanternfall

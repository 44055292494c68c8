/*
 * Plays a particle sweep over the eraser's square from a pooled object. Show passes on the area
 * alone, so the count keeps its default and the line crosses once.
 */
#pragma once

#include "board/effect_widgets/rect_particle_sweep.h"
#include "engine/templates/properties.h"
#include "framework/pools/pool_manager.h"
#include "framework/pools/widgets.h"

namespace lanternfall {

struct EraserEffectData : GameObjData {
  // Goes straight to the sweep, where a negative number repeats for ever and 0 still crosses once,
  // because the count is checked only after a crossing.
  int PlayCount = 1;
  RectParticleSweep::AreaType AreaType = RectParticleSweep::AreaType::Small;
};

// The eraser's wipe over its area. Its template returns it to the pool.
class EraserEffect final : public Widgets<EraserEffectData> {
 public:
  static constexpr const char* Path = "Prefabs/Widgets/EraserEffect";

  static void Show(Vector2 worldCenter, RectParticleSweep::AreaType areaType) {
    PoolManager::Instance().GetGameObj<EraserEffect>(Path, worldCenter, {.AreaType = areaType});
  }

  void Init() override { _rectParticleSweep->StartPlay(Data().AreaType, Data().PlayCount); }

  void Describe(Properties& properties) override {
    Widgets::Describe(properties);
    properties.Field("rectParticleSweep", _rectParticleSweep);
  }

 private:
  Handle<RectParticleSweep> _rectParticleSweep;
};

}  // namespace lanternfall

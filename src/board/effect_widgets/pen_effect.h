#pragma once

#include "framework/pools/pool_manager.h"
#include "framework/pools/widgets.h"

namespace lanternfall {

struct PenEffectData : GameObjData {};

// The pen's stroke on a cell. Its template holds the whole show, and returns it to the pool.
class PenEffect final : public Widgets<PenEffectData> {
 public:
  static constexpr const char* Path = "Prefabs/Widgets/PenEffect";

  static void Show(Vector2 worldPosition) { PoolManager::Instance().GetGameObj<PenEffect>(Path, worldPosition); }
};

}  // namespace lanternfall

#pragma once

#include "framework/pools/pool_manager.h"
#include "framework/pools/widgets.h"

namespace lanternfall {

struct BoomEffectData : GameObjData {};

// A mine's explosion. Its template holds the whole show, and returns it to the pool.
class BoomEffect final : public Widgets<BoomEffectData> {
 public:
  static constexpr const char* Path = "Prefabs/Widgets/BoomEffect";

  static void Show(Vector2 worldPosition) { PoolManager::Instance().GetGameObj<BoomEffect>(Path, worldPosition); }
};

}  // namespace lanternfall

#pragma once

#include "framework/pools/widgets.h"

namespace lanternfall {

class Image;

struct RelicNormalEffectData : GameObjData {
  int ItemId = 0;  // Or a debuff's id.
};

// The icon of a relic, an item or a debuff, popping up where it acted. It recycles itself.
class RelicNormalEffect final : public Widgets<RelicNormalEffectData> {
 public:
  static constexpr const char* Path = "Prefabs/Widgets/RelicNormalEffect";

  static RelicNormalEffect& Show(Vector2 worldPosition, int itemId);

  void Init() override;
  void Describe(Properties& properties) override;

 private:
  static constexpr int FirstBuffId = 20001;

  void PlayAnim();

  Handle<Image> _sprite;
};

}  // namespace lanternfall

#pragma once

#include <string_view>

#include "engine/tween/tweens.h"
#include "ui_framework/widgets/ui_widgets.h"

namespace lanternfall {

struct UpgradeEffectData : UIData {};

// The sparks of one blow on a relic. Its template plays them.
class UpgradeEffect final : public UIWidgets<UpgradeEffectData> {
 public:
  static constexpr std::string_view Path = "Prefabs/UI/PanelLayer/UIRelicUpgrade/UpgradeEffect";

 private:
  static constexpr float Lifetime = 0.8f;

  void Init() override { DelayedCall(*this, Lifetime, {this, &UpgradeEffect::Recycle}); }
};

}  // namespace lanternfall

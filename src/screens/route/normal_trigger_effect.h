#pragma once

#include <string_view>

#include "engine/ui/image.h"
#include "ui_framework/widgets/ui_widgets.h"

namespace lanternfall {

struct NormalTriggerEffectData : UIData {
  int ItemId = 0;
};

// An item's icon that swells and fades over the part of the screen on which it has acted.
class NormalTriggerEffect final : public UIWidgets<NormalTriggerEffectData> {
 public:
  static constexpr std::string_view Path = "Prefabs/UI/WindowLayer/WindowPlayerInfo/NormalTriggerEffect";

  void Describe(Properties& properties) override;

 private:
  static constexpr float StartScale = 0.75f;
  static constexpr float EndScale = 1.5f;
  static constexpr float GrowDuration = 0.6f;
  static constexpr float FadeDuration = 0.3f;

  void Init() override;

  Handle<Image> _normalTriggerEffect;
};

struct NormalTriggerEffectUtility {
  static void SpawnAt(NodeRef source, int itemId);
};

}  // namespace lanternfall

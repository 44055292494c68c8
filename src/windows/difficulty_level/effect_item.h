/*
 * Shows one line of text in a list. WindowDifficultyLevel takes these items from the pool by Path,
 * one for each rule it lists.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/templates/properties.h"
#include "engine/text/text.h"
#include "ui_framework/widgets/ui_widgets.h"

namespace lanternfall {

struct EffectItemData : UIData {
  std::string EffectDescription;
};

// One rule in the difficulty window's list.
class EffectItem final : public UIWidgets<EffectItemData> {
 public:
  static constexpr std::string_view Path = "Prefabs/UI/WindowLayer/WindowDifficultyLevel/EffectItem";

  void Describe(Properties& properties) override {
    UIWidgets::Describe(properties);
    properties.Field("effectItem", _effectItem);
  }

 private:
  // A pooled item may still hold the text of its last use, so the text is set from the current
  // data here.
  void Init() override { _effectItem->SetText(Data().EffectDescription); }

  Handle<Text> _effectItem;
};

}  // namespace lanternfall

/*
 * Fills a pooled text row from its data in Init and at once starts its entrance, moving and fading
 * the group together. The caller supplies the data and has nothing further to start.
 */
#pragma once

#include <string>

#include "engine/templates/properties.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "ui_framework/widgets/ui_widgets.h"

namespace lanternfall {

struct ExpItemComData : UIData {
  std::string FactorInfo;
  int Exp = 0;
};

// One line of the experience settlement, which slides in from the left.
class ExpItemCom final : public UIWidgets<ExpItemComData> {
 public:
  static constexpr std::string_view Path = "Prefabs/UI/WindowLayer/WindowExperience/ExpItemCom";

  void Describe(Properties& properties) override {
    properties.Field("factorInfoText", _factorInfoText);
    properties.Field("expText", _expText);
    properties.Field("colorImg", _colorImg);
  }

 private:
  static constexpr float ShowAnimDuration = 0.35f;
  static constexpr float ShowAnimStartX = -250;
  static constexpr float ShowAnimEndX = 0;

  // The start position and alpha are written before the tweens, so the slide runs from -250 to 0
  // whatever state the row was left in. OutBack overshoots its end a little, which suits a
  // position; the alpha uses OutCubic, which stays between 0 and 1.
  void Init() override {
    _factorInfoText->SetText(Data().FactorInfo + "经验：");
    _expText->SetText("+" + std::to_string(Data().Exp) + " Exp");
    _colorImg->GetNode().SetX(ShowAnimStartX);
    _colorImg->SetAlpha(0);
    TweenX(_colorImg, ShowAnimEndX, ShowAnimDuration).SetEase(Ease::OutBack);
    TweenAlpha(_colorImg, 1, ShowAnimDuration).SetEase(Ease::OutCubic);
  }

  Handle<Text> _factorInfoText;
  Handle<Text> _expText;
  Handle<CanvasGroup> _colorImg;
};

}  // namespace lanternfall

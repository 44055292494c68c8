#pragma once

#include <string_view>

#include "engine/render/line_renderer.h"
#include "engine/templates/properties.h"
#include "ui_framework/widgets/widgets_base.h"

namespace lanternfall {

// The path between two route nodes.
class Line final : public WidgetsBase {
 public:
  static constexpr std::string_view Path = "Prefabs/UI/Widgets/Line";

  // Global points of the canvas.
  void SetPoints(Vector2 start, Vector2 end) { _lineRenderer->SetPoints(start, end); }

  void Clear() override {
    SetPoints({}, {});
    WidgetsBase::Clear();
  }
  void Describe(Properties& properties) override { properties.Field("lineRenderer", _lineRenderer); }

 private:
  Handle<LineRenderer> _lineRenderer;
};

}  // namespace lanternfall

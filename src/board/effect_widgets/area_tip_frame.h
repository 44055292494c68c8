#pragma once

#include "framework/pools/widgets.h"

namespace lanternfall {

class Image;

enum class AreaTipFrameSize { Size1x1 = 0, Size3x3 = 1, Size5x5 = 2 };

struct AreaTipFrameData : GameObjData {
  AreaTipFrameSize AreaSize = AreaTipFrameSize::Size1x1;
};

// Outlines a square of cells until it is recycled: the eraser's target, or a hint of the tutorial.
class AreaTipFrame final : public Widgets<AreaTipFrameData> {
 public:
  using E_AreaSize = AreaTipFrameSize;

  static constexpr const char* Path = "Prefabs/Widgets/AreaTipFrame";

  static AreaTipFrame& Show(Vector2 worldCenter, E_AreaSize areaSize);

  void Init() override;
  void Describe(Properties& properties) override;

 private:
  void RefreshInfoByAreaSize(E_AreaSize areaSize);

  Handle<Image> _areaTipFrame;
  float _lineWidthInSprite = 1;  // Pixels.
};

}  // namespace lanternfall

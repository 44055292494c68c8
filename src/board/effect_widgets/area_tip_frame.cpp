/*
 * Shows a pooled frame scaled to a square of one, three or five cells a side. Show hands the size
 * over as data, and Init turns it into a scale for the node and another for the sliced border.
 */
#include "board/effect_widgets/area_tip_frame.h"

#include "engine/core/ordered_map.h"
#include "engine/templates/properties.h"
#include "engine/ui/image.h"
#include "framework/pools/pool_manager.h"

namespace lanternfall {

AreaTipFrame& AreaTipFrame::Show(Vector2 worldCenter, E_AreaSize areaSize) {
  return PoolManager::Instance().GetGameObj<AreaTipFrame>(Path, worldCenter, {.AreaSize = areaSize});
}

void AreaTipFrame::Init() { RefreshInfoByAreaSize(Data().AreaSize); }

void AreaTipFrame::RefreshInfoByAreaSize(E_AreaSize areaSize) {
  struct Look {
    Vector2 Scale;      // Of a unit square.
    float BorderWidth;  // As a share of the side.
  };
  // The share falls as the side grows, so the line stays nearly as thick: 0.38 * 0.064 is about
  // 0.024, and 1.76 * 0.0197 about 0.035.
  static const OrderedMap<E_AreaSize, Look> looks{{E_AreaSize::Size1x1, {{0.38f, 0.3789903f}, 0.064f}},
                                                  {E_AreaSize::Size3x3, {{1.068639f, 1.0658f}, 0.0288f}},
                                                  {E_AreaSize::Size5x5, {{1.76f, 1.755324f}, 0.0197f}}};
  const Look* look = looks.Find(areaSize);
  if (!look) {
    // The frame then keeps whatever scale and border it had.
    Log::Warning("未找到区域大小 {} 的缩放信息", static_cast<int>(areaSize));
    return;
  }
  GetNode().SetScale(look->Scale);
  _areaTipFrame->SetSliceScale(look->BorderWidth / _lineWidthInSprite);
}

void AreaTipFrame::Describe(Properties& properties) {
  Widgets::Describe(properties);
  properties.Field("areaTipFrame", _areaTipFrame);
  properties.Value("lineWidthInSprite", _lineWidthInSprite);
}

}  // namespace lanternfall

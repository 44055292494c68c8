#pragma once

#include "engine/ui/image.h"
#include "ui_framework/widgets/ui_widgets.h"

namespace lanternfall {

// Points are canvas units from the centre of the screen.
struct TestLightEffectData : UIData {
  Vector2 SpawnCanvasPos;
  Vector2 TargetCanvasPos;
  float FlyDuration = 1;
  float AlphaFadeDuration = 0.3f;
  float BezierBendMin = 90;
  float BezierBendMax = 180;
  Action OnArrived;
};

// One mote of light that flies a curve to its target and goes back to its pool.
class TestLightEffect final : public UIWidgets<TestLightEffectData> {
 public:
  static constexpr const char* Path = "Prefabs/UI/WindowLayer/WindowPlayerInfo/TestLightEffect";

  void Describe(Properties& properties) override;

 private:
  static constexpr float FlyingScale = 3;
  static constexpr float MaxTilt = 15;

  void Init() override;
  void OnFlyArrived();

  Handle<Image> _testLightEffect;
};

struct TestLightEffectUtility {
  // Shows a trial's progress: from `effectMin` to `effectMax` lights fly to the HUD's trial button.
  static void SpawnToPlayerTest(int effectMin, int effectMax, float flyDuration, float alphaFadeDuration,
                                float bezierBendMin, float bezierBendMax);
};

}  // namespace lanternfall

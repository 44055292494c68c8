/*
 * Sends lights from random points in an area of the HUD to its trial button. SpawnToPlayerTest
 * picks how many and takes each from the pool; Init then fades the light in and starts its flight,
 * and OnFlyArrived reports the arrival and recycles it.
 */
#include "windows/endless_test/test_light_effect.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/templates/properties.h"
#include "engine/tween/tweens.h"
#include "framework/pools/pool_manager.h"
#include "run/level_manager.h"
#include "screens/common/bezier_flight.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/player_info/window_player_info.h"

namespace lanternfall {
namespace {

// Picks the point in the area's own coordinates and converts it afterwards, so the result follows
// the area wherever it is placed.
Vector2 RandomCanvasPosIn(const Node& area) {
  const Rect rect = area.LocalRect();
  const float x = Random::Cosmetic().Range(rect.Min.x, rect.Max.x);
  const float y = Random::Cosmetic().Range(rect.Min.y, rect.Max.y);
  return area.ToGlobal({x, y});
}

}  // namespace

void TestLightEffect::Describe(Properties& properties) { properties.Field("testLightEffect", _testLightEffect); }

void TestLightEffect::Init() {
  const TestLightEffectData& flight = Data();
  GetNode().SetPosition(flight.SpawnCanvasPos);
  GetNode().SetScale(FlyingScale);
  GetNode().SetAngle(Random::Cosmetic().Range(-MaxTilt, MaxTilt));
  // A pooled light may still be opaque from its last flight, so it is hidden before the fade
  // begins.
  _testLightEffect->SetAlpha(0);
  TweenAlpha(_testLightEffect, 1, flight.AlphaFadeDuration).SetEase(Ease::Linear);

  // The random control point gives each light its own curve between the same kind of endpoints.
  const Vector2 control = GetRandomBezierControlPoint(flight.SpawnCanvasPos, flight.TargetCanvasPos,
                                                      flight.BezierBendMin, flight.BezierBendMax);
  // The flight starts slowly and speeds up towards the target. Its completion is what returns the
  // light to the pool.
  TweenBezier(this, flight.SpawnCanvasPos, control, flight.TargetCanvasPos, flight.FlyDuration)
      .SetEase(Ease::InQuad)
      .OnComplete({this, &TestLightEffect::OnFlyArrived});
}

void TestLightEffect::OnFlyArrived() {
  // The callback is held in the widget's data, so it is called before the widget goes back to the
  // pool.
  Data().OnArrived();
  Recycle();
}

void TestLightEffectUtility::SpawnToPlayerTest(int effectMin, int effectMax, float flyDuration, float alphaFadeDuration,
                                               float bezierBendMin, float bezierBendMax) {
  const Handle<WindowPlayerInfo> hud = ViewDeck::GetUI<WindowPlayerInfo>();
  // With no HUD there is neither an area to start from nor a button to reach, so nothing is
  // spawned.
  if (!hud || !LevelManager::Instance().IsEndlessMode()) return;
  // A negative minimum counts as 0, and a maximum below the minimum is raised to it. Arguments -2
  // and 3 call Range(0, 4), while 5 and 2 call Range(5, 6).
  const int fewest = std::max(effectMin, 0);
  const int count = Random::Cosmetic().Range(fewest, std::max(fewest, effectMax) + 1);
  for (int i = 0; i < count; ++i) {
    // Each light draws its own start, but they share the target and the timings. PunchPurifyCount
    // is called once for each light that arrives.
    const TestLightEffectData flight{.SpawnCanvasPos = RandomCanvasPosIn(hud->TestLightAreaTransform()),
                                     .TargetCanvasPos = hud->TestBtnTransform().GlobalCenter(),
                                     .FlyDuration = flyDuration,
                                     .AlphaFadeDuration = alphaFadeDuration,
                                     .BezierBendMin = bezierBendMin,
                                     .BezierBendMax = bezierBendMax,
                                     .OnArrived = {hud.Get(), &WindowPlayerInfo::PunchPurifyCount}};
    PoolManager::Instance().GetUIObj<TestLightEffect>(TestLightEffect::Path, ViewDeck::Canvas(), flight);
  }
}

}  // namespace lanternfall

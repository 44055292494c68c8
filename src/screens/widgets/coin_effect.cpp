/*
 * Sends bursts of coin pictures from one point to another. The spawning methods turn nodes, world
 * points and coin amounts into canvas points and a number of pictures, and all end in
 * `SpawnPictures`. From there each pooled coin runs by itself: `Init` scatters it, `PlayFlyTween`
 * carries it to the target, and `OnFlyArrived` reports the arrival and recycles it.
 */
#include "screens/widgets/coin_effect.h"

#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "framework/audio/music_manager.h"
#include "framework/pools/pool_manager.h"
#include "screens/common/bezier_flight.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/player_info/window_player_info.h"

namespace lanternfall {

void CoinEffect::Init() {
  GetNode().SetPosition(Data().SpawnCanvasPos);
  GetNode().SetAngle(Random::Cosmetic().Range(-MaxTilt, MaxTilt));
  TweenPosition(this, Data().WaitCanvasPos, Data().ScatterDuration).OnComplete([this] { PlayFlyTween(); });
}

// The delay counts from the end of the scatter, not from the spawn. With the default times the
// fourth picture waits 3 * 0.08 = 0.24 s after its 0.25 s scatter, leaves at 0.49 s and arrives at
// 0.89 s.
void CoinEffect::PlayFlyTween() {
  const Tween flight = Data().FlyPathType == CoinEffectFlyPathType::RandomBezier
                           ? PlayBezierFlyTween()
                           : TweenPosition(this, Data().TargetCanvasPos, Data().FlyDuration);
  flight.SetDelay(Data().FlyDelay).SetEase(Ease::InQuad).OnComplete([this] { OnFlyArrived(); });
}

Tween CoinEffect::PlayBezierFlyTween() {
  const Vector2 start = Data().WaitCanvasPos;
  const Vector2 end = Data().TargetCanvasPos;
  // Drawn anew for each coin, so the pictures of one burst take different curves. `SpawnPictures`
  // leaves the bend at its defaults, 90 to 180.
  const Vector2 control = GetRandomBezierControlPoint(start, end, Data().BezierBendMin, Data().BezierBendMax);
  return TweenBezier(this, start, control, end, Data().FlyDuration);
}

void CoinEffect::OnFlyArrived() {
  // The action is part of the coin's data, so it is called before the coin goes back to the pool.
  // It runs once for each picture, not for each coin of the amount.
  Data().OnArrived();
  Recycle();
  MusicManager::Instance().PlayOnceShotSound("获得金币_3");
}

void CoinEffectUtility::SpawnToPlayerCoin(NodeRef source, int coinAmount, const CoinFlight& flight) {
  SpawnCanvasToPlayerCoin(source->GlobalCenter(), coinAmount, flight);
}

void CoinEffectUtility::SpawnWorldToPlayerCoin(Vector2 worldPos, int coinAmount, const CoinFlight& flight) {
  SpawnCanvasToPlayerCoin(Scene::MainCamera().WorldToCanvas(worldPos), coinAmount, flight);
}

void CoinEffectUtility::SpawnCanvasToPlayerCoin(Vector2 start, int coinAmount, const CoinFlight& flight) {
  const auto hud = ViewDeck::GetUI<WindowPlayerInfo>();
  if (!hud) return;
  // The counter's place is read once, at the spawn; coins on their way do not follow it if it
  // moves.
  Spawn(start, hud->CoinComTransform().GlobalCenter(), coinAmount, {hud.Get(), &WindowPlayerInfo::PunchCoinCom},
        flight);
}

void CoinEffectUtility::Spawn(NodeRef source, NodeRef target, int coinAmount, const Action& onEachArrived,
                              const CoinFlight& flight) {
  Spawn(source->GlobalCenter(), target->GlobalCenter(), coinAmount, onEachArrived, flight);
}

void CoinEffectUtility::Spawn(Vector2 startBase, Vector2 targetPos, int coinAmount, const Action& onEachArrived,
                              const CoinFlight& flight) {
  // The cast keeps the fraction for rounding up: 12 coins give 2.4 and so 3 pictures, and a single
  // coin still gets one. An amount of 0 gives none.
  SpawnPictures(startBase, targetPos, CeilToInt(static_cast<float>(coinAmount) / CoinsPerPicture), onEachArrived,
                flight);
}

void CoinEffectUtility::SpawnPictures(Vector2 startBase, Vector2 targetPos, int pictureCount,
                                      const Action& onEachArrived, const CoinFlight& flight) {
  for (int i = 0; i < pictureCount; ++i) {
    // A random direction and a distance from 30 to 60 put the waiting points in a ring around the
    // start, so the coins spread out before they fly.
    const float angle = Random::Cosmetic().Range(0.0f, 2 * std::numbers::pi_v<float>);
    const float radius = Random::Cosmetic().Range(MinScatterRadius, MaxScatterRadius);
    PoolManager::Instance().GetUIObj<CoinEffect>(
        CoinEffect::Path, ViewDeck::Canvas(),
        {.SpawnCanvasPos = startBase,
         .WaitCanvasPos = startBase + radius * Vector2(std::cos(angle), std::sin(angle)),
         .FlyDelay = static_cast<float>(i) * FlyInterval,
         .TargetCanvasPos = targetPos,
         .OnArrived = onEachArrived,
         .FlyDuration = flight.FlyDuration,
         .ScatterDuration = flight.ScatterDuration,
         .FlyPathType = flight.FlyPathType});
  }
}

}  // namespace lanternfall

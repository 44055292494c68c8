#pragma once

#include <string_view>

#include "engine/tween/tween.h"
#include "ui_framework/widgets/ui_widgets.h"

namespace lanternfall {

enum class CoinEffectFlyPathType { Straight, RandomBezier };

// Points are canvas units from the centre of the screen, as `Node::GlobalCenter` gives them.
struct CoinEffectData : UIData {
  static constexpr float DefaultFlyDuration = 0.4f;
  static constexpr float DefaultScatterDuration = 0.25f;

  Vector2 SpawnCanvasPos;
  Vector2 WaitCanvasPos;
  float FlyDelay = 0;
  Vector2 TargetCanvasPos;
  Action OnArrived;
  float FlyDuration = DefaultFlyDuration;
  float ScatterDuration = DefaultScatterDuration;
  CoinEffectFlyPathType FlyPathType = CoinEffectFlyPathType::Straight;
  float BezierBendMin = 90;
  float BezierBendMax = 180;
};

// One flying coin, a child of `ViewDeck::Canvas()`. It scatters, flies to its target and goes back to its pool.
class CoinEffect final : public UIWidgets<CoinEffectData> {
 public:
  static constexpr std::string_view Path = "Prefabs/UI/WindowLayer/WindowPlayerInfo/CoinEffect";

 private:
  static constexpr float MaxTilt = 15;

  void Init() override;
  void PlayFlyTween();
  Tween PlayBezierFlyTween();
  void OnFlyArrived();
};

struct CoinFlight {
  float FlyDuration = CoinEffectData::DefaultFlyDuration;
  float ScatterDuration = CoinEffectData::DefaultScatterDuration;
  CoinEffectFlyPathType FlyPathType = CoinEffectFlyPathType::Straight;
};

// Bursts of coins, one picture for every five. They are decoration: the coins are given elsewhere.
class CoinEffectUtility {
 public:
  // To the HUD's counter. Nothing without a HUD.
  static void SpawnToPlayerCoin(NodeRef source, int coinAmount, const CoinFlight& flight = {});
  static void SpawnWorldToPlayerCoin(Vector2 worldPos, int coinAmount, const CoinFlight& flight = {});

  static void Spawn(NodeRef source, NodeRef target, int coinAmount, const Action& onEachArrived,
                    const CoinFlight& flight = {});
  static void Spawn(Vector2 startBase, Vector2 targetPos, int coinAmount, const Action& onEachArrived,
                    const CoinFlight& flight = {});
  // For a caller that decides the number of pictures itself.
  static void SpawnPictures(Vector2 startBase, Vector2 targetPos, int pictureCount, const Action& onEachArrived,
                            const CoinFlight& flight);

 private:
  static constexpr int CoinsPerPicture = 5;
  static constexpr float MinScatterRadius = 30;
  static constexpr float MaxScatterRadius = 60;
  static constexpr float FlyInterval = 0.08f;

  static void SpawnCanvasToPlayerCoin(Vector2 start, int coinAmount, const CoinFlight& flight);
};

}  // namespace lanternfall

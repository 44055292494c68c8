#pragma once

#include <string_view>

#include "data/display/common_setting.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "ui_framework/widgets/ui_widgets.h"

namespace lanternfall {

struct HeartComData : UIData {
  int Index = 0;
  int CurrentHp = 0;
  bool IsBlue = false;
  bool IsEmpty = false;
  int DisplayCount = 0;  // Above 1, the icon stands for that many.
};

// One heart of the health row: red, blue or empty.
class HeartCom final : public UIWidgets<HeartComData> {
 public:
  static constexpr std::string_view Path = "Prefabs/UI/Widgets/HeartCom";
  static constexpr int CoinPerBlueHp = 10;

  void Refresh(int currentHp) const;
  HealthValueType GetHealthValueType() const;
  void SpawnCoinEffectsFromBlueHeart() const;

  void Describe(Properties& properties) override;

 private:
  void Init() override;

  Handle<Text> _count;
  Handle<Image> _sprite;
  const Sprite* _redSprite = nullptr;
  const Sprite* _blueSprite = nullptr;
};

struct ShieldComData : UIData {
  int DisplayCount = 0;
};

// One shield of the health row.
class ShieldCom final : public UIWidgets<ShieldComData> {
 public:
  static constexpr std::string_view Path = "Prefabs/UI/Widgets/ShieldCom";

  void Describe(Properties& properties) override;

 private:
  void Init() override;

  Handle<Text> _count;
};

}  // namespace lanternfall

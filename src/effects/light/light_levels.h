#pragma once

#include "effects/light/light_effect_base.h"

namespace lanternfall {

// A dark approach shrinks the coins and may lose a consumable or, failing that, a relic.
class DarkLightLevel : public LightEffectBase, public IModifyLightSpoils {
 public:
  void ModifySpoils(std::vector<SpoilEntry>& spoils, int mapFloor, SeededRandom& random) final;

 protected:
  struct Losses {
    float CurrencyMultiplier;
    float RemoveConsumableChance;
    float RemoveRelicChance;
  };

  explicit DarkLightLevel(Losses losses) : _losses(losses) {}

 private:
  Losses _losses;
};

class LightLevel_0_19 final : public DarkLightLevel {
 public:
  LightLevel_0_19()
      : DarkLightLevel({.CurrencyMultiplier = 0.5f, .RemoveConsumableChance = 0.5f, .RemoveRelicChance = 0.4f}) {}

  int MinLightValue() const override { return 0; }
  int MaxLightValue() const override { return 19; }
};

class LightLevel_20_49 final : public DarkLightLevel {
 public:
  LightLevel_20_49()
      : DarkLightLevel({.CurrencyMultiplier = 0.75f, .RemoveConsumableChance = 0.3f, .RemoveRelicChance = 0.2f}) {}

  int MinLightValue() const override { return 20; }
  int MaxLightValue() const override { return 49; }
};

// Leaves the spoils as they are.
class LightLevel_50_79 final : public LightEffectBase {
 public:
  int MinLightValue() const override { return 50; }
  int MaxLightValue() const override { return 79; }
};

// A bright approach may find a relic or, failing that, a consumable.
class LightLevel_80_100 final : public LightEffectBase, public IModifyLightSpoils {
 public:
  int MinLightValue() const override { return 80; }
  int MaxLightValue() const override { return 100; }

  void ModifySpoils(std::vector<SpoilEntry>& spoils, int mapFloor, SeededRandom& random) override;

 private:
  static constexpr float ExtraRelicChance = 0.15f;
  static constexpr float ExtraConsumableChance = 0.25f;
};

}  // namespace lanternfall

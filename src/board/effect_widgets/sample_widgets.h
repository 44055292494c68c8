#pragma once

#include "framework/pools/widgets.h"

namespace lanternfall {

// Blanks for trying a new board effect out. The game never shows them.

struct CircleData : GameObjData {};

class Circle final : public Widgets<CircleData> {
 public:
  static constexpr const char* Path = "Prefabs/Widgets/Circle";
};

struct TestParticleSystemData : GameObjData {
  int TestValue = 0;
};

class TestParticleSystem final : public Widgets<TestParticleSystemData> {
 public:
  static constexpr const char* Path = "Prefabs/Widgets/TestParticleSystem";

  void Init() override { Log::Info("TestParticleSystem Init with TestValue: {}", Data().TestValue); }
};

class Temp final : public Component {};

}  // namespace lanternfall

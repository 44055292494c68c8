#pragma once

#include <vector>

#include "data/save/run_records.h"

namespace lanternfall {

class SeededRandom;

// One band of the map light.
class LightEffectBase {
 public:
  virtual ~LightEffectBase() = default;

  virtual int MinLightValue() const = 0;
  virtual int MaxLightValue() const = 0;

  virtual void Init() {}
  virtual void Clear() {}
};

// A band that changes the spoils of the battles entered in it.
struct IModifyLightSpoils {
  virtual ~IModifyLightSpoils() = default;
  virtual void ModifySpoils(std::vector<SpoilEntry>& spoils, int mapFloor, SeededRandom& random) = 0;
};

}  // namespace lanternfall

#pragma once

#include "engine/core/object.h"

namespace lanternfall {

// An opponent that acts on the board. What it does is the hooks below that it implements.
class BossBase : public Object {
 public:
  virtual int BossId() const = 0;
  // Once each, when it becomes active and when it stops being so.
  virtual void Init() = 0;
  virtual void Clear() = 0;
};

// A reveal, chord or flag by the player's own hand.
class IOnPlayerAction {
 public:
  virtual ~IOnPlayerAction() = default;
  virtual void OnPlayerAction() = 0;
};

class IOnBossMapCreated {
 public:
  virtual ~IOnBossMapCreated() = default;
  virtual void OnBossMapCreated() = 0;
};

}  // namespace lanternfall

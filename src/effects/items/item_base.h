#pragma once

#include "engine/core/object.h"

namespace lanternfall {

// What one kind of consumable does. It holds no count: those are in the run record.
class ItemBase : public Object {
 public:
  virtual int ItemId() const = 0;

  virtual void Init() {}
  virtual void Clear() {}

  virtual bool CanUse() const { return true; }
  // A repeated use comes without a second `CanUse`.
  virtual void Use() = 0;

  bool IsDowngraded() const;
  int GetDowngradedValue(int normalValue, int downgradedValue) const {
    return IsDowngraded() ? downgradedValue : normalValue;
  }
};

}  // namespace lanternfall

#pragma once

namespace lanternfall {

// A curse on one battle. What it does is the hooks that it implements (see buff_hooks.h).
class BuffBase {
 public:
  virtual ~BuffBase() = default;

  virtual int BuffId() const = 0;
  // Once, after the upgrade is decided.
  virtual void Init() {}
  // Once, on removal. Undoes whatever it changed outside the board.
  virtual void Clear() {}

  bool IsUpgraded() const { return _isUpgraded; }
  void SetUpgraded(bool isUpgraded) { _isUpgraded = isUpgraded; }
  // A sealed debuff stays listed, but each of its hooks answers as if it were absent.
  bool IsSealed() const { return _isSealed; }
  void SetSealed(bool isSealed) { _isSealed = isSealed; }

 private:
  bool _isUpgraded = false;
  bool _isSealed = false;
};

}  // namespace lanternfall

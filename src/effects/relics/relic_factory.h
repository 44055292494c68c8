#pragma once

#include <memory>

namespace lanternfall {

class RelicBase;

// Knows the class of every relic id.
class RelicFactory {
 public:
  RelicFactory() = delete;

  // Only constructs. Warns and gives null for an id without a class.
  static std::shared_ptr<RelicBase> Create(int relicId);
};

}  // namespace lanternfall

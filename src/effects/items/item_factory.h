#pragma once

#include <memory>

namespace lanternfall {

class ItemBase;

// Knows the class of every consumable id.
class ItemFactory {
 public:
  ItemFactory() = delete;

  // Only constructs. Warns and gives null for an id without a class.
  static std::shared_ptr<ItemBase> Create(int itemId);
};

}  // namespace lanternfall

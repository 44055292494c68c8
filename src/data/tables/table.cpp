/*
 * Turns a failed table lookup into a std::out_of_range whose message holds the file and the single
 * or paired key.
 */
#include "data/tables/table.h"

#include <fmt/core.h>

namespace lanternfall {

void ThrowMissingRow(const char* file, int key) {
  throw std::out_of_range(fmt::format("配置表 {} 中没有键 {}", file, key));
}

void ThrowMissingRow(const char* file, KeyPair key) {
  throw std::out_of_range(fmt::format("配置表 {} 中没有键 ({}, {})", file, key.first, key.second));
}

}  // namespace lanternfall

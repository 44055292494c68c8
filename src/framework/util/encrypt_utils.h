#pragma once

#include <string>
#include <string_view>

namespace lanternfall {

struct EncryptUtils {
  // As 32 lower-case hexadecimal digits.
  static std::string ComputeMD5Hash(std::string_view data);
};

}  // namespace lanternfall

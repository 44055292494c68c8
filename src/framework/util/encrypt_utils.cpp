/*
 * Turns bytes into their MD5 digest as text, through a stack buffer that the returned string
 * copies.
 */
#include "framework/util/encrypt_utils.h"

#include <md5.h>

#include <cstdint>

namespace lanternfall {

std::string EncryptUtils::ComputeMD5Hash(std::string_view data) {
  char digits[MD5_DIGEST_STRING_LENGTH];
  return MD5Data(reinterpret_cast<const uint8_t*>(data.data()), data.size(), digits);
}

}  // namespace lanternfall

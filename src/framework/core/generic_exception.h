#pragma once

#include <stdexcept>

namespace lanternfall {

// Misuse of the core framework.
class GenericException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lanternfall

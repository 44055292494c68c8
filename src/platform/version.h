#pragma once

namespace lanternfall {

extern const char* const Version;

}  // namespace lanternfall

/*
 * Turns the LANTERNFALL_VERSION macro, which must be defined when compiling, into a linkable
 * constant.
 */
#include "platform/version.h"

namespace lanternfall {

const char* const Version = LANTERNFALL_VERSION;

}  // namespace lanternfall

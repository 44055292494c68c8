/*
 * Announces that a setting has changed, without its new value, which listeners read elsewhere.
 */
#pragma once

#include "framework/events/event_args.h"

namespace lanternfall {

struct GridClickInputModeChangedArgs final : GenericEventArgs<GridClickInputModeChangedArgs> {};

struct HealthValueDisplayModeChangedArgs final : GenericEventArgs<HealthValueDisplayModeChangedArgs> {};

}  // namespace lanternfall

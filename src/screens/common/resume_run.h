#pragma once

namespace lanternfall {

// Shows the panel on which the run that has just been continued was left, setting its node up again if need be.
void ShowScreenWhereRunStopped();

}  // namespace lanternfall

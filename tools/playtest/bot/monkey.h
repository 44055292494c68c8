#pragma once

#include "playtest/driver.h"

namespace lanternfall {

// Plays on like the bot, mixed with every careless thing that a hand can do, failed videos and restarts.
// Prints the totals. False if an error was logged or the game got stuck.
bool RunMonkeyMode(const DriverOptions& driverOptions, int steps, int jobs);

}  // namespace lanternfall

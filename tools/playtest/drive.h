#pragma once

#include <iosfwd>

namespace lanternfall {

class Driver;

// Reads one command a line until the input ends, and answers each with the state on one flushed line.
// A command that is not understood, or that fails, adds "refused" with the reason.
void Drive(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace lanternfall

// Reads the driver's commands, one a line; docs/driver.md lists them.
#pragma once

#include <iosfwd>

#include "drive/Driver.h"

namespace drive {

// Stops at the first command that fails, and throws with its line.
void runScript(Driver& driver, std::istream& script, std::ostream& out);

}  // namespace drive

#pragma once

#include <string>

#include "drive/driver.h"

namespace quor::drive {

// Runs one line of the command language and gives its answer, one line of JSON. It never throws.
std::string Execute(Driver& driver, const std::string& line);

}  // namespace quor::drive

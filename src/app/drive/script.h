/// Runs a script of steps, one to a line.
#pragma once

#include <string>

#include "app/drive/driver.h"

namespace dl::drive {

/// "-" is standard input. A step that fails throws `StepFailure` with its file and line.
void RunScript(Driver& driver, const std::string& path);

}  // namespace dl::drive

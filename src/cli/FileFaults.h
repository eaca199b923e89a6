#pragma once

// The commands' one line about a file at fault, and reading a game file whole or saying why not.

#include "model/Game.h"

#include <memory>
#include <string>

namespace tallyvane::cli {

// The core's messages usually name the file already; make sure the line does.
std::string faultOf(const std::string& path, const std::string& message);

// The game in the file; std::runtime_error with one line naming the file when it cannot be read.
std::unique_ptr<Game> readGameFile(const std::string& path);

} // namespace tallyvane::cli

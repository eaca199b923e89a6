/*
 * Builds the one-line messages the commands print about a file, and loads a game file.
 */
#include "FileFaults.h"

#include "files/GameFile.h"

#include <stdexcept>

namespace tallyvane::cli {

std::string faultOf(const std::string& path, const std::string& message)
{
    // The path is prefixed only when the message does not already contain it.
    return message.find(path) == std::string::npos ? path + ": " + message : message;
}

std::unique_ptr<Game> readGameFile(const std::string& path)
{
    auto game = std::make_unique<Game>();
    // A failed load throws that one line; the partly filled game is freed with the unique_ptr.
    if (const FileResult result = LoadGame(*game, path); !result)
        throw std::runtime_error(faultOf(path, result.error));
    return game;
}

} // namespace tallyvane::cli

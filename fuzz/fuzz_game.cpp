// Any bytes as a game file: refused cleanly or read; a game read is written back and must read again the same.
#include "files/GameFile.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    using namespace tallyvane;
    Game game;
    if (!readGameBytes(std::span<const uint8_t>(data, size), game, "fuzz.gam"))
        return 0;
    const std::string written = gameBytes(game);
    Game again;
    if (!readGameBytes(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(written.data()), written.size()),
                       again, "again.gam") ||
        gameBytes(again) != written)
        std::abort();
    return 0;
}

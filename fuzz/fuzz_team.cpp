// Any bytes as a team file: refused cleanly or read; a team read is written back and must read again the same.
#include "files/TeamFile.h"
#include "model/Prompter.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    using namespace tallyvane;
    Team team;
    SilentPrompter prompter;
    if (!readTeamBytes(std::span<const uint8_t>(data, size), team, "fuzz.tem", &prompter))
        return 0;
    const std::string written = teamBytes(team);
    Team again;
    if (!readTeamBytes(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(written.data()), written.size()),
                       again, "again.tem") ||
        teamBytes(again) != written)
        std::abort();
    return 0;
}

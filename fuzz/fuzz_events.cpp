// Any bytes as an event file: refused cleanly with a line, or read into games through the scoring session; every
// game read is written out again, or refused with a reason, and what is written reads back.
#include "exchange/EventExport.h"
#include "exchange/EventImport.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    using namespace tallyvane;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<ImportedGame> games;
    EventFault fault;
    if (!importEventGames(text, "fuzz.EVA", EventLibrary{}, "", games, fault)) {
        if (fault.reason.empty())
            std::abort();
        return 0;
    }
    EventExporter exporter(2026);
    for (const ImportedGame& game : games) {
        std::string reason;
        if (!exporter.addGame(game.game, game.id, reason) && reason.empty())
            std::abort();
    }
    for (const ExportedEventFile& file : exporter.files()) {
        if (!file.name.ends_with(".EVA"))
            continue;
        std::vector<ImportedGame> back;
        if (!importEventGames(file.text, file.name, EventLibrary{}, "", back, fault))
            std::abort();
    }
    return 0;
}

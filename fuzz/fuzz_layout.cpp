// Any text as a statistics layout file; what was read is written and must read back to the same entries.
#include "files/LayoutFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    using namespace tallyvane;
    std::vector<ColumnLayout> entries(kBattingLayoutColumns);
    readLayoutText(entries, std::string(reinterpret_cast<const char*>(data), size));
    // Alignments other than 0 and 2 are written "Right" and so read back as 1.
    for (ColumnLayout& e : entries)
        if (e.alignment != 0 && e.alignment != 2)
            e.alignment = 1;
    std::vector<ColumnLayout> again(kBattingLayoutColumns, ColumnLayout{0, 0, 0});
    readLayoutText(again, layoutText(entries));
    if (again != entries)
        std::abort();
    return 0;
}

// Any text as a settings file; what was read is written and must read back to the same file.
#include "files/CredentialStore.h"
#include "files/Settings.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    using namespace tallyvane;
    Settings settings;
    MemoryCredentialStore store;
    readSettingsText(settings, std::string(reinterpret_cast<const char*>(data), size), &store);
    const std::string written = settingsText(settings);
    Settings again;
    readSettingsText(again, written);
    if (settingsText(again) != written)
        std::abort();
    return 0;
}

#pragma once

// Preferences held in memory for the whole run and kept in "plavo.ini" in the program directory.

#include <cstdint>
#include <string>
#include <vector>

namespace tallyvane {

class CredentialStore;

struct Settings
{
    bool soundIsOn = true;
    bool recordPitchData = true;
    bool recordHitToData = true;
    bool promptForInningAdvance = false;
    int32_t strikesPerOut = 3;
    int32_t ballsPerWalk = 4;
    int32_t outsPerInning = 3;
    int32_t inningsPerGame = 9;
    // Colours are red + 256 * green + 65536 * blue.
    uint32_t lineupFirstPlayerBkgdColor = 12632256;
    uint32_t lineupHighlightColor = 16776960;
    uint32_t lineupSecondPlayerBkgdColor = 16777215;
    uint32_t lineupTextColor = 0;
    uint32_t hitToLineColor = 16711680;
    uint32_t pitchDataCurrentBallColor = 9869055;
    uint32_t pitchDataStrikeBallColor = 8454143;
    uint32_t pitchDataNotStrikeBallColor = 16777088;
    uint32_t pitchDataHitBallColor = 255;
    uint32_t htmlPageBgColor = 14680061;
    uint32_t htmlHeaderColor = 14088953;
    uint32_t htmlPrimaryRowColor = 16777215;
    uint32_t htmlAlternateRowColor = 15658734;
    uint32_t htmlFontColor = 0;
    uint32_t htmlHeaderFontColor = 0;
    std::string htmlFontFaceName = "Fixed Width";
    int32_t htmlBodyFontSize = 3;
    int32_t htmlHeaderFontSize = 3;
    std::string serverName;
    std::string userName;
    std::string uploadDir;
    int32_t timeDelay = 60;
    // Not in the file: chosen per run in the program.
    bool autoSave = false;
    // For the run only; never written. Filled from the credential store, or from an older settings file.
    std::string password;
};

inline constexpr const char* kSettingsFileName = "plavo.ini";
// The longest texts a settings file keeps: the server, user name, password and folder; the font face name.
inline constexpr std::size_t kMaxSettingsText = 259;
inline constexpr std::size_t kMaxFaceNameText = 45;

// What reading a settings file brought to light, for the scorer to be told.
struct SettingsNotes
{
    // One line per league rule or size outside the Options dialog's range, brought into it:
    // "Balls Per Walk 5000 is outside 1 to 4: 4 is used".
    std::vector<std::string> adjusted;
    // A password moved out of an older file could not be put into the password store: it lasts for this run only.
    bool passwordForThisRunOnly = false;
};

// The Options dialog's range of each number it edits; a value read outside it is brought into it.
void BringSettingsIntoRange(Settings& settings, std::vector<std::string>* adjusted = nullptr);

// Reads dir/plavo.ini over the values in settings (call on defaults). A missing file changes nothing. A password
// found in the file is unscrambled, put into settings.password and moved into store (when given). A text value is
// the rest of its line, blanks and all.
SettingsNotes ReadSettings(Settings& settings, const std::string& dir, CredentialStore* store = nullptr);
// Writes the file, and only when every value reads back as it is (a text with a line break would shift the file's
// lines): false with nothing written otherwise.
bool WriteSettings(const Settings& settings, const std::string& dir);

// Same, on text in memory (tools and fuzzers).
SettingsNotes readSettingsText(Settings& settings, const std::string& text, CredentialStore* store = nullptr);
std::string settingsText(const Settings& settings);
// The name of the first value that would not read back from settingsText as it is; empty when all do.
std::string settingsThatDoNotReadBack(const Settings& settings);

// The pair-swap substitution of older settings files' passwords; applying it twice gives the text back.
std::string swapPasswordPairs(const std::string& text);

} // namespace tallyvane

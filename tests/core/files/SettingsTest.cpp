/*
 * Checks the settings text format, which is 31 labelled lines with each value starting at column
 * 34. settingsText writes the lines, and readSettingsText reads them into a Settings, brings
 * league rules into range, keeps earlier values for lines it cannot read, and moves a password
 * into a CredentialStore. Most tests build the text of changedSettings, replace one line by its
 * 0-based index with linesOf and joinLines, and check what one altered line does. The last tests
 * run ReadSettings and WriteSettings against plavo.ini in a temporary directory and check the
 * password pair swap.
 */
#include "files/Settings.h"

#include "FilesTestSupport.h"
#include "files/CredentialStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace tallyvane {
namespace {

using testing::dataFile;
using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// std::getline returns a last line that has no newline, adds no empty line for a trailing newline,
// and leaves any '\r' inside the line.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Puts end between lines but not after the last one, to match the written file, which has no final
// newline. With count 22 only the first 22 lines are joined.
std::string joinLines(const std::vector<std::string>& lines, std::size_t count, const char* end = "\n")
{
    std::string out;
    for (std::size_t i = 0; i < count && i < lines.size(); ++i)
        out += lines[i] + (i + 1 < count ? end : "");
    return out;
}

// A file with every value away from its default.
Settings changedSettings()
{
    // Starts from defaults, so any field not set here keeps its default value.
    Settings s;
    s.soundIsOn = false;
    s.recordPitchData = false;
    s.recordHitToData = false;
    s.promptForInningAdvance = true;
    s.strikesPerOut = 2;
    s.ballsPerWalk = 3;
    s.outsPerInning = 2;
    s.inningsPerGame = 7;
    s.lineupFirstPlayerBkgdColor = 1;
    s.lineupHighlightColor = 2;
    s.lineupSecondPlayerBkgdColor = 3;
    s.lineupTextColor = 4;
    s.hitToLineColor = 5;
    s.pitchDataCurrentBallColor = 6;
    s.pitchDataStrikeBallColor = 7;
    s.pitchDataNotStrikeBallColor = 8;
    s.pitchDataHitBallColor = 9;
    s.htmlPageBgColor = 10;
    s.htmlHeaderColor = 11;
    s.htmlPrimaryRowColor = 12;
    s.htmlAlternateRowColor = 13;
    s.htmlFontColor = 14;
    // The largest 32-bit unsigned value, so the round trip covers a colour at the top of the
    // unsigned range.
    s.htmlHeaderFontColor = 4294967295u;
    s.htmlFontFaceName = "Courier New Bold";
    s.htmlBodyFontSize = 7;
    s.htmlHeaderFontSize = 5;
    s.serverName = "ftp.example.org";
    s.userName = "scorer";
    s.uploadDir = "/www/games";
    s.timeDelay = 15;
    return s;
}

TEST(SettingsFile, DefaultsAreWrittenInTheExactLayout)
{
    const std::string text = settingsText(Settings{});
    EXPECT_EQ(text, readFile(dataFile("settings/defaults.ini")));
    for (const std::string& line : linesOf(text)) {
        const std::size_t colon = line.find(':');
        // The label's colon lies before column 34 and the first non-blank after it is at column 34
        // or later. A line with an empty value is still padded with blanks to 34 characters,
        // because find_first_not_of then gives npos, which passes.
        EXPECT_TRUE(colon < 34 && line.size() >= 34 && line.find_first_not_of(' ', colon + 1) >= 34) << line;
    }
    EXPECT_NE(text.back(), '\n');
}

TEST(SettingsFile, ReadingAWrittenFileAndWritingItBackGivesTheSameFileWithoutThePassword)
{
    Settings source = changedSettings();
    std::vector<std::string> lines = linesOf(settingsText(source));
    // Index 28 is the Password line, which settingsText writes as its label and blanks only.
    ASSERT_EQ(lines.size(), 31u);
    // The password is added after the padding in its swapped form, which is the form the reader
    // expects.
    lines[28] += swapPasswordPairs("s3cret!");
    const std::string withPassword = joinLines(lines, 31);

    Settings read;
    MemoryCredentialStore store;
    // Reading both fills read.password and stores the password under the server and user names.
    // Size 1 shows exactly one entry was added.
    readSettingsText(read, withPassword, &store);
    EXPECT_EQ(read.password, "s3cret!");
    EXPECT_EQ(store.password("ftp.example.org", "scorer"), "s3cret!");
    EXPECT_EQ(store.size(), 1u);

    // Moved into the store even when the run already knew the same password.
    Settings known;
    known.password = "s3cret!";
    MemoryCredentialStore second;
    readSettingsText(known, withPassword, &second);
    EXPECT_EQ(second.password("ftp.example.org", "scorer"), "s3cret!");

    // The written text matches the source's text, so the password from the read never reaches the
    // file.
    const std::string written = settingsText(read);
    EXPECT_EQ(written, settingsText(source));
    EXPECT_EQ(linesOf(written)[28], "Password:                         ");
    EXPECT_EQ(written.find("s3cret"), std::string::npos);
}

// One edge case: a name for SCOPED_TRACE, a builder of the file text, and a check on the Settings
// that was read.
struct SettingsCase
{
    const char* name;
    std::function<std::string()> file;
    std::function<void(const Settings&)> check;
};

TEST(SettingsFile, EdgeCases)
{
    const std::vector<std::string> changed = linesOf(settingsText(changedSettings()));
    // Copies the changed lines, replaces the one at index, and joins all 31 again.
    auto withLine = [&](std::size_t index, std::string line) {
        std::vector<std::string> l = changed;
        l[index] = std::move(line);
        return joinLines(l, 31);
    };
    const Settings defaults;
    // Indexes used below: 0 Sound Is On, 4 Strikes Per Out, 5 Balls Per Walk, 6 Outs Per Inning, 7
    // Innings Per Game, 8 the first lineup colour, 16 the hit ball colour, 23 the face name, 26
    // server, 27 user, 29 upload dir. The expected defaults are 3 strikes, 4 balls, 3 outs, 9
    // innings, "Fixed Width", body size 3 and delay 60. The face name goes back to "Fixed Width"
    // even when its line is missing, while a server name set before the read survives a missing or
    // empty line.
    const SettingsCase cases[] = {
        {"file ends after line 22", [&] { return joinLines(changed, 22); },
         [&](const Settings& s) {
             EXPECT_EQ(s.htmlFontColor, 14u); // line 22 read
             EXPECT_EQ(s.htmlHeaderFontColor, defaults.htmlHeaderFontColor);
             EXPECT_EQ(s.htmlFontFaceName, "Fixed Width");
             EXPECT_EQ(s.htmlBodyFontSize, 3);
             EXPECT_EQ(s.serverName, "keep.example.org");
             EXPECT_EQ(s.timeDelay, 60);
         }},
        {"flag 5 is true", [&] { return withLine(0, "Sound Is On:                      5"); },
         [](const Settings& s) { EXPECT_TRUE(s.soundIsOn); }},
        {"colour 255 stays", [&] { return withLine(16, "Pitch Data Hit Ball Color:        255"); },
         [](const Settings& s) { EXPECT_EQ(s.pitchDataHitBallColor, 255u); }},
        {"negative colour wraps as unsigned", [&] { return withLine(8, "Lineup 1st Player Bkgd Color:     -1"); },
         [](const Settings& s) { EXPECT_EQ(s.lineupFirstPlayerBkgdColor, 4294967295u); }},
        {"face name keeps its blanks", [&] { return withLine(23, "HTML Font Face Name:              Arial  Black "); },
         [](const Settings& s) { EXPECT_EQ(s.htmlFontFaceName, "Arial  Black "); }},
        {"texts keep their blanks", [&] { return withLine(29, "Upload Dir:                       /My Scores/2026 "); },
         [](const Settings& s) { EXPECT_EQ(s.uploadDir, "/My Scores/2026"); }},
        {"a user name of two words", [&] { return withLine(27, "User Name:                        John Smith"); },
         [](const Settings& s) { EXPECT_EQ(s.userName, "John Smith"); }},
        {"league rules out of range are brought into it",
         [&] { return withLine(5, "Balls Per Walk:                   5000"); },
         [](const Settings& s) { EXPECT_EQ(s.ballsPerWalk, 4); }},
        {"the lowest number is brought into range", [&] { return withLine(7, "Innings Per Game: -2147483648"); },
         [](const Settings& s) { EXPECT_EQ(s.inningsPerGame, 1); }},
        {"empty server text keeps the value", [&] { return withLine(26, "Server Name:                      "); },
         [](const Settings& s) { EXPECT_EQ(s.serverName, "keep.example.org"); }},
        {"wrong label keeps the value and later lines still read",
         [&] { return withLine(4, "Strikes Per Outs:                 1"); },
         [](const Settings& s) {
             // The line with the wrong label is ignored but the reader stays in step: the next
             // line still gives the changed value 3.
             EXPECT_EQ(s.strikesPerOut, 3);
             EXPECT_EQ(s.ballsPerWalk, 3);
         }},
        {"leading blank does not match", [&] { return withLine(5, " Balls Per Walk:                  1"); },
         [](const Settings& s) { EXPECT_EQ(s.ballsPerWalk, 4); }},
        {"blanks in the label match any white space", [&] { return withLine(5, "Balls\tPer   Walk:1"); },
         [](const Settings& s) { EXPECT_EQ(s.ballsPerWalk, 1); }},
        {"number out of range keeps the value",
         [&] { return withLine(6, "Outs Per Inning:                  9999999999"); },
         [](const Settings& s) { EXPECT_EQ(s.outsPerInning, 3); }},
        {"no number keeps the value", [&] { return withLine(7, "Innings Per Game:                 x"); },
         [](const Settings& s) { EXPECT_EQ(s.inningsPerGame, 9); }},
        {"a very long line is one line",
         [&] { return withLine(4, "Strikes Per Out:                  1" + std::string(100000, ' ') + "junk"); },
         [](const Settings& s) {
             // The 100000 blanks and "junk" stay in one line, so the lines after it still line up
             // with their labels.
             EXPECT_EQ(s.strikesPerOut, 1);
             EXPECT_EQ(s.ballsPerWalk, 3);
             EXPECT_EQ(s.timeDelay, 15);
         }},
        {"long server text kept up to 259 characters",
         [&] { return withLine(26, "Server Name:                      " + std::string(300, 'h')); },
         [](const Settings& s) { EXPECT_EQ(s.serverName, std::string(259, 'h')); }},
        {"a long text cut inside blanks ends without them",
         [&] { return withLine(29, "Upload Dir:                       /a" + std::string(300, ' ') + "b"); },
         [](const Settings& s) { EXPECT_EQ(s.uploadDir, "/a"); }},
        {"a text ends at a carriage return inside the line",
         [&] { return withLine(29, "Upload Dir:                       /a  \r  b"); },
         [](const Settings& s) { EXPECT_EQ(s.uploadDir, "/a"); }},
        {"long face name kept up to 45 characters",
         [&] { return withLine(23, "HTML Font Face Name:              " + std::string(100, 'f')); },
         [](const Settings& s) {
             // Cutting the face name to 45 characters does not shift the following line, whose
             // value 7 is still read.
             EXPECT_EQ(s.htmlFontFaceName, std::string(45, 'f'));
             EXPECT_EQ(s.htmlBodyFontSize, 7);
         }},
        {"CRLF line ends", [&] { return joinLines(changed, 31, "\r\n"); },
         [](const Settings& s) {
             // The CRLF case shows that a '\r' left at each line end does not reach texts, numbers
             // or flags.
             EXPECT_EQ(s.htmlFontFaceName, "Courier New Bold");
             EXPECT_EQ(s.serverName, "ftp.example.org");
             EXPECT_EQ(s.timeDelay, 15);
             EXPECT_FALSE(s.soundIsOn);
         }},
        {"empty file", [] { return std::string(); },
         [&](const Settings& s) {
             EXPECT_EQ(s.strikesPerOut, 3);
             EXPECT_EQ(s.htmlFontFaceName, "Fixed Width");
         }},
    };
    // Each case starts from defaults plus three markers. The server and face name show whether a
    // value was kept or reset, and autoSave must survive because the file has no line for it.
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Settings s;
        s.serverName = "keep.example.org";
        s.htmlFontFaceName = "Reset Me";
        s.autoSave = true;
        // No store is passed, so password staying empty only reflects that these files have no
        // password text.
        readSettingsText(s, c.file());
        c.check(s);
        EXPECT_TRUE(s.autoSave); // not part of the file
        EXPECT_TRUE(s.password.empty());
    }
}

TEST(SettingsFile, TheScorerIsToldOfRulesBroughtIntoRangeAndOfAPasswordKeptForTheRunOnly)
{
    // Index 30 is Time Delay, whose range is 10 to 300.
    std::vector<std::string> lines = linesOf(settingsText(changedSettings()));
    lines[5] = "Balls Per Walk:                   5000";
    lines[7] = "Innings Per Game:                 -2147483648";
    lines[30] = "Time Delay:                       0";
    lines[28] += swapPasswordPairs("s3cret!");
    Settings s;
    // A store that answers nothing: no secret service on this desktop.
    class NoStore : public CredentialStore
    {
    public:
        bool storePassword(const std::string&, const std::string&, const std::string&) override { return false; }
        std::optional<std::string> password(const std::string&, const std::string&) override { return {}; }
        bool removePassword(const std::string&, const std::string&) override { return false; }
    } none;
    // adjusted lists one note per value brought into range, in file order, in the form "<label>
    // <read> is outside <low> to <high>: <used> is used".
    const SettingsNotes notes = readSettingsText(s, joinLines(lines, 31), &none);
    EXPECT_EQ(notes.adjusted, (std::vector<std::string>{"Balls Per Walk 5000 is outside 1 to 4: 4 is used",
                                                        "Innings Per Game -2147483648 is outside 1 to 9: 1 is used",
                                                        "Time Delay 0 is outside 10 to 300: 10 is used"}));
    // A store that refuses the password leaves it in Settings for this run and sets the flag. A
    // working MemoryCredentialStore clears the flag, as checked on the line below.
    EXPECT_TRUE(notes.passwordForThisRunOnly);
    EXPECT_EQ(s.password, "s3cret!");
    MemoryCredentialStore store;
    Settings stored;
    EXPECT_FALSE(readSettingsText(stored, joinLines(lines, 31), &store).passwordForThisRunOnly);
}

// settingsThatDoNotReadBack names the label of a field whose written value would read back
// differently, and WriteSettings then writes no file at all. The cases are a leading blank, a face
// name one past 45, a newline in a text, and a rule outside its range.
TEST(SettingsFile, WhatWouldNotReadBackIsNeverWritten)
{
    TempDir dir;
    for (const auto& [name, change] : std::vector<std::pair<std::string, std::function<void(Settings&)>>>{
             {"Upload Dir", [](Settings& s) { s.uploadDir = " /leading blank"; }},
             {"HTML Font Face Name", [](Settings& s) { s.htmlFontFaceName = std::string(46, 'f'); }},
             {"Server Name", [](Settings& s) { s.serverName = "two\nlines"; }},
             {"Balls Per Walk", [](Settings& s) { s.ballsPerWalk = 5000; }}}) {
        SCOPED_TRACE(name);
        Settings s = changedSettings();
        change(s);
        EXPECT_EQ(settingsThatDoNotReadBack(s), name);
        EXPECT_FALSE(WriteSettings(s, dir.path().string()));
        EXPECT_FALSE(std::filesystem::exists(dir.file("plavo.ini")));
    }
    // A user name with an inner blank and an upload dir of 71 characters both read back, so an
    // empty name is returned.
    Settings fine = changedSettings();
    fine.userName = "John Smith";
    fine.uploadDir = "/My Scores/" + std::string(60, 'x');
    EXPECT_EQ(settingsThatDoNotReadBack(fine), "");
}

// settingsText writes a true flag as 1 and writes a text only up to its first newline.
TEST(SettingsFile, FlagsAndTextsAreWrittenSafely)
{
    Settings s;
    s.soundIsOn = true;
    s.htmlFontFaceName = "Two\nLines";
    const std::vector<std::string> lines = linesOf(settingsText(s));
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[0], "Sound Is On:                      1");
    EXPECT_EQ(lines[23], "HTML Font Face Name:              Two");
}

// Each of the 256 single-byte strings, swapped twice, returns to itself. The count of bytes the
// swap changes is fixed at 104.
TEST(SettingsFile, PasswordPairSwapIsItsOwnInverseAndScramblesMostCharacters)
{
    int changed = 0;
    for (int c = 0; c < 256; ++c) {
        const std::string one(1, static_cast<char>(c));
        const std::string swapped = swapPasswordPairs(one);
        EXPECT_EQ(swapPasswordPairs(swapped), one) << c;
        changed += swapped != one;
    }
    EXPECT_EQ(changed, 104);
    EXPECT_NE(swapPasswordPairs("password"), "password");
}

// A missing file leaves defaults. Written text carries no password, reading the file back gives
// the same text, and a path below the regular file plavo.ini cannot be written.
TEST(SettingsFile, ReadAndWriteInAProgramDirectory)
{
    TempDir dir;
    Settings s;
    ReadSettings(s, dir.path().string()); // missing file: defaults
    EXPECT_EQ(settingsText(s), settingsText(Settings{}));

    Settings changed = changedSettings();
    changed.password = "never written";
    ASSERT_TRUE(WriteSettings(changed, dir.path().string()));
    const std::string file = readFile(dir.file("plavo.ini"));
    EXPECT_EQ(file.find("never"), std::string::npos);

    Settings back;
    ReadSettings(back, dir.path().string());
    EXPECT_EQ(settingsText(back), file);
    EXPECT_FALSE(WriteSettings(changed, dir.file("plavo.ini") + "/sub"));
}

} // namespace
} // namespace tallyvane

/*
 * Reads and writes the line-oriented settings text. Each setting is one line whose position in the
 * file identifies it: a label padded to a fixed column, then the value. One table of lines, with a
 * member pointer for each, drives reading, writing and the read-back check. Reading parses the
 * lines in order, clamps the numbers into the dialog's ranges and moves any stored password into
 * the credential store. Writing first renders the text and parses it back, and it refuses to save
 * if any value would come back different.
 */
#include "files/Settings.h"

#include "files/CredentialStore.h"
#include "files/SaveFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace tallyvane {

namespace {

// Kind selects both how a value is scanned and which member pointer of a Line is used.
enum class Kind
{
    Flag,
    Integer,
    Colour,
    FaceName,
    Word,
    Password
};

// Only the member pointer matching kind is set; the others stay null.
struct Line
{
    const char* label;
    Kind kind;
    bool Settings::*flag = nullptr;
    int32_t Settings::*integer = nullptr;
    uint32_t Settings::*colour = nullptr;
    std::string Settings::*text = nullptr;
};

// In file order; the position of a line is its identity.
const std::array<Line, 31> kLines{{
    {"Sound Is On", Kind::Flag, &Settings::soundIsOn},
    {"Record Pitch Data", Kind::Flag, &Settings::recordPitchData},
    {"Record 'Hit To' Data", Kind::Flag, &Settings::recordHitToData},
    {"Prompt for Inning Advance", Kind::Flag, &Settings::promptForInningAdvance},
    {"Strikes Per Out", Kind::Integer, nullptr, &Settings::strikesPerOut},
    {"Balls Per Walk", Kind::Integer, nullptr, &Settings::ballsPerWalk},
    {"Outs Per Inning", Kind::Integer, nullptr, &Settings::outsPerInning},
    {"Innings Per Game", Kind::Integer, nullptr, &Settings::inningsPerGame},
    {"Lineup 1st Player Bkgd Color", Kind::Colour, nullptr, nullptr, &Settings::lineupFirstPlayerBkgdColor},
    {"Lineup Highlight Color", Kind::Colour, nullptr, nullptr, &Settings::lineupHighlightColor},
    {"Lineup 2nd Player Bkgd Color", Kind::Colour, nullptr, nullptr, &Settings::lineupSecondPlayerBkgdColor},
    {"Lineup Text Color", Kind::Colour, nullptr, nullptr, &Settings::lineupTextColor},
    {"Hit To Line Color", Kind::Colour, nullptr, nullptr, &Settings::hitToLineColor},
    {"Pitch Data Current Ball Color", Kind::Colour, nullptr, nullptr, &Settings::pitchDataCurrentBallColor},
    {"Pitch Data Strike Ball Color", Kind::Colour, nullptr, nullptr, &Settings::pitchDataStrikeBallColor},
    {"Pitch Data Not Strike Ball Color", Kind::Colour, nullptr, nullptr, &Settings::pitchDataNotStrikeBallColor},
    {"Pitch Data Hit Ball Color", Kind::Colour, nullptr, nullptr, &Settings::pitchDataHitBallColor},
    {"HTML Page BG Color", Kind::Colour, nullptr, nullptr, &Settings::htmlPageBgColor},
    {"HTML Header Color", Kind::Colour, nullptr, nullptr, &Settings::htmlHeaderColor},
    {"HTML Primary Row Color", Kind::Colour, nullptr, nullptr, &Settings::htmlPrimaryRowColor},
    {"HTML Alternate Row Color", Kind::Colour, nullptr, nullptr, &Settings::htmlAlternateRowColor},
    {"HTML Font Color", Kind::Colour, nullptr, nullptr, &Settings::htmlFontColor},
    {"HTML Header Font Color", Kind::Colour, nullptr, nullptr, &Settings::htmlHeaderFontColor},
    {"HTML Font Face Name", Kind::FaceName, nullptr, nullptr, nullptr, &Settings::htmlFontFaceName},
    {"HTML Body Font Size", Kind::Integer, nullptr, &Settings::htmlBodyFontSize},
    {"HTML Header Font Size", Kind::Integer, nullptr, &Settings::htmlHeaderFontSize},
    {"Server Name", Kind::Word, nullptr, nullptr, nullptr, &Settings::serverName},
    {"User Name", Kind::Word, nullptr, nullptr, nullptr, &Settings::userName},
    {"Password", Kind::Password, nullptr, nullptr, nullptr, &Settings::password},
    {"Upload Dir", Kind::Word, nullptr, nullptr, nullptr, &Settings::uploadDir},
    {"Time Delay", Kind::Integer, nullptr, &Settings::timeDelay},
}};

// Labels plus their colon are at most 33 characters, so prefixOf always pads by at least one blank
// and never cuts a label.
constexpr std::size_t kValueColumn = 34; // values begin in the 35th column
constexpr std::size_t kMaxFaceName = kMaxFaceNameText;
constexpr std::size_t kMaxServerText = kMaxSettingsText;

std::string prefixOf(const Line& line)
{
    // For example "Sound Is On" becomes "Sound Is On:" followed by 22 blanks, filling 34 columns.
    std::string prefix = std::string(line.label) + ":";
    prefix.resize(kValueColumn, ' ');
    return prefix;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Matches the line against a write prefix the way a scanf format does: a blank in the format matches any run of
// white space (or none), other characters must match exactly. Returns where the value starts.
std::optional<std::size_t> matchPrefix(std::string_view text, std::string_view format)
{
    std::size_t i = 0;
    for (char f : format) {
        // The padding blanks and the label's inner blanks therefore match any amount of white
        // space, including none, so "Sound Is On:1" still matches.
        if (isSpace(f)) {
            while (i < text.size() && isSpace(text[i]))
                ++i;
        } else if (i < text.size() && text[i] == f) {
            ++i;
        } else {
            return std::nullopt;
        }
    }
    return i;
}

void skipSpace(std::string_view text, std::size_t& i)
{
    while (i < text.size() && isSpace(text[i]))
        ++i;
}

// A decimal number as %d or %u takes it: optional sign, at least one digit. Values beyond 64 bits do not match.
std::optional<int64_t> scanNumber(std::string_view text, std::size_t i, bool& negative)
{
    // Leading blanks after the prefix are skipped as scanf would.
    skipSpace(text, i);
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i >= text.size() || text[i] < '0' || text[i] > '9')
        return std::nullopt;
    uint64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + static_cast<uint64_t>(text[i] - '0');
        // Stopping at 2^40 keeps the accumulation far from uint64 overflow and still leaves room
        // for scanInt and scanUnsigned to see any out-of-range 32-bit value and refuse it.
        if (value > (uint64_t{1} << 40))
            return std::nullopt;
    }
    return static_cast<int64_t>(value);
}

std::optional<int32_t> scanInt(std::string_view text, std::size_t i)
{
    bool negative = false;
    const auto magnitude = scanNumber(text, i, negative);
    if (!magnitude)
        return std::nullopt;
    // For example "-2147483648" gives a magnitude of 2147483648, which becomes INT32_MIN and
    // passes the range test.
    const int64_t value = negative ? -*magnitude : *magnitude;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<uint32_t> scanUnsigned(std::string_view text, std::size_t i)
{
    bool negative = false;
    const auto magnitude = scanNumber(text, i, negative);
    if (!magnitude || *magnitude > std::numeric_limits<uint32_t>::max())
        return std::nullopt;
    // As %u does: a minus sign negates in unsigned arithmetic.
    const uint32_t value = static_cast<uint32_t>(*magnitude);
    // For example "-1" gives magnitude 1 and then 4294967295.
    return negative ? static_cast<uint32_t>(0u - value) : value;
}

// The rest of the line, without the blanks around it: a user name or folder may hold blanks.
std::string_view scanText(std::string_view text, std::size_t i)
{
    skipSpace(text, i);
    // A text ends at a lone carriage return as the writer cuts it there; cut before trimming, so a long value
    // cut inside a run of blanks reads back the same.
    std::size_t end = std::min({text.size(), text.find('\r', i), i + kMaxServerText});
    while (end > i && isSpace(text[end - 1]))
        --end;
    return text.substr(i, end - i);
}

// Whole lines of any length; a trailing carriage return of a CRLF line end is dropped.
std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // A final line break does not add an empty last line, because the loop stops when start
    // reaches the end of the text. "a\n\nb" gives three lines, the middle one empty.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Returns whether the line gave a value.
bool readLine(Settings& settings, const Line& line, std::string_view text)
{
    // The face name is the only value that keeps its leading and trailing blanks. Its label is not
    // checked, only the line's length.
    if (line.kind == Kind::FaceName) {
        // Taken by column, blanks and all.
        if (text.size() < kValueColumn)
            return false;
        // substr clamps the count, so a shorter line yields a shorter name, and a line of exactly
        // 34 columns yields an empty one.
        settings.*line.text = std::string(text.substr(kValueColumn, kMaxFaceName));
        return true;
    }
    const auto at = matchPrefix(text, prefixOf(line));
    if (!at)
        return false;
    switch (line.kind) {
    case Kind::Flag:
        if (auto v = scanInt(text, *at)) {
            // Any nonzero integer counts as on; the writer only produces 1 or 0.
            settings.*line.flag = *v != 0;
            return true;
        }
        return false;
    case Kind::Integer:
        if (auto v = scanInt(text, *at)) {
            settings.*line.integer = *v;
            return true;
        }
        return false;
    case Kind::Colour:
        if (auto v = scanUnsigned(text, *at)) {
            settings.*line.colour = *v;
            return true;
        }
        return false;
    case Kind::Word:
    case Kind::Password:
        // An empty value leaves the member as it was. This is how a written password line, which
        // has a label and no value, reads without erasing the password held in memory.
        if (auto word = scanText(text, *at); !word.empty()) {
            settings.*line.text =
                line.kind == Kind::Password ? swapPasswordPairs(std::string(word)) : std::string(word);
            return true;
        }
        return false;
    case Kind::FaceName:
        break;
    }
    return false;
}

// A line break inside a text would shift every later line of the file.
std::string_view firstLineOf(const std::string& text)
{
    // With no line break, npos makes substr take the whole text.
    const std::size_t end = text.find_first_of("\r\n");
    return std::string_view(text).substr(0, end);
}

// Each pair swaps both ways, no character is in two pairs, so the substitution is its own inverse.
constexpr std::string_view kPairFirst = "\"\344>`fQ2abDy|4={d#B]KSTP;3p5@\341[!E&Jr_R\\lW7k\3461CuNhAeO-";
// The two strings are aligned: the character at position i of one swaps with the character at
// position i of the other. Characters in neither string pass through unchanged.
constexpr std::string_view kPairSecond = "V\351Yv\350M\347n9X^\340'FmiZI\342:<}szq.\343)8Uc\345jwo/0$~t(gG+x6?%*LH,";
static_assert(kPairFirst.size() == 52 && kPairSecond.size() == 52);

} // namespace

std::string swapPasswordPairs(const std::string& text)
{
    std::string out = text;
    for (char& c : out) {
        // The loop stops at the first hit. Because no character occurs twice across the two
        // strings, each character can have only one partner.
        for (std::size_t i = 0; i < kPairFirst.size(); ++i) {
            if (c == kPairFirst[i]) {
                c = kPairSecond[i];
                break;
            }
            if (c == kPairSecond[i]) {
                c = kPairFirst[i];
                break;
            }
        }
    }
    return out;
}

void BringSettingsIntoRange(Settings& settings, std::vector<std::string>* adjusted)
{
    struct Range
    {
        const char* label;
        int32_t Settings::*value;
        int32_t low, high;
    };
    static const Range kRanges[] = {
        {"Strikes Per Out", &Settings::strikesPerOut, 1, 3},
        {"Balls Per Walk", &Settings::ballsPerWalk, 1, 4},
        {"Outs Per Inning", &Settings::outsPerInning, 1, 10},
        {"Innings Per Game", &Settings::inningsPerGame, 1, 9},
        {"HTML Body Font Size", &Settings::htmlBodyFontSize, 1, 20},
        {"HTML Header Font Size", &Settings::htmlHeaderFontSize, 1, 20},
        {"Time Delay", &Settings::timeDelay, 10, 300},
    };
    for (const Range& range : kRanges) {
        int32_t& value = settings.*range.value;
        if (value >= range.low && value <= range.high)
            continue;
        // For example a Balls Per Walk of 5000 is clamped to 4, and a Time Delay of 0 is clamped
        // to 10.
        const int32_t used = std::clamp(value, range.low, range.high);
        if (adjusted)
            adjusted->push_back(std::string(range.label) + " " + std::to_string(value) + " is outside " +
                                std::to_string(range.low) + " to " + std::to_string(range.high) + ": " +
                                std::to_string(used) + " is used");
        value = used;
    }
}

SettingsNotes readSettingsText(Settings& settings, const std::string& text, CredentialStore* store)
{
    SettingsNotes notes;
    // The face name is reset even when the file lacks its line. A read-back check, which starts
    // from defaults, then compares against the same value.
    settings.htmlFontFaceName = "Fixed Width";
    const std::vector<std::string_view> lines = splitLines(text);
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        // Line i is always read with the i-th table entry, whatever label it carries. A line whose
        // prefix does not match is skipped, and its setting keeps its current value.
        if (i >= lines.size())
            break; // older, shorter file: the rest keep their values
        // An older file's password moves into the credential store; the file gets it no more.
        if (readLine(settings, kLines[i], lines[i]) && kLines[i].kind == Kind::Password && store &&
            !store->storePassword(settings.serverName, settings.userName, settings.password))
            notes.passwordForThisRunOnly = true;
    }
    // Clamping happens after every line has been read, so a file's out-of-range number is reported
    // once, in notes.adjusted.
    BringSettingsIntoRange(settings, &notes.adjusted);
    return notes;
}

std::string settingsThatDoNotReadBack(const Settings& settings)
{
    Settings back;
    // Reading back starts from default Settings and clamps, so a value that is cut, trimmed, split
    // by a line break or outside its range compares as different here.
    readSettingsText(back, settingsText(settings));
    for (const Line& line : kLines) {
        bool same = true;
        switch (line.kind) {
        case Kind::Flag:
            same = back.*line.flag == settings.*line.flag;
            break;
        case Kind::Integer:
            same = back.*line.integer == settings.*line.integer;
            break;
        case Kind::Colour:
            same = back.*line.colour == settings.*line.colour;
            break;
        case Kind::Word:
        case Kind::FaceName:
            // An empty Word is skipped by the reader and reads back as the default empty string,
            // so it still compares equal.
            same = back.*line.text == settings.*line.text;
            break;
        case Kind::Password:
            break; // never written
        }
        if (!same)
            return line.label;
    }
    return {};
}

std::string settingsText(const Settings& settings)
{
    std::string out;
    out.reserve(kLines.size() * 48);
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        const Line& line = kLines[i];
        out += prefixOf(line);
        switch (line.kind) {
        case Kind::Flag:
            out += settings.*line.flag ? "1" : "0";
            break;
        case Kind::Integer:
            out += std::to_string(settings.*line.integer);
            break;
        case Kind::Colour:
            out += std::to_string(settings.*line.colour);
            break;
        case Kind::FaceName:
        case Kind::Word:
            out += firstLineOf(settings.*line.text);
            break;
        case Kind::Password:
            break; // kept in the credential store, never in the file
        }
        // The last line gets no line break, which splitLines accepts just as well.
        if (i + 1 < kLines.size())
            out += '\n';
    }
    return out;
}

SettingsNotes ReadSettings(Settings& settings, const std::string& dir, CredentialStore* store)
{
    settings.htmlFontFaceName = "Fixed Width";
    std::string text;
    // A file that cannot be read, or that is over 1 MiB, gives empty notes and leaves settings as
    // given, apart from the face name reset above.
    if (!readWholeFile(dir + "/" + kSettingsFileName, text, kMaxTextFileBytes))
        return {};
    return readSettingsText(settings, text, store);
}

bool WriteSettings(const Settings& settings, const std::string& dir)
{
    // The check renders the text once, and the write renders it again. Nothing is written when any
    // value would read back differently.
    if (!settingsThatDoNotReadBack(settings).empty())
        return false;
    return static_cast<bool>(writeFileSafely(dir + "/" + kSettingsFileName, settingsText(settings)));
}

} // namespace tallyvane

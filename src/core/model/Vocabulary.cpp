/*
 * Maps the numeric scoring codes (positions, error kinds, on-base, out and advance kinds, pitch
 * kinds and actions) to display names, labels and scorecard abbreviations, using constant tables
 * indexed by code. Each lookup range-checks its code first and then falls back to a fixed entry or
 * an empty text, so an out-of-range code never indexes past a table. Abbreviations that name the
 * fielder charged with an error carry a "%d" slot, which withFielder fills. ActionName walks an
 * at-bat's action list to tell which base path an Advance entry belongs to. Positions past the
 * fixed table are numbered extra fielders and extra hitters, computed from the pos constants.
 */
#include "model/Vocabulary.h"

#include <array>
#include <ostream>
#include <string_view>

namespace tallyvane {

namespace {

// Index = position code, so the order must follow the pos constants 0 (Bench) to 13 (PinchRunner);
// codes from pos::ExtraFielder1 on are built by the position functions below.
constexpr std::array<std::string_view, 14> kPositionNames = {
    "Bench",       "Pitcher",           "Catcher",      "First",        "Second",
    "Third",       "Short Stop",        "Left Field",   "Center Field", "Right Field",
    "Short Field", "Designated Hitter", "Pinch Hitter", "Pinch Runner"};
// Same order as kPositionNames; PositionFromName accepts a match against either table.
constexpr std::array<std::string_view, 14> kPositionAbbrevs = {"B",  "P",  "C",  "1B", "2B", "3B", "SS",
                                                               "LF", "CF", "RF", "SF", "DH", "PH", "PR"};

// Index = ErrorKind code 0 to 4; ErrorKindName gives empty text past the end.
constexpr std::array<std::string_view, 5> kErrorKindNames = {"No Error", "Fielding Error", "Throwing Error", "Bobble",
                                                             "Passed Ball"};

// Index = action code; entries 4 to 6 are blank because ActionName names OnBase, Out and Advance
// from the at-bat's own kinds and never reads them here.
constexpr std::array<std::string_view, 10> kActionNames = {
    "No Action", "Strike", "Ball", "Foul", "", "", "", "Awarded RBI", "Out Number Up", "Out Number Down"};

// One row per on-base code, read through onBaseEntry so that a bad code lands on row 0.
struct OnBaseEntry
{
    std::string_view name;
    std::string_view abbrev; // "%d" marks the error fielder's number
    // Abbreviation used when no fielder is known, i.e. the abbrev without its "%d".
    std::string_view fallbackAbbrev;
    // Base the batter ends on: 1 to 3, or 4 for either home run; the tie-breaker row puts the
    // runner on 2.
    int baseReached;
    // Kept with its '&' markers as written; OnBaseEntryLabel returns it unchanged.
    std::string_view label;
};

// Two blanks, the abbreviation of every entry that has no mark of its own.
constexpr std::string_view kBlank2 = "  ";

// Index = code; entry 0 is the fallback for 0 and for codes past the table.
constexpr std::array<OnBaseEntry, 21> kOnBase = {{
    {"On Base", kBlank2, kBlank2, 1, ""},
    {"Single", "1B", "1B", 1, "&Single"},
    {"Double", "2B", "2B", 2, "&Double"},
    {"Triple", "3B", "3B", 3, "&Triple"},
    {"Home Run", "HR", "HR", 4, "&Home Run"},
    {"Base on Balls", "BB", "BB", 1, "&Base on Balls"},
    {"Intentional Walk", "IW", "IW", 1, "I&ntentional Walk"},
    {"Hit By Pitch", "HBP", "HBP", 1, "Hit By &Pitch"},
    {"Awarded Base", "AB", "AB", 1, "&Awarded Base"},
    {"Interference", "IF", "IF", 1, "&Interference"},
    {"Fielder's Choice", "FC", "FC", 1, "&Fielder's Choice"},
    {"Reached On Error", "E%d", "E", 1, "&Error"},
    {"Assist with Error", "AWE-E%d", "AWE-E", 1, "Assist With E&rror"},
    {"Sacrifice with Error", "SAC-E%d", "SAC-E", 1, "Sacrifice With Err&or"},
    {"Dropped 3rd Strike-WP", "DTS-WP", "DTS-WP", 1, "&Wild Pitch"},
    {"Dropped 3rd Strike-PB", "DTS-PB", "DTS-PB", 1, "Passed Ba&ll"},
    {"On Base", "B", "B", 1, "B&unt"},
    {"Inside Park HR", "IHR", "IHR", 4, "Inside Par&k HR"},
    {"Ground Rule Double", "G2B", "G2B", 2, "&Ground Rule Double"},
    {"On Base", kBlank2, kBlank2, 2, "Tie Breaker Rule, &2nd"},
    {"Sacrifice Fielder's Choice", "SAC-FC", "SAC-FC", 1, "Sacrifice F&C"},
}};

struct OutEntry
{
    std::string_view name;
    std::string_view abbrev;
};

// Index = code; codes 0, 1, 2, 13, 14 and past the table are "Out" with a blank abbreviation.
constexpr std::array<OutEntry, 36> kOut = {{
    {"Out", kBlank2},
    {"Out", kBlank2},
    {"Out", kBlank2},
    {"Ground Out", "GO"},
    {"Flied Out", "F"},
    {"Fouled Out", "Fo"},
    {"Double Play", "DP"},
    {"Triple Play", "TP"},
    {"Sacrifice Fly", "SF"},
    {"Sacrifice Bunt", "BS"},
    {"Interference", "I"},
    {"Dropped Third Strike", "DTS"},
    {"Bunted Foul", "BF"},
    {"Out", kBlank2},
    {"Out", kBlank2},
    {"Caught Stealing", "CS"},
    {"Left Base Eearly", "LBE"},
    {"Did Not Tag Up", "DNT"},
    {"Picked Off", "PO"},
    {"Left Base Path", "LBP"},
    {"Missed Base", "MB"},
    {"Illegally Batted Ball", "IBB"},
    {"Batted Out of Turn", "BOT"},
    {"Hit By Fair Ball", "HBB"},
    {"Hit By Own Batted Ball", "TBB"},
    {"Line Drive", "LD"},
    {"Called Out", "CO"},
    {"Circle Violation", "CV"},
    {"Leading Off Viloation", "LOV"},
    {"Head First Slide", "HFS"},
    {"Sacrifice", "SAC"},
    {"Double Play", "GDP"},
    {"Infield Fly", "IF"},
    {"Thrown Bat", "TB"},
    {"Bunt Out", "BO"},
    {"Over Ran Base", "OR"},
}};

// Same layout as OnBaseEntry without the base and label; abbrev may hold a "%d" fielder slot.
struct AdvanceEntry
{
    std::string_view name;
    std::string_view abbrev;
    std::string_view fallbackAbbrev;
};

// Index = code; entry 0 is the fallback for 0 and for codes past the table.
constexpr std::array<AdvanceEntry, 16> kAdvance = {{
    {"Advance", kBlank2, kBlank2},
    {"Stolen Base", "SB", "SB"},
    {"Advance", kBlank2, kBlank2},
    {"Awarded Base", "AB", "AB"},
    {"Advance on Wild Pitch", "WP", "WP"},
    {"Advance on Passed Ball", "PB", "PB"},
    {"Advance on Balk", "BK", "BK"},
    {"Advance on Error", "E%d", "E"},
    {"Advance on Error", "~E", "~E"},
    {"Advance on Wild Pitch", "~WP", "~WP"},
    {"Advance on Passed Ball", "~PB", "~PB"},
    {"Advance on Balk", "~BK", "~BK"},
    {"Advance", kBlank2, kBlank2},
    {"Advance", kBlank2, kBlank2},
    {"Advance", "FC", "FC"},
    {"Advance on Error", "AWE%d", "AWE"},
}};

// Index = pitch kind; kPitchKindOther (11) is the "Other" entry and also the fallback for codes
// outside 0 to 11.
constexpr std::array<std::string_view, kPitchKindCount> kPitchKindNames = {
    "FastBall",    "SplitFinger", "ForkBall", "Sinker",   "CurveBall",    "ScrewBall",
    "KnuckleBall", "Slider",      "ChangeUp", "BrushOff", "BreakingBall", "Other"};
// Parallel to kPitchKindNames, in the same order.
constexpr std::array<std::string_view, kPitchKindCount> kPitchKindLabels = {
    "&Fast Ball",    "S&plit Finger", "For&k Ball", "&Sinker",    "&Curve Ball",    "Scre&w Ball",
    "K&nuckle Ball", "Slid&er",       "Change &Up", "Brus&h Off", "&Breaking Ball", "&Other"};

// Only the array's size N matters; the unnamed argument just lets N be deduced.
template <std::size_t N>
bool inTable(const std::array<std::string_view, N>&, int code)
{
    // The sign test comes before the cast to size_t, so a negative code is rejected outright
    // instead of being wrapped.
    return code >= 0 && static_cast<std::size_t>(code) < N;
}

// Code 0 and codes outside 1 to 20 both return row 0, so e.g. code 21 names as "On Base" with a
// blank abbreviation.
const OnBaseEntry& onBaseEntry(int kind)
{
    return kind > 0 && static_cast<std::size_t>(kind) < kOnBase.size() ? kOnBase[kind] : kOnBase[0];
}

// As onBaseEntry: code 0 and codes outside 1 to 35 fall back to the plain "Out" row.
const OutEntry& outEntry(int kind)
{
    return kind > 0 && static_cast<std::size_t>(kind) < kOut.size() ? kOut[kind] : kOut[0];
}

// Code 0 and codes outside 1 to 15 fall back to the plain "Advance" row.
const AdvanceEntry& advanceEntry(int kind)
{
    return kind > 0 && static_cast<std::size_t>(kind) < kAdvance.size() ? kAdvance[kind] : kAdvance[0];
}

// Puts the fielder's number where "%d" stands, or uses the text without digits when no fielder is known.
std::string withFielder(std::string_view pattern, std::string_view fallback, int fielder)
{
    // Only the first "%d" is replaced: "E%d" with fielder 6 gives "E6", and "AWE-E%d" with fielder
    // 5 gives "AWE-E5".
    const auto at = pattern.find("%d");
    // A pattern without a slot is returned as it is, whatever the fielder.
    if (at == std::string_view::npos)
        return std::string(pattern);
    // Fielder 0 or below means none is known, e.g. "E%d" becomes the fallback "E".
    if (fielder < 1)
        return std::string(fallback);
    std::string out(pattern.substr(0, at));
    out += std::to_string(fielder);
    out += pattern.substr(at + 2);
    return out;
}

std::string numbered(std::string_view prefix, int n)
{
    return std::string(prefix) + std::to_string(n);
}

} // namespace

// Codes 14 to 22 give "Extra Fielder 1" to "Extra Fielder 9", and 23 to 31 give "Extra Hitter 1"
// to "Extra Hitter 9"; negative codes or codes above 31 give empty text.
std::string PositionName(int position)
{
    if (inTable(kPositionNames, position))
        return std::string(kPositionNames[position]);
    if (position >= pos::ExtraFielder1 && position < pos::ExtraHitter1)
        return numbered("Extra Fielder ", position - pos::ExtraFielder1 + 1);
    if (position >= pos::ExtraHitter1 && position <= pos::Last)
        return numbered("Extra Hitter ", position - pos::ExtraHitter1 + 1);
    return {};
}

// Same ranges as PositionName, giving "XF1" to "XF9" and "XH1" to "XH9".
std::string PositionAbbrev(int position)
{
    if (inTable(kPositionAbbrevs, position))
        return std::string(kPositionAbbrevs[position]);
    if (position >= pos::ExtraFielder1 && position < pos::ExtraHitter1)
        return numbered("XF", position - pos::ExtraFielder1 + 1);
    if (position >= pos::ExtraHitter1 && position <= pos::Last)
        return numbered("XH", position - pos::ExtraHitter1 + 1);
    return {};
}

// Lowers ASCII A-Z only and leaves digits alone: "1B" becomes "1b" and "XF3" becomes "xf3".
std::string PositionAbbrevLower(int position)
{
    std::string text = PositionAbbrev(position);
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

int PositionFromName(const std::string& text)
{
    // Names are rebuilt for each code on every call, and the lowest matching code wins; every code
    // 0 to 31 has a non-empty name, so empty text never matches and yields Pitcher.
    for (int code = 0; code <= pos::Last; ++code)
        if (text == PositionName(code) || text == PositionAbbrev(code))
            return code;
    return pos::Pitcher;
}

std::string ErrorKindName(ErrorKind kind)
{
    // A code outside 0 to 4 gives empty text, not a fallback name.
    return inTable(kErrorKindNames, code(kind)) ? std::string(kErrorKindNames[code(kind)]) : std::string();
}

std::string OnBaseName(OnBaseKind kind)
{
    return std::string(onBaseEntry(code(kind)).name);
}

std::string OnBaseEntryLabel(OnBaseKind kind)
{
    return std::string(onBaseEntry(code(kind)).label);
}

int OnBaseBaseReached(OnBaseKind kind)
{
    // Tie-breaker gives 2, while ActionName counts that placement as one base.
    return onBaseEntry(code(kind)).baseReached;
}

// Walks, hit by pitch, errors, fielder's choices and the other awarded bases return false.
bool OnBaseIsHit(OnBaseKind kind)
{
    switch (kind) {
    case OnBaseKind::Single:
    case OnBaseKind::Double:
    case OnBaseKind::Triple:
    case OnBaseKind::HomeRun:
    case OnBaseKind::Bunt:
    case OnBaseKind::InsideParkHR:
    case OnBaseKind::GroundRuleDouble:
        return true;
    default:
        return false;
    }
}

std::string OutName(OutKind kind)
{
    return std::string(outEntry(code(kind)).name);
}

std::string AdvanceName(AdvanceKind kind)
{
    return std::string(advanceEntry(code(kind)).name);
}

std::string PitchKindName(int kind)
{
    return std::string(inTable(kPitchKindNames, kind) ? kPitchKindNames[kind] : kPitchKindNames[kPitchKindOther]);
}

std::string PitchKindLabel(int kind)
{
    return std::string(inTable(kPitchKindLabels, kind) ? kPitchKindLabels[kind] : kPitchKindLabels[kPitchKindOther]);
}

std::string ActionName(const AT_BAT& atBat, int index)
{
    // An index outside the action list gives empty text.
    if (index < 0 || index >= kMaxActions)
        return {};
    // Counts the bases reached by the batter's earlier actions, to find which path this Advance
    // covers: after [OnBase as Double], bases is 2, so an Advance at index 1 reads
    // advanceKinds[1]; after a Single it reads advanceKinds[0].
    int bases = 0;
    for (int i = 0; i < index; ++i) {
        if (atBat.actions[i] == action::OnBase) // the tie-breaker placement counts as one base here
            bases += atBat.onBaseKind == OnBaseKind::TieBreaker ? 1 : OnBaseBaseReached(atBat.onBaseKind);
        else if (atBat.actions[i] == action::Advance)
            ++bases;
    }
    const int kind = atBat.actions[index];
    switch (kind) {
    case action::OnBase:
        return OnBaseName(atBat.onBaseKind);
    case action::Out:
        return OutName(atBat.outKind);
    case action::Advance: {
        // Path 1 is first to second; a count outside the three paths (a damaged list) names as a plain advance.
        const int path = bases - 1;
        // After a home run bases is 4, so path 3 falls outside 0 to 2 and names as plain
        // "Advance".
        const AdvanceKind advanceKind = path >= 0 && path < 3 ? atBat.advanceKinds[path] : AdvanceKind::None;
        return AdvanceName(advanceKind);
    }
    default:
        // Covers None, Strike, Ball, Foul, Rbi and the out-number actions; an unknown code gives
        // empty text.
        return inTable(kActionNames, kind) ? std::string(kActionNames[kind]) : std::string();
    }
}

std::string OutAbbrev(OutKind kind)
{
    return std::string(outEntry(code(kind)).abbrev);
}

// The Reached On Error entry with fielder 6 gives "E6"; with fielder 0 it gives "E".
std::string OnBaseAbbrev(OnBaseKind kind, int fielder)
{
    const OnBaseEntry& entry = onBaseEntry(code(kind));
    return withFielder(entry.abbrev, entry.fallbackAbbrev, fielder);
}

// Advance on Error with fielder 4 gives "E4", and the AWE entry gives "AWE4"; a non-error kind
// ignores the fielder.
std::string AdvanceAbbrev(AdvanceKind kind, int fielder)
{
    const AdvanceEntry& entry = advanceEntry(code(kind));
    return withFielder(entry.abbrev, entry.fallbackAbbrev, fielder);
}

std::string OrdinalSuffix(int number)
{
    // Numbers up to 20 keep their own suffix, so 11 to 13 fall to "th". Above 20 the number is cut
    // to 1 to 10: 23 becomes 3 and "rd", while 30 becomes 10 and "th".
    if (number > 20) {
        number -= 20;
        while (number > 10)
            number -= 10;
    }
    switch (number) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    // Zero and negative numbers also give "th".
    default:
        return "th";
    }
}

std::string PluralSuffix(int count)
{
    // Only exactly 1 is singular; 0 and negative counts get "s".
    return count == 1 ? std::string() : std::string("s");
}

std::ostream& operator<<(std::ostream& out, OnBaseKind kind)
{
    // Writes the numeric code, not the name.
    return out << code(kind);
}

std::ostream& operator<<(std::ostream& out, OutKind kind)
{
    return out << code(kind);
}

std::ostream& operator<<(std::ostream& out, AdvanceKind kind)
{
    return out << code(kind);
}

std::ostream& operator<<(std::ostream& out, ErrorKind kind)
{
    return out << code(kind);
}

} // namespace tallyvane

/*
 * Turns one play string from an event file into a PlayNotation: the kind of play, its fielders,
 * its modifiers and one RunnerMove per runner or batter who moved or was out. parsePlay strips
 * marks and then splits the text into three parts. The part before '/' is the basic play, the '/'
 * parts are modifiers, and the part after the first '.' is a list of advances. readBasic reads the
 * basic play, handing digit sequences to readFieldedOut and steal or pickoff codes to
 * readRunnerEvent. Moves the basic play only implies carry stated = false, and setMove keeps one
 * move per starting base, so a written advance replaces the implied one. Every reader reports
 * failure by returning false with a reason, and the play may then be only partly filled.
 */
#include "exchange/EventNotation.h"

#include "model/Vocabulary.h"

#include <algorithm>
#include <cctype>

namespace tallyvane {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "2", "3", "H" as a base; 0 when it is none.
int baseOf(char c)
{
    // 'B' (the batter's start) gives 0 and 'H' gives home, 4; any other character gives -1, so
    // callers test >= 0 for a starting base and >= 1 for a base reached.
    if (c == 'H')
        return 4;
    if (c == 'B')
        return 0;
    if (c >= '1' && c <= '3')
        return c - '0';
    return -1;
}

// Splits at sep where it is outside parentheses.
std::vector<std::string_view> splitOutside(std::string_view text, char sep)
{
    std::vector<std::string_view> parts;
    // At least one part is always returned: empty text gives one empty part and a trailing
    // separator an empty last part. A stray ')' cannot push depth below zero, so later separators
    // still split.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')')
            depth = std::max(0, depth - 1);
        else if (text[i] == sep && depth == 0) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(text.substr(start));
    return parts;
}

// What a group in parentheses says about a runner: fielders of an out, an error, marks.
struct Group
{
    // Fielder digits in the order written; errorFielder 0 means no error, as fielders are numbered
    // from 1.
    std::vector<int> fielders;
    int errorFielder = 0;
    bool throwing = false;
    bool unearned = false;
    // +1 from (RBI), -1 from (NR) or (NORBI), 0 when neither appears; a later group overwrites an
    // earlier one.
    int rbiMark = 0;
};

// Reads the text between one pair of parentheses into group, adding to what earlier groups of the
// same runner left there.
bool readGroup(std::string_view inside, Group& group, std::string& reason)
{
    if (inside == "UR" || inside == "TUR") {
        group.unearned = true;
        return true;
    }
    if (inside == "RBI") {
        group.rbiMark = 1;
        return true;
    }
    if (inside == "NR" || inside == "NORBI") {
        group.rbiMark = -1;
        return true;
    }
    // Marks that say how he moved and change nothing here.
    if (inside == "WP" || inside == "PB" || inside == "BK" || inside == "INT" || inside.starts_with("TH") ||
        inside == "AP" || inside == "OBS")
        return true;
    // Otherwise a putout chain of digits, then optionally E and the erring fielder: "25" gives
    // fielders {2,5}, "E6/TH" an error by 6 marked throwing, "2E4" both. Any other "/..." after
    // the error ends the group as read.
    std::size_t i = 0;
    while (i < inside.size() && isDigit(inside[i]))
        group.fielders.push_back(inside[i++] - '0');
    if (i < inside.size() && inside[i] == 'E') {
        ++i;
        if (i >= inside.size() || !isDigit(inside[i])) {
            reason = "an error without its fielder in \"(" + std::string(inside) + ")\"";
            return false;
        }
        group.errorFielder = inside[i++] - '0';
        if (inside.substr(i).starts_with("/TH")) {
            group.throwing = true;
            i = inside.size();
        } else if (i < inside.size() && inside[i] == '/') {
            i = inside.size();
        }
    }
    // The whole text must be used and must name at least one fielder or an error, so "(X)" or
    // "(6X)" is refused.
    if (i != inside.size() || (group.fielders.empty() && group.errorFielder == 0)) {
        reason = "\"(" + std::string(inside) + ")\" is not a fielder, an error or a mark";
        return false;
    }
    return true;
}

// Reads "(...)(...)" groups starting at text[i]; i ends after them.
bool readGroups(std::string_view text, std::size_t& i, Group& group, std::string& reason)
{
    // Successive groups merge into one Group: fielders append and marks overwrite. The first ')'
    // after the '(' closes the group.
    while (i < text.size() && text[i] == '(') {
        const std::size_t close = text.find(')', i);
        if (close == std::string_view::npos) {
            reason = "a parenthesis is not closed";
            return false;
        }
        if (!readGroup(text.substr(i + 1, close - i - 1), group, reason))
            return false;
        i = close + 1;
    }
    return true;
}

// A move from a base already present replaces it in place, so "S8.B-2" turns the implied 0 to 1
// into 0 to 2. moveFrom relies on there being at most one move per starting base.
void setMove(std::vector<RunnerMove>& moves, RunnerMove move)
{
    for (RunnerMove& m : moves)
        if (m.from == move.from) {
            m = std::move(move);
            return;
        }
    moves.push_back(std::move(move));
}

// stated = false records that the basic play, not the advance list, produced the move.
RunnerMove implied(int from, int to, bool out = false)
{
    RunnerMove m;
    m.from = from;
    m.to = to;
    m.out = out;
    m.stated = false;
    return m;
}

// A runner event: SB2, CS3(25), PO1(E1), POCS2(14), WP, PB, BK, DI, OA. Appends the runners it moves.
bool readRunnerEvent(std::string_view token, PlayKind& kind, std::vector<RunnerMove>& moves, std::string& reason)
{
    // Past the end of the token this gives -1, so "SB" with no base fails the check below.
    auto base = [&](std::size_t at) { return at < token.size() ? baseOf(token[at]) : -1; };
    for (const auto& [code, k] : {std::pair<std::string_view, PlayKind>{"WP", PlayKind::WildPitch},
                                  {"PB", PlayKind::PassedBall},
                                  {"BK", PlayKind::Balk},
                                  {"DI", PlayKind::DefensiveIndifference},
                                  {"OA", PlayKind::OtherAdvance},
                                  {"NP", PlayKind::NoPlay}})
        if (token == code) {
            kind = k;
            return true;
        }
    // "POCS2" has a four-letter code, while code still reads "PO"; pickoffSteal is what tells the
    // two apart below.
    const bool pickoffSteal = token.starts_with("POCS");
    const std::size_t codeLength = pickoffSteal ? 4 : 2;
    const std::string_view code = token.substr(0, 2);
    if (code != "SB" && code != "CS" && code != "PO") {
        reason = "unknown event code \"" + std::string(token) + "\"";
        return false;
    }
    const int at = base(codeLength);
    // A steal or caught stealing must aim at 2, 3 or H; a pickoff names 1 to 3; 'B' (0) or an
    // unknown character is refused for all of them.
    if (at < 1 || (code == "SB" && at < 2) || (code == "CS" && at < 2) || (code == "PO" && !pickoffSteal && at > 3)) {
        reason = "\"" + std::string(token) + "\" names no base it can happen at";
        return false;
    }
    // Skips the base character; everything after it must be parenthesised groups.
    std::size_t i = codeLength + 1;
    Group group;
    if (!readGroups(token, i, group, reason))
        return false;
    if (i != token.size()) {
        reason = "unknown event code \"" + std::string(token) + "\"";
        return false;
    }
    RunnerMove m;
    m.stated = false;
    m.fielders = group.fielders;
    m.errorFielder = group.errorFielder;
    m.throwingError = group.throwing;
    if (code == "SB") {
        kind = PlayKind::StolenBase;
        m.from = at - 1;
        m.to = at;
    } else if (code == "PO" && !pickoffSteal) {
        kind = PlayKind::PickedOff;
        m.from = at;
        m.to = at;
        m.out = group.errorFielder == 0;
    } else {
        kind = pickoffSteal ? PlayKind::PickedOff : PlayKind::CaughtStealing;
        m.from = at - 1;
        m.to = group.errorFielder == 0 ? at : at - 1;
        m.out = group.errorFielder == 0;
    }
    moves.push_back(std::move(m));
    return true;
}

// A fielding sequence with its runner marks: "8", "63", "64(1)3", "8(B)84(2)".
bool readFieldedOut(std::string_view token, PlayNotation& play, std::string& reason)
{
    // group holds the digits since the last "(x)" mark, which become that out's fielders; all
    // holds the whole sequence.
    std::vector<int> group, all;
    bool batterOut = false;
    bool marked = false;
    for (std::size_t i = 0; i < token.size(); ++i) {
        const char c = token[i];
        if (isDigit(c)) {
            group.push_back(c - '0');
            all.push_back(c - '0');
        } else if (c == '(' && i + 2 < token.size() && token[i + 2] == ')' && baseOf(token[i + 1]) >= 0 &&
                   token[i + 1] != 'H') {
            const int from = baseOf(token[i + 1]);
            RunnerMove m = implied(from, from + 1, true);
            m.fielders = group;
            // "(B)" puts the batter out, so the play's fielders are the digits read up to this
            // mark.
            if (from == 0) {
                batterOut = true;
                play.fielders = all;
            }
            setMove(play.moves, std::move(m));
            group.clear();
            marked = true;
            i += 2;
        } else {
            reason = "unknown event code \"" + std::string(token) + "\"";
            return false;
        }
    }
    // Trace "64(1)3": the runner from first is out at second with fielders {6,4}, and the trailing
    // 3 puts the batter out at first with {3}. The play's fielders are {6,4,3}.
    play.kind = PlayKind::FieldedOut;
    if (!group.empty()) {
        play.fielders = all;
        RunnerMove m = implied(0, 1, true);
        m.fielders = group;
        setMove(play.moves, std::move(m));
    } else if (!batterOut) {
        if (!marked) {
            reason = "a fielding sequence without fielders";
            return false;
        }
        setMove(play.moves, implied(0, 1)); // "64(1)": he reached first on the force
    }
    return true;
}

// One play before "+": a batter's result or a runner event.
bool readBasic(std::string_view token, PlayNotation& play, PlayKind& kind, std::string& reason)
{
    // Appends the digits from at onwards and is true only when nothing else follows, so "S8X" is
    // refused.
    auto digitsFrom = [&](std::size_t at, std::vector<int>& into) {
        for (; at < token.size() && isDigit(token[at]); ++at)
            into.push_back(token[at] - '0');
        return at == token.size();
    };
    auto hit = [&](PlayKind k, std::size_t codeLength, int base) {
        kind = k;
        if (!digitsFrom(codeLength, play.fielders)) {
            reason = "unknown event code \"" + std::string(token) + "\"";
            return false;
        }
        setMove(play.moves, implied(0, base));
        return true;
    };
    if (token.empty()) {
        reason = "an empty play";
        return false;
    }
    // The prefix checks run in order: "DGR" before the single D, and "HR" and "HP" before the bare
    // H.
    if (token.starts_with("DGR"))
        return hit(PlayKind::GroundRuleDouble, 3, 2);
    if (token.starts_with("HR"))
        return hit(PlayKind::HomeRun, 2, 4);
    if (token == "HP") {
        kind = PlayKind::HitByPitch;
        setMove(play.moves, implied(0, 1));
        return true;
    }
    if (token.starts_with("H") && (token.size() == 1 || isDigit(token[1])))
        return hit(PlayKind::HomeRun, 1, 4);
    if (token.starts_with("FLE")) {
        kind = PlayKind::FoulError;
        return digitsFrom(3, play.fielders) && !play.fielders.empty()
                   ? true
                   : (reason = "a foul error without its fielder", false);
    }
    if (token.starts_with("FC"))
        return hit(PlayKind::FieldersChoice, 2, 1);
    if (token == "IW" || token == "I") {
        kind = PlayKind::IntentionalWalk;
        setMove(play.moves, implied(0, 1));
        return true;
    }
    if (token == "W") {
        kind = PlayKind::Walk;
        setMove(play.moves, implied(0, 1));
        return true;
    }
    if (token == "C") {
        kind = PlayKind::Interference;
        setMove(play.moves, implied(0, 1));
        return true;
    }
    // The batter's out gets fielders {2} when none are written, while play.fielders stays as
    // written.
    if (token[0] == 'K') {
        kind = PlayKind::StrikeOut;
        if (!digitsFrom(1, play.fielders)) {
            reason = "unknown event code \"" + std::string(token) + "\"";
            return false;
        }
        RunnerMove m = implied(0, 1, true);
        m.fielders = play.fielders.empty() ? std::vector<int>{2} : play.fielders;
        setMove(play.moves, std::move(m));
        return true;
    }
    // Only a two-character token is a batter's error; other E forms fall through to the runner
    // events and fail there.
    if (token[0] == 'E' && token.size() == 2 && isDigit(token[1])) {
        kind = PlayKind::Error;
        play.fielders = {token[1] - '0'};
        setMove(play.moves, implied(0, 1));
        play.moves.back().errorFielder = token[1] - '0';
        return true;
    }
    if ((token[0] == 'S' || token[0] == 'D' || token[0] == 'T') && (token.size() == 1 || isDigit(token[1]))) {
        const PlayKind k = token[0] == 'S' ? PlayKind::Single : token[0] == 'D' ? PlayKind::Double : PlayKind::Triple;
        return hit(k, 1, token[0] == 'S' ? 1 : token[0] == 'D' ? 2 : 3);
    }
    if (isDigit(token[0])) {
        if (!readFieldedOut(token, play, reason))
            return false;
        kind = PlayKind::FieldedOut;
        return true;
    }
    // Runner events, one or more joined by ";" (SB2;SB3).
    for (std::string_view part : splitOutside(token, ';')) {
        PlayKind k = PlayKind::None;
        std::vector<RunnerMove> moves;
        if (!readRunnerEvent(part, k, moves, reason))
            return false;
        // The first event sets the kind, and a steal yields to the event after it: "SB2;CS3(25)"
        // is CaughtStealing, "CS2;SB3" stays CaughtStealing.
        if (kind == PlayKind::None || kind == PlayKind::StolenBase)
            kind = k;
        for (RunnerMove& m : moves)
            setMove(play.moves, std::move(m));
    }
    return true;
}

bool readAdvance(std::string_view item, RunnerMove& move, std::string& reason)
{
    // An advance is a starting base (B, 1, 2, 3), '-' for safe or 'X' for out, a base reached (1,
    // 2, 3, H), then optional groups.
    if (item.size() < 3 || baseOf(item[0]) < 0 || item[0] == 'H' || (item[1] != '-' && item[1] != 'X') ||
        baseOf(item[2]) < 1) {
        reason = "\"" + std::string(item) + "\" is not a runner's advance";
        return false;
    }
    move.from = baseOf(item[0]);
    move.to = baseOf(item[2]);
    move.out = item[1] == 'X';
    // Staying on the same base is allowed only for an out, as in "1X1".
    if (move.to < move.from || (move.to == move.from && move.from != 0 && !move.out)) {
        reason = "\"" + std::string(item) + "\" moves a runner backwards";
        return false;
    }
    std::size_t i = 3;
    Group group;
    if (!readGroups(item, i, group, reason))
        return false;
    if (i != item.size()) {
        reason = "\"" + std::string(item) + "\" is not a runner's advance";
        return false;
    }
    move.fielders = group.fielders;
    move.errorFielder = group.errorFielder;
    move.throwingError = group.throwing;
    move.unearned = group.unearned;
    move.rbiMark = group.rbiMark;
    if (move.out && group.errorFielder != 0)
        move.out = false; // the out was undone by the error
    return true;
}

} // namespace

bool endsTurn(PlayKind kind)
{
    // Only the batter's own results count; None and the plays made while he bats give false, which
    // lets parsePlay check both sides of '+'.
    switch (kind) {
    case PlayKind::Single:
    case PlayKind::Double:
    case PlayKind::Triple:
    case PlayKind::HomeRun:
    case PlayKind::GroundRuleDouble:
    case PlayKind::Error:
    case PlayKind::FieldersChoice:
    case PlayKind::Walk:
    case PlayKind::IntentionalWalk:
    case PlayKind::HitByPitch:
    case PlayKind::Interference:
    case PlayKind::StrikeOut:
    case PlayKind::FieldedOut:
        return true;
    default:
        return false;
    }
}

bool PlayNotation::hasModifier(std::string_view modifier) const
{
    return std::find(modifiers.begin(), modifiers.end(), modifier) != modifiers.end();
}

// setMove leaves at most one move per starting base, so the first match is the only one.
const RunnerMove* PlayNotation::moveFrom(int base) const
{
    for (const RunnerMove& m : moves)
        if (m.from == base)
            return &m;
    return nullptr;
}

bool parsePlay(std::string_view text, PlayNotation& play, std::string& reason)
{
    // Resets the play, so nothing from a previous parse survives; on failure it holds what was
    // read so far.
    play = PlayNotation{};
    std::string cleaned;
    for (char c : text)
        if (c != '#' && c != '!' && c != '?' && c != ' ')
            cleaned += c;
    const std::string_view whole = cleaned;
    // Without a '.', head is the whole text and no advances are read.
    const std::size_t dot = whole.find('.');
    const std::string_view head = whole.substr(0, dot);
    const auto slashParts = splitOutside(head, '/');
    std::string_view basic = slashParts[0];
    for (std::size_t i = 1; i < slashParts.size(); ++i) {
        if (slashParts[i].empty()) {
            reason = "an empty modifier in \"" + std::string(text) + "\"";
            return false;
        }
        // Hit locations and trajectories carry their zone: "G5", "F78XD", "L9LS"; the bare kind is kept.
        std::string_view m = slashParts[i];
        std::string kept(m);
        // Longer codes are tried before the shorter ones they begin with ("GDP" before "G", "BGDP"
        // before "BG"); a modifier matching none is kept whole.
        for (std::string_view bare :
             {"GDP", "GTP", "LDP", "LTP", "FDP",  "BGDP", "BPDP", "BG", "BP", "BL", "IPHR", "SH", "SF",
              "DP",  "TP",  "FO",  "TH",  "BINT", "INT",  "IF",   "FL", "G",  "L",  "F",    "P"})
            if (m.starts_with(bare)) {
                kept = std::string(bare);
                break;
            }
        play.modifiers.push_back(kept);
    }
    // The split uses the first '+' and ignores parentheses; the second play writes into extra but
    // adds its fielders and moves to the same play.
    const std::size_t plus = basic.find('+');
    const std::string_view first = basic.substr(0, plus);
    if (!readBasic(first, play, play.kind, reason))
        return false;
    if (plus != std::string_view::npos) {
        if (!endsTurn(play.kind)) {
            reason = "\"+\" follows a play that is not the batter's";
            return false;
        }
        if (!readBasic(basic.substr(plus + 1), play, play.extra, reason))
            return false;
        if (endsTurn(play.extra)) {
            reason = "\"+\" joins two results of the batter";
            return false;
        }
    }
    if (dot != std::string_view::npos) {
        const std::string_view advances = whole.substr(dot + 1);
        // Each stated advance overrides the implied move from the same base; a '.' with nothing
        // after it yields one empty item, which readAdvance refuses.
        for (std::string_view item : splitOutside(advances, ';')) {
            RunnerMove m;
            if (!readAdvance(item, m, reason))
                return false;
            setMove(play.moves, std::move(m));
        }
    }
    // The starting bases are unique after setMove, so sorting by descending from puts the lead
    // runner first and the batter (0) last.
    std::sort(play.moves.begin(), play.moves.end(),
              [](const RunnerMove& a, const RunnerMove& b) { return a.from > b.from; });
    return true;
}

int notationPosition(int position)
{
    // The fielding positions are returned as their own numbers; the three substitute roles get 10
    // to 12, and every other position gets 0.
    if (position >= pos::Pitcher && position <= pos::RightField)
        return position;
    if (position == pos::DesignatedHitter)
        return 10;
    if (position == pos::PinchHitter)
        return 11;
    if (position == pos::PinchRunner)
        return 12;
    return 0;
}

std::optional<int> positionOfNotation(int number)
{
    // The number 0 is skipped so that it never matches one of the many positions notationPosition
    // maps to 0.
    for (int position = pos::Bench; position <= pos::Last; ++position)
        if (number != 0 && notationPosition(position) == number)
            return position;
    return std::nullopt;
}

int runsBattedIn(const PlayNotation& play)
{
    // A play made while the batter bats, reaching on an error, any play joined by '+' other than
    // NoPlay, and a GDP or DP modifier all credit no run by default.
    const bool noneByDefault = !endsTurn(play.kind) || play.kind == PlayKind::Error ||
                               (play.extra != PlayKind::None && play.extra != PlayKind::NoPlay) ||
                               play.hasModifier("GDP") || play.hasModifier("DP");
    int runs = 0;
    for (const RunnerMove& m : play.moves) {
        if (m.out || m.to != 4)
            continue;
        // Example "S8.3-H;2-H(E8)": the runner from third is credited and the runner from second,
        // moved by an error, is not, so the result is 1; an (RBI) or (NR) on a runner overrides
        // either default.
        bool credited = !noneByDefault && m.errorFielder == 0;
        if (m.rbiMark > 0)
            credited = true;
        else if (m.rbiMark < 0)
            credited = false;
        runs += credited ? 1 : 0;
    }
    return runs;
}

} // namespace tallyvane

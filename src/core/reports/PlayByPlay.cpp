/*
 * Turns a game's stored at-bats into English play-by-play lines. DescribeAtBat builds one sentence
 * from several parts: the batter's name, how he reached base or was put out, each base he advanced
 * to, any pinch runner and the RBI count. It takes these phrases from tables indexed by the stored
 * kinds. WritePlayByPlay walks the innings and hands each half to writeHalf. writeHalf writes the
 * at-bat sentences, the first note of each at-bat, and a totals line recounted from the at-bats.
 * AddWrappedLines cuts each such text into lines of a fixed width, 86 here.
 */
#include "reports/PlayByPlay.h"

#include "model/Innings.h"
#include "model/TextCodec.h"
#include "model/Vocabulary.h"
#include "reports/HtmlStyle.h"

#include <algorithm>
#include <optional>

namespace tallyvane {

namespace {

// The phrase for how the batter reached base, and the base that put him on (1 to 4).
struct OnBasePhrase
{
    std::string text;
    // Path startBase - 1 is the first advance described. A double (2) starts at path 1, from 2nd
    // to 3rd. A home run (4) starts at path 3, which is past the last path, so it gets no advance
    // phrases.
    int startBase = 1;
};

// rbi picks the wording: 1 is solo, 2 or 3 are counted, 4 is the grand slam text, and any other
// count, 0 included, gives an empty phrase. kind carries its own trailing blank, so rbi 3 with
// "inside park " gives " hit 3-run inside park home run".
std::string homeRunPhrase(int rbi, const char* kind, const char* grandSlam)
{
    switch (rbi) {
    case 1:
        return formatText(" hit solo %shome run", kind);
    case 2:
    case 3:
        return formatText(" hit %d-run %shome run", rbi, kind);
    case 4:
        return formatText(" hit %s", grandSlam);
    default:
        return {};
    }
}

// Kinds not listed fall to " reached first base". Each phrase starts with a blank so it follows
// the batter's name directly.
OnBasePhrase onBasePhrase(OnBaseKind kind, int rbi)
{
    switch (kind) {
    case OnBaseKind::Single:
        return {" singled", 1};
    case OnBaseKind::Double:
        return {" doubled", 2};
    case OnBaseKind::Triple:
        return {" tripled", 3};
    case OnBaseKind::HomeRun:
        return {homeRunPhrase(rbi, "", "grand slam"), 4};
    case OnBaseKind::BaseOnBalls:
        return {" walked", 1};
    case OnBaseKind::IntentionalWalk:
        return {" intentionally walked", 1};
    case OnBaseKind::HitByPitch:
        return {" hit by pitch", 1};
    case OnBaseKind::AwardedBase:
        return {" awarded first base", 1};
    case OnBaseKind::Interference:
        return {" reached on interference", 1};
    case OnBaseKind::FieldersChoice:
        return {" reached on fielder's choice", 1};
    case OnBaseKind::ReachedOnError:
    case OnBaseKind::AssistWithError:
    case OnBaseKind::SacrificeWithError:
        return {" reached on error", 1};
    case OnBaseKind::DroppedThirdStrikeWP:
    case OnBaseKind::DroppedThirdStrikePB:
        return {" reached on dropped 3rd strike", 1};
    case OnBaseKind::InsideParkHR:
        return {homeRunPhrase(rbi, "inside park ", "inside park grand slam"), 4};
    case OnBaseKind::GroundRuleDouble:
        return {" ground rule doubled", 2};
    case OnBaseKind::TieBreaker:
        return {" tie breaker rule, awarded second base", 1};
    case OnBaseKind::SacrificeFC:
        return {" reached on sacrifice fielder's choice", 1};
    default:
        return {" reached first base", 1};
    }
}

// The next path's kind that makes this path's phrase fold into it; none for kinds that never fold.
std::optional<AdvanceKind> foldsInto(AdvanceKind kind)
{
    // Returns the kind the next path must hold for this path's phrase to be dropped. For example,
    // WildPitch on path 0 followed by PrevWildPitch on path 1 writes only path 1's "advanced to
    // 3rd on wild pitch".
    switch (kind) {
    case AdvanceKind::BattedForward:
        return AdvanceKind::BattedForward;
    case AdvanceKind::WildPitch:
    case AdvanceKind::PrevWildPitch:
        return AdvanceKind::PrevWildPitch;
    case AdvanceKind::PassedBall:
    case AdvanceKind::PrevPassedBall:
        return AdvanceKind::PrevPassedBall;
    case AdvanceKind::Error:
    case AdvanceKind::PrevError:
    case AdvanceKind::AssistWithError:
        return AdvanceKind::PrevError;
    case AdvanceKind::PrevBalk:
        return AdvanceKind::PrevBalk;
    default:
        return std::nullopt;
    }
}

// path indexes kReached, so it must be 0 (to 2nd), 1 (to 3rd) or 2 (home); DescribeAtBat keeps it
// in that range. Kinds without a phrase add nothing.
std::string advancePhrase(AdvanceKind kind, int path)
{
    static const char* const kReached[3] = {"2nd", "3rd", "home"};
    const char* base = kReached[path];
    switch (kind) {
    case AdvanceKind::StolenBase:
        return formatText(", stole %s", base);
    case AdvanceKind::BattedForward:
        return formatText(", batted forward to %s", base);
    case AdvanceKind::AwardedBase:
        return formatText(", awarded %s", base);
    case AdvanceKind::WildPitch:
    case AdvanceKind::PrevWildPitch:
        return formatText(", advanced to %s on wild pitch", base);
    case AdvanceKind::PassedBall:
    case AdvanceKind::PrevPassedBall:
        return formatText(", advanced to %s on passed ball", base);
    case AdvanceKind::Balk:
    case AdvanceKind::PrevBalk:
        return formatText(", advanced to %s on balk", base);
    case AdvanceKind::Error:
    case AdvanceKind::PrevError:
    case AdvanceKind::AssistWithError:
        return formatText(", advanced to %s on error", base);
    case AdvanceKind::ForcedByWalk:
        // A runner forced home by a walk is written as "walked home"; one forced to 2nd or 3rd
        // "walked forward to" that base.
        return path == 2 ? formatText(", walked %s", base) : formatText(", walked forward to %s", base);
    case AdvanceKind::AdditionalBase:
        return formatText(", additional base to %s", base);
    case AdvanceKind::FieldersChoice:
        return formatText(", advanced on FC to %s", base);
    default:
        return {};
    }
}

const char* outPhrase(OutKind outKind)
{
    // The table is indexed by the out kind's code, with 0 meaning no out. Entries holding %s are
    // format strings that DescribeAtBat fills with outBase's text, so a forced out from base 1
    // reads ", forced out at 2nd".
    static const char* const kPhrases[] = {
        "",
        " struck out swinging",
        " struck out looking",
        " grounded out",
        " flied out",
        " flied out foul",
        " hit into double play",
        " hit into triple play",
        " sacrifice flied",
        " sacrifice bunted",
        " called out by interference",
        " struck out",
        " bunted foul on 2nd strike",
        ", forced out at %s",
        ", tagged out going to %s",
        ", caught trying to steal %s",
        ", left base early, called out",
        ", did not tag, called out",
        ", picked off",
        ", left base path, called out",
        " missed base, called out",
        " called out by illegally batted ball",
        " batted out of turn, called out",
        ", hit by fair ball, called out",
        ", touched by own batted ball, called out",
        " lined out",
        " called out",
        ", called out for circle violation",
        ", called out for leading off violation",
        ", called out for head first slide",
        " sacrificed",
        " grounded into double play",
        " out by infield fly rule",
        " called out for thrown bat",
        " bunted out",
        ", tagged out after over running base",
    };
    constexpr int count = static_cast<int>(sizeof kPhrases / sizeof kPhrases[0]);
    const int kind = code(outKind);
    // A code of 0, a negative code or one past the table's end gives an empty phrase, so an
    // unknown out kind adds nothing.
    return kind > 0 && kind < count ? kPhrases[kind] : "";
}

// The base a runner was put out at: home from third, else the next base.
std::string outBase(int base)
{
    if (base >= 3)
        return "home";
    // A negative base counts as 0 and so names 1st; base 1 names 2nd.
    const int next = (base < 0 ? 0 : base) + 1;
    return std::to_string(next) + OrdinalSuffix(next);
}

const NOTE* firstNote(const Game& game, int inning, int atBat, bool top)
{
    // Scans the notes in stored order and returns the first match, so a later note for the same
    // at-bat is never written.
    for (const NOTE& note : game.notes) {
        const int32_t noteInning = note.inning;
        const int32_t noteAtBat = note.atBat;
        // Only 1 marks the top half and 0 the bottom; any other value matches neither.
        if (noteInning == inning && noteAtBat == atBat && note.topHalf == (top ? 1 : 0))
            return &note;
    }
    return nullptr;
}

void writeHalf(const Game& game, int inning, bool top, std::vector<std::string>& lines)
{
    // j is the at-bat's slot in the half, the same index a note stores as its atBat.
    const HALF_INNING& half = game.half(inning, top);
    for (std::size_t j = 0; j < half.atBats.size(); ++j) {
        const std::string sentence = DescribeAtBat(half.atBats[j]);
        // An at-bat that yields no sentence writes no line, but its note is still written.
        if (!sentence.empty())
            AddWrappedLines(lines, sentence, 86);
        if (const NOTE* note = firstNote(game, inning, static_cast<int>(j), top); note && !textIsEmpty(note->text))
            AddWrappedLines(lines, fieldUtf8(note->text), 86);
    }
    // Counted from the at-bats: the stored totals of a half being scored or of a foreign file may be stale.
    const HalfTotalCounts totals = CountHalfTotals(half);
    const int runs = totals.runs, hits = totals.hits, errors = totals.errors, lob = totals.leftOnBase;
    // Runs, hits and errors each take PluralSuffix of their own count; LOB takes none.
    lines.push_back(formatText("%d run%s, %d hit%s, %d error%s, %d LOB.", runs, PluralSuffix(runs).c_str(), hits,
                               PluralSuffix(hits).c_str(), errors, PluralSuffix(errors).c_str(), lob));
}

} // namespace

std::string DescribeAtBat(const AT_BAT& atBat)
{
    // writeHalf skips the empty sentence returned here.
    if (!atBat.reachedBase && !atBat.isOut)
        return {};
    const int base = atBat.base;
    const int rbi = atBat.rbi;
    std::string sentence = fieldUtf8(atBat.batter.name);
    // A batter who was out never reached base, so advances are described from path 0.
    int startBase = 1;
    if (atBat.reachedBase) {
        OnBasePhrase phrase = onBasePhrase(atBat.onBaseKind, rbi);
        sentence += phrase.text;
        startBase = phrase.startBase;
    }
    const std::string_view runner = textOf(atBat.runner.name);
    // The runner is named only when his field is filled and differs from the batter's. The
    // comparison uses the stored text before decoding.
    if (!runner.empty() && runner != textOf(atBat.batter.name)) {
        sentence += ", ";
        sentence += decodeText(runner);
        sentence += " ran for batter";
    }
    // Clamped before any arithmetic: a base outside 0 to 4 in memory describes no path outside the three.
    const int lastPath = std::clamp(base, 0, 4) - 2;
    // For a single (startBase 1) with base 3, the loop writes paths 0 and 1, giving for example
    // "singled, stole 2nd, advanced to 3rd on wild pitch". Base 1 gives lastPath -1, so nothing is
    // written.
    for (int path = startBase - 1; path <= lastPath; ++path) {
        const AdvanceKind kind = atBat.advanceKinds[path];
        // Only paths 0 and 1 have a next path to fold into; the path home is always written.
        if (path < 2) {
            const std::optional<AdvanceKind> foldKind = foldsInto(kind);
            if (foldKind && atBat.advanceKinds[path + 1] == *foldKind)
                continue;
        }
        sentence += advancePhrase(kind, path);
    }
    // Phrases without %s leave the base argument unused.
    if (atBat.isOut)
        sentence += formatText(outPhrase(atBat.outKind), outBase(base).c_str());
    if (rbi > 0)
        sentence += formatText(", %d RBI", rbi);
    // Every sentence ends with a period, even when no phrase was added to the name.
    sentence += '.';
    return sentence;
}

void WritePlayByPlay(const Game& game, int inningCount, std::vector<std::string>& lines)
{
    // A game whose first half has no at-bats writes nothing, not even headings.
    if (game.innings[0].top.atBats.empty())
        return;
    // inningCount is capped at kMaxInnings; zero or a negative count writes nothing.
    const int count = inningCount < kMaxInnings ? inningCount : kMaxInnings;
    const std::string visitors = fieldUtf8(game.visitors.name);
    const std::string home = fieldUtf8(game.home.name);
    for (int inning = 0; inning < count; ++inning) {
        const int n = inning + 1;
        lines.push_back(formatText("%s - Top of the %d%s:", visitors.c_str(), n, OrdinalSuffix(n).c_str()));
        writeHalf(game, inning, true, lines);
        // A blank line follows the top half. The bottom's heading and lines appear only when it
        // has at-bats, and a second blank line closes the inning either way.
        lines.emplace_back();
        if (!game.innings[inning].bottom.atBats.empty()) {
            lines.push_back(formatText("%s - Bottom of the %d%s:", home.c_str(), n, OrdinalSuffix(n).c_str()));
            writeHalf(game, inning, false, lines);
        }
        lines.emplace_back();
    }
}

void AddWrappedLines(std::vector<std::string>& lines, std::string_view text, int width)
{
    const std::size_t length = text.size();
    // A negative width counts as 0 here, so only an empty text passes; a width above 200 turns
    // wrapping off.
    if (width > 200 || length <= static_cast<std::size_t>(width < 0 ? 0 : width)) {
        lines.emplace_back(text);
        return;
    }
    // A width of 0 or less is cut as width 1.
    const std::size_t w = width < 1 ? 1 : static_cast<std::size_t>(width);
    std::size_t start = 0;
    std::size_t limit = w;
    while (start < length) {
        std::string line;
        std::size_t pos = start;
        // Each byte read from text adds exactly one byte to line. This is what lets start + blank
        // + 1 below index text.
        while (pos < limit && pos < length) {
            if (text[pos] == '\r') {
                // The pair becomes two blanks, so the cut below falls on it.
                line += "  ";
                // Skips the carriage return and the byte after it, taken as its line feed. The two
                // blanks keep line as long as the bytes consumed.
                pos += 2;
                break;
            }
            line += text[pos++];
        }
        // The text is used up, including by a final carriage return, so the rest becomes the last
        // line, uncut.
        if (pos >= length) {
            lines.push_back(std::move(line));
            return;
        }
        // Example: width 10 on "the quick brown fox". The first pass reads "the quick ", cuts at
        // the blank at 9 and restarts at 10. The second pass reaches the end and writes "brown
        // fox".
        const std::size_t blank = line.rfind(' ');
        if (blank == std::string::npos) {
            // One word longer than the width: cut it hard, but between two UTF-8 characters.
            while (pos > start + 1 && pos < length && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) {
                --pos;
                line.pop_back();
            }
            start = pos;
        } else {
            line.resize(blank);
            start = start + blank + 1;
        }
        // The next limit counts from the new start, so each line reads at most w bytes.
        limit = start + w;
        lines.push_back(std::move(line));
    }
}

} // namespace tallyvane

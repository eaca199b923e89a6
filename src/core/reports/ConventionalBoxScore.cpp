/*
 * Builds the newspaper-style box score as one block of text. It first makes a Club for each side
 * (visitors, then home), holding that side's Stat for the game and its half-inning totals. It then
 * writes these sections in order: the score heading, each club's batting table, the line score, a
 * wrapped paragraph of facts, each club's pitching table, and a time and attendance line. Every
 * section reads the Stat and innings gathered in that first pass.
 */
#include "reports/ConventionalBoxScore.h"

#include "model/Innings.h"
#include "model/TextCodec.h"
#include "model/Vocabulary.h"
#include "reports/HtmlStyle.h"
#include "reports/PlayByPlay.h"
#include "reports/ScorecardFacts.h"
#include "stats/Stat.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace tallyvane {

namespace {

// Width at which the facts paragraph is wrapped.
constexpr int kWidth = 70;
// Width of the label column in both the batting and the pitching tables. The line score uses a
// narrower 20.
constexpr std::size_t kNameColumn = 32;

// Pads to a number of characters, not bytes, so that accented names keep the columns straight.
std::string padded(const std::string& text, std::size_t width)
{
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "José" counts 4
    // although it is 5 bytes. A text already at or past the width is returned unchanged.
    std::size_t characters = 0;
    for (const char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    std::string out = text;
    if (characters < width)
        out.append(width - characters, ' ');
    return out;
}

// One side's data for the whole report. The Stat is held through a pointer so that it is built
// once per club and then read by every section.
struct Club
{
    const Team* team = nullptr;
    bool visitors = true;
    std::unique_ptr<Stat> stat;
    std::vector<HalfTotalCounts> innings;
    int runs = 0;
};

const BATTER_STATS* batterNamed(const Stat& stat, std::string_view name)
{
    // Stops before the last record, which this file reads as the club's totals row. If no batter
    // has this name, the result is null.
    for (std::size_t i = 0; i + 1 < stat.batters.size(); ++i)
        if (textOf(stat.batters[i].name) == name)
            return &stat.batters[i];
    return nullptr;
}

std::string positionsOf(const BATTER_STATS* b, const PLAYER& entry)
{
    std::string text;
    // A batter's recorded positions are capped at four and joined with dashes, for example "ss-p".
    // A player with no batter record, or with no recorded positions, falls back to the lineup
    // entry's own position.
    const int count = b ? std::clamp<int32_t>(int32_t{b->positionCount}, 0, 4) : 0;
    for (int i = 0; i < count; ++i) {
        if (!text.empty())
            text += '-';
        text += PositionAbbrevLower(b->positions[i]);
    }
    return text.empty() ? PositionAbbrevLower(entry.position) : text;
}

// The club's lineup entries of each spot in the order they came in (the last half it batted in holds them all),
// one per player.
std::vector<std::vector<PLAYER>> spotsOf(const Game& game, bool visitors)
{
    const Team& team = visitors ? game.visitors : game.home;
    // If no half has a lineup, the first inning's half is used.
    int last = 0;
    for (int inning = 0; inning < kMaxInnings; ++inning)
        if (!game.half(inning, visitors).battingLineup.empty())
            last = inning;
    // A negative lineup size gives no spots at all. A batting order outside 1 to the lineup size
    // is skipped. A name already held in a spot is not added again.
    std::vector<std::vector<PLAYER>> spots(static_cast<std::size_t>(std::max<int32_t>(team.battersInLineup, 0)));
    for (const PLAYER& p : game.half(last, visitors).battingLineup) {
        if (p.battingOrder < 1 || p.battingOrder > static_cast<int>(spots.size()))
            continue;
        auto& holders = spots[static_cast<std::size_t>(p.battingOrder - 1)];
        if (std::none_of(holders.begin(), holders.end(),
                         [&](const PLAYER& h) { return textOf(h.name) == textOf(p.name); }))
            holders.push_back(p);
    }
    return spots;
}

std::string battingLine(const std::string& label, int ab, int r, int h, int bi, int bb, int so)
{
    return padded(label, kNameColumn) + formatText("%3d %3d %3d %3d %3d %3d", ab, r, h, bi, bb, so);
}

void writeBatting(std::vector<std::string>& lines, const Game& game, const Club& club)
{
    lines.push_back(padded(fieldUtf8(club.team->name), kNameColumn) + " AB   R   H  BI  BB  SO");
    std::vector<std::string> listed;
    // The first holder of a spot is a starter. Every later holder is indented two spaces as a
    // substitute. A player without batter stats gets a line of zeros.
    auto line = [&](const PLAYER& entry, bool substitute) {
        const std::string name(textOf(entry.name));
        listed.push_back(name);
        const BATTER_STATS* b = batterNamed(*club.stat, name);
        const std::string label = std::string(substitute ? "  " : "") + decodeText(name) + " " + positionsOf(b, entry);
        lines.push_back(b ? battingLine(label, b->officialAtBats, b->runs, b->hits, b->rbi, b->walks, b->strikeouts)
                          : battingLine(label, 0, 0, 0, 0, 0, 0));
    };
    for (const std::vector<PLAYER>& holders : spotsOf(game, club.visitors))
        for (std::size_t i = 0; i < holders.size(); ++i)
            line(holders[i], i > 0);
    // Anyone else who came to bat (a courtesy batter) follows.
    for (std::size_t i = 0; i + 1 < club.stat->batters.size(); ++i) {
        const BATTER_STATS& b = club.stat->batters[i];
        const std::string name(textOf(b.name));
        if (b.plateAppearances > 0 && std::find(listed.begin(), listed.end(), name) == listed.end())
            lines.push_back(battingLine("  " + decodeText(name) + " " + positionsOf(&b, PLAYER{}), b.officialAtBats,
                                        b.runs, b.hits, b.rbi, b.walks, b.strikeouts));
    }
    // The totals line is always the Stat's last record, whatever was listed above it.
    const BATTER_STATS& t = club.stat->batters.back();
    lines.push_back(battingLine("Totals", t.officialAtBats, t.runs, t.hits, t.rbi, t.walks, t.strikeouts));
}

// "Name, Name 2" of the club's batters with a count above zero.
std::string listOf(const Stat& stat, const std::function<int(const BATTER_STATS&)>& count)
{
    // For example, counts of 1 for Jones and 2 for Smith give "Jones, Smith 2". A count of 1 shows
    // no number, and zero or below leaves the name out.
    std::string text;
    for (std::size_t i = 0; i + 1 < stat.batters.size(); ++i) {
        const int n = count(stat.batters[i]);
        if (n <= 0)
            continue;
        if (!text.empty())
            text += ", ";
        text += fieldUtf8(stat.batters[i].name);
        if (n > 1)
            text += " " + std::to_string(n);
    }
    return text;
}

} // namespace

std::string ConventionalBoxScoreText(const Game& game, const Settings& settings)
{
    // Index 0 is the visitors and index 1 the home club. The loops below rely on this order,
    // visitors first.
    Club clubs[2];
    for (int k = 0; k < 2; ++k) {
        Club& club = clubs[k];
        club.visitors = k == 0;
        club.team = club.visitors ? &game.visitors : &game.home;
        club.stat = std::make_unique<Stat>(ComputeClubStats(game, textOf(club.team->name), settings));
        // Runs are summed from the half-inning totals rather than taken from the Stat.
        club.innings = InningTotals(game, club.visitors);
        for (const HalfTotalCounts& inning : club.innings)
            club.runs += inning.runs;
    }
    Club& visitors = clubs[0];
    Club& home = clubs[1];
    const std::string visitorsName = fieldUtf8(game.visitors.name);
    const std::string homeName = fieldUtf8(game.home.name);

    std::vector<std::string> lines;
    // On equal runs the visitors are named first.
    const bool visitorsLead = visitors.runs >= home.runs;
    lines.push_back(visitorsLead
                        ? formatText("%s %d, %s %d", visitorsName.c_str(), visitors.runs, homeName.c_str(), home.runs)
                        : formatText("%s %d, %s %d", homeName.c_str(), home.runs, visitorsName.c_str(), visitors.runs));
    lines.emplace_back();
    for (const Club& club : clubs) {
        writeBatting(lines, game, club);
        lines.emplace_back();
    }

    // The line score: an inning the home club did not need to bat is an "x".
    const std::size_t innings = std::max(visitors.innings.size(), home.innings.size());
    for (const Club& club : clubs) {
        std::string row = padded(fieldUtf8(club.team->name), 20);
        for (std::size_t i = 0; i < innings; ++i) {
            // A half counts as batted only if it lies within the club's innings and holds at-bats.
            // For example, a home club that did not bat in the ninth shows "x". Every third inning
            // is followed by two blanks, so nine innings read as three groups of three.
            const bool batted =
                i < club.innings.size() && !game.half(static_cast<int>(i), club.visitors).atBats.empty();
            row += batted ? std::to_string(club.innings[i].runs) : std::string("x");
            row += (i + 1) % 3 == 0 ? "  " : " ";
        }
        const BATTER_STATS& totals = club.stat->batters.back();
        // The closing R, H and E columns come from the summed runs and from the hits and errors of
        // the Stat's totals record.
        row += formatText("- %2d %2d %2d", club.runs, totals.hits, totals.errors);
        lines.push_back(row);
    }
    lines.emplace_back();

    std::string facts;
    // Lists the visitors' names before the home club's under one label. A label with no names is
    // left out entirely, unlike LOB, which is always written.
    auto fact = [&](const char* label, const std::function<int(const BATTER_STATS&)>& count) {
        std::string list;
        for (const Club& club : clubs) {
            const std::string part = listOf(*club.stat, count);
            if (!part.empty())
                list += (list.empty() ? "" : ", ") + part;
        }
        if (!list.empty())
            facts += std::string(label) + ": " + list + ". ";
    };
    fact("E", [](const BATTER_STATS& b) { return static_cast<int>(b.errors); });
    int leftOn[2] = {0, 0};
    for (int k = 0; k < 2; ++k)
        for (const HalfTotalCounts& inning : clubs[k].innings)
            leftOn[k] += inning.leftOnBase;
    facts += formatText("LOB: %s %d, %s %d. ", visitorsName.c_str(), leftOn[0], homeName.c_str(), leftOn[1]);
    fact("2B", [](const BATTER_STATS& b) { return static_cast<int>(b.doubles); });
    fact("3B", [](const BATTER_STATS& b) { return static_cast<int>(b.triples); });
    fact("HR", [](const BATTER_STATS& b) { return static_cast<int>(b.homeRuns); });
    fact("RBI", [](const BATTER_STATS& b) { return static_cast<int>(b.rbi); });
    fact("SB", [](const BATTER_STATS& b) { return static_cast<int>(b.stolenBases); });
    // Caught stealing is taken as steal attempts minus stolen bases.
    fact("CS", [](const BATTER_STATS& b) { return static_cast<int>(b.stealAttempts - b.stolenBases); });
    fact("SH", [](const BATTER_STATS& b) { return static_cast<int>(b.sacrificeBunts); });
    fact("SF", [](const BATTER_STATS& b) { return static_cast<int>(b.sacrificeFlies); });
    if (!facts.empty()) {
        // Removes the blank that follows the last ". ", so the wrapped paragraph ends on the full
        // stop.
        facts.pop_back();
        AddWrappedLines(lines, facts, kWidth);
        lines.emplace_back();
    }

    for (const Club& club : clubs) {
        lines.push_back(padded(fieldUtf8(club.team->name), kNameColumn) + "  IP   H   R  ER  BB  SO  NP");
        // The club's pitchers work while the other side bats: the home club in the top halves.
        for (const PitcherLine& p : PitchersTable(game, !club.visitors, settings)) {
            // A pitcher with a decision gets it in parentheses after his name, for example "Smith
            // (W)".
            const std::string label = p.name + (p.decision.empty() ? "" : " (" + p.decision + ")");
            lines.push_back(padded(label, kNameColumn) + formatText("%4s %3d %3d %3d %3d %3d %3d",
                                                                    p.inningsPitched.c_str(), p.hits, p.runs,
                                                                    p.earnedRuns, p.walks, p.strikeOuts, p.pitches));
        }
        lines.emplace_back();
    }
    const int hours = game.header.durationHours;
    const int minutes = game.header.durationMinutes;
    std::string closing;
    // The time is shown only when some duration is recorded, and the attendance only when it is
    // above zero. The line is written only if either one is present.
    if (hours > 0 || minutes > 0)
        closing += formatText("T: %d:%02d. ", hours, minutes);
    if (game.header.attendance > 0)
        closing += formatText("A: %d.", static_cast<int>(game.header.attendance));
    if (!closing.empty())
        lines.push_back(closing);

    std::string text;
    for (const std::string& line : lines) {
        // Trailing blanks, such as those left by padding, are trimmed, and every line ends with a
        // line end.
        std::string trimmed = line;
        while (!trimmed.empty() && trimmed.back() == ' ')
            trimmed.pop_back();
        text += trimmed + '\n';
    }
    return text;
}

} // namespace tallyvane

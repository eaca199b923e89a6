// Box scores of simulated games with lineup changes: the batting lines of every player who came up, pinch hitters
// included, add up to the line score; each pitcher's line holds only the batters he faced; runners who ran for a
// batter and the scorer's notes are told in the play-by-play.

#include "reports/BoxScoreReport.h"

#include "model/Innings.h"
#include "model/Vocabulary.h"
#include "scoring/GameSimulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace tallyvane {
namespace {

struct PitcherLine
{
    double inningsPitched = 0;
    int hits = 0, runs = 0;
};

struct Section
{
    int runs = 0, hits = 0;
    std::vector<std::string> players;
};

std::string trimmed(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The batting rows between the column heading and TEAM TOTALS: left half the winner, right half the loser.
std::array<Section, 2> battingSections(const std::vector<std::string>& lines)
{
    std::array<Section, 2> sides;
    auto heading = std::find_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.find("ab  r  h bi |") != std::string::npos; });
    EXPECT_NE(heading, lines.end());
    for (auto it = heading + 1; it != lines.end() && it->rfind("TEAM TOTALS", 0) != 0; ++it) {
        for (std::size_t side = 0; side < 2; ++side) {
            const std::size_t at = side == 0 ? 0 : 44;
            if (it->size() < at + 41 || it->compare(at, 30, std::string(30, ' ')) == 0)
                continue;
            int ab = 0, r = 0, h = 0, bi = 0;
            EXPECT_EQ(std::sscanf(it->c_str() + at + 30, "%d %d %d %d", &ab, &r, &h, &bi), 4) << *it;
            sides[side].runs += r;
            sides[side].hits += h;
            sides[side].players.push_back(trimmed(it->substr(at, 30)));
        }
    }
    return sides;
}

// The pitching lines: the winner's under the heading with the column names, then the loser's under its name.
std::array<std::map<std::string, PitcherLine>, 2> pitchingSections(const std::vector<std::string>& lines)
{
    std::array<std::map<std::string, PitcherLine>, 2> sides;
    auto it = std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find("    IP   H  R ER BB SO") != std::string::npos; });
    EXPECT_NE(it, lines.end());
    for (std::size_t side = 0; side < 2 && it != lines.end(); ++side) {
        for (++it; it != lines.end() && !it->empty(); ++it) {
            std::string name = trimmed(it->substr(0, 30));
            if (name.size() > 2 && (name.ends_with(" W") || name.ends_with(" L")))
                name.resize(name.size() - 2);
            PitcherLine line;
            int er = 0, bb = 0, so = 0;
            EXPECT_EQ(std::sscanf(it->c_str() + 30, "%lf %d %d %d %d %d", &line.inningsPitched, &line.hits, &line.runs,
                                  &er, &bb, &so),
                      6)
                << *it;
            sides[side][name] = line;
        }
        if (it != lines.end())
            ++it; // the blank line; the loser's name line follows
    }
    return sides;
}

bool isHit(auto kind)
{
    return kind == OnBaseKind::Single || kind == OnBaseKind::Double || kind == OnBaseKind::Triple ||
           kind == OnBaseKind::HomeRun || kind == OnBaseKind::Bunt || kind == OnBaseKind::InsideParkHR ||
           kind == OnBaseKind::GroundRuleDouble;
}

// Without blanks, so that a phrase wrapped over two lines is still found.
std::string squeezed(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != ' ')
            out += c;
    return out;
}

TEST(SubstitutionBoxScore, BattingAndPitchingLinesAddUpAndChargeEachPitcherOnlyHisBatters)
{
    const Settings settings;
    int pitchersListed = 0, ranFor = 0, notesTold = 0;
    for (uint64_t seed = 700; seed < 800; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Game game = SimulateGame(seed, settings, SimulationOptions::realGames());
        BoxScoreReport report;
        report.build(game, settings);
        const std::vector<std::string>& lines = report.lines();
        const bool visitorsWin = report.visitorsWin();
        const BoxScoreReport::ClubLine& winner = visitorsWin ? report.visitorsLine() : report.homeLine();
        const BoxScoreReport::ClubLine& loser = visitorsWin ? report.homeLine() : report.visitorsLine();

        const auto batting = battingSections(lines);
        EXPECT_EQ(batting[0].runs, winner.runs);
        EXPECT_EQ(batting[0].hits, winner.hits);
        EXPECT_EQ(batting[1].runs, loser.runs);
        EXPECT_EQ(batting[1].hits, loser.hits);
        // Every player who came up has his line on his club's side, a pinch hitter marked "ph".
        for (std::size_t side = 0; side < 2; ++side) {
            const bool battedInTop = (side == 0) == visitorsWin;
            for (int m = 0; m < report.inningCount(); ++m) {
                for (const AT_BAT& ab : game.half(m, battedInTop).atBats) {
                    if (ab.lastAction < 0)
                        continue;
                    const std::string name(textOf(ab.batter.name));
                    const auto row = std::find_if(batting[side].players.begin(), batting[side].players.end(),
                                                  [&](const std::string& p) { return p.rfind(name + " ", 0) == 0; });
                    ASSERT_NE(row, batting[side].players.end()) << name;
                    if (ab.batter.position == pos::PinchHitter) {
                        EXPECT_NE(row->find("ph"), std::string::npos) << *row;
                    }
                }
            }
        }

        // Each side's pitchers, counted from the at-bats of the halves it fielded: the winner fields in the
        // bottom halves when it is the visiting club.
        const auto pitching = pitchingSections(lines);
        for (std::size_t side = 0; side < 2; ++side) {
            const bool sideIsVisitors = (side == 0) == visitorsWin;
            const bool fieldsInTop = !sideIsVisitors;
            std::map<std::string, int> hits, outs;
            int allOuts = 0;
            for (int m = 0; m < report.inningCount(); ++m) {
                for (const AT_BAT& ab : game.half(m, fieldsInTop).atBats) {
                    const std::string pitcher(textOf(lastPitcherOf(ab).name));
                    hits[pitcher] += ab.reachedBase && isHit(ab.onBaseKind) ? 1 : 0;
                    if (ab.isOut) {
                        ++outs[std::string(textOf(ab.outPitcher.name))];
                        ++allOuts;
                    }
                }
            }
            const BoxScoreReport::ClubLine& opponents = side == 0 ? loser : winner;
            int hitsListed = 0, runsListed = 0, outsListed = 0;
            for (const auto& [name, line] : pitching[side]) {
                SCOPED_TRACE(name);
                const int lineOuts = static_cast<int>(std::lround(line.inningsPitched * settings.outsPerInning));
                EXPECT_EQ(line.hits, hits[name]);
                EXPECT_EQ(lineOuts, outs[name]);
                hitsListed += line.hits;
                runsListed += line.runs;
                outsListed += lineOuts;
                ++pitchersListed;
            }
            EXPECT_EQ(hitsListed, opponents.hits);
            EXPECT_EQ(runsListed, opponents.runs);
            EXPECT_EQ(outsListed, allOuts);
            for (const auto& [name, count] : hits)
                EXPECT_TRUE(pitching[side].contains(name)) << name << " faced batters but has no line";
        }

        // Runners who ran for a batter, and the notes of at-bats in the book.
        std::string told;
        for (const std::string& line : lines)
            told += line;
        told = squeezed(told);
        for (int m = 0; m < report.inningCount(); ++m) {
            for (const bool top : {true, false}) {
                for (const AT_BAT& ab : game.half(m, top).atBats) {
                    if (!(ab.reachedBase || ab.isOut) || textOf(ab.runner.name) == textOf(ab.batter.name))
                        continue;
                    const std::string phrase = std::string(textOf(ab.runner.name)) + "ranforbatter";
                    EXPECT_NE(told.find(phrase), std::string::npos) << phrase;
                    ++ranFor;
                }
            }
        }
        for (const NOTE& note : game.notes) {
            const auto& atBats = game.half(note.inning, note.topHalf != 0).atBats;
            if (note.inning >= report.inningCount() || note.atBat >= static_cast<int>(atBats.size()))
                continue;
            EXPECT_NE(told.find(squeezed(std::string(textOf(note.text)))), std::string::npos) << textOf(note.text);
            ++notesTold;
        }
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_GT(pitchersListed, 400) << "several pitchers a side";
    EXPECT_GT(ranFor, 20);
    EXPECT_GT(notesTold, 20);
}

} // namespace
} // namespace tallyvane

// Games scored by the simulator written as event files and read back through the scoring session: what the two
// notations share comes back the same.

#include "exchange/EventExport.h"
#include "exchange/EventImport.h"
#include "files/Settings.h"
#include "model/Innings.h"
#include "scoring/GameSimulator.h"
#include "stats/Stat.h"

#include <gtest/gtest.h>

#include <map>
#include <cstdio>
#include <sstream>

namespace tallyvane {
namespace {

// Per-player stat lines keyed by name. The vector order is fixed by linesOf, so batting index 6 is
// runs batted in and pitching index 7 is the pitch count.
struct Lines
{
    std::map<std::string, std::vector<int>> batting;
    std::map<std::string, std::vector<int>> pitching;
};

// Computes one club's statistics with default Settings and flattens each batter and pitcher into
// an entry of the returned Lines.
Lines linesOf(const Game& game, const Team& club)
{
    Settings settings;
    const Stat stat = ComputeClubStats(game, textOf(club.name), settings);
    Lines lines;
    for (const BATTER_STATS& b : stat.batters)
        lines.batting[std::string(textOf(b.name))] = {b.officialAtBats, b.runs,       b.hits,        b.doubles,
                                                      b.triples,        b.homeRuns,   b.rbi,         b.walks,
                                                      b.strikeouts,     b.hitByPitch, b.stolenBases, b.sacrifices};
    for (const PITCHER_STATS& p : stat.pitchers)
        lines.pitching[std::string(textOf(p.name))] = {p.battersFaced, p.hits,        p.runs, p.earnedRuns,
                                                       p.walks,        p.strikeouts,  p.outs, p.pitchCount,
                                                       p.homeRuns,     p.wildPitches, p.balks};
    return lines;
}

// Runs of every half that has at-bats, in play order, so unplayed halves add nothing to the
// comparison.
std::vector<int> lineScore(const Game& game)
{
    std::vector<int> runs;
    for (const INNING& inning : game.innings)
        for (const HALF_INNING* half : {&inning.top, &inning.bottom})
            if (!half->atBats.empty())
                runs.push_back(half->runs);
    return runs;
}

// std::map orders by name, so two maps with equal contents print the same text and a mismatch
// shows as a text difference.
std::string describe(const std::map<std::string, std::vector<int>>& lines)
{
    std::ostringstream out;
    for (const auto& [name, values] : lines) {
        out << name << ':';
        for (int v : values)
            out << ' ' << v;
        out << '\n';
    }
    return out.str();
}

// Exports one game, then feeds the exported files to the readers by name: .ROS files to the roster
// reader, TEAM files to the team reader, and anything else as the event text. files collects every
// file's name and text for failure messages, and remarks receives what the exporter reported. An
// import that doesn't give exactly one game returns an empty Game.
Game roundTrip(const Game& game, std::string& files, std::vector<std::string>& remarks)
{
    EventExporter exporter(2026);
    std::string reason;
    EXPECT_TRUE(exporter.addGame(game, "game", reason)) << reason;
    remarks = exporter.remarks();
    EventLibrary library;
    std::string eventText;
    for (const ExportedEventFile& f : exporter.files()) {
        files += "== " + f.name + "\n" + f.text;
        EventFault fault;
        if (f.name.ends_with(".ROS"))
            EXPECT_TRUE(readRosterFile(f.text, f.name, library, fault)) << fault.text();
        else if (f.name.starts_with("TEAM"))
            EXPECT_TRUE(readTeamFile(f.text, f.name, library, fault)) << fault.text();
        else
            eventText = f.text;
    }
    std::vector<ImportedGame> games;
    EventFault fault;
    EXPECT_TRUE(importEventGames(eventText, "events", library, "", games, fault)) << fault.text() << "\n" << files;
    if (games.size() != 1)
        return Game{};
    return games[0].game;
}

// What the remarks of the export say the notation could not carry: runs batted in it credits elsewhere, and pitches
// of results it writes as interference.
struct Allowed
{
    std::map<std::string, int> rbiLost;
    int pitchesLost = 0;
};

Allowed allowedBy(const std::vector<std::string>& remarks)
{
    Allowed allowed;
    for (const std::string& remark : remarks) {
        // A remark is read as a prefix and ': ', a player name up to ' in the ', then ': ' and
        // what was lost. For example, 'X: Name in the 4th: 3 runs batted in where 1 scored' adds 2
        // to Name's lost runs batted in.
        const std::string text = remark.substr(remark.find(": ") + 2);
        const std::string name = text.substr(0, text.find(" in the "));
        const std::string what = text.substr(text.find(": ") + 2);
        int a = 0, b = 0;
        if (std::sscanf(what.c_str(), "%d runs batted in where %d scored", &a, &b) == 2)
            allowed.rbiLost[name] += a - b;
        else if (std::sscanf(what.c_str(), "%d runs batted in credited to him as a runner", &a) == 1)
            allowed.rbiLost[name] += a;
        else if (what.find("has no code in the notation") != std::string::npos)
            ++allowed.pitchesLost;
    }
    return allowed;
}

// Every half's lineups as "name/spot/position/active@stamp" lines.
std::string lineupsOf(const Game& game)
{
    std::ostringstream out;
    for (int i = 0; i < kMaxInnings; ++i)
        for (bool top : {true, false}) {
            const HALF_INNING& half = game.half(i, top);
            if (half.atBats.empty())
                continue;
            // Halves are labelled one-based with t or b, followed by the batting lineup and then
            // the fielding lineup, in stored order.
            out << i + 1 << (top ? "t" : "b") << ':';
            for (const auto* lineup : {&half.battingLineup, &half.fieldingLineup})
                for (const PLAYER& p : *lineup)
                    out << ' ' << textOf(p.name) << '/' << p.battingOrder << '/' << p.position << '/' << int{p.active}
                        << '@' << p.enteredInning << (p.enteredTop ? 't' : 'b') << p.enteredAtBat;
            out << '\n';
        }
    return out.str();
}

void expectSameGame(const Game& game, const std::string& what)
{
    std::string files;
    std::vector<std::string> remarks;
    const Game back = roundTrip(game, files, remarks);
    std::string said;
    for (const std::string& r : remarks)
        said += r + "\n";
    // The line score is asserted first; if it differs, the rest of the comparison is skipped.
    ASSERT_EQ(lineScore(back), lineScore(game)) << what << "\n" << said << files;
    EXPECT_EQ(lineupsOf(back), lineupsOf(game)) << what << "\n" << said;
    const Allowed allowed = allowedBy(remarks);
    for (bool home : {false, true}) {
        Lines expected = linesOf(game, home ? game.home : game.visitors);
        Lines got = linesOf(back, home ? back.home : back.visitors);
        for (auto& [name, line] : expected.batting) {
            if (const auto it = allowed.rbiLost.find(name); it != allowed.rbiLost.end()) {
                // Runs batted in that the export says it could not carry are taken off the
                // player's expected line and off the TEAM TOTALS row.
                line[6] -= it->second;
                expected.batting["TEAM TOTALS"][6] -= it->second;
            }
        }
        // Pitch counts may fall short by the pitches of results written as interference.
        for (auto& [name, line] : got.pitching) {
            auto& wanted = expected.pitching[name];
            // A short pitch count is accepted when the shortfall is no more than the game's total
            // of lost pitches. For example, 95 wanted, 93 read back and 2 lost pitches sets the
            // read-back value to 95.
            if (line.size() > 7 && wanted.size() > 7 && line[7] < wanted[7] &&
                wanted[7] - line[7] <= allowed.pitchesLost)
                line[7] = wanted[7];
        }
        EXPECT_EQ(describe(got.batting), describe(expected.batting)) << what << "\n" << said << files;
        EXPECT_EQ(describe(got.pitching), describe(expected.pitching)) << what << "\n" << said << files;
    }
}

TEST(EventRoundTrip, PlainGamesComeBackTheSame)
{
    Settings settings;
    // Seeds 1 to 100 each give a simulated game, and the seed goes into the message so failures
    // can be told apart.
    for (uint64_t seed = 1; seed <= 100; ++seed)
        expectSameGame(SimulateGame(seed, settings), "plain game, seed " + std::to_string(seed));
}

TEST(EventRoundTrip, GamesWithSubstitutionsComeBackTheSame)
{
    Settings settings;
    // realGames options give games with substitutions, and lineupsOf also compares when each
    // player entered.
    for (uint64_t seed = 1; seed <= 100; ++seed)
        expectSameGame(SimulateGame(seed, settings, SimulationOptions::realGames()),
                       "game with substitutions, seed " + std::to_string(seed));
}

} // namespace
} // namespace tallyvane

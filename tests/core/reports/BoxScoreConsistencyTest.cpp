/*
 * Property test over 200 seeded simulated games. Each game's box score is built, the game's totals
 * and score are recomputed, and the report is checked against the half-innings: line score runs,
 * hits and errors, the TEAM TOTALS runs, each half's play-by-play summary, the line width and
 * balanced HTML tags. A small helper counts substrings for the tag check.
 */
#include "reports/BoxScoreReport.h"

#include "model/Innings.h"
#include "model/Vocabulary.h"
#include "scoring/GameSimulator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace tallyvane {
namespace {

// Counts non-overlapping matches by resuming each search just past the previous match; e.g. "aaaa"
// with "aa" gives 2, not 3.
int count(const std::string& text, const std::string& piece)
{
    int n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size()))
        ++n;
    return n;
}

// Box scores of simulated games agree with the game itself: the line score with the half-inning totals and the
// score, the batting totals with the runs, the play-by-play summaries with each half, and the pages stay whole.
TEST(BoxScoreConsistency, SimulatedGamesAgreeWithTheirHalfInnings)
{
    const Settings settings;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Game game = SimulateGame(seed, settings);
        BoxScoreReport report;
        report.build(game, settings);
        const std::vector<std::string>& lines = report.lines();
        ASSERT_GT(lines.size(), 30u);

        // The game's totals and score are recomputed from its at-bats before they are compared
        // with the report.
        RecomputeAllTotals(game);
        RecomputeScore(game);
        EXPECT_EQ(report.visitorRuns(), game.visitorRuns);
        EXPECT_EQ(report.homeRuns(), game.homeRuns);

        int visitorHits = 0, homeHits = 0, visitorErrors = 0, homeErrors = 0;
        for (int i = 0; i < report.inningCount(); ++i) {
            EXPECT_EQ(report.visitorsLine().runsByInning[static_cast<std::size_t>(i)], game.innings[i].top.runs);
            EXPECT_EQ(report.homeLine().runsByInning[static_cast<std::size_t>(i)], game.innings[i].bottom.runs);
            visitorHits += game.innings[i].top.hits;
            homeHits += game.innings[i].bottom.hits;
            // Errors charged while a club bats were made by the other club's fielders.
            homeErrors += game.innings[i].top.errors;
            visitorErrors += game.innings[i].bottom.errors;
        }
        EXPECT_EQ(report.visitorsLine().hits, visitorHits);
        EXPECT_EQ(report.homeLine().hits, homeHits);
        EXPECT_EQ(report.visitorsLine().errors, visitorErrors);
        EXPECT_EQ(report.homeLine().errors, homeErrors);

        // Batting totals: runs of the TEAM TOTALS line agree with the score, winner first.
        std::size_t totals = 14;
        while (totals < lines.size() && lines[totals].rfind("TEAM TOTALS", 0) != 0)
            ++totals;
        ASSERT_LT(totals, lines.size());
        int winnerRuns = -1, loserRuns = -1;
        ASSERT_EQ(std::sscanf(lines[totals].c_str() + 33, "%d", &winnerRuns), 1) << lines[totals];
        ASSERT_EQ(std::sscanf(lines[totals].c_str() + 77, "%d", &loserRuns), 1) << lines[totals];
        // The report lists the winner first, so the expected runs swap when the home club won.
        EXPECT_EQ(winnerRuns, report.visitorsWin() ? game.visitorRuns : game.homeRuns);
        EXPECT_EQ(loserRuns, report.visitorsWin() ? game.homeRuns : game.visitorRuns);

        // Each half's summary in the play-by-play.
        std::vector<std::string> summaries;
        // A summary is any line that holds both " LOB." and " run"; e.g. 1 run, 2 hits, 0 errors
        // and 3 LOB must read "1 run, 2 hits, 0 errors, 3 LOB.".
        for (const std::string& line : lines)
            if (line.find(" LOB.") != std::string::npos && line.find(" run") != std::string::npos)
                summaries.push_back(line);
        std::size_t s = 0;
        for (int i = 0; i < report.inningCount(); ++i) {
            for (const bool top : {true, false}) {
                const HALF_INNING& half = game.half(i, top);
                // An empty bottom half gets no summary line, but every top half gets one.
                if (!top && half.atBats.empty())
                    continue;
                ASSERT_LT(s, summaries.size());
                std::ostringstream expected;
                expected << half.runs << " run" << PluralSuffix(half.runs) << ", " << half.hits << " hit"
                         << PluralSuffix(half.hits) << ", " << half.errors << " error" << PluralSuffix(half.errors)
                         << ", " << half.leftOnBase << " LOB.";
                EXPECT_EQ(summaries[s++], expected.str());
            }
        }
        // Every collected summary must be matched, so no extra half appears in the play-by-play.
        EXPECT_EQ(s, summaries.size());

        // Only lines from index 8 on are held to the 86-column width.
        for (std::size_t i = 8; i < lines.size(); ++i)
            EXPECT_LE(lines[i].size(), 86u) << lines[i];

        std::string html;
        WriteBoxScorePage(html, report, BoxScoreForm::Html, settings, PageMode{}, PageTime{});
        EXPECT_EQ(count(html, "<TABLE"), count(html, "</TABLE>"));
        EXPECT_EQ(count(html, "<tr "), count(html, "</tr>"));
        EXPECT_EQ(count(html, "<td"), count(html, "</td>"));
    }
}

} // namespace
} // namespace tallyvane

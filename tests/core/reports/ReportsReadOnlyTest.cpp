#include "files/GameFile.h"
#include "model/Innings.h"
#include "model/PlayState.h"
#include "reports/BoxScoreReport.h"
#include "reports/PlayByPlay.h"
#include "scoring/GameSimulator.h"
#include "stats/Stat.h"

#include <SyntheticGame.h>
#include <gtest/gtest.h>

namespace tallyvane {
namespace {

// Every report and statistic only reads the game: its stored bytes are the same afterwards, for simulated and
// synthetic games (the latter with passed-ball advances that no error charges yet), with and without the panel's
// working at-bat.
TEST(ReportsReadOnly, GameBytesAreUnchangedByEveryReport)
{
    const Settings settings;
    std::vector<Game> games;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        games.push_back(SimulateGame(seed, settings));
        games.push_back(testing::SyntheticGame(seed, "Home", "Visitors").build());
    }
    int unchargedPassedBalls = 0;
    for (const Game& game : games)
        for (const INNING& inning : game.innings)
            for (const HALF_INNING* half : {&inning.top, &inning.bottom})
                for (const AT_BAT& ab : half->atBats)
                    unchargedPassedBalls += HasUnchargedPassedBall(ab) ? 1 : 0;
    ASSERT_GT(unchargedPassedBalls, 0) << "the games must hold a passed ball for the statistics to charge";
    for (std::size_t g = 0; g < games.size(); ++g) {
        SCOPED_TRACE("game " + std::to_string(g));
        const Game& game = games[g];
        // Stale stored totals must not be "repaired" by a report either.
        Game stale = game;
        stale.innings[0].top.runs += 5;
        for (const Game* subject : {&game, static_cast<const Game*>(&stale)}) {
            const std::string before = gameBytes(*subject);
            const AT_BAT working =
                subject->innings[0].top.atBats.empty() ? emptyAtBat() : subject->innings[0].top.atBats.back();

            BoxScoreReport report;
            report.build(*subject, settings);
            report.build(WithWorkingAtBat(*subject, working), settings);
            std::vector<std::string> lines;
            WritePlayByPlay(*subject, kMaxInnings, lines);
            for (StatSide side : {StatSide::Own, StatSide::Opponents}) {
                StatsQuery query = statsQuery(settings);
                query.club = textOf(subject->home.name);
                query.side = side;
                ComputeStats(*subject, query);
            }
            EXPECT_EQ(gameBytes(*subject), before);
        }
    }
}

} // namespace
} // namespace tallyvane

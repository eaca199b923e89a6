// Identities that must hold over whole games: totals are the sums of the players, and what one club's batters did
// is what the other club's pitchers and fielders allowed, as the half-inning totals also say.

#include "StatsTestGames.h"

#include "files/GameFile.h"
#include "model/Innings.h"
#include "scoring/GameSimulator.h"
#include "stats/StatAccumulator.h"

#include <SyntheticGame.h>

namespace tallyvane::statstest {
namespace {

// Only the counts of a record (names, positions, games, innings and rates cleared), for comparing sums.
BATTER_STATS countsOnly(const BATTER_STATS& b)
{
    BATTER_STATS c;
    addBatterCounts(c, b);
    return c;
}

PITCHER_STATS countsOnly(const PITCHER_STATS& p)
{
    PITCHER_STATS c;
    addPitcherCounts(c, p);
    return c;
}

struct HalfFacts
{
    int runs = 0, hits = 0, errors = 0, outs = 0, finished = 0, strikeouts = 0, walks = 0;
    int officialTimesPitchers = 0; // each official at-bat once per pitcher who faced the batter
};

// What the half-inning records say about the halves one club batted (or fielded).
HalfFacts factsOf(Game& game, bool top)
{
    HalfFacts f;
    for (int m = 0; m < kMaxInnings; ++m) {
        HALF_INNING& half = game.half(m, top);
        HalfTotals(half);
        f.runs += half.runs;
        f.hits += half.hits;
        f.errors += half.errors;
        for (const AT_BAT& ab : half.atBats) {
            f.outs += ab.isOut ? 1 : 0;
            f.finished += (ab.reachedBase || ab.isOut) ? 1 : 0;
            f.strikeouts +=
                (ab.outKind == OutKind::StrikeOutSwinging || ab.outKind == OutKind::StrikeOutLooking) ? 1 : 0;
            f.walks += ab.onBaseKind == OnBaseKind::BaseOnBalls ? 1 : 0;
            const bool official = (ab.reachedBase || ab.isOut) && ab.onBaseKind != OnBaseKind::BaseOnBalls &&
                                  ab.onBaseKind != OnBaseKind::HitByPitch && ab.outKind != OutKind::SacrificeFly;
            const int pitchers =
                textIsEmpty(ab.pitchers[2].pitcher.name) ? textIsEmpty(ab.pitchers[1].pitcher.name) ? 1 : 2 : 3;
            f.officialTimesPitchers += official ? pitchers : 0;
        }
    }
    return f;
}

void checkGame(Game& game, bool syntheticGame = true)
{
    for (bool visitors : {true, false}) {
        const std::string club(textOf(visitors ? game.visitors.name : game.home.name));
        SCOPED_TRACE(club);
        const Stat own = statsOf(game, club, StatSide::Own);
        const Stat opponents = statsOf(game, club, StatSide::Opponents);

        for (const Stat* stat : {&own, &opponents}) {
            BATTER_STATS batterSum;
            int mostGames = 0;
            for (std::size_t i = 0; i + 1 < stat->batters.size(); ++i) {
                addBatterCounts(batterSum, stat->batters[i]);
                mostGames = std::max(mostGames, stat->batters[i].gamesPlayed);
            }
            EXPECT_EQ(describe(countsOnly(stat->batters.back())), describe(batterSum));
            EXPECT_EQ(stat->batters.back().gamesPlayed, mostGames);
            PITCHER_STATS pitcherSum;
            for (std::size_t i = 0; i + 1 < stat->pitchers.size(); ++i)
                addPitcherCounts(pitcherSum, stat->pitchers[i]);
            EXPECT_EQ(describe(countsOnly(stat->pitchers.back())), describe(pitcherSum));
        }

        // The club bats in the top half when it is the visiting club and fields in the other.
        const HalfFacts batted = factsOf(game, visitors);
        const HalfFacts fielded = factsOf(game, !visitors);
        const BATTER_STATS& bat = own.batters.back();
        const PITCHER_STATS& pitch = own.pitchers.back();
        EXPECT_EQ(bat.hits, batted.hits);
        EXPECT_EQ(bat.runs, batted.runs);
        EXPECT_EQ(bat.errors, fielded.errors) << "errors charged to the club's fielders";
        EXPECT_EQ(pitch.outs, fielded.outs) << "the pitchers' outs are the outs of the halves they pitched";
        EXPECT_EQ(pitch.battersFaced, fielded.finished);
        EXPECT_EQ(pitch.hits, fielded.hits);
        EXPECT_EQ(pitch.runs, fielded.runs);
        if (syntheticGame) {
            // Every strikeout and walk of these games is by the count.
            EXPECT_EQ(pitch.strikeouts, fielded.strikeouts);
            EXPECT_EQ(pitch.walks, fielded.walks);
        }
        // The other side's view of the same play.
        EXPECT_EQ(opponents.pitchers.back().hits, bat.hits);
        EXPECT_EQ(opponents.pitchers.back().runs, bat.runs);
        EXPECT_EQ(opponents.batters.back().strikeouts, pitch.strikeouts);
        if (syntheticGame) {
            EXPECT_EQ(pitch.opponentAtBats, fielded.officialTimesPitchers)
                << "charged to every pitcher who faced the batter";
            EXPECT_EQ(bat.putouts, fielded.outs) << "every out has one putout in these games";
        }
    }
}

TEST(StatConsistency, TotalsAndBothSidesAgreeWithTheHalfInningsOverManyGames)
{
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        Game game = testing::SyntheticGame(seed, "Home", "Visitors").build();
        checkGame(game);
        if (::testing::Test::HasFailure())
            break;
    }
}

TEST(StatConsistency, TotalsAndBothSidesAgreeWithTheHalfInningsOverSimulatedGames)
{
    const Settings settings;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        Game game = SimulateGame(seed, settings);
        checkGame(game, false);
        if (::testing::Test::HasFailure())
            break;
    }
}

TEST(StatConsistency, OverAllTheGamesAtOnceTheSumsOfEachGame)
{
    // Each game alone, then all in one table through their files: one record per player, counts summed.
    TempDir dir;
    std::vector<std::string> paths;
    BATTER_STATS batterSum;
    PITCHER_STATS pitcherSum;
    int inningsBatted = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Game game =
            testing::SyntheticGame(seed, seed % 2 ? "Home" : "Visitors", seed % 2 ? "Visitors" : "Home").build();
        const std::string path = dir.file("g" + std::to_string(seed) + ".gam");
        ASSERT_TRUE(SaveGame(game, path).ok);
        paths.push_back(path);
        const Stat one = statsOf(game, "Home");
        addBatterCounts(batterSum, one.batters.back());
        addPitcherCounts(pitcherSum, one.pitchers.back());
        inningsBatted += one.batters.back().inningsPlayed;
    }
    const Stat all = statsOfFiles(paths, queryOf("Home"));
    ASSERT_TRUE(all.fileErrors.empty());
    EXPECT_EQ(describe(countsOnly(all.batters.back())), describe(batterSum));
    EXPECT_EQ(describe(countsOnly(all.pitchers.back())), describe(pitcherSum));
    EXPECT_EQ(all.batters.back().inningsPlayed, inningsBatted);
    EXPECT_EQ(all.batters.back().gamesPlayed, 40);
}

} // namespace
} // namespace tallyvane::statstest

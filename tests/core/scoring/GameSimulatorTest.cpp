// The game simulator: a few hundred random games scored through the scoring model without breaking an
// invariant, complete, and the same for the same seed.

#include "ScoringFixture.h"

#include "files/GameFile.h"
#include "model/Innings.h"
#include "scoring/GameSimulator.h"

#include <filesystem>

namespace tallyvane::testing {
namespace {

int inningsPlayed(const Game& game)
{
    int last = 0;
    for (int i = 0; i < kMaxInnings; ++i)
        if (!game.innings[i].top.atBats.empty())
            last = i + 1;
    return last;
}

TEST(GameSimulator, HundredsOfGamesKeepEveryInvariantAndEndLikeRealGames)
{
    Settings settings;
    SimulationStats stats;
    int extraInnings = 0, noBottomOfTheLast = 0, walkOffs = 0, doublePlays = 0, steals = 0, errors = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        Game game;
        ASSERT_NO_THROW(game = SimulateGame(seed, settings, {}, &stats));
        const int innings = inningsPlayed(game);
        ASSERT_GE(innings, 9);
        ASSERT_NE(game.visitorRuns, game.homeRuns);
        const HALF_INNING& lastBottom = game.innings[innings - 1].bottom;
        if (innings > 9)
            ++extraInnings;
        if (lastBottom.atBats.empty()) {
            ++noBottomOfTheLast;
            EXPECT_GT(game.homeRuns, game.visitorRuns);
        } else if (game.homeRuns > game.visitorRuns) {
            int outs = 0;
            for (const AT_BAT& ab : lastBottom.atBats)
                outs += ab.isOut ? 1 : 0;
            walkOffs += outs < 3 ? 1 : 0;
        }
        // Every half before the last has its three outs.
        for (int i = 0; i + 1 < innings; ++i) {
            for (bool top : {true, false}) {
                int outs = 0;
                for (const AT_BAT& ab : game.half(i, top).atBats) {
                    outs += ab.isOut ? 1 : 0;
                    doublePlays += ab.outKind == OutKind::DoublePlay || ab.outKind == OutKind::GroundedIntoDP;
                    for (int path = 0; path < 3; ++path)
                        steals += ab.advanceKinds[path] == AdvanceKind::StolenBase;
                    errors += errorCharged(ab.errorFielders[0]);
                }
                EXPECT_EQ(outs, 3) << "inning " << i + 1 << (top ? " top" : " bottom");
            }
        }
    }
    // Games look like real ones: extra innings, walk-offs and home wins without a last bottom half all happen.
    EXPECT_GT(extraInnings, 5);
    EXPECT_GT(noBottomOfTheLast, 30);
    EXPECT_GT(walkOffs, 3);
    EXPECT_GT(doublePlays, 100);
    EXPECT_GT(steals, 100);
    EXPECT_GT(errors, 100);
    EXPECT_GT(stats.plateAppearances, 300 * 60);
}

TEST(GameSimulator, AGameIsTheSameForTheSameSeedAndDiffersForAnother)
{
    Settings settings;
    const Game a = SimulateGame(42, settings);
    const Game b = SimulateGame(42, settings);
    const Game c = SimulateGame(43, settings);
    EXPECT_TRUE(gameBytes(a) == gameBytes(b));
    EXPECT_FALSE(gameBytes(a) == gameBytes(c));
}

TEST(GameSimulator, ARecordedGameReplaysToTheSameGame)
{
    Settings settings;
    for (uint64_t seed : {3u, 11u, 29u}) {
        SimulationScript script;
        const Game played = SimulateGame(seed, settings, {}, nullptr, &script);
        EXPECT_GT(script.commandCount(), 200u);
        Game replayed = ReplayGame(script);
        CheckFinishedGame(replayed, seed); // recomputes the totals, as the simulator did
        EXPECT_TRUE(gameBytes(replayed) == gameBytes(played)) << seed;
    }
}

TEST(GameSimulator, SavedGamesReadBackWithBothRostersAndTheirTotals)
{
    const auto dir = std::filesystem::temp_directory_path() / "tv-scoring-sim";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "sim7.gam").string();
    Settings settings;
    const Game played = SimulateGame(7, settings, path);
    Game loaded;
    ASSERT_TRUE(LoadGame(loaded, path));
    EXPECT_EQ(loaded.visitorRuns, played.visitorRuns);
    EXPECT_EQ(loaded.homeRuns, played.homeRuns);
    EXPECT_EQ(loaded.visitors.players.size(), 12u);
    EXPECT_EQ(loaded.home.players.size(), 12u);
    EXPECT_TRUE(gameBytes(loaded) == gameBytes(played));
}

TEST(GameSimulator, OtherLeagueRulesStillGiveCompleteGames)
{
    Settings settings;
    settings.inningsPerGame = 7;
    settings.strikesPerOut = 2;
    settings.ballsPerWalk = 3;
    for (uint64_t seed = 1000; seed < 1020; ++seed) {
        SCOPED_TRACE(seed);
        Game game;
        ASSERT_NO_THROW(game = SimulateGame(seed, settings));
        EXPECT_GE(inningsPlayed(game), 7);
        EXPECT_NE(game.visitorRuns, game.homeRuns);
    }
}

} // namespace
} // namespace tallyvane::testing

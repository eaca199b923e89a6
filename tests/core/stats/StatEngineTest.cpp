/*
 * Checks the statistics engine on small hand-built games and on synthetic and saved ones: which
 * side's players a query counts, the batting split by the last pitcher to face the batter, the
 * team totals, derived rates and their zero divisors, and the innings and games credited to
 * replaced players. Hand-built TestGame games go straight through statsOf or ComputeStats. The
 * StatFiles fixture saves games into a temporary folder and reads them back with statsOfFiles,
 * comparing the result with the per-game results and, for damaged images, with what readGameBytes
 * accepts. The tests read the last row of each batter and pitcher list as the totals.
 */
#include "model/PlayState.h"
#include "StatsTestGames.h"

#include "files/GameFile.h"
#include "model/Innings.h"

#include <SyntheticGame.h>

#include <fstream>

namespace tallyvane::statstest {
namespace {

// One single by the first batter of each club in the first inning.
TestGame singlesGame()
{
    // The visitors' first batter (V2) singles off the home pitcher in the top of the first inning,
    // and the home club's first batter (H2) doubles off the visiting pitcher in the bottom.
    TestGame t;
    AT_BAT top = atBat(t.visitors[0], t.hp(), {1, 4});
    onBase(top, OnBaseKind::Single, 1);
    t.add(0, true, top);
    AT_BAT bottom = atBat(t.home[0], t.vp(), {2, 4});
    onBase(bottom, OnBaseKind::Double, 2);
    t.add(0, false, bottom);
    return t;
}

// The Own side holds the club's batters and its pitcher VP, who allowed H2's double. The Opponents
// side holds the home batters and HP, who allowed V2's single. The home club's own view must equal
// the visitors' opponents view record for record.
TEST(StatEngine, OwnSideCountsTheClubOpponentsSideTheClubsItPlayed)
{
    TestGame t = singlesGame();
    const Stat own = statsOf(t.game, "Visitors", StatSide::Own);
    EXPECT_EQ(batterOf(own, "V2").singles, 1);
    EXPECT_EQ(batterNamed(own, "H2"), nullptr);
    EXPECT_EQ(pitcherOf(own, "VP").doubles, 1);
    EXPECT_EQ(pitcherNamed(own, "HP"), nullptr);

    const Stat opponents = statsOf(t.game, "Visitors", StatSide::Opponents);
    EXPECT_EQ(batterOf(opponents, "H2").doubles, 1);
    EXPECT_EQ(batterNamed(opponents, "V2"), nullptr);
    EXPECT_EQ(pitcherOf(opponents, "HP").singles, 1);
    EXPECT_EQ(pitcherNamed(opponents, "VP"), nullptr);

    const Stat home = statsOf(t.game, "Home", StatSide::Own);
    EXPECT_EQ(describeAll(home.batters), describeAll(opponents.batters));
    EXPECT_EQ(describeAll(home.pitchers), describeAll(opponents.pitchers));
}

TEST(StatEngine, GameOfOtherClubsAddsNothingButTheTotals)
{
    TestGame t = singlesGame();
    // A club that is not in the game still gets the two totals rows, each a default record named
    // kTeamTotalsName.
    const Stat stat = statsOf(t.game, "Strangers");
    ASSERT_EQ(stat.batters.size(), 1u);
    ASSERT_EQ(stat.pitchers.size(), 1u);
    EXPECT_EQ(textOf(stat.batters[0].name), kTeamTotalsName);
    EXPECT_EQ(textOf(stat.pitchers[0].name), kTeamTotalsName);
    EXPECT_EQ(describe(stat.batters[0]), describe([] {
                  BATTER_STATS b;
                  setText(b.name, kTeamTotalsName);
                  return b;
              }()));
    // Only the case differs from "Visitors", and that is enough for the game to count as another
    // club's.
    const Stat lower = statsOf(t.game, "visitors");
    EXPECT_EQ(lower.batters.size(), 1u) << "club names compare exactly";
}

TEST(StatEngine, BattingSplitGoesByTheLastPitcherToFaceTheBatterFieldingIsNotFiltered)
{
    TestGame t;
    // The 0 and false that make this pitcher left-handed are the player() arguments as they stand.
    PLAYER lefty = player("Lefty", pos::Pitcher, 0, false);
    // Against the right-handed starter: a single with a 6-3 assist for the visitors' fielders later.
    AT_BAT first = atBat(t.visitors[0], t.hp(), {4});
    onBase(first, OnBaseKind::Single, 1);
    t.add(0, true, first);
    // Started by the right-hander, finished by the left-hander: counts as against a left-hander.
    AT_BAT second = atBat(t.visitors[1], t.hp(), {2, 2, 4});
    // Setting the starter's last action to 0 and placing the left-hander in the second slot makes
    // the left-hander the one who finishes the at-bat.
    second.pitchers[0].lastAction = 0;
    second.pitchers[1].pitcher = lefty;
    onBase(second, OnBaseKind::Double, 2);
    t.add(0, true, second);
    AT_BAT bottom = atBat(t.home[0], t.vp(), {5});
    putOut(bottom, OutKind::GroundOut, t.vp(), {fielder(6, "V6"), fielder(3, "V3")});
    t.add(0, false, bottom);

    // Against left-handers, V2's single off the right-hander drops out, plate appearance included,
    // while V3's double counts. The fielding credits (V6's assist and V3's putout) appear under
    // both splits.
    const Stat left = statsOf(t.game, "Visitors", StatSide::Own, BattingSplit::VsLeftHanded);
    EXPECT_EQ(batterOf(left, "V2").hits, 0);
    EXPECT_EQ(batterOf(left, "V2").plateAppearances, 0);
    EXPECT_EQ(batterOf(left, "V3").doubles, 1);
    EXPECT_EQ(batterOf(left, "V6").assists, 1);
    EXPECT_EQ(batterOf(left, "V3").putouts, 1);
    const Stat right = statsOf(t.game, "Visitors", StatSide::Own, BattingSplit::VsRightHanded);
    EXPECT_EQ(batterOf(right, "V2").singles, 1);
    EXPECT_EQ(batterOf(right, "V3").doubles, 0);
    EXPECT_EQ(batterOf(right, "V6").assists, 1);
    // With no split, both hits count.
    const Stat all = statsOf(t.game, "Visitors");
    EXPECT_EQ(all.batters.back().hits, 2);
}

TEST(StatEngine, AllTeamsPutsBothClubsInOneTableAndCreditsDecisionsOnce)
{
    TestGame t = singlesGame();
    setText(t.game.winningPitcher.name, "HP");
    setText(t.game.losingPitcher.name, "VP");
    StatsQuery query;
    query.allTeams = true;
    // In one table, each club's batters are counted from its own batting halves. The win and loss
    // go to HP and VP, and the pitchers' totals row shows the single decision of the game.
    const Stat stat = ComputeStats(t.game, query);
    EXPECT_EQ(textOf(stat.teamName), kAllTeamsName);
    EXPECT_EQ(batterOf(stat, "V2").singles, 1);
    EXPECT_EQ(batterOf(stat, "H2").doubles, 1);
    EXPECT_EQ(pitcherOf(stat, "HP").wins, 1);
    EXPECT_EQ(pitcherOf(stat, "VP").losses, 1);
    EXPECT_EQ(stat.pitchers.back().wins, 1);
    EXPECT_EQ(stat.batters.back().hits, 2);
    // Home first: its batting half is the bottom, its fielding the top; so HP (top, fielding) comes first.
    EXPECT_EQ(textOf(stat.pitchers[0].name), "HP");
}

TEST(StatEngine, TeamTotalsAreTheSumsWithGamesPlayedTheLargestAndInningsTheInningsBatted)
{
    // The synthetic game gives each club a full game, so the sums are taken over real rows; the
    // loop stops before the last row, the totals themselves.
    testing::SyntheticGame synthetic(7, "Home", "Visitors");
    Game game = synthetic.build();
    for (const char* club : {"Home", "Visitors"}) {
        SCOPED_TRACE(club);
        const Stat stat = statsOf(game, club);
        BATTER_STATS sum;
        for (std::size_t i = 0; i + 1 < stat.batters.size(); ++i) {
            sum.hits += stat.batters[i].hits;
            sum.officialAtBats += stat.batters[i].officialAtBats;
            sum.putouts += stat.batters[i].putouts;
            sum.assists += stat.batters[i].assists;
            sum.runs += stat.batters[i].runs;
            sum.strikeouts += stat.batters[i].strikeouts;
            sum.gamesPlayed = std::max(sum.gamesPlayed, stat.batters[i].gamesPlayed);
        }
        const BATTER_STATS& totals = stat.batters.back();
        EXPECT_EQ(textOf(totals.name), kTeamTotalsName);
        EXPECT_EQ(totals.hits, sum.hits);
        EXPECT_EQ(totals.officialAtBats, sum.officialAtBats);
        EXPECT_EQ(totals.putouts, sum.putouts);
        EXPECT_EQ(totals.assists, sum.assists);
        EXPECT_EQ(totals.runs, sum.runs);
        EXPECT_EQ(totals.strikeouts, sum.strikeouts);
        // The games played in the totals are the largest of any player (one here), not a sum.
        // Innings are the 9 the club batted, and the totals row counts no positions.
        EXPECT_EQ(totals.gamesPlayed, 1);
        EXPECT_EQ(totals.inningsPlayed, 9);
        EXPECT_EQ(totals.positionCount, 0);
    }
}

TEST(StatEngine, DerivedBattingRatesAndTheirZeroDivisors)
{
    BATTER_STATS b;
    // With every count zero, each rate comes out 0 instead of dividing by zero.
    computeBatterRates(b);
    EXPECT_EQ(b.average, 0.0f);
    EXPECT_EQ(b.slugging, 0.0f);
    EXPECT_EQ(b.onBaseAverage, 0.0f);
    EXPECT_EQ(b.stealPercent, 0.0f);
    EXPECT_EQ(b.fieldingPercent, 0.0f);
    // The out value is preset to -1; the test relies only on the false return when there are no
    // errors.
    double cpe = -1;
    EXPECT_FALSE(chancesPerError(b, cpe));

    // With only 2 errors, fielding is (0 + 0) / 2 = 0, and chances per error counts the errors as
    // chances: 2 / 2 = 1.
    b.errors = 2; // errors alone: no putouts or assists, fielding percentage 0
    computeBatterRates(b);
    EXPECT_EQ(b.fieldingPercent, 0.0f);
    EXPECT_TRUE(chancesPerError(b, cpe));
    EXPECT_DOUBLE_EQ(cpe, 1.0);

    // The walk gives an on-base average of 1 / 1, while the average has no at-bat to divide by and
    // stays 0.
    b.walks = 1; // a walk alone: no official at-bat, on-base 1.000
    computeBatterRates(b);
    EXPECT_EQ(b.average, 0.0f);
    EXPECT_FLOAT_EQ(b.onBaseAverage, 1.0f);

    b.officialAtBats = 3;
    b.hits = 1;
    b.singles = 1;
    b.reachedOnError = 1;
    b.sacrificeFlies = 1;
    b.hitByPitch = 1;
    b.stolenBases = 3;
    b.stealAttempts = 4;
    b.putouts = 5;
    b.assists = 1;
    // On-base is 1 hit + 1 walk + 1 reached on error + 1 hit by pitch = 4, over 3 + 1 + 1 + 1 = 6.
    // Steals are a percentage, 3 of 4 = 75. Fielding is (5 + 1) / 8 and chances per error is 8 / 2
    // = 4.
    computeBatterRates(b);
    EXPECT_NEAR(b.average, 1 / 3.0, 1e-6);
    EXPECT_NEAR(b.slugging, 1 / 3.0, 1e-6);
    // (H + BB + RE + HBP) / (OAB + BB + HBP + SF)
    EXPECT_NEAR(b.onBaseAverage, 4 / 6.0, 1e-6);
    EXPECT_NEAR(b.stealPercent, 75.0, 1e-4);
    EXPECT_NEAR(b.fieldingPercent, 6 / 8.0, 1e-6);
    EXPECT_TRUE(chancesPerError(b, cpe));
    EXPECT_DOUBLE_EQ(cpe, 4.0);

    BATTER_STATS bases;
    bases.officialAtBats = 4;
    bases.singles = bases.doubles = bases.triples = bases.homeRuns = 1;
    bases.hits = 4;
    // Slugging counts bases: 1 + 2 + 3 + 4 = 10 over 4 at-bats.
    computeBatterRates(bases);
    EXPECT_FLOAT_EQ(bases.slugging, 10 / 4.0f);
}

TEST(StatEngine, ReachingOnErrorRaisesOnBaseAverageAWalkIsNoAtBatASacrificeFlyOnlyDivides)
{
    TestGame t;
    // V2 reaches on an error, V3 walks, and V4 hits a sacrifice fly, all off HP in the top of the
    // first.
    AT_BAT error = atBat(t.visitors[0], t.hp(), {4});
    onBase(error, OnBaseKind::ReachedOnError, 1);
    t.add(0, true, error);
    AT_BAT walk = atBat(t.visitors[1], t.hp(), {2, 2, 2, 2, 4});
    onBase(walk, OnBaseKind::BaseOnBalls, 1);
    t.add(0, true, walk);
    AT_BAT fly = atBat(t.visitors[2], t.hp(), {5});
    putOut(fly, OutKind::SacrificeFly, t.hp());
    t.add(0, true, fly);
    const Stat stat = statsOf(t.game, "Visitors");
    // Reaching on an error counts as on base but not as a hit, so V2 is 1.000 on base while going
    // 0 for 1.
    EXPECT_FLOAT_EQ(batterOf(stat, "V2").onBaseAverage, 1.0f);
    EXPECT_FLOAT_EQ(batterOf(stat, "V2").average, 0.0f);
    EXPECT_EQ(batterOf(stat, "V3").officialAtBats, 0);
    EXPECT_FLOAT_EQ(batterOf(stat, "V3").onBaseAverage, 1.0f);
    // The sacrifice fly is no official at-bat, but it still divides on-base average: 0 / 1. The
    // team is on base 2 of 3 times.
    EXPECT_FLOAT_EQ(batterOf(stat, "V4").onBaseAverage, 0.0f);
    EXPECT_FLOAT_EQ(stat.batters.back().onBaseAverage, 2 / 3.0f);
}

TEST(StatEngine, ShortStopReplacedDuringTheTopHalfStillPlayedThatInning)
{
    // The new short stop enters after two at-bats of the fifth inning (index 4) in one pass, and
    // before any at-bat in the other.
    for (int enteredAtBat : {2, 0}) {
        SCOPED_TRACE(enteredAtBat);
        TestGame t;
        for (int m = 0; m <= 4; ++m)
            for (int i = 0; i < 3; ++i) {
                AT_BAT ab = atBat(t.visitors[i], t.hp(), {5});
                putOut(ab, OutKind::FliedOut, t.hp(), {fielder(8, "H8")});
                t.add(m, true, ab);
            }
        const PLAYER newShortStop = stamped(player("NewSS", pos::ShortStop, 5), 5, enteredAtBat, true, true);
        // The home club fields in the top and bats in the bottom, so the change is made in both
        // lineups the club appears in for that inning.
        for (HALF_INNING* half : {&t.game.innings[4].top, &t.game.innings[4].bottom}) {
            std::vector<PLAYER>& lineup = half == &t.game.innings[4].top ? half->fieldingLineup : half->battingLineup;
            lineup[4].active = 0; // H6 bats fifth
            lineup.push_back(newShortStop);
        }
        const Stat stat = statsOf(t.game, "Home");
        // H6 is credited with the fifth inning only if he was still on the field for some of its
        // at-bats: 5 innings when the change came at at-bat 2, and 4 when it came at 0.
        EXPECT_EQ(batterOf(stat, "H6").inningsPlayed, enteredAtBat == 0 ? 4 : 5);
        EXPECT_EQ(batterOf(stat, "NewSS").inningsPlayed, 1);
        EXPECT_EQ(batterOf(stat, "H6").gamesPlayed, 1);
    }
}

TEST(StatEngine, ReplacedBatterAppearsOnlyWhenHeBattedOrRan)
{
    TestGame t;
    // V3 replaced before the game, in the lineups where the visitors bat and where they field.
    for (int m : {0, 1})
        for (std::vector<PLAYER>* lineup :
             {&t.game.innings[m].top.battingLineup, &t.game.innings[m].bottom.fieldingLineup}) {
            (*lineup)[1].active = 0;
            lineup->push_back(stamped(player("PinchHitter", pos::PinchHitter, 2), 1, 0, true, true));
        }
    // Although he is marked inactive in both innings' lineups, V3 bats in the first, so that
    // inning is credited to him and the second is not.
    AT_BAT first = atBat(t.visitors[1], t.hp(), {5}); // V3 still bats in the first
    putOut(first, OutKind::FliedOut, t.hp());
    t.add(0, true, first);
    AT_BAT second = atBat(t.visitors[0], t.hp(), {5});
    putOut(second, OutKind::FliedOut, t.hp());
    t.add(1, true, second);
    const Stat stat = statsOf(t.game, "Visitors");
    EXPECT_EQ(batterOf(stat, "V3").inningsPlayed, 1);
    // The pinch hitter is in the lineup for both innings, and V2 bats in the second after being
    // listed in the first, so each has 2 innings.
    EXPECT_EQ(batterOf(stat, "PinchHitter").inningsPlayed, 2);
    EXPECT_EQ(batterOf(stat, "V2").inningsPlayed, 2);
}

class StatFiles : public ::testing::Test
{
protected:
    // Uses EXPECT rather than ASSERT, so a failed save is reported and the path is still returned
    // to the caller.
    std::string save(Game& game, const std::string& name)
    {
        const std::string path = m_dir.file(name);
        EXPECT_TRUE(SaveGame(game, path).ok) << path;
        return path;
    }
    TempDir m_dir;
};

TEST_F(StatFiles, SamePlayerOverSeveralGamesIsOneRecordWithGamesAndInningsOfEach)
{
    std::vector<std::string> paths;
    // The same game three times, as three files.
    for (int g = 0; g < 3; ++g) {
        TestGame t = singlesGame();
        paths.push_back(save(t.game, "g" + std::to_string(g) + ".gam"));
    }
    const Stat stat = statsOfFiles(paths, queryOf("Visitors"));
    EXPECT_TRUE(stat.fileErrors.empty());
    const BATTER_STATS v2 = batterOf(stat, "V2");
    EXPECT_EQ(v2.singles, 3);
    EXPECT_EQ(v2.gamesPlayed, 3);
    // The same player becomes one merged record; games, innings and pitcher starts and complete
    // games add up across the files.
    EXPECT_EQ(v2.inningsPlayed, 3) << "the same inning index of three games is three innings";
    EXPECT_EQ(stat.batters.back().gamesPlayed, 3);
    EXPECT_EQ(stat.batters.back().inningsPlayed, 3);
    EXPECT_EQ(pitcherOf(stat, "VP").gamesStarted, 3);
    EXPECT_EQ(pitcherOf(stat, "VP").completeGames, 3);
    int count = 0;
    for (const BATTER_STATS& b : stat.batters)
        count += textOf(b.name) == "V2";
    EXPECT_EQ(count, 1);
}

TEST_F(StatFiles, CountsOverSeveralFilesAreTheSumsOfEachGame)
{
    std::vector<std::string> paths;
    std::vector<Game> games;
    // Seeds alternate which club is passed first, so Home appears in both argument places across
    // the six games.
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        games.push_back(
            testing::SyntheticGame(seed, seed % 2 ? "Home" : "Visitors", seed % 2 ? "Visitors" : "Home").build());
        paths.push_back(save(games.back(), "s" + std::to_string(seed) + ".gam"));
    }
    for (StatSide side : {StatSide::Own, StatSide::Opponents})
        for (int split = 0; split < 3; ++split) {
            SCOPED_TRACE(split);
            // Each split index pairs a batting split and a pitching split taken from opposite ends
            // of 0..2, giving three pairings for each side.
            const StatsQuery query =
                queryOf("Home", side, static_cast<BattingSplit>(2 - split), static_cast<PitchingSplit>(split));
            const Stat fromFiles = statsOfFiles(paths, query);
            std::vector<Stat> perGame;
            for (const Game& g : games)
                perGame.push_back(ComputeStats(g, query));
            // Counts over the files are the sums of the counts of each game alone.
            int hits = 0, runs = 0, outs = 0, putouts = 0;
            for (const Stat& one : perGame) {
                hits += one.batters.back().hits;
                runs += one.batters.back().runs;
                putouts += one.batters.back().putouts;
                outs += one.pitchers.back().outs;
            }
            EXPECT_EQ(fromFiles.batters.back().hits, hits);
            EXPECT_EQ(fromFiles.batters.back().runs, runs);
            EXPECT_EQ(fromFiles.batters.back().putouts, putouts);
            EXPECT_EQ(fromFiles.pitchers.back().outs, outs);
            // Requiring some hits keeps the sum checks from passing on empty tables.
            EXPECT_GT(hits, 0);
        }
}

TEST_F(StatFiles, OneGameFileEqualsTheLoadedGameRecordForRecord)
{
    for (uint32_t seed : {3u, 11u, 12u}) {
        SCOPED_TRACE(seed);
        Game game = testing::SyntheticGame(seed, "Home", "Visitors").build();
        const std::string path = save(game, "one.gam");
        for (bool allTeams : {false, true})
            for (StatSide side : {StatSide::Own, StatSide::Opponents}) {
                // The file is loaded again for each query, so each comparison starts from a
                // freshly read game.
                StatsQuery query = queryOf("Visitors", side);
                query.allTeams = allTeams;
                const Stat fromFile = statsOfFiles({path}, query);
                Game loaded;
                ASSERT_TRUE(LoadGame(loaded, path).ok);
                const Stat fromGame = ComputeStats(loaded, query);
                EXPECT_EQ(describeAll(fromFile.batters), describeAll(fromGame.batters));
                EXPECT_EQ(describeAll(fromFile.pitchers), describeAll(fromGame.pitchers));
                EXPECT_EQ(textOf(fromFile.teamName), textOf(fromGame.teamName));
            }
    }
}

TEST_F(StatFiles, UnreadableFilesAreReportedByNameAndAddNothing)
{
    // The good file's bytes seed the damaged copies below.
    TestGame t = singlesGame();
    const std::string good = save(t.game, "good.gam");
    std::string bytes;
    {
        std::ifstream in(good, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    auto write = [&](const std::string& name, const std::string& data) {
        const std::string path = m_dir.file(name);
        std::ofstream(path, std::ios::binary) << data;
        return path;
    };
    // Five bad paths: half the bytes, no bytes, all but the last byte, a path never written, and a
    // path that becomes a directory.
    const std::vector<std::string> bad = {
        write("truncated.gam", bytes.substr(0, bytes.size() / 2)),
        write("empty.gam", ""),
        write("short-tail.gam", bytes.substr(0, bytes.size() - 1)),
        m_dir.file("missing.gam"),
        m_dir.file("folder.gam"),
    };
    std::filesystem::create_directory(bad.back());
    // The good file goes before and after the bad ones, so reading continues after each refusal.
    std::vector<std::string> paths = {good};
    paths.insert(paths.end(), bad.begin(), bad.end());
    paths.push_back(good);
    const Stat stat = statsOfFiles(paths, queryOf("Visitors"));
    // There is one error for each bad path, in the order given, and each error names its path.
    ASSERT_EQ(stat.fileErrors.size(), bad.size());
    for (std::size_t i = 0; i < bad.size(); ++i)
        EXPECT_NE(stat.fileErrors[i].find(bad[i]), std::string::npos) << stat.fileErrors[i];
    // Only the two good copies count, giving 2 singles over 2 games.
    EXPECT_EQ(batterOf(stat, "V2").singles, 2);
    EXPECT_EQ(batterOf(stat, "V2").gamesPlayed, 2);
}

TEST_F(StatFiles, DamagedImagesAreRefusedExactlyWhenTheGameReaderRefusesThem)
{
    Game game = testing::SyntheticGame(5, "Home", "Visitors").build();
    const std::string good = save(game, "base.gam");
    std::string bytes;
    {
        std::ifstream in(good, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Where the first at-bat lies: after the fixed part, two team blocks and the first half's totals and count.
    const std::size_t teams = 2 * 714 + (game.home.players.size() + game.visitors.players.size()) * sizeof(PLAYER);
    const std::size_t firstAtBat = 4 + sizeof(GAME_HEADER) + teams + 13 + 3 * sizeof(PLAYER) + 2 + 16 + 4;
    // Overwrites four bytes at the offset in a copy, leaving the intact image unchanged for the
    // next entry.
    auto poke = [&](std::size_t offset, int32_t value) {
        std::string copy = bytes;
        std::memcpy(copy.data() + offset, &value, 4);
        return copy;
    };
    std::vector<std::pair<std::string, std::string>> images = {
        {"intact", bytes},
        {"last action 25", poke(firstAtBat + offsetof(AT_BAT, lastAction), 25)},
        {"last action -2", poke(firstAtBat + offsetof(AT_BAT, lastAction), -2)},
        {"out fielder count 5", poke(firstAtBat + offsetof(AT_BAT, outFielderCount), 5)},
        {"play fielder count -1", poke(firstAtBat + offsetof(AT_BAT, playFielderCount), -1)},
        {"pitcher's last action 40", poke(firstAtBat + offsetof(PITCHER_SLOT, lastAction), 40)},
        {"at-bat count too large", poke(firstAtBat - 4, 100000)},
        {"current inning 40", poke(4 + sizeof(GAME_HEADER) + teams, 40)},
        {"home roster count negative", poke(4 + sizeof(GAME_HEADER) + 710, -3)},
        {"visitors' tag", poke(4 + sizeof(GAME_HEADER) + 714 + game.home.players.size() * sizeof(PLAYER), 7)},
        {"cut in the notes count", bytes.substr(0, bytes.size() - 2)},
        {"trailing bytes", bytes + "xyz"},
    };
    // Adds images cut every 997 bytes from the start, beginning with an empty one.
    for (std::size_t cut = 0; cut < bytes.size(); cut += 997)
        images.emplace_back("cut at " + std::to_string(cut), bytes.substr(0, cut));
    for (const auto& [what, image] : images) {
        SCOPED_TRACE(what);
        const std::string path = m_dir.file("damaged.gam");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << image;
        Game g;
        // The game reader's own verdict on the same bytes is the reference, so the file path must
        // refuse exactly the images that readGameBytes refuses.
        const bool readerAccepts =
            readGameBytes({reinterpret_cast<const uint8_t*>(image.data()), image.size()}, g, path).ok;
        const Stat stat = statsOfFiles({path}, queryOf("Home"));
        EXPECT_EQ(stat.fileErrors.empty(), readerAccepts) << (stat.fileErrors.empty() ? "" : stat.fileErrors[0]);
        if (!readerAccepts) {
            // A refused file leaves only the totals row.
            EXPECT_EQ(stat.batters.size(), 1u) << "a refused file adds nothing";
        }
    }
}

TEST(StatEngine, WorkingAtBatOfTheGameBeingScoredIsStoredAndCounted)
{
    TestGame t = singlesGame();
    // The scoring position is set to the second at-bat of the top of the first, which is where the
    // working at-bat goes.
    t.game.currentInning = 0;
    t.game.topHalf = 1;
    t.game.currentAtBat = 1;
    AT_BAT working = atBat(t.visitors[1], t.hp(), {1, 1, 4});
    onBase(working, OnBaseKind::Triple, 3);
    // WithWorkingAtBat returns a copy that holds the working at-bat, so its triple counts for V3
    // while the game passed in keeps its single at-bat.
    const Game withWorking = WithWorkingAtBat(t.game, working);
    const Stat stat = statsOf(withWorking, "Visitors");
    EXPECT_EQ(batterOf(stat, "V3").triples, 1);
    ASSERT_EQ(withWorking.innings[0].top.atBats.size(), 2u);
    EXPECT_EQ(t.game.innings[0].top.atBats.size(), 1u) << "the game itself is only read";
    // Stored at the same place again: still one at-bat.
    const Stat again = statsOf(WithWorkingAtBat(withWorking, working), "Visitors");
    EXPECT_EQ(describeAll(again.batters), describeAll(stat.batters));
}

TEST(StatEngine, AQueryTakesTheRulesOfTheSettingsAndTheResultKeepsThem)
{
    Settings settings;
    settings.inningsPerGame = 7;
    settings.strikesPerOut = 2;
    settings.ballsPerWalk = 3;
    settings.outsPerInning = 4;
    // The game rules are taken from the settings into the query, and the result reports them back.
    StatsQuery query = statsQuery(settings);
    query.club = "Club";
    // An empty game has no club at all, so the club counts zero games and its tables hold only the
    // totals row.
    const Stat stat = ComputeStats(Game{}, query);
    EXPECT_EQ(stat.inningsPerGame, 7);
    EXPECT_EQ(stat.strikesPerOut, 2);
    EXPECT_EQ(stat.ballsPerWalk, 3);
    EXPECT_EQ(stat.outsPerInning, 4);
    EXPECT_EQ(textOf(stat.teamName), "Club");
    EXPECT_EQ(stat.gamesOfClub, 0) << "a game without the club is not the club's";
    ASSERT_EQ(stat.batters.size(), 1u);
    EXPECT_EQ(textOf(stat.batters.back().name), kTeamTotalsName);
}

} // namespace
} // namespace tallyvane::statstest

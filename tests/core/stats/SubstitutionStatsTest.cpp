// Statistics over simulated games with lineup changes: pinch hitters and runners, relievers who come in between
// batters and during an at-bat, a designated hitter. What each pitcher is charged with is counted here again from
// the at-bats themselves, so a reliever charged with what happened before he came in shows up by name.

#include "StatsTestGames.h"

#include "model/Innings.h"
#include "scoring/GameSimulator.h"
#include "stats/StatAccumulator.h"

#include <map>

namespace tallyvane::statstest {
namespace {

bool isHit(auto kind)
{
    return kind == OnBaseKind::Single || kind == OnBaseKind::Double || kind == OnBaseKind::Triple ||
           kind == OnBaseKind::HomeRun || kind == OnBaseKind::Bunt || kind == OnBaseKind::InsideParkHR ||
           kind == OnBaseKind::GroundRuleDouble;
}

struct Charged
{
    int battersFaced = 0, hits = 0, outs = 0, facedAtAll = 0;
};

// Per pitcher of the club fielding in the given halves, from the at-bats: batters faced and hits by the pitcher on
// the mound when the at-bat ended, outs by the pitcher charged with each out, and every at-bat he took part in.
std::map<std::string, Charged> chargedFromAtBats(const Game& game, bool fieldsInTop)
{
    std::map<std::string, Charged> charged;
    for (int m = 0; m < kMaxInnings; ++m) {
        for (const AT_BAT& ab : game.half(m, fieldsInTop).atBats) {
            const std::string last(textOf(lastPitcherOf(ab).name));
            const bool finished = ab.reachedBase || ab.isOut;
            charged[last].battersFaced += finished ? 1 : 0;
            charged[last].hits += ab.reachedBase && isHit(ab.onBaseKind) ? 1 : 0;
            if (ab.isOut)
                ++charged[std::string(textOf(ab.outPitcher.name))].outs;
            for (const PITCHER_SLOT& slot : ab.pitchers)
                if (!textIsEmpty(slot.pitcher.name))
                    ++charged[std::string(textOf(slot.pitcher.name))].facedAtAll;
        }
    }
    return charged;
}

struct Totals
{
    int runs = 0, hits = 0, finished = 0, outs = 0;
};

Totals totalsOf(Game& game, bool top)
{
    Totals t;
    for (int m = 0; m < kMaxInnings; ++m) {
        HALF_INNING& half = game.half(m, top);
        HalfTotals(half);
        t.runs += half.runs;
        t.hits += half.hits;
        for (const AT_BAT& ab : half.atBats) {
            t.finished += (ab.reachedBase || ab.isOut) ? 1 : 0;
            t.outs += ab.isOut ? 1 : 0;
        }
    }
    return t;
}

TEST(SubstitutionStats, EachPitcherIsChargedOnlyWithTheBattersHeFaced)
{
    const Settings settings;
    int relievers = 0;
    for (uint64_t seed = 300; seed < 400; ++seed) {
        SCOPED_TRACE(seed);
        Game game = SimulateGame(seed, settings, SimulationOptions::realGames());
        for (const bool visitors : {true, false}) {
            const std::string club(textOf(visitors ? game.visitors.name : game.home.name));
            SCOPED_TRACE(club);
            const Stat own = statsOf(game, club);
            // The visitors field in the bottom halves.
            const auto expected = chargedFromAtBats(game, !visitors);
            ASSERT_EQ(own.pitchers.size(), expected.size() + 1) << "one record per pitcher, then TEAM TOTALS";
            int starters = 0;
            for (std::size_t i = 0; i + 1 < own.pitchers.size(); ++i) {
                const PITCHER_STATS& p = own.pitchers[i];
                const std::string name(textOf(p.name));
                SCOPED_TRACE(name);
                ASSERT_EQ(expected.count(name), 1u);
                const Charged& c = expected.at(name);
                EXPECT_EQ(cp(p.battersFaced), c.battersFaced);
                EXPECT_EQ(cp(p.hits), c.hits);
                EXPECT_EQ(cp(p.outs), c.outs);
                EXPECT_GE(cp(p.opponentAtBats), 0);
                EXPECT_LE(cp(p.opponentAtBats), c.facedAtAll);
                starters += p.gamesStarted;
                relievers += p.gamesStarted == 0 ? 1 : 0;
            }
            EXPECT_EQ(starters, 1);
            EXPECT_EQ(cp(own.pitchers[0].gamesStarted), 1) << "the starter is the first pitcher listed";
        }
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_GT(relievers, 150);
}

// Whatever the lineup changes, the sums of the players are the club's, and one club's batting is what the other
// club's pitchers allowed, as the half-inning totals say.
TEST(SubstitutionStats, TotalsOfBothSidesAgreeWithTheHalfInnings)
{
    const Settings settings;
    for (uint64_t seed = 400; seed < 500; ++seed) {
        SCOPED_TRACE(seed);
        Game game = SimulateGame(seed, settings, SimulationOptions::realGames());
        for (const bool visitors : {true, false}) {
            const std::string club(textOf(visitors ? game.visitors.name : game.home.name));
            SCOPED_TRACE(club);
            const Stat own = statsOf(game, club);
            const Stat opponents = statsOf(game, club, StatSide::Opponents);
            const Totals batted = totalsOf(game, visitors);
            const Totals fielded = totalsOf(game, !visitors);

            BATTER_STATS batterSum;
            for (std::size_t i = 0; i + 1 < own.batters.size(); ++i)
                addBatterCounts(batterSum, own.batters[i]);
            PITCHER_STATS pitcherSum;
            for (std::size_t i = 0; i + 1 < own.pitchers.size(); ++i)
                addPitcherCounts(pitcherSum, own.pitchers[i]);
            const BATTER_STATS& bat = own.batters.back();
            const PITCHER_STATS& pitch = own.pitchers.back();
            EXPECT_EQ(cp(batterSum.hits), cp(bat.hits));
            EXPECT_EQ(cp(batterSum.runs), cp(bat.runs));
            EXPECT_EQ(cp(batterSum.plateAppearances), cp(bat.plateAppearances));
            EXPECT_EQ(cp(pitcherSum.battersFaced), cp(pitch.battersFaced));
            EXPECT_EQ(cp(pitcherSum.pitchCount), cp(pitch.pitchCount));

            EXPECT_EQ(cp(bat.hits), batted.hits);
            EXPECT_EQ(cp(bat.runs), batted.runs) << "runs scored by pinch and courtesy runners included";
            EXPECT_EQ(cp(pitch.battersFaced), fielded.finished);
            EXPECT_EQ(cp(pitch.outs), fielded.outs);
            EXPECT_EQ(cp(pitch.hits), fielded.hits);
            EXPECT_EQ(cp(pitch.runs), fielded.runs);
            EXPECT_EQ(cp(opponents.pitchers.back().hits), batted.hits);
            EXPECT_EQ(cp(opponents.pitchers.back().runs), batted.runs);
            EXPECT_EQ(cp(opponents.batters.back().hits), fielded.hits);
        }
        if (::testing::Test::HasFailure())
            break;
    }
}

// A pinch hitter has a batting record of his own, and the player he hit for keeps only his own turns.
TEST(SubstitutionStats, PinchHittersHaveTheirOwnPlateAppearances)
{
    const Settings settings;
    int pinchHitters = 0;
    for (uint64_t seed = 500; seed < 560; ++seed) {
        SCOPED_TRACE(seed);
        Game game = SimulateGame(seed, settings, SimulationOptions::realGames());
        for (const bool visitors : {true, false}) {
            const std::string club(textOf(visitors ? game.visitors.name : game.home.name));
            const Stat own = statsOf(game, club);
            std::map<std::string, int> turns;
            for (int m = 0; m < kMaxInnings; ++m)
                for (const AT_BAT& ab : game.half(m, visitors).atBats)
                    turns[std::string(textOf(ab.batter.name))] += ab.lastAction >= 0 ? 1 : 0; // he came up
            for (const auto& [name, count] : turns) {
                if (count == 0)
                    continue;
                const BATTER_STATS* b = batterNamed(own, name);
                ASSERT_NE(b, nullptr) << name;
                EXPECT_EQ(cp(b->plateAppearances), count) << name;
            }
            for (int m = 0; m < kMaxInnings; ++m)
                for (const AT_BAT& ab : game.half(m, visitors).atBats)
                    pinchHitters += ab.batter.position == pos::PinchHitter && (ab.reachedBase || ab.isOut);
        }
    }
    EXPECT_GT(pinchHitters, 20);
}

} // namespace
} // namespace tallyvane::statstest

// The game simulator: a few hundred random games scored through the scoring model without breaking an
// invariant, complete, and the same for the same seed; games with substitutions, relievers, courtesy runners and
// notes as well, and the record checks shown to catch what they look for.

#include "ScoringFixture.h"

#include "files/GameFile.h"
#include "model/Innings.h"
#include "model/Pitches.h"
#include "scoring/GameSimulator.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace tallyvane::testing {
namespace {

// Scans every one of the kMaxInnings slots and returns one past the index of the last inning whose
// top half holds an at-bat. An empty top before a later used one does not stop the scan. For
// example, tops filled through index 9 give 10, an extra-inning game.
int inningsPlayed(const Game& game)
{
    int last = 0;
    for (int i = 0; i < kMaxInnings; ++i)
        if (!game.innings[i].top.atBats.empty())
            last = i + 1;
    return last;
}

// Plays 300 seeded games with default settings. One SimulationStats gathers counts across all of
// them through its pointer.
TEST(GameSimulator, HundredsOfGamesKeepEveryInvariantAndEndLikeRealGames)
{
    Settings settings;
    SimulationStats stats;
    int extraInnings = 0, noBottomOfTheLast = 0, walkOffs = 0, doublePlays = 0, steals = 0, errors = 0;
    // SCOPED_TRACE tags every failure with the seed, so a broken game can be reproduced alone.
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        Game game;
        // The assignment sits inside ASSERT_NO_THROW, so a throw from the simulator ends the test
        // at this seed.
        ASSERT_NO_THROW(game = SimulateGame(seed, settings, {}, &stats));
        const int innings = inningsPlayed(game);
        ASSERT_GE(innings, 9);
        ASSERT_NE(game.visitorRuns, game.homeRuns);
        // The last played inning sits at index innings - 1, because inningsPlayed counts one past
        // the last used index.
        const HALF_INNING& lastBottom = game.innings[innings - 1].bottom;
        if (innings > 9)
            ++extraInnings;
        // An empty last bottom half is only right when the home side already leads, so that case
        // must also show the home club ahead.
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
                    // Each bool adds as 0 or 1. Both double-play kinds count toward the total.
                    doublePlays += ab.outKind == OutKind::DoublePlay || ab.outKind == OutKind::GroundedIntoDP;
                    // Each at-bat has three advance paths, and a stolen base on any of them
                    // counts.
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
    // Across 300 games this demands more than 60 plate appearances per game on average.
    EXPECT_GT(stats.plateAppearances, 300 * 60);
}

TEST(GameSimulator, AGameIsTheSameForTheSameSeedAndDiffersForAnother)
{
    Settings settings;
    for (const SimulationOptions& options : {SimulationOptions{}, SimulationOptions::realGames()}) {
        // The substitutions flag is what tells the plain options from realGames() in the trace.
        SCOPED_TRACE(options.substitutions ? "real games" : "plain games");
        const Game a = SimulateGame(42, settings, options);
        const Game b = SimulateGame(42, settings, options);
        const Game c = SimulateGame(43, settings, options);
        // Whole games are compared through their byte images, so any field that differs makes them
        // unequal.
        EXPECT_TRUE(gameBytes(a) == gameBytes(b));
        EXPECT_FALSE(gameBytes(a) == gameBytes(c));
    }
}

TEST(GameSimulator, ARecordedGameReplaysToTheSameGame)
{
    Settings settings;
    for (const SimulationOptions& options : {SimulationOptions{}, SimulationOptions::realGames()}) {
        for (uint64_t seed : {3u, 11u, 29u, 57u}) {
            SCOPED_TRACE(std::string(options.substitutions ? "real game " : "plain game ") + std::to_string(seed));
            SimulationScript script;
            // The script records every command the simulator issued. ReplayGame then drives the
            // scoring model from that script alone.
            const Game played = SimulateGame(seed, settings, options, {}, nullptr, &script);
            EXPECT_GT(script.commandCount(), 200u);
            Game replayed = ReplayGame(script);
            CheckFinishedGame(replayed, seed); // recomputes the totals, as the simulator did
            EXPECT_TRUE(gameBytes(replayed) == gameBytes(played));
        }
    }
}

// The CI count is short; TV_SIM_GAMES asks for more (a long run before a release).
int simulatedGameCount()
{
    // A missing, zero, negative or unparsable value falls back to 200. For example, "abc" gives
    // atoi 0 and so 200, while "5000" gives 5000.
    const char* text = std::getenv("TV_SIM_GAMES");
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : 200;
}

TEST(GameSimulator, RealGamesWithSubstitutionsKeepEveryInvariant)
{
    const Settings settings;
    const int games = simulatedGameCount();
    SimulationStats stats;
    int pinchHitters = 0, pinchRunners = 0, courtesyRunners = 0, relievedDuringAtBat = 0, designatedHitterRelief = 0,
        outfieldSwitches = 0, notes = 0, pitchesWithoutData = 0, batted = 0, battedWithoutLocation = 0;
    for (int k = 0; k < games; ++k) {
        // Seeds run upward from 5000, one per game, so a trace names the exact game.
        const uint64_t seed = 5000 + static_cast<uint64_t>(k);
        SCOPED_TRACE(seed);
        Game game;
        ASSERT_NO_THROW(game = SimulateGame(seed, settings, SimulationOptions::realGames(), {}, &stats));
        ASSERT_GE(inningsPlayed(game), 9);
        ASSERT_NE(game.visitorRuns, game.homeRuns);
        notes += static_cast<int>(game.notes.size());
        for (int i = 0; i < kMaxInnings; ++i) {
            for (bool top : {true, false}) {
                const HALF_INNING& half = game.half(i, top);
                for (const PLAYER& p : half.fieldingLineup) {
                    // Counts a pitcher with no batting spot (order 0) who entered at the top of
                    // this same inning. This is checked in top halves only.
                    designatedHitterRelief += top && p.position == pos::Pitcher && p.battingOrder == 0 &&
                                              p.enteredInning == i + 1 && p.enteredTop;
                    // The starting right fielder moved to left field.
                    const auto& roster = (top ? game.home : game.visitors).players;
                    // A left fielder who entered in this half counts as a switch only when the
                    // roster lists a player of the same name at right field.
                    outfieldSwitches += p.position == pos::LeftField && p.enteredInning == i + 1 &&
                                        p.enteredTop == (top ? 1 : 0) &&
                                        std::any_of(roster.begin(), roster.end(), [&](const PLAYER& r) {
                                            return textOf(r.name) == textOf(p.name) && r.position == pos::RightField;
                                        });
                }
                for (const AT_BAT& ab : half.atBats) {
                    pinchHitters += ab.batter.position == pos::PinchHitter;
                    // Names are compared as text, so a runner differs from the batter only when
                    // their names differ.
                    const bool runnerReplaced = textOf(ab.runner.name) != textOf(ab.batter.name);
                    // A pinch runner takes the batter's own spot and has an entry inning. A
                    // courtesy runner has entry inning 0.
                    pinchRunners += runnerReplaced && ab.runner.battingOrder == ab.batter.battingOrder &&
                                    ab.runner.position == pos::PinchRunner && ab.runner.enteredInning > 0;
                    courtesyRunners +=
                        runnerReplaced && ab.runner.position == pos::PinchRunner && ab.runner.enteredInning == 0;
                    // A named pitcher in the second slot means the pitcher was changed during this
                    // at-bat.
                    relievedDuringAtBat += !textIsEmpty(ab.pitchers[1].pitcher.name);
                    // lastAction is an index, so the count is one more. A value of -1 gives no
                    // actions.
                    const int actions = ab.lastAction + 1;
                    int pitchActions = 0;
                    for (int a = 0; a < actions; ++a)
                        pitchActions += ab.actions[a] >= action::Strike && ab.actions[a] <= action::Foul;
                    pitchesWithoutData += pitchActions > 0 && PitchCount(ab) == 0;
                    // Hits are the OnBaseKind values from Single through HomeRun inclusive.
                    const bool hit = ab.onBaseKind >= OnBaseKind::Single && ab.onBaseKind <= OnBaseKind::HomeRun;
                    batted += hit;
                    battedWithoutLocation += hit && ab.hitX == 83 && ab.hitY == 117;
                }
            }
        }
    }
    // Every kind of change happens, and often enough that a few hundred games meet each many times.
    EXPECT_GT(stats.pitchingChanges, 2L * games);
    EXPECT_GT(stats.substitutions, 4L * games);
    // The bounds scale with the game count. With 200 games: more than 100 pinch hitters, 20 pinch
    // runners, 20 courtesy runners and 2 outfield switches.
    EXPECT_GT(pinchHitters, games / 2);
    EXPECT_GT(pinchRunners, games / 10);
    EXPECT_GT(courtesyRunners, games / 10);
    EXPECT_GT(relievedDuringAtBat, games / 4);
    EXPECT_GT(designatedHitterRelief, games / 2);
    EXPECT_GT(outfieldSwitches, games / 100);
    EXPECT_GT(notes, games / 2);
    // Pitch data and hit locations for (nearly) everything: a scorer now and then cancels the pitch prompt.
    EXPECT_LT(pitchesWithoutData, games);
    // A click can land on home plate itself (83, 117), about one hit in 19000.
    EXPECT_LE(battedWithoutLocation * 2000, batted);
}

// Each kind of damage to a finished game's records is named by CheckGameRecords.
TEST(GameSimulator, TheRecordChecksCatchWhatTheyLookFor)
{
    const Game played = SimulateGame(77, Settings{}, SimulationOptions::realGames());
    // The undamaged game must give an empty report, so each finding below comes from its damage
    // alone.
    ASSERT_EQ(CheckGameRecords(played), "");
    // The top of the inning with the most at-bats, and a relieved at-bat when there is one.
    auto busiest = [](Game& game) -> HALF_INNING& {
        int best = 0;
        for (int i = 1; i < 9; ++i)
            if (game.innings[i].top.atBats.size() > game.innings[best].top.atBats.size())
                best = i;
        return game.innings[best].top;
    };
    // name labels the trace, apply damages a copy, and named is the text the report must contain.
    struct Damage
    {
        const char* name;
        std::function<void(Game&)> apply;
        const char* named;
    };
    const std::vector<Damage> damages = {
        {"a batter takes the next one's turn",
         [&](Game& g) { std::swap(busiest(g).atBats[1].batter, busiest(g).atBats[2].batter); }, "was due"},
        {"a batter who never held the spot", [&](Game& g) { setText(busiest(g).atBats[1].batter.name, "Stranger"); },
         "did not hold spot"},
        {"two active players at one spot",
         [&](Game& g) {
             auto& lineup = g.innings[2].top.battingLineup;
             // Inserting a copy of the first active spot-4 player before it leaves two active
             // players at spot 4.
             const auto fourth = std::find_if(lineup.begin(), lineup.end(),
                                              [](const PLAYER& p) { return p.active && p.battingOrder == 4; });
             lineup.insert(fourth, *fourth);
         },
         "2 active at spot 4"},
        {"a spot without its batter",
         [&](Game& g) {
             for (PLAYER& p : g.innings[2].top.battingLineup)
                 if (p.battingOrder == 4)
                     p.active = 0;
         },
         "0 active at spot 4"},
        {"the batting lineup out of order",
         [&](Game& g) {
             auto& lineup = g.innings[3].top.battingLineup;
             // Swapping the ends puts the lineup out of batting order while keeping the same
             // players.
             std::swap(lineup.front(), lineup.back());
         },
         "out of order"},
        {"two catchers",
         [&](Game& g) {
             // Every left fielder in that half becomes a catcher, which gives two catchers.
             for (PLAYER& p : g.innings[1].top.fieldingLineup)
                 if (p.position == pos::LeftField)
                     p.position = pos::Catcher;
         },
         "2 active at Catcher"},
        {"a pitch charged to someone who did not face the batter",
         [&](Game& g) { setText(busiest(g).atBats[0].pitches[0].pitcher.name, "Stranger"); },
         "who did not face the batter"},
        {"the at-bat charged to the pitcher who was not on the mound",
         [&](Game& g) {
             // Both the at-bat slots and every pitch are renamed. The pitches then still match
             // their at-bat's pitcher, so the only mismatch left is with who held the mound.
             HALF_INNING& half = busiest(g);
             for (AT_BAT& ab : half.atBats)
                 setText(ab.pitchers[0].pitcher.name, "Stranger");
             for (AT_BAT& ab : half.atBats)
                 for (PITCH& p : ab.pitches)
                     setText(p.pitcher.name, "Stranger");
         },
         "held the mound"},
        {"a second pitcher slot after an empty first",
         [&](Game& g) {
             AT_BAT& ab = busiest(g).atBats[0];
             // The first slot's pitcher moves to the second slot, leaving the first one empty.
             ab.pitchers[1] = ab.pitchers[0];
             ab.pitchers[0] = PITCHER_SLOT{};
         },
         "filled after an empty one"},
        {"a gap in the pitch list",
         [&](Game& g) {
             // Only the first at-bat with two or more pitches is changed. The return stops after
             // clearing its first pitch.
             for (AT_BAT& ab : busiest(g).atBats)
                 if (PitchCount(ab) >= 2) {
                     ab.pitches[0].inUse = 0;
                     return;
                 }
         },
         "missing between pitches"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Each damage starts from a fresh copy, so no two damages stack.
        Game game = played;
        damage.apply(game);
        // On failure, the full report is printed beside the expectation.
        EXPECT_NE(CheckGameRecords(game).find(damage.named), std::string::npos) << CheckGameRecords(game);
    }
}

// What only a finished game can be asked: every pitcher pitched to someone, every change came at a turn that came.
TEST(GameSimulator, TheFinishedGameChecksCatchAPitcherWhoNeverPitchedAndAChangeAfterTheLastTurn)
{
    const Game played = SimulateGame(77, Settings{}, SimulationOptions::realGames());
    ASSERT_EQ(CheckFinishedGameRecords(played), "");
    {
        // A reliever who took the mound at the start of the 9th and was replaced before his first pitch.
        Game game = played;
        // The reliever goes into the fielding lineup of the top of the 9th, which is the home
        // club. No at-bat names him.
        PLAYER idle{};
        setText(idle.name, "Idle Arm");
        idle.position = pos::Pitcher;
        idle.enteredInning = 9;
        idle.enteredTop = 1;
        game.innings[8].top.fieldingLineup.push_back(idle);
        EXPECT_NE(CheckFinishedGameRecords(game).find("Idle Arm of the home club took the mound in inning 9 and "
                                                      "never pitched to a batter"),
                  std::string::npos)
            << CheckFinishedGameRecords(game);
    }
    {
        // A pinch hitter stamped at the turn after the third out of the 5th.
        Game game = played;
        HALF_INNING& fifth = game.innings[4].top;
        // enteredAtBat is set to the number of at-bats, one past the last index, so the entry is
        // stamped at a turn after the half's last at-bat.
        PLAYER late = fifth.battingLineup.back();
        setText(late.name, "Late Bat");
        late.enteredInning = 5;
        late.enteredTop = 1;
        late.enteredAtBat = static_cast<int32_t>(fifth.atBats.size());
        late.active = 0;
        fifth.battingLineup.push_back(late);
        EXPECT_NE(CheckFinishedGameRecords(game).find("a turn that never came"), std::string::npos)
            << CheckFinishedGameRecords(game);
    }
}

// A reliever's pitches after his entry are his, the ones before it his predecessor's.
TEST(GameSimulator, PitchesDuringAnAtBatWithAPitchingChangeAreSplitBetweenThePitchers)
{
    // Counts at-bats whose first pitch belongs to the starting pitcher and whose last pitch
    // belongs to the reliever. Over 60 seeds there must be more than five.
    int split = 0;
    for (uint64_t seed = 5000; seed < 5060; ++seed) {
        const Game game = SimulateGame(seed, Settings{}, SimulationOptions::realGames());
        for (int i = 0; i < kMaxInnings; ++i) {
            for (bool top : {true, false}) {
                for (const AT_BAT& ab : game.half(i, top).atBats) {
                    // An at-bat without a reliever or without pitch data cannot show a split.
                    if (textIsEmpty(ab.pitchers[1].pitcher.name) || PitchCount(ab) == 0)
                        continue;
                    const PITCH& first = ab.pitches[0];
                    // The last recorded pitch sits at index PitchCount - 1, which is reached only
                    // after the zero-count case is skipped.
                    const PITCH& last = ab.pitches[PitchCount(ab) - 1];
                    if (textOf(first.pitcher.name) == textOf(ab.pitchers[0].pitcher.name) &&
                        textOf(last.pitcher.name) == textOf(ab.pitchers[1].pitcher.name))
                        ++split;
                    // The first pitcher threw up to his last action, the reliever after it.
                    EXPECT_GE(int32_t{ab.pitchers[0].lastAction}, 0);
                }
            }
        }
    }
    EXPECT_GT(split, 5);
}

TEST(GameSimulator, SavedGamesReadBackWithBothRostersAndTheirTotals)
{
    const auto dir = std::filesystem::temp_directory_path() / "tv-scoring-sim";
    // The directory is cleared first, so an earlier run's file cannot stand in for this save.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "sim7.gam").string();
    Settings settings;
    // This call passes a file path, and LoadGame reads the game back from that same path.
    const Game played = SimulateGame(7, settings, path);
    Game loaded;
    ASSERT_TRUE(LoadGame(loaded, path));
    EXPECT_EQ(loaded.visitorRuns, played.visitorRuns);
    EXPECT_EQ(loaded.homeRuns, played.homeRuns);
    // Each roster must come back with twelve players.
    EXPECT_EQ(loaded.visitors.players.size(), 12u);
    EXPECT_EQ(loaded.home.players.size(), 12u);
    EXPECT_TRUE(gameBytes(loaded) == gameBytes(played));
}

TEST(GameSimulator, OtherLeagueRulesStillGiveCompleteGames)
{
    Settings settings;
    // These settings allow seven innings, two strikes per out and three balls per walk. Only
    // completeness (at least seven innings) and the absence of a tie are checked.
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

/*
 * Golden-file tests of the box score: a hand-built three-inning game and an empty game are
 * rendered as text, HTML and CSV and compared exactly with expected files in the test data folder.
 * On a mismatch the actual output is written beside the run's temporary files and a line
 * difference is reported. ThreeInningGame builds the rosters, a mid-game relief change and every
 * at-bat with the chained at-bat helpers. A further test checks that building a report twice
 * yields the same lines.
 */
#include "reports/BoxScoreReport.h"

#include "ReportFixtures.h"
#include "model/Vocabulary.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tallyvane {
namespace {

using testing::atBat;
using testing::player;

// Golden files are read from the reports folder under the data directory set by TV_TEST_DATA_DIR.
const std::string kDataDir = std::string(TV_TEST_DATA_DIR) + "/reports/";
// One fixed written time, so each rendered page carries the same stamp as its golden file.
const PageTime kWritten{2026, 7, 3, 9, 5, 7};

// Three innings with one of nearly everything the box score tells: an error, double plays, runners left on base,
// extra-base hits, a stolen base, caught stealing, the three kinds of sacrifice, a hit batsman, wild pitches, a
// passed ball, a balk, a courtesy runner, a reliever, notes, and user text that needs escaping and quoting.
struct ThreeInningGame
{
    PLAYER avery = player("Avery", pos::CenterField, 1);
    PLAYER blake = player("Blake", pos::ShortStop, 2);
    PLAYER casey = player("Casey", pos::Catcher, 3);
    PLAYER drew = player("Drew", pos::First, 4);
    PLAYER ellis = player("Ellis", pos::Pitcher, 5);
    PLAYER finn = player("Finn", pos::Second, 1);
    PLAYER gray = player("Gray", pos::ShortStop, 2);
    PLAYER hale = player("Hale", pos::Catcher, 3);
    PLAYER ives = player("Ives", pos::Pitcher, 4);
    PLAYER kemp = player("Kemp", pos::First, 5);
    // Lane is in neither lineup; he enters only as Kemp's runner in the bottom of the 2nd.
    PLAYER lane = player("Lane", pos::PinchRunner, 0);
    PLAYER jax = player("Jax", pos::Pitcher, 4);
    Game game = testing::makeGame({"Comets, Jr.", {avery, blake, casey, drew, ellis}},
                                  {"Owls & Co", {finn, gray, hale, ives, kemp}}, 3);

    ThreeInningGame()
    {
        // The reliever takes over for the fourth batter of the top of the 3rd.
        PLAYER starter = ives;
        // Only the 3rd inning's lineups change: the starter stays with active cleared, and the
        // reliever is appended with entry marks for inning 3, the top half and at-bat index 3.
        starter.active = 0;
        PLAYER reliever = jax;
        reliever.enteredInning = 3;
        reliever.enteredAtBat = 3;
        reliever.enteredTop = 1;
        for (HALF_INNING* half : {&game.innings[2].top, &game.innings[2].bottom}) {
            // The Owls field in the top half and bat in the bottom, so the top changes the
            // fielding lineup and the bottom the batting lineup.
            std::vector<PLAYER>& owls = half == &game.innings[2].top ? half->fieldingLineup : half->battingLineup;
            owls[3] = starter;
            owls.push_back(reliever);
        }

        // Avery's three advances carry him from first to home, the first of the visitors' four
        // runs; the others are Avery and Blake in the 2nd and Casey in the 3rd, giving the 4 to 1
        // checked below.
        game.innings[0].top.atBats = {
            atBat(avery, ives)
                .pitches("BS")
                .onBase(OnBaseKind::Single)
                .advance(AdvanceKind::StolenBase)
                .advance(AdvanceKind::WildPitch)
                .advance(AdvanceKind::BattedForward),
            atBat(blake, ives).pitches("SSS").strikeOut(false, hale),
            atBat(casey, ives).pitches("S").out(OutKind::SacrificeFly, {{6, "Gray"}}).rbi(1),
            atBat(drew, ives).onBase(OnBaseKind::ReachedOnError).error(0, ErrorKind::Fielding, kemp),
            atBat(ellis, ives).pitches("B").out(OutKind::GroundOut, {{6, "Gray"}, {3, "Kemp"}}),
        };
        game.innings[0].bottom.atBats = {
            atBat(finn, ellis).pitches("S").onBase(OnBaseKind::Double).advance(AdvanceKind::PassedBall),
            atBat(gray, ellis).pitches("B").onBase(OnBaseKind::HitByPitch).out(OutKind::ForceOut),
            atBat(hale, ellis).pitches("SB").out(OutKind::DoublePlay, {{6, "Blake"}, {3, "Drew"}}),
            atBat(ives, ellis).pitches("SSS").strikeOut(true, casey),
        };
        game.innings[1].top.atBats = {
            atBat(avery, ives).onBase(OnBaseKind::Triple).advance(AdvanceKind::Balk),
            atBat(blake, ives).pitches("S").onBase(OnBaseKind::HomeRun).rbi(1),
            atBat(casey, ives).out(OutKind::FliedOut, {{6, "Gray"}}),
            atBat(drew, ives)
                .pitches("BBBB")
                .onBase(OnBaseKind::BaseOnBalls)
                .advance(AdvanceKind::BattedForward)
                .out(OutKind::CaughtStealing, {{2, "Hale"}, {6, "Gray"}}),
            atBat(ellis, ives).pitches("S").out(OutKind::SacrificeBunt, {{1, "Ives"}, {3, "Kemp"}}),
        };
        // Lane, running for Kemp, scores on the wild pitch and the two batted-forward advances,
        // the home club's only run.
        game.innings[1].bottom.atBats = {
            atBat(kemp, ellis)
                .onBase(OnBaseKind::Single)
                .runner(lane)
                .advance(AdvanceKind::WildPitch)
                .advance(AdvanceKind::BattedForward)
                .advance(AdvanceKind::BattedForward),
            atBat(finn, ellis).pitches("B").onBase(OnBaseKind::Single).rbi(1).advance(AdvanceKind::BattedForward),
            atBat(gray, ellis).out(OutKind::Sacrifice, {{1, "Ellis"}, {3, "Drew"}}),
            atBat(hale, ellis).pitches("S").out(OutKind::GroundOut, {{6, "Blake"}, {3, "Drew"}}),
            atBat(ives, ellis).pitches("B").out(OutKind::LineDrive, {{8, "Avery"}}),
        };
        game.innings[2].top.atBats = {
            atBat(avery, ives).pitches("S").out(OutKind::GroundOut, {{4, "Finn"}, {3, "Kemp"}}),
            atBat(blake, ives).pitches("SSBS").strikeOut(true, hale),
            atBat(casey, ives)
                .pitches("B")
                .onBase(OnBaseKind::Double)
                .advance(AdvanceKind::BattedForward)
                .advance(AdvanceKind::BattedForward),
            atBat(drew, jax)
                .pitches("S")
                .onBase(OnBaseKind::Single)
                .rbi(1)
                .out(OutKind::PickedOff, {{1, "Jax"}, {3, "Kemp"}}),
        };
        game.innings[2].bottom.atBats = {
            atBat(kemp, ellis).onBase(OnBaseKind::IntentionalWalk).out(OutKind::ForceOut),
            atBat(finn, ellis).pitches("S").out(OutKind::GroundedIntoDP, {{6, "Blake"}, {3, "Drew"}}),
            atBat(gray, ellis).pitches("BS").onBase(OnBaseKind::Triple),
            atBat(hale, ellis).pitches("SSS").strikeOut(false, casey),
        };
        // The note text holds quotes, angle brackets, an ampersand and a comma, so each form must
        // escape or quote it; the second note is long and spans two lines joined by CR LF.
        testing::addNote(game, 0, 1, true, "Umpire \"Lou\" said <no> & left, early");
        testing::addNote(game, 1, 4, false,
                         "Rain delay of twenty minutes before this at-bat; the tarp came out twice.\r\n"
                         "Play resumed at 4:10 with the lights on.");
        game.header.durationHours = 2;
        game.header.durationMinutes = 5;
        game.header.attendance = 312;
        setText(game.header.field, "Elm Park");
        game.winningPitcher = ellis;
        game.losingPitcher = ives;
    }
};

// Returns quietly on a match; otherwise writes the actual output to the test temp folder as the
// golden name plus ".actual" and fails with a line difference, or with a note when the golden file
// is missing or empty.
void expectSameText(const std::string& expectedFile, const std::string& actual)
{
    const std::string expected = testing::readTestFile(kDataDir + expectedFile);
    if (expected == actual)
        return;
    // The whole output goes beside the other test files of the run, for a full comparison.
    const std::string actualPath = ::testing::TempDir() + expectedFile + ".actual";
    std::ofstream(actualPath, std::ios::binary) << actual;
    ADD_FAILURE() << expectedFile << " differs (actual output in " << actualPath << "):\n"
                  << (expected.empty() ? "golden file missing or empty\n" : testing::lineDifference(expected, actual));
}

// Renders one form of the report with the fixed written time, using default settings and page mode
// unless given.
std::string page(const BoxScoreReport& report, BoxScoreForm form, const Settings& settings = Settings{},
                 PageMode mode = PageMode{})
{
    std::string out;
    WriteBoxScorePage(out, report, form, settings, mode, kWritten);
    return out;
}

// Header and body text told apart, so that the page shows which tag each cell took.
Settings distinctTags()
{
    Settings settings;
    settings.htmlHeaderFontColor = 128;
    settings.htmlHeaderFontSize = 4;
    settings.htmlBodyFontSize = 2;
    return settings;
}

TEST(BoxScoreGolden, ThreeInningGameInAllThreeForms)
{
    ThreeInningGame fixture;
    BoxScoreReport report;
    report.build(fixture.game, Settings{});
    EXPECT_EQ(report.inningCount(), 3);
    EXPECT_EQ(report.visitorRuns(), 4);
    EXPECT_EQ(report.homeRuns(), 1);
    // The plain-text report and the Text page form must both match the same golden file.
    expectSameText("three-innings.txt", boxScoreText(report));
    expectSameText("three-innings.txt", page(report, BoxScoreForm::Text));
    expectSameText("three-innings.htm", page(report, BoxScoreForm::Html, distinctTags()));
    expectSameText("three-innings.csv", page(report, BoxScoreForm::Csv));
}

TEST(BoxScoreGolden, BuildingAgainGivesTheSameText)
{
    // The passed ball charged into the game on the first build must not be counted twice.
    ThreeInningGame fixture;
    BoxScoreReport report;
    report.build(fixture.game, Settings{});
    // A copy, because the second build replaces the lines the report holds.
    const std::vector<std::string> first = report.lines();
    report.build(fixture.game, Settings{});
    EXPECT_EQ(report.lines(), first);
}

TEST(BoxScoreGolden, GameWithoutAnAtBatShowsItsTeamsAndZeros)
{
    // One player per club and no at-bats: the report must still open with the "visitors at home"
    // line and show zero innings and zero runs.
    Game game = testing::makeGame({"Comets", {player("Avery", 8, 1)}}, {"Owls", {player("Finn", 4, 1)}}, 1);
    BoxScoreReport report;
    report.build(game, Settings{});
    ASSERT_FALSE(report.lines().empty());
    EXPECT_EQ(report.lines().front(), "Comets at Owls");
    EXPECT_EQ(report.inningCount(), 0);
    EXPECT_EQ(report.visitorRuns() + report.homeRuns(), 0);
    expectSameText("empty-game.htm", page(report, BoxScoreForm::Html, distinctTags()));
    expectSameText("empty-game.csv", page(report, BoxScoreForm::Csv));
}

} // namespace
} // namespace tallyvane

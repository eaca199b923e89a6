/*
 * Tests the "boxscore" command line end to end. Each test builds a small one-inning game in
 * memory, saves it into a scratch directory and runs the program there. The output is then
 * compared with what the report functions produce directly from the same saved file. The tests
 * cover printing to standard output and writing one page per game with --out. They also cover bad
 * or missing games, which write nothing, output names that would clash, an unknown format (status
 * 2) and the conventional form, which is text only.
 */
#include "CliProcess.h"

#include "files/GameFile.h"
#include "model/Vocabulary.h"
#include "reports/BoxScoreReport.h"
#include "reports/ConventionalBoxScore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace tallyvane::cli::test {
namespace {

// Starts from the default player, so every other field keeps its default; active is set so the
// player counts as in the game.
PLAYER named(const char* name, int position, int order)
{
    PLAYER p = defaultPlayer();
    setText(p.name, name);
    p.position = position;
    p.battingOrder = order;
    p.active = 1;
    return p;
}

// A one-inning game: the visitors' leadoff man singles and scores on a home run.
Game smallGame(const char* visitors, const char* home)
{
    Game game;
    setText(game.visitors.name, visitors);
    setText(game.home.name, home);
    const PLAYER a = named("Avery", pos::CenterField, 1);
    const PLAYER b = named("Blake", pos::ShortStop, 2);
    const PLAYER q = named("Quinn", pos::Pitcher, 1);
    game.innings[0].top.battingLineup = {a, b};
    game.innings[0].top.fieldingLineup = {q};
    game.innings[0].bottom.battingLineup = {q};
    game.innings[0].bottom.fieldingLineup = {a, b};
    // The leadoff man reaches on a single and then advances three times, batted forward each time,
    // to reach base 4 and score; lastAction 3 is the index of the last of the four filled actions.
    AT_BAT single = emptyAtBat();
    single.batter = single.runner = a;
    single.pitchers[0].pitcher = single.outPitcher = q;
    single.reachedBase = 1;
    single.onBaseKind = OnBaseKind::Single;
    single.base = 4;
    single.scored = single.earned = 1;
    single.advanceKinds[0] = single.advanceKinds[1] = single.advanceKinds[2] = AdvanceKind::BattedForward;
    single.lastAction = 3;
    single.actions[0] = action::OnBase;
    single.actions[1] = single.actions[2] = single.actions[3] = action::Advance;
    // The second batter's home run drives in both runners: one OnBase action then two Rbi actions,
    // matching rbi = 2 and the "2-run home run, 2 RBI" text the tests look for.
    AT_BAT homer = emptyAtBat();
    homer.batter = homer.runner = b;
    homer.pitchers[0].pitcher = homer.outPitcher = q;
    homer.reachedBase = 1;
    homer.onBaseKind = OnBaseKind::HomeRun;
    homer.base = 4;
    homer.scored = homer.earned = 1;
    homer.rbi = 2;
    homer.lastAction = 2;
    homer.actions[0] = action::OnBase;
    homer.actions[1] = homer.actions[2] = action::Rbi;
    // Only the top half has at-bats, so the visitors win 2 to 0 and the home side never bats.
    game.innings[0].top.atBats = {single, homer};
    return game;
}

void saveGame(const Game& source, const fs::path& path)
{
    // The save works on a local copy, so the caller's game stays as given; a failed ASSERT here
    // returns only from this helper, but it still fails the test.
    Game game = source;
    ASSERT_TRUE(SaveGame(game, path.string())) << path;
}

std::string expectedPage(const fs::path& gameFile, BoxScoreForm form)
{
    // The expected page is built from the file as loaded back, not from the in-memory game, so
    // both sides see the same round-tripped data, with default settings, page mode and time.
    Game game;
    EXPECT_TRUE(LoadGame(game, gameFile.string()));
    BoxScoreReport report;
    report.build(game, Settings{});
    std::string page;
    WriteBoxScorePage(page, report, form, Settings{}, PageMode{}, PageTime{});
    return page;
}

// The footer carries the time of writing; compare everything before it.
std::string withoutFooter(const std::string& page)
{
    // When the marker is absent, find gives npos and substr keeps the whole page.
    return page.substr(0, page.find("This file was created with"));
}

TEST(BoxScoreCommand, PrintsTheTextOfEachGame)
{
    ScratchDir dir;
    saveGame(smallGame("Comets", "Owls"), dir / "first.gam");
    saveGame(smallGame("Larks", "Hawks"), dir / "second.gam");
    const CliResult result = runCli({"boxscore", "first.gam", "second.gam"}, dir.path());
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // Printed pages follow the order of the arguments, with nothing between them.
    EXPECT_EQ(result.out, expectedPage(dir / "first.gam", BoxScoreForm::Text) +
                              expectedPage(dir / "second.gam", BoxScoreForm::Text));
    // rfind with position 0 can only match at the start, so this checks a prefix.
    EXPECT_EQ(result.out.rfind("Comets at Owls\n", 0), 0u);
    EXPECT_NE(result.out.find("Blake hit 2-run home run, 2 RBI."), std::string::npos);
}

TEST(BoxScoreCommand, WritesOneFilePerGameNamedAfterTheGameFile)
{
    ScratchDir dir;
    fs::create_directories(dir / "games");
    saveGame(smallGame("Comets", "Owls"), dir / "games" / "opener.gam");
    // With "second.game.gam", only the last extension is replaced, giving "second.game" plus the
    // format's extension.
    saveGame(smallGame("Larks", "Hawks"), dir / "games" / "second.game.gam");
    for (const auto& [format, extension, form] :
         {std::tuple{"html", ".htm", BoxScoreForm::Html}, std::tuple{"csv", ".csv", BoxScoreForm::Csv},
          std::tuple{"text", ".txt", BoxScoreForm::Text}}) {
        // Each format writes into the same "pages" folder; the loop checks only that format's
        // extension.
        const CliResult result =
            runCli({"boxscore", "games/opener.gam", "games/second.game.gam", "--format", format, "--out", "pages"},
                   dir.path());
        ASSERT_EQ(result.status, 0) << result.err;
        // When writing files, nothing goes to standard output.
        EXPECT_EQ(result.out, "");
        for (const char* base : {"opener", "second.game"}) {
            const fs::path written = dir / "pages" / (std::string(base) + extension);
            ASSERT_TRUE(fs::exists(written)) << written;
            EXPECT_EQ(withoutFooter(readBytes(written)),
                      withoutFooter(expectedPage(dir / "games" / (std::string(base) + ".gam"), form)))
                << written;
        }
    }
    EXPECT_EQ(readBytes(dir / "pages" / "opener.htm").rfind("<HTML><HEAD><TITLE>Quarnel Tallyvane Comets at Owls", 0),
              0u);
}

TEST(BoxScoreCommand, BadGameNamesTheFileAndWritesNothing)
{
    ScratchDir dir;
    saveGame(smallGame("Comets", "Owls"), dir / "good.gam");
    // A few bytes followed by text make a file the loader must reject.
    writeBytes(dir / "short.gam", std::string("\x00\x02\x00\x00", 4) + "truncated");
    const struct
    {
        std::vector<std::string> games;
        std::string named;
    } cases[] = {
        {{"good.gam", "short.gam"}, "short.gam"},
        {{"good.gam", "missing.gam"}, "missing.gam"},
    };
    // In both cases the good game comes first, so the command must check every game before it
    // writes or prints anything.
    for (const auto& c : cases) {
        std::vector<std::string> args = {"boxscore"};
        args.insert(args.end(), c.games.begin(), c.games.end());
        args.insert(args.end(), {"--format", "html", "--out", "pages"});
        const CliResult result = runCli(args, dir.path());
        EXPECT_EQ(result.status, 1) << c.named;
        EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
        // The error is exactly one line.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_FALSE(fs::exists(dir / "pages")) << "nothing is written when a game is bad";

        // Dropping the four "--format html --out pages" arguments runs the same games again,
        // printing to standard output.
        args.resize(args.size() - 4);
        const CliResult printed = runCli(args, dir.path());
        EXPECT_EQ(printed.status, 1);
        EXPECT_EQ(printed.out, "") << "nothing is printed when a game is bad";
    }
    // Into a folder that holds an earlier run: the earlier pages stay as they were, and nothing is left half made.
    fs::create_directory(dir / "pages");
    writeBytes(dir / "pages" / "good.htm", "earlier");
    // Here the folder already exists and holds a page with the same name the good game would
    // produce.
    const CliResult again =
        runCli({"boxscore", "good.gam", "short.gam", "--format", "html", "--out", "pages"}, dir.path());
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(readBytes(dir / "pages" / "good.htm"), "earlier");
    // Only the earlier file is left, with no new or temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "pages"), fs::directory_iterator()), 1);
}

TEST(BoxScoreCommand, GamesThatWouldOverwriteEachOtherAreRefused)
{
    ScratchDir dir;
    fs::create_directories(dir / "a");
    fs::create_directories(dir / "b");
    saveGame(smallGame("Comets", "Owls"), dir / "a" / "game.gam");
    saveGame(smallGame("Larks", "Hawks"), dir / "b" / "game.gam");
    // Both games are named "game.gam", so their pages would get the same name in "pages"; the
    // later one is named in the error.
    const CliResult result = runCli({"boxscore", "a/game.gam", "b/game.gam", "--out", "pages"}, dir.path());
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("b/game.gam"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(dir / "pages"));
}

TEST(BoxScoreCommand, UnknownFormatIsAUsageError)
{
    ScratchDir dir;
    saveGame(smallGame("Comets", "Owls"), dir / "good.gam");
    const CliResult result = runCli({"boxscore", "good.gam", "--format", "pdf"}, dir.path());
    // A bad option gives status 2, while a bad game gives status 1.
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("pdf"), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
}

TEST(BoxScoreCommand, TheConventionalFormIsChosenByOptionAndWrittenAsTextOnly)
{
    ScratchDir dir;
    saveGame(smallGame("Comets", "Owls"), dir / "good.gam");
    const CliResult conventional = runCli({"boxscore", "good.gam", "--form", "conventional"}, dir.path());
    ASSERT_EQ(conventional.status, 0) << conventional.err;
    Game game;
    ASSERT_TRUE(LoadGame(game, (dir / "good.gam").string()));
    EXPECT_EQ(conventional.out, ConventionalBoxScoreText(game, Settings{}));
    // The conventional text starts with the score line, visitors first.
    EXPECT_EQ(conventional.out.rfind("Comets 2, Owls 0\n", 0), 0u) << conventional.out;
    // The program's own form stays the default.
    const CliResult standard = runCli({"boxscore", "good.gam"}, dir.path());
    EXPECT_EQ(standard.out, expectedPage(dir / "good.gam", BoxScoreForm::Text));
    // Asking for the conventional form as HTML fails with status 1 and prints nothing.
    const CliResult html = runCli({"boxscore", "good.gam", "--form", "conventional", "--format", "html"}, dir.path());
    EXPECT_EQ(html.status, 1);
    EXPECT_NE(html.err.find("text only"), std::string::npos) << html.err;
    EXPECT_EQ(html.out, "");
}

} // namespace
} // namespace tallyvane::cli::test

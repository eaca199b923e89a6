// tallyvane-cli export-events and import-events as separate processes: a season out and back in with the same
// scores, what the notation cannot say on stderr, and a malformed file refused with its line and nothing written.

#include "CliProcess.h"

#include "files/GameFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tallyvane::cli::test {
namespace {

// A missing directory gives an empty list. Sorting fixes the order whatever order the directory
// iterates in.
std::vector<std::string> filesIn(const fs::path& dir)
{
    std::vector<std::string> names;
    if (fs::exists(dir))
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(EventsCommand, ASeasonGoesOutAndComesBackWithItsScores)
{
    ScratchDir dir;
    // This gives four games from a fixed seed. The export below expects a file named sim-40.gam
    // among them.
    ASSERT_EQ(runCli({"simulate", "--games", "4", "--seed", "40", "--out", "games"}, dir.path()).status, 0);
    std::vector<std::string> exportArgs = {"export-events"};
    for (const std::string& name : filesIn(dir.path() / "games"))
        exportArgs.push_back("games/" + name);
    exportArgs.insert(exportArgs.end(), {"--out", "events", "--season", "2026"});
    const auto out = runCli(exportArgs, dir.path());
    ASSERT_EQ(out.status, 0) << out.err;
    // This is a starts-with test on stdout. The export's remarks go to stderr instead.
    EXPECT_EQ(out.out.rfind("4 games written to events", 0), 0u) << out.out;
    // The remarks name the game and what the notation could not say.
    EXPECT_NE(out.err.find("games/sim-40.gam: "), std::string::npos) << out.err;
    const auto files = filesIn(dir.path() / "events");
    EXPECT_TRUE(std::count_if(files.begin(), files.end(), [](const std::string& f) { return f.ends_with(".EVA"); }) >=
                1);
    // The team file's name carries the season given with --season.
    EXPECT_TRUE(std::find(files.begin(), files.end(), "TEAM2026") != files.end());

    std::vector<std::string> importArgs = {"import-events"};
    // Only the .EVA event files go to the import; the team file is left out.
    for (const std::string& name : files)
        if (name.ends_with(".EVA"))
            importArgs.push_back("events/" + name);
    importArgs.insert(importArgs.end(), {"--out", "back"});
    const auto in = runCli(importArgs, dir.path());
    ASSERT_EQ(in.status, 0) << in.err;
    const auto back = filesIn(dir.path() / "back");
    ASSERT_EQ(std::count_if(back.begin(), back.end(), [](const std::string& f) { return f.ends_with(".gam"); }), 4);

    // Each imported game has the score of the game it came from (matched by clubs and score line).
    std::vector<std::string> before, after;
    // For each .gam in both folders, this builds a key of visitors, visitor runs, home, home runs,
    // such as "A 3 B 5". Sorting the keys lets the comparison ignore file names and order.
    for (const auto& [folder, into] : {std::pair{"games", &before}, {"back", &after}})
        for (const std::string& name : filesIn(dir.path() / folder)) {
            if (!name.ends_with(".gam"))
                continue;
            Game game;
            ASSERT_TRUE(LoadGame(game, (dir.path() / folder / name).string()));
            into->push_back(std::string(textOf(game.visitors.name)) + " " + std::to_string(game.visitorRuns) + " " +
                            std::string(textOf(game.home.name)) + " " + std::to_string(game.homeRuns));
        }
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
}

TEST(EventsCommand, AMalformedFileIsRefusedWithItsLineAndNothingIsWritten)
{
    ScratchDir dir;
    writeBytes(dir.path() / "bad.EVA", "id,HOM202605010\nversion,2\ninfo,visteam,VIS\ninfo,hometeam,HOM\n"
                                       "start,v1,\"Al One\",0,1,1\nstart,h1,\"Jo One\",1,1,1\n"
                                       "play,1,0,v1,00,X,S8\nplay,1,0,v1,00,X,Z9\n");
    const auto run = runCli({"import-events", "bad.EVA", "--out", "back"}, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tallyvane-cli: bad.EVA, line 8: unknown event code \"Z9\"\n");
    // An absent "back" directory also gives an empty list, so this check holds whether or not the
    // directory was created.
    EXPECT_TRUE(filesIn(dir.path() / "back").empty());

    // The file parses up to the same bad line, but it has no game with the id NOPE, and the
    // command fails with that message.
    const auto missing = runCli({"import-events", "bad.EVA", "--game", "NOPE", "--out", "back"}, dir.path());
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("no game \"NOPE\""), std::string::npos) << missing.err;
}

} // namespace
} // namespace tallyvane::cli::test

/*
 * Runs the stats command in-process through run() with string streams, and checks its JSON, CSV,
 * layout CSV and HTML output against what the library computes directly from the same saved games.
 * The fixture saves four synthetic games into a scratch folder, with "Home, Inc" given first for
 * odd seeds and second for even ones. expected() feeds the saved paths through GameFileSource and
 * ComputeStats with the same query the command line asks for. The tests compare record counts,
 * names, totals or whole outputs, and check that bad input fails with a status and an error naming
 * the problem.
 */
#include "CliProcess.h"
#include "Commands.h"
#include "RecordJson.h"

#include "files/GameFile.h"
#include "files/GameFileSource.h"
#include "files/LayoutFile.h"
#include "files/Settings.h"
#include "reports/StatsExport.h"
#include "stats/Stat.h"
#include "stats/StatsSheet.h"

#include <SyntheticGame.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace tallyvane::cli::test {
namespace {

struct StatsRun
{
    int status;
    std::string out;
    std::string err;
};

// Takes args by value and puts the program name and subcommand in front, so argv looks like a real
// command line. The pointers point into args, which outlives the run call.
StatsRun stats(std::vector<std::string> args)
{
    args.insert(args.begin(), {"tallyvane-cli", "stats"});
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    std::ostringstream out;
    std::ostringstream err;
    const int status = run(static_cast<int>(argv.size()), argv.data(), out, err);
    return {status, out.str(), err.str()};
}

class StatsCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Swapping the two names between odd and even seeds puts "Home, Inc" on both sides of the
        // game across the four files. Its comma also tests quoting in the CSV output.
        for (uint32_t seed = 1; seed <= 4; ++seed) {
            Game game = tallyvane::testing::SyntheticGame(seed, seed % 2 ? "Home, Inc" : "Away",
                                                          seed % 2 ? "Away" : "Home, Inc")
                            .build();
            const std::string path = (m_dir / ("g" + std::to_string(seed) + ".gam")).string();
            ASSERT_TRUE(SaveGame(game, path).ok);
            m_games.push_back(path);
        }
    }

    // Builds the answer the command should give for the given side and team, from the same four
    // files.
    Stat expected(StatSide side, const char* team = "Home, Inc")
    {
        StatsQuery query;
        query.club = team;
        query.side = side;
        GameFileSource games(m_games);
        return ComputeStats(games, query);
    }

    // Appends the game paths after the options, as a user would type them.
    std::vector<std::string> withGames(std::vector<std::string> args) const
    {
        args.insert(args.end(), m_games.begin(), m_games.end());
        return args;
    }

    ScratchDir m_dir;
    std::vector<std::string> m_games;
};

TEST_F(StatsCommand, JsonHoldsEveryRecordOfTheClubWithTeamTotalsLast)
{
    const StatsRun r = stats(withGames({"--team", "Home, Inc"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const Json j = Json::parse(r.out);
    const Stat want = expected(StatSide::Own);
    ASSERT_EQ(j["batting"].size(), want.batters.size());
    ASSERT_EQ(j["pitching"].size(), want.pitchers.size());
    EXPECT_EQ(j["team"], "Home, Inc");
    EXPECT_EQ(j["batting"].back()["name"], kTeamTotalsName);
    EXPECT_EQ(j["batting"].back()["hits"], want.batters.back().hits);
    // The club is in all four games, so the team totals count four games played.
    EXPECT_EQ(j["batting"].back()["gamesPlayed"], 4);
    EXPECT_EQ(j["pitching"].back()["outs"], want.pitchers.back().outs);
    EXPECT_EQ(j["batting"][0]["name"], std::string(textOf(want.batters[0].name)));
    // EXPECT_DOUBLE_EQ allows for tiny rounding when the ERA goes through JSON text and back.
    EXPECT_DOUBLE_EQ(j["pitching"][0]["era"].get<double>(), want.pitchers[0].era);
}

TEST_F(StatsCommand, CombinedSideEndsWithTotalsOverBothSides)
{
    const StatsRun r = stats(withGames({"--team", "Home, Inc", "--side", "combined"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const Json j = Json::parse(r.out);
    const Stat own = expected(StatSide::Own);
    const Stat opponents = expected(StatSide::Opponents);
    EXPECT_EQ(j["batting"].back()["name"], kTotalsName);
    // The combined list holds both sides' players but only one totals row. For example, 12 own
    // rows and 10 opponent rows, each including its totals, give 21 rows.
    EXPECT_EQ(j["batting"].size(), own.batters.size() + opponents.batters.size() - 1);
    EXPECT_EQ(j["batting"].back()["hits"], own.batters.back().hits + opponents.batters.back().hits);
    EXPECT_EQ(j["pitching"].back()["outs"], own.pitchers.back().outs + opponents.pitchers.back().outs);
    EXPECT_EQ(j["batting"][0]["name"], std::string(textOf(opponents.batters[0].name))) << "opponents first";
}

TEST_F(StatsCommand, CsvIsTheFullExportColumnSetWithQuotedNames)
{
    for (const char* page : {"batting", "pitching"}) {
        SCOPED_TRACE(page);
        const StatsRun r = stats(withGames({"--team", "Home, Inc", "--format", "csv", "--page", page}));
        ASSERT_EQ(r.status, 0) << r.err;
        const Stat want = expected(StatSide::Own);
        // The output must equal the library's full CSV export, plus one trailing newline.
        EXPECT_EQ(r.out,
                  fullStatsCsv(want, std::string(page) == "batting" ? StatsPage::Batting : StatsPage::Pitching) + "\n");
        // The header is read after the UTF-8 byte order mark, so only commas are counted, and none
        // of the header's columns is quoted.
        std::istringstream lines(r.out.substr(kUtf8ByteOrderMark.size()));
        std::string header;
        std::getline(lines, header);
        const auto columns = std::count(header.begin(), header.end(), ',');
        std::string line;
        int records = 0;
        while (std::getline(lines, line)) {
            ++records;
            // A name with a comma is quoted, so each line has as many separators outside quotes as the header.
            int commas = 0;
            bool quoted = false;
            for (char c : line) {
                // Each quote flips the quoted state, so a doubled quote inside a quoted name flips
                // it twice and leaves it unchanged.
                if (c == '"')
                    quoted = !quoted;
                else if (c == ',' && !quoted)
                    ++commas;
            }
            EXPECT_EQ(commas, columns) << line;
        }
        // One line per record, the totals row included.
        EXPECT_EQ(records,
                  static_cast<int>(std::string(page) == "batting" ? want.batters.size() : want.pitchers.size()));
    }
}

TEST_F(StatsCommand, SplitsSortingAndAllTeams)
{
    // Away's batting against right-handed pitchers, sorted by hits. The command's order must match
    // SortStats applied to the same query.
    const StatsRun right = stats(withGames({"--team", "Away", "--batting-split", "right", "--sort", "H"}));
    ASSERT_EQ(right.status, 0) << right.err;
    const Json j = Json::parse(right.out);
    StatsQuery query;
    query.club = "Away";
    query.battingSplit = BattingSplit::VsRightHanded;
    GameFileSource games(m_games);
    Stat want = ComputeStats(games, query);
    SortStats(want, true, battingcol::H, true);
    ASSERT_EQ(j["batting"].size(), want.batters.size());
    for (std::size_t i = 0; i < want.batters.size(); ++i)
        EXPECT_EQ(j["batting"][i]["name"], std::string(textOf(want.batters[i].name)));

    const StatsRun all = stats(withGames({"--all-teams"}));
    ASSERT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(Json::parse(all.out)["team"], kAllTeamsName);
}

TEST_F(StatsCommand, TheWindowsPageAndLayoutExportFromTheCommandLine)
{
    // A layout of Name, HR and SB% in the file the window writes.
    std::vector<ColumnLayout> layout = defaultLayout(StatsPage::Batting);
    // Hides every column, then sets the three wanted ones to {1, 60, 0}, whose first member marks
    // them shown. The column number is also its position in the layout.
    for (ColumnLayout& c : layout)
        c.shown = 0;
    for (int column : {battingcol::Name, battingcol::HR, battingcol::SBPercent})
        layout[static_cast<std::size_t>(column)] = {1, 60, 0};
    const std::string layoutFile = (m_dir / "blayout.qvl").string();
    ASSERT_TRUE(WriteLayoutFile(layout, layoutFile));

    Stat want = expected(StatSide::Own);
    SortStats(want, true, battingcol::HR, true);
    const StatsSheet sheet(want, StatsPage::Batting, layout);
    const StatsRun csv =
        stats(withGames({"--team", "Home, Inc", "--format", "layout-csv", "--layout", layoutFile, "--sort", "HR"}));
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out, statsLayoutCsv(sheet));
    // The first 11 characters after the byte order mark are the three column titles in layout
    // order.
    EXPECT_EQ(csv.out.substr(kUtf8ByteOrderMark.size(), 11), "Name,HR,SB%");

    // The page's footer takes its date from SOURCE_DATE_EPOCH, so two runs compare byte for byte.
    ::setenv("SOURCE_DATE_EPOCH", "1780000000", 1);
    const StatsRun html =
        stats(withGames({"--team", "Home, Inc", "--format", "html", "--layout", layoutFile, "--sort", "HR"}));
    const StatsRun again =
        stats(withGames({"--team", "Home, Inc", "--format", "html", "--layout", layoutFile, "--sort", "HR"}));
    ::setenv("SOURCE_DATE_EPOCH", "soon", 1);
    const StatsRun badDate = stats(withGames({"--team", "Home, Inc", "--format", "html"}));
    ::unsetenv("SOURCE_DATE_EPOCH");
    ASSERT_EQ(html.status, 0) << html.err;
    std::string page;
    StatsPageHeading heading;
    heading.club = "Home, Inc";
    // Builds the page directly from the same sheet, heading and fixed time, so the HTML must match
    // it exactly.
    WriteStatsPage(page, sheet, heading, Settings{}, PageMode{}, pageTimeOf(1780000000, true));
    EXPECT_EQ(html.out, page);
    EXPECT_EQ(again.out, html.out);
    EXPECT_NE(html.out.find(" on 5/28/2026 at 20:26:40"), std::string::npos);
    EXPECT_EQ(badDate.status, 1);
    EXPECT_NE(badDate.err.find("SOURCE_DATE_EPOCH=soon"), std::string::npos) << badDate.err;

    // --layout without a layout-based format is refused, and the error names the option.
    const StatsRun jsonWithLayout = stats(withGames({"--team", "Home, Inc", "--layout", layoutFile}));
    EXPECT_EQ(jsonWithLayout.status, 1);
    EXPECT_NE(jsonWithLayout.err.find("--layout"), std::string::npos);
}

TEST_F(StatsCommand, BadInputNamesTheFileFailsAndPrintsNothing)
{
    const std::string broken = (m_dir / "broken.gam").string();
    // The first 900 bytes of a valid game, so the file is cut short partway through.
    writeBytes(broken, readBytes(m_games[0]).substr(0, 900));
    // The broken file sits between two good ones, yet the whole command fails and prints no
    // partial output.
    const StatsRun r = stats({"--team", "Away", m_games[1], broken, m_games[2]});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find(broken), std::string::npos) << r.err;

    const StatsRun missing = stats({"--team", "Away", (m_dir / "missing.gam").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("missing.gam"), std::string::npos) << missing.err;

    // With neither --team nor --all-teams given, the command must fail and print nothing.
    const StatsRun noTeam = stats(withGames({}));
    EXPECT_NE(noTeam.status, 0);
    EXPECT_TRUE(noTeam.out.empty());
    const StatsRun badSide = stats(withGames({"--team", "Away", "--side", "sideways"}));
    EXPECT_NE(badSide.status, 0);
    // An unknown sort column fails with status 1 before anything is printed.
    const StatsRun badColumn = stats(withGames({"--team", "Away", "--sort", "XYZ"}));
    EXPECT_EQ(badColumn.status, 1);
    EXPECT_TRUE(badColumn.out.empty());
}

} // namespace
} // namespace tallyvane::cli::test

/*
 * Tests for the box score report. Each test builds a Game through the fixture helpers, runs
 * BoxScoreReport::build, and then checks the text from lines(), the BoxScore from value(), or the
 * HTML and CSV pages that WriteBoxScorePage writes from the report. The helpers at the top build
 * rosters and ground-out at-bats, and they pick the output apart by splitting lines, parsing CSV
 * records and finding lines by prefix. build must run before lines(), value() or a page write. One
 * report object can be built again, and its output then reflects only the latest game.
 */
#include "model/PlayState.h"
#include "reports/BoxScoreReport.h"

#include "ReportFixtures.h"
#include "model/Vocabulary.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tallyvane {
namespace {

using testing::atBat;
using testing::player;

// A fixed creation time is passed to every page write so the footer text is the same on each run.
// The fields are year, month, day, hour, minute and second.
const PageTime kWritten{2026, 7, 3, 9, 5, 7};

// Player i is named prefix + i and bats i-th. Spots 1 to 9 take position number i, and any later
// spot is a designated hitter. For example, numberedPlayers("V", 12) makes V1 (printed as "p")
// through V9, then V10 to V12 as "dh".
std::vector<PLAYER> numberedPlayers(const char* prefix, int count)
{
    std::vector<PLAYER> players;
    for (int i = 1; i <= count; ++i) {
        const std::string name = prefix + std::to_string(i);
        players.push_back(player(name.c_str(), i <= 9 ? i : pos::DesignatedHitter, i));
    }
    return players;
}

// Everyone in the list grounds out to the given fielder.
std::vector<AT_BAT> groundOuts(const std::vector<PLAYER>& batters, const PLAYER& pitcher, const PLAYER& fielder)
{
    const int position = fielder.position; // a copy: the record is packed
    std::vector<AT_BAT> atBats;
    for (const PLAYER& batter : batters)
        atBats.push_back(atBat(batter, pitcher).pitches("S").out(OutKind::GroundOut, {{position, "F1"}}));
    // Each out is first made with the placeholder name "F1". The fielder's real name is written
    // over it afterwards, so every out credits the given fielder by name.
    for (AT_BAT& ab : atBats)
        setText(ab.outFielders[0].name, textOf(fielder.name));
    return atBats;
}

// A line matches when it starts with prefix, since rfind from position 0 can only match there.
// When nothing matches, the result is lines.size(), so a missing heading compares as coming after
// every real one.
std::size_t indexOf(const std::vector<std::string>& lines, const std::string& prefix, std::size_t from = 0)
{
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].rfind(prefix, 0) == 0)
            return i;
    return lines.size();
}

// Fields of one comma-separated record, quotes understood.
std::vector<std::string> csvRecord(const std::string& line)
{
    // The record starts with one empty field. An empty line therefore parses as one empty field,
    // and a trailing comma adds a final empty field.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Inside quotes, a doubled quote stands for one literal quote. It appends one quote
            // and skips the second, so "a""b" reads as a"b.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"')
                fields.back() += line[++i];
            else if (c == '"')
                quoted = false;
            else
                fields.back() += c;
        } else if (c == '"') {
            // The opening quote itself is not kept. Quoted and unquoted text can mix within one
            // field.
            quoted = true;
        } else if (c == ',') {
            // Only a comma outside quotes starts a new field, so "Smith, J" in quotes stays one
            // field.
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// The text is padded with spaces up to width and is never cut. The report's CSV cells are
// fixed-width, 25 for club names and 30 for batter names.
std::string padded(std::string text, std::size_t width)
{
    text.resize(std::max(text.size(), width), ' ');
    return text;
}

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The loop runs while start <= size, so text ending in a newline gives a final empty line:
    // "x\n" becomes {"x", ""}, and empty text gives {""}.
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

TEST(BoxScoreSections, TiedGameListsTheVisitorsFirstAndTheLongerLineupRunsOn)
{
    const std::vector<PLAYER> visitors = numberedPlayers("V", 12);
    const std::vector<PLAYER> home = numberedPlayers("H", 10);
    Game game = testing::makeGame({"Visitors", visitors}, {"Home", home}, 1);
    // H1, listed as "p", pitches to every visitor, and H6 is credited with each out.
    game.innings[0].top.atBats = groundOuts(visitors, home[0], home[5]);
    game.innings[0].bottom.atBats = groundOuts(home, visitors[0], visitors[5]);
    BoxScoreReport report;
    report.build(game, Settings{});
    const std::vector<std::string>& lines = report.lines();

    EXPECT_EQ(lines[0], "Visitors at Home");
    EXPECT_EQ(lines[10], "Visitors 0, Home 0");
    EXPECT_EQ(lines[12].substr(0, 44), "Visitors                                  | ");
    EXPECT_EQ(lines[14], "V1 p                           1  0  0  0 | H1 p                           1  0  0  0");
    EXPECT_EQ(lines[24], "V11 dh                         1  0  0  0 |");
    EXPECT_EQ(lines[25], "V12 dh                         1  0  0  0 |");
    EXPECT_EQ(lines[26], "TEAM TOTALS                   12  0  0  0 | TEAM TOTALS                   10  0  0  0");
    // The rule under the totals is 86 dashes wide: the 42-character left column, the 2-character
    // "| " divider and the 42-character right column.
    EXPECT_EQ(lines[27], std::string(86, '-'));
    EXPECT_LT(indexOf(lines, "Visitors                          IP"), indexOf(lines, "Home                          "));

    const std::string html = [&] {
        std::string out;
        // In the HTML header row, the visitors' club cell comes before the home club's cell.
        WriteBoxScorePage(out, report, BoxScoreForm::Html, Settings{}, PageMode{}, kWritten);
        return out;
    }();
    EXPECT_NE(html.find(">Visitors</font></tt></td><td align=left colspan=5><tt><font color=000000 size=3>Home<"),
              std::string::npos);
}

TEST(BoxScoreSections, LoserWithMorePlayersGetsTheRightHandRowsAlone)
{
    const std::vector<PLAYER> visitors = numberedPlayers("V", 12);
    const std::vector<PLAYER> home = numberedPlayers("H", 10);
    Game game = testing::makeGame({"Visitors", visitors}, {"Home", home}, 1);
    game.innings[0].top.atBats = groundOuts(visitors, home[0], home[5]);
    // H1's solo home run is the home club's only at-bat. It gives his row 1 at-bat, 1 run, 1 hit
    // and 1 RBI, and makes the 1-0 final.
    game.innings[0].bottom.atBats = {atBat(home[0], visitors[0]).pitches("S").onBase(OnBaseKind::HomeRun).rbi(1)};
    BoxScoreReport report;
    report.build(game, Settings{});
    const std::vector<std::string>& lines = report.lines();

    EXPECT_EQ(lines[10], "Home 1, Visitors 0");
    EXPECT_EQ(lines[14], "H1 p                           1  1  1  1 | V1 p                           1  0  0  0");
    EXPECT_EQ(lines[23], "H10 dh                         0  0  0  0 | V10 dh                         1  0  0  0");
    EXPECT_EQ(lines[24], std::string(42, ' ') + "| V11 dh                         1  0  0  0");
    EXPECT_EQ(lines[25], std::string(42, ' ') + "| V12 dh                         1  0  0  0");
    EXPECT_EQ(lines[26].substr(0, 44), "TEAM TOTALS                    1  1  1  1 | ");
}

// Each player's fielding positions are appended to his name as long as the result stays short.
// Shorty's text of 17 characters takes all four marks. For "Bartholomew Quincey", adding "-cf" to
// "ss-p-lf" would bring the text to 30 characters, the width of the name cell, and the expected
// text stops before it.
TEST(BoxScoreSections, PositionsAreJoinedWhileTheTextStaysShort)
{
    const PLAYER shorty = player("Shorty", pos::ShortStop, 1);
    const PLAYER longName = player("Bartholomew Quincey", pos::ShortStop, 2);
    const PLAYER pitcher = player("Pitch", pos::Pitcher, 3);
    const PLAYER homeBatter = player("Hank", pos::Catcher, 1);
    Game game = testing::makeGame({"Visitors", {shorty, longName, pitcher}}, {"Home", {homeBatter}}, 1);
    game.innings[0].top.atBats = {atBat(shorty, homeBatter).pitches("S").out(OutKind::GroundOut),
                                  atBat(longName, homeBatter).pitches("S").out(OutKind::GroundOut)};
    // Both then field at pitcher, left and centre in the bottom half.
    for (const int position : {pos::Pitcher, pos::LeftField, pos::CenterField})
        for (const char* name : {"Shorty", "Bartholomew Quincey"})
            game.innings[0].bottom.atBats.push_back(
                atBat(homeBatter, pitcher).pitches("S").out(OutKind::FliedOut, {{position, name}}));
    BoxScoreReport report;
    report.build(game, Settings{});
    const std::vector<std::string>& lines = report.lines();
    // Only the 30-character name cell is compared, so the counting columns after it do not matter
    // here.
    EXPECT_EQ(lines[14].substr(0, 30), "Shorty ss-p-lf-cf             ");
    EXPECT_EQ(lines[15].substr(0, 30), "Bartholomew Quincey ss-p-lf   ");
}

TEST(BoxScoreSections, FirstParagraphCountsAndOrders)
{
    const PLAYER a = player("A", pos::CenterField, 1);
    const PLAYER b = player("B", pos::ShortStop, 2);
    const PLAYER p = player("P", pos::Pitcher, 3);
    const PLAYER c = player("C", pos::Second, 1);
    const PLAYER d = player("D", pos::Catcher, 2);
    const PLAYER q = player("Q", pos::Pitcher, 3);
    Game game = testing::makeGame({"Visitors", {a, b, p}}, {"Home", {c, d, q}}, 2);
    game.innings[0].top.atBats = {
        atBat(a, q).pitches("S").onBase(OnBaseKind::Double).out(OutKind::TagOut),
        atBat(b, q).onBase(OnBaseKind::Single).out(OutKind::CaughtStealing),
        atBat(p, q).out(OutKind::DoublePlay, {{4, "C"}}),
    };
    game.innings[0].bottom.atBats = {
        atBat(c, p).onBase(OnBaseKind::Double),
        atBat(d, p).out(OutKind::DoublePlay, {{6, "B"}}),
        atBat(q, p).out(OutKind::GroundOut, {{6, "B"}}),
    };
    game.innings[1].top.atBats = {
        atBat(b, q).onBase(OnBaseKind::Single).out(OutKind::CaughtStealing),
        atBat(a, q).onBase(OnBaseKind::Double),
        atBat(p, q).out(OutKind::GroundedIntoDP, {{4, "C"}}),
    };
    BoxScoreReport report;
    report.build(game, Settings{});
    const std::vector<std::string>& lines = report.lines();
    const std::size_t separator = 14 + 3 + 1;
    // If the layout moves, the test stops here instead of comparing lines at the wrong offsets
    // below.
    ASSERT_EQ(lines[separator], std::string(86, '-'));
    // The expected text shows a count in parentheses only when it is above one: A doubled twice
    // and shows "(2)", C doubled once and shows no count.
    EXPECT_EQ(lines[separator + 1], "");
    // No errors: no "E: " part. Home turned two double plays; equal LOB puts the home club first.
    EXPECT_EQ(lines[separator + 2], "DP: Home 2, Visitors 1. LOB: Home 1, Visitors 1. 2B: A(2), C. CS: B(2). ");
    EXPECT_EQ(lines[separator + 3], "");
    EXPECT_EQ(lines[indexOf(lines, "T: ")], "T: 3:00. A: 0.");
}

// C reaches on A's fielding error, which is charged first. A then adds a throwing error, and two
// wild pitches and a balk carry C home for the game's only run. A shows "(2)" for his two errors.
// Q's single wild pitch is listed before P's two because Q pitches for the winning club.
TEST(BoxScoreSections, ListsNameTheWinnersPlayersFirstWithTheirCounts)
{
    // The home club wins, and the visitors hold the larger counts: the lists still start with the home club.
    const PLAYER a = player("A", pos::CenterField, 1);
    const PLAYER p = player("P", pos::Pitcher, 2);
    const PLAYER c = player("C", pos::Second, 1);
    const PLAYER q = player("Q", pos::Pitcher, 2);
    Game game = testing::makeGame({"Visitors", {a, p}}, {"Home", {c, q}}, 1);
    game.innings[0].top.atBats = {
        atBat(a, q).pitches("B").onBase(OnBaseKind::Single).advance(AdvanceKind::WildPitch).out(OutKind::PickedOff),
        atBat(p, q).pitches("S").out(OutKind::GroundOut, {{4, "C"}}),
        atBat(a, q).pitches("S").out(OutKind::GroundOut, {{4, "C"}}),
    };
    game.innings[0].bottom.atBats = {
        atBat(c, p)
            .pitches("B")
            .onBase(OnBaseKind::ReachedOnError)
            .error(0, ErrorKind::Fielding, a)
            .advance(AdvanceKind::WildPitch)
            .error(1, ErrorKind::Throwing, a)
            .advance(AdvanceKind::WildPitch)
            .advance(AdvanceKind::Balk),
        atBat(q, p).pitches("S").out(OutKind::GroundOut, {{1, "P"}}),
    };
    BoxScoreReport report;
    report.build(game, Settings{});
    const std::vector<std::string>& lines = report.lines();
    EXPECT_EQ(lines[10], "Home 1, Visitors 0");
    EXPECT_EQ(lines[indexOf(lines, "E: ")], "E: A(2). LOB: Home 0, Visitors 0. ");
    EXPECT_EQ(lines[indexOf(lines, "WP: ")], "WP: Q, P(2). Balk: P. T: 3:00. A: 0.");
}

// With both clubs at one double play, the visitors are named first. After the rebuild, only the
// visitors' batter hits into a double play, so the club with none is left out of the list.
TEST(BoxScoreSections, DoublePlaysOnEqualCountsAndAClubWithoutAny)
{
    const PLAYER a = player("A", pos::CenterField, 1);
    const PLAYER c = player("C", pos::Second, 1);
    Game game = testing::makeGame({"Visitors", {a}}, {"Home", {c}}, 1);
    game.innings[0].top.atBats = {atBat(a, c).out(OutKind::DoublePlay)};
    game.innings[0].bottom.atBats = {atBat(c, a).out(OutKind::GroundedIntoDP)};
    BoxScoreReport report;
    report.build(game, Settings{});
    EXPECT_EQ(report.lines()[indexOf(report.lines(), "DP: ")], "DP: Visitors 1, Home 1. LOB: Home 0, Visitors 0. ");

    game.innings[0].bottom.atBats = {atBat(c, a).out(OutKind::GroundOut)};
    report.build(game, Settings{});
    EXPECT_EQ(report.lines()[indexOf(report.lines(), "DP: ")], "DP: Home 1. LOB: Home 0, Visitors 0. ");
}

// R takes over during B's at-bat in the second inning, so that hit-by-pitch is charged to R and
// not to Q, who started the at-bat. The entries follow game order.
TEST(BoxScoreSections, HitBatsmenNameTheLastPitcherOfTheAtBat)
{
    const PLAYER a = player("A", pos::CenterField, 1);
    const PLAYER b = player("B", pos::ShortStop, 2);
    const PLAYER p = player("P", pos::Pitcher, 3);
    const PLAYER c = player("C", pos::Second, 1);
    const PLAYER q = player("Q", pos::Pitcher, 2);
    const PLAYER r = player("R", pos::Pitcher, 0);
    Game game = testing::makeGame({"Visitors", {a, b, p}}, {"Home", {c, q}}, 2);
    game.innings[0].top.atBats = {atBat(a, q).pitches("S").out(OutKind::GroundOut)};
    game.innings[0].bottom.atBats = {atBat(c, p).pitches("B").onBase(OnBaseKind::HitByPitch)};
    game.innings[1].top.atBats = {atBat(b, q).pitches("B").reliever(r).onBase(OnBaseKind::HitByPitch)};
    BoxScoreReport report;
    report.build(game, Settings{});
    const std::vector<std::string>& lines = report.lines();
    EXPECT_EQ(lines[indexOf(lines, "HBP: ")], "HBP: by P (C), by R (B). T: 3:00. A: 0.");
}

// The home club does not bat in the ninth, so it has 8 half-innings of one strikeout each. P gets
// 8 outs, shown as 2.67 innings (8 / 3 rounded), and Q gets 9 outs, shown as 3.00. The last
// pitching figure matches each pitcher's strikeouts, 8 and 9. P's home run in the fifth puts the 1
// under column 5.
TEST(BoxScoreSections, NineInningHeadingAndPitcherMarks)
{
    const PLAYER a = player("A", pos::CenterField, 1);
    const PLAYER p = player("P", pos::Pitcher, 2);
    const PLAYER c = player("C", pos::Second, 1);
    const PLAYER q = player("Q", pos::Pitcher, 2);
    Game game = testing::makeGame({"Visitors", {a, p}}, {"Home", {c, q}}, 9);
    for (int i = 0; i < 9; ++i) {
        game.innings[i].top.atBats = {atBat(a, q).pitches("SSS").strikeOut(false, c)};
        if (i < 8)
            game.innings[i].bottom.atBats = {atBat(c, p).pitches("SSS").strikeOut(true, a)};
    }
    game.innings[4].top.atBats.push_back(atBat(p, q).onBase(OnBaseKind::HomeRun).rbi(1));
    // A pitcher of the winning club with a loss recorded shows no mark: only the loser's side shows " L".
    game.winningPitcher = p;
    game.losingPitcher = p;
    BoxScoreReport report;
    report.build(game, Settings{});
    const std::vector<std::string>& lines = report.lines();
    // inningCount reports the number of innings in the game, which here matches the nine columns
    // in the heading.
    EXPECT_EQ(report.inningCount(), 9);
    EXPECT_EQ(lines[3], "Score By Innings          1  2  3  4  5  6  7  8  9   R  H  E");
    EXPECT_EQ(lines[5], "Visitors                  0  0  0  0  1  0  0  0  0 - 1  1  0 ");
    EXPECT_EQ(lines[6], "Home                      0  0  0  0  0  0  0  0  0 - 0  0  0 ");
    const std::size_t heading = indexOf(lines, "Visitors                          IP");
    ASSERT_LT(heading + 4, lines.size());
    EXPECT_EQ(lines[heading + 1], "P W                              2.67  0  0  0  0  8");
    EXPECT_EQ(lines[heading + 3], "Home                          ");
    EXPECT_EQ(lines[heading + 4], "Q                                3.00  1  1  1  0  9");
}

// WithWorkingAtBat passes build a game that includes the at-bat still in progress. The stored game
// keeps its one at-bat, as the ASSERT checks, yet the report already counts B's home run: 1 run
// and 2 hits for the visitors.
TEST(BoxScoreSections, WorkingAtBatOfAGameInProgressIsShown)
{
    const PLAYER a = player("A", pos::CenterField, 1);
    const PLAYER b = player("B", pos::ShortStop, 2);
    const PLAYER q = player("Q", pos::Pitcher, 1);
    Game game = testing::makeGame({"Visitors", {a, b}}, {"Home", {q}}, 1);
    game.innings[0].top.atBats = {atBat(a, q).pitches("B").onBase(OnBaseKind::Single)};
    // The current position is the top of the first inning, at the slot after the one at-bat
    // already stored.
    game.currentInning = 0;
    game.topHalf = 1;
    game.currentAtBat = 1;
    const AT_BAT working = atBat(b, q).pitches("S").onBase(OnBaseKind::HomeRun).rbi(1);
    BoxScoreReport report;
    report.build(WithWorkingAtBat(game, working), Settings{});
    const std::vector<std::string>& lines = report.lines();
    ASSERT_EQ(game.innings[0].top.atBats.size(), 1u);
    EXPECT_EQ(report.visitorRuns(), 1);
    EXPECT_EQ(lines[5], "Visitors                  1 - 1  2  0 ");
    EXPECT_EQ(lines[indexOf(lines, "B hit solo")], "B hit solo home run, 1 RBI.");

    // Nothing stored yet and the first batter still at the plate: his at-bat is the game's first.
    Game fresh = testing::makeGame({"Visitors", {a, b}}, {"Home", {q}}, 1);
    // A working at-bat can be given when no at-bat is stored at all. The report still builds, and
    // its title line stays first.
    const AT_BAT first = atBat(a, q).pitches("B");
    report.build(WithWorkingAtBat(fresh, first), Settings{});
    EXPECT_EQ(report.lines()[0], "Visitors at Home");
}

TEST(BoxScoreSections, LivePageCarriesRefreshAndGameInProgress)
{
    const PLAYER a = player("A", pos::CenterField, 1);
    const PLAYER q = player("Q", pos::Pitcher, 1);
    Game game = testing::makeGame({"Visitors", {a}}, {"Home", {q}}, 1);
    game.innings[0].top.atBats = {atBat(a, q).pitches("B").onBase(OnBaseKind::Single)};
    BoxScoreReport report;
    report.build(game, Settings{});
    // With a 60-second time delay, liveRefreshPeriod(settings, 4) gives the 64 seconds that
    // appears both in the meta Refresh tag and in the footer.
    Settings settings;
    settings.timeDelay = 60;
    std::string live;
    WriteBoxScorePage(live, report, BoxScoreForm::Html, settings, PageMode{true, liveRefreshPeriod(settings, 4)},
                      kWritten);
    EXPECT_EQ(live.rfind("<HTML><HEAD><TITLE>Quarnel Tallyvane Visitors at Home</TITLE><meta charset=\"utf-8\"><meta "
                         "http-equiv=\"Refresh\" content=64></HEAD>",
                         0),
              0u);
    EXPECT_NE(live.find("game in progress.   Refresh rate = 64 seconds."), std::string::npos);
    std::string saved;
    // Default PageMode is not live, so the saved page carries neither the refresh tag nor the
    // in-progress note.
    WriteBoxScorePage(saved, report, BoxScoreForm::Html, settings, PageMode{}, kWritten);
    EXPECT_EQ(saved.find("Refresh"), std::string::npos);
    EXPECT_EQ(saved.find("game in progress"), std::string::npos);
}

// Names, club names and a note full of markup, commas and quotes go through both page forms. The
// HTML must show them as escaped text, and every CSV record must keep its column count with these
// values intact.
TEST(BoxScoreSections, UserTextIsEscapedInThePageAndColumnsNeverShiftInTheCsv)
{
    const PLAYER tricky = player("Al \"Ace\" <b>", pos::CenterField, 1);
    const PLAYER comma = player("Smith, J", pos::ShortStop, 2);
    const PLAYER q = player("Q&A", pos::Pitcher, 1);
    Game game = testing::makeGame({"A<i>", {tricky, comma}}, {"B, \"the\" C", {q}}, 1);
    game.innings[0].top.atBats = {atBat(tricky, q).pitches("B").onBase(OnBaseKind::Single),
                                  atBat(comma, q).pitches("S").out(OutKind::FliedOut, {{1, "Q&A"}})};
    testing::addNote(game, 0, 0, true, "</td></tr></TABLE><script>alert(1)</script>, \"quoted\"");
    BoxScoreReport report;
    report.build(game, Settings{});

    std::string html;
    WriteBoxScorePage(html, report, BoxScoreForm::Html, Settings{}, PageMode{}, kWritten);
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_EQ(html.find("<i>"), std::string::npos);
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    EXPECT_NE(html.find("Al &quot;Ace&quot; &lt;b&gt; cf"), std::string::npos);
    EXPECT_NE(html.find("&lt;/td&gt;&lt;/tr&gt;&lt;/TABLE&gt;&lt;script&gt;"), std::string::npos);
    EXPECT_NE(html.find("<TITLE>Quarnel Tallyvane A&lt;i&gt; at B, &quot;the&quot; C</TITLE>"), std::string::npos);
    EXPECT_NE(html.find("Q&amp;A"), std::string::npos);

    std::string csv;
    WriteBoxScorePage(csv, report, BoxScoreForm::Csv, Settings{}, PageMode{}, kWritten);
    const std::vector<std::string> records = splitLines(csv);
    ASSERT_GT(records.size(), 8u);
    // CSV record 0 is skipped. Records 1 and 2 are the two clubs' score-by-innings rows.
    EXPECT_EQ(csvRecord(records[1]).size(), 5u); // club, one inning, R, H, E
    EXPECT_EQ(csvRecord(records[2]).size(), 5u);
    // The home club name keeps its comma and quotes and is padded to 25 characters inside one
    // field.
    EXPECT_EQ(csvRecord(records[2])[0], padded("B, \"the\" C", 25));
    // The score line is one field even though a club name contains a comma.
    EXPECT_EQ(csvRecord(records[3]), std::vector<std::string>{"A<i> 0, B, \"the\" C 0"});
    EXPECT_EQ(csvRecord(records[4]).size(), 7u);
    // Batting rows: 11 columns each, the names intact.
    for (std::size_t i = 6; i <= 8; ++i)
        EXPECT_EQ(csvRecord(records[i]).size(), 11u) << records[i];
    EXPECT_EQ(csvRecord(records[6])[0], padded("Al \"Ace\" <b> cf", 30));
    EXPECT_EQ(csvRecord(records[7])[0], padded("Smith, J ss", 30));
    // The note must come out as one whole record: the text wrapped in quotes, with each quote
    // inside doubled.
    const auto note =
        std::find(records.begin(), records.end(), "\"</td></tr></TABLE><script>alert(1)</script>, \"\"quoted\"\"\"");
    EXPECT_NE(note, records.end());
}

// The page is made from the box score's value, not read back from its text: a player named like the totals or a
// pitcher named like a club is an ordinary row, and the rows beside each other stay whole.
TEST(BoxScoreSections, ThePageTakesItsRowsFromTheValueNotFromTheText)
{
    const PLAYER impostor = player("TEAM TOTALS", pos::CenterField, 1);
    const PLAYER clubNamed = player("Owls", pos::Pitcher, 1);
    const PLAYER hitter = player("Hitter", pos::ShortStop, 1);
    Game game = testing::makeGame({"Owls", {impostor}}, {"Larks", {hitter, clubNamed}}, 1);
    game.innings[0].top.atBats = {atBat(impostor, clubNamed).pitches("B").onBase(OnBaseKind::Single)};
    game.innings[0].bottom.atBats = {
        atBat(hitter, player("Owls", pos::Pitcher, 1)).pitches("S").out(OutKind::FliedOut, {{8, "TEAM TOTALS"}})};
    BoxScoreReport report;
    report.build(game, Settings{});
    const BoxScore& box = report.value();
    // box.winner here holds the Owls. Their batter row carries the name plus position, while the
    // real totals row carries the bare label.
    ASSERT_EQ(box.winner.batting.size(), 1u);
    EXPECT_EQ(box.winner.batting[0].player, "TEAM TOTALS cf");
    EXPECT_EQ(box.winner.totals.player, "TEAM TOTALS");
    // The text lines are exactly what boxScoreLines makes from the value, so the page and the text
    // share one source.
    EXPECT_EQ(report.lines(), boxScoreLines(box));

    Settings settings;
    std::string html;
    WriteBoxScorePage(html, report, BoxScoreForm::Html, settings, PageMode{}, kWritten);
    // A header row opens with the configured header colour. Counting this prefix shows how many
    // rows the page treats as headings.
    const std::string headerRow = "<tr bgcolor=" + HtmlColorText(settings.htmlHeaderColor) + "><td align=left>";
    std::size_t headerRows = 0;
    // Each search starts one character past the last match, so every header row is counted once.
    for (std::size_t at = html.find(headerRow); at != std::string::npos; at = html.find(headerRow, at + 1))
        ++headerRows;
    // Score By Innings, the totals, and the two clubs' pitching headings: the impostors are body rows.
    EXPECT_EQ(headerRows, 4u);
}

} // namespace
} // namespace tallyvane

/*
 * Tests the statistics exports. fullStatsCsv must write every column of a page from the records,
 * and WriteStatsPage must produce HTML equal to a page put together from WritePageHead, the header
 * and row cells and WritePageFooter. The headings must follow the tab, opponent and split, and
 * statsLayoutCsv must hold only the cells the layout shows. SmallTable supplies two players and a
 * totals row for the page and layout tests.
 */
#include "reports/StatsExport.h"
#include "model/TextCodec.h"

#include <gtest/gtest.h>

#include <tuple>

namespace tallyvane {
namespace {

// Worked values: AVG and Slug are 1 ÷ 3 = 0.333333. OBA is (1 hit + 1 walk) ÷ (3 OAB + 1 walk + 1
// SF) = 0.400000. SB% is 3 ÷ 4 = 0.750000, and F% is (4 + 2) ÷ (4 + 2 + 1) = 0.857143.
TEST(FullStatsCsv, BattingPageHasEveryColumnWithFractionsAndQuotedNames)
{
    Stat stat;
    BATTER_STATS b;
    setText(b.name, "Smith, Jr.");
    b.gamesPlayed = 2;
    b.inningsPlayed = 15;
    b.hits = b.singles = 1;
    b.officialAtBats = 3;
    b.walks = 1;
    b.sacrifices = 1;
    b.stolenBases = 3;
    b.stealAttempts = 4;
    b.putouts = 4;
    b.assists = 2;
    b.errors = 1;
    b.strikeouts = 1;
    b.runs = 1;
    b.rbi = 2;
    b.plateAppearances = 5;
    b.fieldersChoice = 1;
    b.sacrificeFlies = 1;
    computeBatterRates(b);
    stat.batters.push_back(b);
    // A record left at its defaults prints its fractions as 0.000000.
    BATTER_STATS quote;
    setText(quote.name, "The \"Kid\"");
    stat.batters.push_back(quote);
    // A name holding a comma or a quote is quoted, and its inner quotes are doubled.
    EXPECT_EQ(fullStatsCsv(stat, StatsPage::Batting),
              "\xEF\xBB\xBF"
              "Name,GP,IP,AVG,Hits,OAB,1B,2B,3B,HR,Slug,BB,HBP,RE,SAC,OBA,SB,Att,SB%,PO,AS,ER,F%,SO,R,RBIs,PA,FC,SF,BS"
              "\n\"Smith, Jr.\",2,15,0.333333,1,3,1,0,0,0,0.333333,1,0,0,1,0.400000,3,4,0.750000,4,2,1,0.857143,1,1,"
              "2,5,1,1,0"
              "\n\"The \"\"Kid\"\"\",0,0,0.000000,0,0,0,0,0,0,0.000000,0,0,0,0,0.000000,0,0,0.000000,0,0,0,0.000000,0,"
              "0,0,0,0,0,0");
}

// With 26 outs and 3 outs an inning, IP is 8.666667 and ERA is 2 × 9 ÷ 8.666667 = 2.076923. PCT is
// 3 ÷ (3 + 1) = 0.750000, FPS% is 18 ÷ 30 = 0.600000, and OBA is 6 hits ÷ 27 at-bats = 0.222222.
TEST(FullStatsCsv, PitchingPageShowsInningsPitchedAndFractions)
{
    Stat stat;
    stat.outsPerInning = 3;
    PITCHER_STATS p;
    setText(p.name, "Ace");
    p.gamesStarted = p.completeGames = 1;
    p.battersFaced = 30;
    p.hits = p.singles = 6;
    p.runs = 2;
    p.walks = 2;
    p.strikeouts = 9;
    p.wins = 3;
    p.losses = 1;
    p.pitchCount = 100;
    p.totalStrikes = 64;
    p.totalBalls = 36;
    p.firstPitchStrikes = 18;
    p.firstPitchBalls = 12;
    p.outs = 26;
    p.earnedRuns = 2;
    p.opponentAtBats = 27;
    computePitcherRates(p, 9, 3);
    stat.pitchers.push_back(p);
    EXPECT_EQ(fullStatsCsv(stat, StatsPage::Pitching),
              "\xEF\xBB\xBF"
              "Name,GS,GC,SA,BF,H,1B,2B,3B,HR,R,BB,HB,BK,WP,SO,W,L,PCT,PC,TS,TB,FPS%,IP,ER,ERA,OBA"
              "\nAce,1,1,0,30,6,6,0,0,0,2,2,0,0,0,9,3,1,0.750000,100,64,36,0.600000,8.666667,2,2.076923,0.222222");
}

// Two players and the totals, with a layout of Name and HR only.
struct SmallTable
{
    // The Batting layout starts from the default, and then only Name and HR are shown.
    Stat stat;
    std::vector<ColumnLayout> layout = defaultLayout(StatsPage::Batting);

    SmallTable()
    {
        // The angle brackets and ampersand in the first name check HTML escaping on the page.
        for (auto [name, hits, homeRuns] : {std::tuple{"Ann <A&B>", 1, 1}, std::tuple{"Bo", 2, 0}}) {
            BATTER_STATS b;
            setText(b.name, name);
            b.hits = hits;
            b.homeRuns = homeRuns;
            b.officialAtBats = 3;
            b.stolenBases = 3;
            b.stealAttempts = 4;
            computeBatterRates(b);
            stat.batters.push_back(b);
        }
        // The totals row gets no computeBatterRates call, so its rates stay at zero.
        BATTER_STATS totals;
        setText(totals.name, kTeamTotalsName);
        totals.homeRuns = 1;
        stat.batters.push_back(totals);
        for (ColumnLayout& c : layout)
            c.shown = 0;
        // The expected page below shows Name left-aligned at width 100 and HR right-aligned at
        // width 40.
        layout[battingcol::Name] = {1, 100, 0};
        layout[battingcol::HR] = {1, 40, 1};
    }
};

TEST(StatsPage, ANameAndHomeRunLayoutIsATwoColumnTableOfTheCellsShown)
{
    SmallTable t;
    Settings settings;
    const StatsSheet sheet(t.stat, StatsPage::Batting, t.layout);
    std::string page;
    StatsPageHeading heading;
    heading.club = "Owls";
    WriteStatsPage(page, sheet, heading, settings, PageMode{}, PageTime{2026, 5, 4, 13, 2, 3});
    const std::string head = HtmlColorText(settings.htmlHeaderColor);
    const std::string primary = HtmlColorText(settings.htmlPrimaryRowColor);
    const std::string alternate = HtmlColorText(settings.htmlAlternateRowColor);
    const FontTags tags = HtmlFontTags(settings);
    std::string want;
    WritePageHead(want, settings, "Player Statistics", PageMode{});
    want += "\n<TABLE CELLPADDING=3 CELLSPACING=0 BORDER=1 WIDTH=90>\n";
    // The title cell spans as many columns as the layout shows, here 2.
    want += "\n\t<th colspan=2 bgcolor=" + head + ">" + tags.header + " Owls - Batting, Fielding, and Running Stats" +
            tags.close + "</th>\n";
    want += "\n\t<tr bgcolor=" + head + ">\n\t\t<td align=Left width=100>" + tags.header + "Name" + tags.close +
            "</td>\n\t\t<td align=Right width=40>" + tags.header + "HR" + tags.close + "</td></tr>\n";
    // Player rows alternate between the primary and alternate colours.
    const auto row = [&](const std::string& colour, const std::string& tag, const std::string& name,
                         const std::string& hr) {
        return "\n\t<tr bgcolor=" + colour + ">\n\t\t<td align=Left>" + tag + name + tags.close +
               "</td>\n\t\t<td align=Right>" + tag + hr + tags.close + "</td>\n\t\t</tr>\n";
    };
    want += row(primary, tags.body, "Ann &lt;A&amp;B&gt;", "1");
    want += row(alternate, tags.body, "Bo", "0");
    // The totals row uses the header colour and header font tags instead of the body ones.
    want += row(head, tags.header, "TEAM TOTALS", "1");
    WritePageFooter(want, PageMode{}, PageTime{2026, 5, 4, 13, 2, 3});
    EXPECT_EQ(page, want);
}

TEST(StatsPage, HeadingsNameTheTabAndTheClubsOfTheGameBeingScored)
{
    SmallTable t;
    const Settings settings;
    const StatsSheet sheet(t.stat, StatsPage::Pitching, defaultLayout(StatsPage::Pitching));
    const FontTags tags = HtmlFontTags(settings);
    // With no opponent the heading names the club alone. With one, the Opponents tab puts the
    // opponent first, and the Combined tab joins the two names with "and". A split other than
    // kSplitVsAll adds the batter-hand words.
    const struct
    {
        StatsTab tab;
        const char* opponent;
        int split;
        std::string words;
    } cases[] = {
        {StatsTab::Club, "", kSplitVsAll, "Owls - Pitching Stats"},
        {StatsTab::Opponents, "", kSplitVsRight, "Owls Opponents - Pitching Stats VS Right Handed Batters"},
        {StatsTab::Combined, "", kSplitVsLeft, "Owls and Opponents - Pitching Stats VS Left Handed Batters"},
        {StatsTab::Club, "Larks", kSplitVsAll, "Owls vs. Larks - Pitching Stats"},
        {StatsTab::Opponents, "Larks", kSplitVsAll, "Larks vs. Owls - Pitching Stats"},
        {StatsTab::Combined, "Larks", kSplitVsAll, "Owls and Larks - Pitching Stats"},
    };
    for (const auto& c : cases) {
        StatsPageHeading heading{c.tab, "Owls", c.opponent, c.split};
        std::string page;
        WriteStatsPage(page, sheet, heading, settings, PageMode{}, PageTime{});
        // The default pitching layout spans 28 columns.
        EXPECT_NE(page.find("<th colspan=28 bgcolor=" + HtmlColorText(settings.htmlHeaderColor) + ">" + tags.header +
                            " " + c.words + tags.close + "</th>"),
                  std::string::npos)
            << c.words;
    }
    EXPECT_EQ(statsPageTitle(StatsPage::Batting, kSplitVsRight),
              "Batting, Fielding, and Running Stats VS Right Handed Pitchers");
    EXPECT_EQ(statsPageTitle(StatsPage::Batting, kSplitVsLeft),
              "Batting, Fielding, and Running Stats VS Left Handed Pitchers");

    // A page for the live upload refreshes itself and says so at its foot.
    std::string live;
    // PageMode{true, 45} marks a live page that refreshes every 45 seconds.
    WriteStatsPage(live, sheet, StatsPageHeading{StatsTab::Club, "Owls", "Larks", kSplitVsAll}, settings,
                   PageMode{true, 45}, PageTime{});
    EXPECT_NE(live.find("http-equiv=\"Refresh\" content=45"), std::string::npos);
    EXPECT_NE(live.find("game in progress.   Refresh rate = 45 seconds."), std::string::npos);
}

TEST(StatsPage, WithNoColumnShownThereAreNoRowsAtAll)
{
    SmallTable t;
    for (ColumnLayout& c : t.layout)
        c.shown = 0;
    const StatsSheet sheet(t.stat, StatsPage::Batting, t.layout);
    std::string page;
    WriteStatsPage(page, sheet, StatsPageHeading{}, Settings{}, PageMode{}, PageTime{});
    EXPECT_EQ(page.find("<tr"), std::string::npos);
    EXPECT_EQ(page.find("</tr>"), std::string::npos);
    // With no column shown the table width adds up to 0.
    EXPECT_NE(page.find("WIDTH=0"), std::string::npos);
    // The layout CSV still writes one empty line for the header and one for each of the three
    // records, then the closing line.
    EXPECT_EQ(statsLayoutCsv(sheet),
              std::string(kUtf8ByteOrderMark) + "\n\n\n\nThis file was created with Quarnel Tallyvane");
}

TEST(StatsLayoutCsv, TheCellsAsShownQuotedWhereTheyMustBe)
{
    SmallTable t;
    setText(t.stat.batters[1].name, "=Bo, Jr.");
    t.layout[battingcol::Avg].shown = 1;
    t.layout[battingcol::SBPercent].shown = 1;
    const StatsSheet sheet(t.stat, StatsPage::Batting, t.layout);
    // Avg prints with a leading space and three decimals, and SB% as a whole percent: 3 ÷ 4 gives
    // 75. A name starting with '=' gets a leading apostrophe so a spreadsheet reads it as text,
    // and it is quoted because of its comma. HTML characters stay unescaped in the CSV.
    EXPECT_EQ(statsLayoutCsv(sheet), std::string(kUtf8ByteOrderMark) + "Name,HR,Avg,SB%\n"
                                                                       "Ann <A&B>,1, .333,75\n"
                                                                       "\"'=Bo, Jr.\",0, .667,75\n"
                                                                       "TEAM TOTALS,1, .000,0\n"
                                                                       "This file was created with Quarnel Tallyvane");
    // The full form writes the numbers of the same records.
    const std::string full = fullStatsCsv(t.stat, StatsPage::Batting);
    // The Ann row carries GP 0 and IP 0 from the record, then AVG 1 ÷ 3 = 0.333333, 1 hit and 3
    // OAB.
    EXPECT_NE(full.find("\nAnn <A&B>,0,0,0.333333,1,3,"), std::string::npos) << full;
    EXPECT_NE(full.find(",3,4,0.750000,"), std::string::npos);
}

} // namespace
} // namespace tallyvane

// The column table's cell texts, and the statistics window's rules without the window: sorting both ways with
// the totals last, the innings per game on every tab, the captions, a club the games do not know.

#include "StatsTestGames.h"

#include "model/Team.h"
#include "stats/StatColumns.h"
#include "stats/StatisticsSession.h"

#include <SyntheticGame.h>

#include <algorithm>
#include <functional>

namespace tallyvane::statstest {
namespace {

// Builds a batter record with hits and singles set to the same count, plus at-bats and home runs,
// then derives the rates, so the rate fields that the column texts read are filled before a test
// uses them.
BATTER_STATS batter(const char* name, int hits, int atBats, int homeRuns)
{
    BATTER_STATS b;
    setText(b.name, name);
    b.hits = b.singles = hits;
    b.officialAtBats = atBats;
    b.homeRuns = homeRuns;
    computeBatterRates(b);
    return b;
}

TEST(StatColumns, CellTextsOfEveryKind)
{
    Stat stat;
    // Zoë goes 1 for 3 for a .333 average; she also steals 3 bases in 4 tries (75) and has 4
    // putouts and 2 assists with no errors, so her fielding is 1.000 and chances per error has no
    // divisor ("n/a").
    BATTER_STATS b = batter("Zoë", 1, 3, 0);
    b.stolenBases = 3;
    b.stealAttempts = 4;
    b.putouts = 4;
    b.assists = 2;
    // The rates must be derived again here because batter() computed them before the steals and
    // fielding counts were set.
    computeBatterRates(b);
    // A 2-for-2 batter averages exactly 1.000; the cases below show that a rate under one is
    // written with a space instead of the leading zero (" .333"), while one of a whole keeps its
    // 1.
    BATTER_STATS perfect = batter("Perfect", 2, 2, 0);
    BATTER_STATS almost = batter("Almost", 0, 1, 0);
    almost.average = 0.9996f; // rounds up to 1.000 and keeps its 1
    // The same fielder with 3 errors has 4 + 2 + 3 = 9 chances, which gives 9 / 3 = 3.000 chances
    // per error and (4 + 2) / 9 = .667 fielding.
    BATTER_STATS erring = b;
    erring.errors = 3;
    computeBatterRates(erring);
    // With the 9 and 3 passed here, the wanted texts trace as follows: 3 wins of 4 decisions is
    // 75.0; 2 of 3 first pitches for strikes is 66.7; 8 outs are 2.67 innings; 2 earned runs * 9 /
    // 2.667 innings gives an ERA of 6.75; and 6 hits in 27 at-bats is an OBA of 0.222, written
    // with its leading zero, unlike the batting rates.
    PITCHER_STATS p;
    p.wins = 3;
    p.losses = 1;
    p.outs = 8;
    p.earnedRuns = 2;
    p.hits = 6;
    p.opponentAtBats = 27;
    p.firstPitchStrikes = 2;
    p.firstPitchBalls = 1;
    computePitcherRates(p, 9, 3);
    // The texts are all computed into got/want pairs first and then compared in the loop, so every
    // mismatch is reported with both strings.
    const struct
    {
        std::string got;
        std::string want;
    } cases[] = {
        {cellText(battingColumns()[battingcol::Name], b, stat), "Zoë"},
        {cellText(battingColumns()[battingcol::NameRight], b, stat), "Zoë"},
        {cellText(battingColumns()[battingcol::OAB], b, stat), "3"},
        {cellText(battingColumns()[battingcol::Avg], b, stat), " .333"},
        {cellText(battingColumns()[battingcol::Avg], perfect, stat), "1.000"},
        {cellText(battingColumns()[battingcol::Avg], almost, stat), "1.000"},
        {cellText(battingColumns()[battingcol::SBPercent], b, stat), "75"},
        {cellText(battingColumns()[battingcol::FPercent], b, stat), "1.000"},
        {cellText(battingColumns()[battingcol::CPE], b, stat), "n/a"},
        {cellText(battingColumns()[battingcol::CPE], erring, stat), "3.000"},
        {cellText(battingColumns()[battingcol::FPercent], erring, stat), " .667"},
        {cellText(pitchingColumns()[pitchingcol::PCT], p, stat), " 75.0"},
        {cellText(pitchingColumns()[pitchingcol::FPSPercent], p, stat), " 66.7"},
        {cellText(pitchingColumns()[pitchingcol::IP], p, stat), " 2.67"},
        {cellText(pitchingColumns()[pitchingcol::ERA], p, stat), " 6.75"},
        {cellText(pitchingColumns()[pitchingcol::OBA], p, stat), "0.222"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
    // A heading maps to its column index within the page it is asked about; a heading that is not
    // on that page, such as RBI on Pitching, gives -1, and Name is column 0.
    EXPECT_EQ(columnOfHeading(StatsPage::Batting, "HR"), battingcol::HR);
    EXPECT_EQ(columnOfHeading(StatsPage::Pitching, "ERA"), pitchingcol::ERA);
    EXPECT_EQ(columnOfHeading(StatsPage::Pitching, "RBI"), -1);
    EXPECT_EQ(columnOfHeading(StatsPage::Batting, "Name"), 0);
}

// Four whole games of the Visitors against the Home club, two at each park.
class Session : public ::testing::Test
{
protected:
    Session()
    {
        // The games are all built before any pointer is taken: pushing into m_games can reallocate
        // the vector, which would leave earlier pointers dangling.
        for (uint32_t seed = 1; seed <= 4; ++seed)
            m_games.push_back(
                testing::SyntheticGame(seed, seed % 2 ? "Home" : "Visitors", seed % 2 ? "Visitors" : "Home").build());
        for (const Game& g : m_games)
            m_pointers.push_back(&g);
    }

    // The source holds pointers into m_games, so it is only usable while the fixture lives.
    GamesInMemory games() { return GamesInMemory(m_pointers); }

    // Collects the names in table order, and the totals row is included as the last name.
    std::vector<std::string> battingNames(const Stat& stat)
    {
        std::vector<std::string> names;
        for (const BATTER_STATS& b : stat.batters)
            names.emplace_back(textOf(b.name));
        return names;
    }

    std::vector<Game> m_games;
    std::vector<const Game*> m_pointers;
};

TEST_F(Session, HeaderClicksSortAllThreeTabsBothWaysWithTheTotalsLast)
{
    // Strict ordering through compareRosterText, where a negative result means a sorts before b.
    const auto byName = [](const std::string& a, const std::string& b) { return compareRosterText(a, b) < 0; };
    StatsQuery query;
    query.club = "Visitors";
    StatisticsSession session(query);
    GamesInMemory source = games();
    session.recompute(source);
    // A query for one club gives three tabs: the club, its opponents and the two combined.
    ASSERT_EQ(session.tabCount(), 3);
    for (StatsTab tab : {StatsTab::Club, StatsTab::Opponents, StatsTab::Combined}) {
        const auto names = battingNames(session.table(tab));
        // Each range stops at end() - 1 so that the totals row, which stays last, is left out of
        // the order check.
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end() - 1, byName)) << "opens in ascending order of Name";
    }
    // The combined tab's last row is named kTotalsName, while the club tab ends in
    // kTeamTotalsName.
    EXPECT_EQ(textOf(session.table(StatsTab::Combined).batters.back().name), kTotalsName);

    // Collects the hits of each row in table order, totals included.
    const auto hrOrder = [&](StatsTab tab) {
        std::vector<int> hr;
        for (const BATTER_STATS& b : session.table(tab).batters)
            hr.push_back(b.hits);
        return hr;
    };
    // The first click on H sorts every tab with the most hits first, and the totals row still
    // stays last.
    session.sortByColumn(StatsPage::Batting, battingcol::H);
    for (StatsTab tab : {StatsTab::Club, StatsTab::Opponents, StatsTab::Combined}) {
        const auto h = hrOrder(tab);
        EXPECT_TRUE(std::is_sorted(h.begin(), h.end() - 1, std::greater<>())) << "greatest first";
    }
    EXPECT_EQ(textOf(session.table(StatsTab::Club).batters.back().name), kTeamTotalsName);
    // A second click on the same column reverses the order to the fewest first.
    session.sortByColumn(StatsPage::Batting, battingcol::H);
    auto h = hrOrder(StatsTab::Club);
    EXPECT_TRUE(std::is_sorted(h.begin(), h.end() - 1)) << "then the fewest first";
    EXPECT_EQ(textOf(session.table(StatsTab::Club).batters.back().name), kTeamTotalsName);

    // A recompute keeps the order last used; the right-hand Name sorts as the left one.
    session.setSplit(StatsPage::Batting, kSplitVsLeft);
    // The recompute rebuilds the tables for the new split but keeps the ascending H order.
    session.recompute(source);
    h = hrOrder(StatsTab::Club);
    EXPECT_TRUE(std::is_sorted(h.begin(), h.end() - 1));
    // Clicking the right-hand Name column records Name as the sort column; since Name was
    // ascending before the H clicks, this click lists it descending.
    session.sortByColumn(StatsPage::Batting, battingcol::NameRight);
    EXPECT_EQ(session.sortColumn(StatsPage::Batting), battingcol::Name);
    auto names = battingNames(session.table(StatsTab::Club));
    // Reading from rbegin() + 1 skips the totals row, so descending names read as ascending from
    // the back.
    EXPECT_TRUE(std::is_sorted(names.rbegin() + 1, names.rend(), byName)) << "Name was ascending: now down";

    // Pitchers: the first click on ERA lists the lowest first.
    session.sortByColumn(StatsPage::Pitching, pitchingcol::ERA);
    // Unlike hits, ERA opens lowest first on its first click; the combined pitchers are checked
    // with their totals row left out.
    std::vector<float> eras;
    for (const PITCHER_STATS& p : session.table(StatsTab::Combined).pitchers)
        eras.push_back(p.era);
    EXPECT_TRUE(std::is_sorted(eras.begin(), eras.end() - 1));
}

TEST_F(Session, InningsPerGameHoldsForEveryTabAndEveryLaterRecompute)
{
    StatsQuery query;
    query.club = "Home";
    // The two sessions share a query and a source and differ only in innings per game, which is
    // set on seven after its first recompute.
    StatisticsSession nine(query);
    StatisticsSession seven(query);
    GamesInMemory source = games();
    nine.recompute(source);
    seven.recompute(source);
    seven.setInningsPerGame(7);
    // ERA scales with the innings per game: a pitcher at 9.00 over nine innings shows 7.00 over
    // seven. The loop pairs rows by index, so both sessions must list the pitchers in the same
    // order.
    const auto compare = [&] {
        for (StatsTab tab : {StatsTab::Club, StatsTab::Opponents, StatsTab::Combined})
            for (std::size_t i = 0; i < nine.table(tab).pitchers.size(); ++i) {
                EXPECT_NEAR(seven.table(tab).pitchers[i].era, nine.table(tab).pitchers[i].era * 7 / 9, 1e-4);
                EXPECT_EQ(seven.table(tab).inningsPerGame, 7);
            }
    };
    compare();
    // Nonzero earned runs keep the 7/9 comparison from passing trivially as 0 = 0.
    EXPECT_GT(nine.table(StatsTab::Club).pitchers.back().era, 0) << "the games hold earned runs";
    // A split change recomputes with the innings chosen, not the setting's.
    for (StatisticsSession* s : {&nine, &seven}) {
        s->setSplit(StatsPage::Pitching, kSplitVsRight);
        s->recompute(source);
    }
    compare();
    EXPECT_EQ(seven.inningsPerGame(), 7);
}

TEST_F(Session, CaptionsTabsAndAClubTheGamesDoNotKnow)
{
    StatsQuery query;
    query.club = "Visitors";
    StatisticsSession session(query);
    // Captions and tab names are checked before any recompute, so they come from the query and
    // splits alone.
    EXPECT_EQ(session.caption(StatsPage::Batting), "Batting, Fielding, and Running Stats");
    session.setSplit(StatsPage::Batting, kSplitVsRight);
    EXPECT_EQ(session.caption(StatsPage::Batting), "Batting (vs Right Handed Pitching), Fielding, and Running Stats");
    session.setSplit(StatsPage::Batting, kSplitVsLeft);
    EXPECT_EQ(session.caption(StatsPage::Batting), "Batting (vs Left Handed Pitching), Fielding, and Running Stats");
    EXPECT_EQ(session.caption(StatsPage::Pitching), "Pitching Stats") << "each page keeps its own split";
    session.setSplit(StatsPage::Pitching, kSplitVsRight);
    EXPECT_EQ(session.caption(StatsPage::Pitching), "Pitching Stats Versus Right Handed Batters");
    session.setSplit(StatsPage::Pitching, kSplitVsLeft);
    EXPECT_EQ(session.caption(StatsPage::Pitching), "Pitching Stats Versus Left Handed Batters");
    EXPECT_EQ(session.tabName(StatsTab::Club), "Visitors");
    EXPECT_EQ(session.tabName(StatsTab::Opponents), "Opponents");
    EXPECT_EQ(session.tabName(StatsTab::Combined), "Combined");
    GamesInMemory source = games();
    session.recompute(source);
    EXPECT_FALSE(session.clubNotFound());

    // An all-teams query gives a single tab named kAllTeamsName, and it never reports a missing
    // club.
    StatsQuery all;
    all.allTeams = true;
    StatisticsSession allTeams(all);
    allTeams.recompute(source);
    EXPECT_EQ(allTeams.tabCount(), 1);
    EXPECT_EQ(allTeams.tabName(StatsTab::Club), kAllTeamsName);
    EXPECT_FALSE(allTeams.clubNotFound());

    StatsQuery stranger;
    stranger.club = "Strangers";
    StatisticsSession unknown(stranger);
    unknown.recompute(source);
    // A club that appears in none of the games is flagged only once recompute has looked through
    // the source.
    EXPECT_TRUE(unknown.clubNotFound());
}

} // namespace
} // namespace tallyvane::statstest

/*
 * Checks merging stat tables with MergeStats and ordering them with SortStats. batter() and
 * pitcher() build records with their rates computed, and table() appends a totals record, named by
 * its third argument, to both lists. Merging into an empty table must copy it exactly. Merging
 * into a filled table keeps the records in arrival order and replaces the totals with one named
 * kTotalsName, whose counts and rates span every record. Sorting is checked by column in both
 * directions with the totals left last, and on tables with no records or only one.
 */
#include "StatsTestGames.h"

namespace tallyvane::statstest {
namespace {

// hits starts as singles and the home runs are then added, so batter("A", 1, 1, 2, 4, 3) has 2
// singles, 3 home runs and 5 hits.
BATTER_STATS batter(const std::string& name, int gp, int ip, int hits, int oab, int homeRuns = 0)
{
    BATTER_STATS b;
    setText(b.name, name);
    b.gamesPlayed = gp;
    b.inningsPlayed = ip;
    b.hits = b.singles = hits;
    b.officialAtBats = oab;
    b.homeRuns = homeRuns;
    b.hits += homeRuns;
    computeBatterRates(b);
    return b;
}

PITCHER_STATS pitcher(const std::string& name, int outs, int earnedRuns, int strikeouts)
{
    PITCHER_STATS p;
    setText(p.name, name);
    p.outs = outs;
    p.earnedRuns = earnedRuns;
    p.strikeouts = strikeouts;
    computePitcherRates(p, 9, 3);
    return p;
}

// The totals record is pushed last with all counts zero, so a merge must compute its own.
Stat table(std::vector<BATTER_STATS> batters, std::vector<PITCHER_STATS> pitchers, const char* totals)
{
    Stat stat;
    stat.batters = std::move(batters);
    stat.pitchers = std::move(pitchers);
    BATTER_STATS bt;
    setText(bt.name, totals);
    PITCHER_STATS pt;
    setText(pt.name, totals);
    stat.batters.push_back(bt);
    stat.pitchers.push_back(pt);
    return stat;
}

// Works for both batter and pitcher lists through their shared name field.
std::vector<std::string> names(const auto& records)
{
    std::vector<std::string> out;
    for (const auto& r : records)
        out.emplace_back(textOf(r.name));
    return out;
}

TEST(MergeStats, IntoAnEmptyTableIsAnExactCopy)
{
    const Stat source = table({batter("A", 2, 10, 3, 8)}, {pitcher("P", 27, 3, 9)}, kTeamTotalsName);
    Stat destination;
    MergeStats(source, destination);
    EXPECT_EQ(describeAll(destination.batters), describeAll(source.batters));
    EXPECT_EQ(describeAll(destination.pitchers), describeAll(source.pitchers));
}

TEST(MergeStats, IntoATableReplacesBothTotalsWithTotalsOverEveryRecord)
{
    Stat opponents =
        table({batter("O1", 3, 20, 4, 10), batter("O2", 1, 2, 0, 2)}, {pitcher("OP", 12, 2, 5)}, kTeamTotalsName);
    const Stat club =
        table({batter("C1", 2, 25, 6, 12, 2)}, {pitcher("CP", 15, 4, 7), pitcher("CR", 3, 0, 2)}, kTeamTotalsName);
    Stat combined;
    // The first merge goes into an empty table; the second finds totals already there and rebuilds
    // them under kTotalsName.
    MergeStats(opponents, combined);
    MergeStats(club, combined);
    EXPECT_EQ(names(combined.batters), (std::vector<std::string>{"O1", "O2", "C1", kTotalsName}));
    EXPECT_EQ(names(combined.pitchers), (std::vector<std::string>{"OP", "CP", "CR", kTotalsName}));
    const BATTER_STATS& bt = combined.batters.back();
    EXPECT_EQ(bt.gamesPlayed, 3) << "the largest, not the sum";
    EXPECT_EQ(bt.inningsPlayed, 25);
    // Hits add up to 4 + 0 + (6 singles + 2 home runs) = 12 over 10 + 2 + 12 = 24 at-bats, giving
    // an average of 0.5.
    EXPECT_EQ(bt.hits, 12);
    EXPECT_EQ(bt.officialAtBats, 24);
    EXPECT_EQ(bt.homeRuns, 2);
    EXPECT_FLOAT_EQ(bt.average, 0.5f);
    // Slugging is 10 singles plus 2 home runs at four bases each, so 18 bases over 24 at-bats.
    EXPECT_FLOAT_EQ(bt.slugging, (10 + 8) / 24.0f);
    const PITCHER_STATS& pt = combined.pitchers.back();
    EXPECT_EQ(pt.outs, 30);
    EXPECT_EQ(pt.earnedRuns, 6);
    EXPECT_EQ(pt.strikeouts, 14);
    // 30 outs make 10 innings, so 6 earned runs give an ERA of 6 times 9 over 10.
    EXPECT_NEAR(pt.era, 6 * 9 / 10.0, 1e-5);
}

TEST(MergeStats, TotalsOfAMergedTableCarryEveryRate)
{
    BATTER_STATS a = batter("A", 1, 9, 2, 4);
    a.walks = 1;
    a.stolenBases = 1;
    a.stealAttempts = 2;
    a.putouts = 3;
    a.errors = 1;
    PITCHER_STATS p = pitcher("P", 9, 1, 3);
    p.wins = 1;
    p.firstPitchStrikes = 3;
    p.firstPitchBalls = 1;
    p.hits = 2;
    p.opponentAtBats = 8;
    Stat first = table({a}, {p}, kTeamTotalsName);
    Stat second = table({a}, {p}, kTeamTotalsName);
    Stat combined;
    MergeStats(first, combined);
    // The same records are merged twice, so every total is doubled, and the average is (2 + 2)
    // over (4 + 4), which is 0.5.
    MergeStats(second, combined);
    const BATTER_STATS& bt = combined.batters.back();
    EXPECT_FLOAT_EQ(bt.average, 0.5f);
    // On-base is 4 hits plus 2 walks over 8 at-bats plus 2 walks, so 6 over 10; steals are 2 of 4
    // attempts.
    EXPECT_FLOAT_EQ(bt.onBaseAverage, 6 / 10.0f);
    EXPECT_FLOAT_EQ(bt.stealPercent, 50.0f);
    // Fielding is 6 putouts over 6 putouts plus 2 errors.
    EXPECT_FLOAT_EQ(bt.fieldingPercent, 6 / 8.0f);
    const PITCHER_STATS& pt = combined.pitchers.back();
    EXPECT_FLOAT_EQ(pt.winPercent, 100.0f);
    EXPECT_FLOAT_EQ(pt.firstStrikePercent, 75.0f);
    EXPECT_FLOAT_EQ(pt.onBaseAverage, 0.25f);
    // 3 of 4 first pitches were strikes, 4 hits came in 16 at-bats, and 2 earned runs over 18 outs
    // (6 innings) give 2 times 9 over 6.
    EXPECT_NEAR(pt.era, 2 * 9 / 6.0, 1e-6);
}

TEST(SortStats, ByColumnBothWaysTotalsStayLast)
{
    Stat stat = table({batter("b", 1, 1, 1, 4, 1), batter("a", 1, 1, 2, 4, 3), batter("C", 1, 1, 0, 4, 0),
                       batter("A", 1, 1, 3, 4, 3)},
                      {pitcher("Low", 27, 1, 2), pitcher("High", 9, 5, 9), pitcher("None", 0, 0, 0)}, kTeamTotalsName);
    // HR descending: a and A tie on 3 and keep their input order, then b with 1 and C with 0.
    SortStats(stat, true, battingcol::HR, true);
    EXPECT_EQ(names(stat.batters), (std::vector<std::string>{"a", "A", "b", "C", kTeamTotalsName}))
        << "the first found among equals comes first";
    SortStats(stat, true, battingcol::HR, false);
    EXPECT_EQ(names(stat.batters), (std::vector<std::string>{"C", "b", "A", "a", kTeamTotalsName}))
        << "a selection sort: swaps move equal records";
    // Averages count home runs as hits: A has 6 of 4, a 5 of 4, b 2 of 4 and C 0 of 4.
    SortStats(stat, true, battingcol::Avg, true);
    EXPECT_EQ(names(stat.batters), (std::vector<std::string>{"A", "a", "b", "C", kTeamTotalsName}));
    SortStats(stat, true, battingcol::Name, false);
    EXPECT_EQ(names(stat.batters), (std::vector<std::string>{"a", "A", "b", "C", kTeamTotalsName}));
    SortStats(stat, true, battingcol::NameRight, true);
    EXPECT_EQ(names(stat.batters), (std::vector<std::string>{"C", "b", "A", "a", kTeamTotalsName}));
    const std::vector<std::string> before = names(stat.batters);
    SortStats(stat, true, battingcol::CPE, true);
    EXPECT_EQ(names(stat.batters), before) << "chances per error leaves the order";

    // Strikeouts descending: High 9, Low 2, None 0.
    SortStats(stat, false, pitchingcol::SO, true);
    EXPECT_EQ(names(stat.pitchers), (std::vector<std::string>{"High", "Low", "None", kTeamTotalsName}));
    SortStats(stat, false, pitchingcol::ERA, true);
    EXPECT_EQ(names(stat.pitchers), (std::vector<std::string>{"None", "Low", "High", kTeamTotalsName}))
        << "descending ERA lists the lowest first";
    SortStats(stat, false, pitchingcol::ERA, false);
    EXPECT_EQ(names(stat.pitchers), (std::vector<std::string>{"High", "Low", "None", kTeamTotalsName}));
    // IP descending: Low with 27 outs, High with 9, None with 0.
    SortStats(stat, false, pitchingcol::IP, true);
    EXPECT_EQ(names(stat.pitchers), (std::vector<std::string>{"Low", "High", "None", kTeamTotalsName}));
}

TEST(SortStats, TablesOfNoneOrOneRecordStayAsTheyAre)
{
    // An empty table and one holding only totals have nothing to order, so both must come out
    // unchanged.
    Stat empty;
    SortStats(empty, true, battingcol::H, true);
    EXPECT_TRUE(empty.batters.empty());
    Stat totalsOnly = table({}, {}, kTeamTotalsName);
    SortStats(totalsOnly, false, pitchingcol::ERA, true);
    EXPECT_EQ(names(totalsOnly.pitchers), (std::vector<std::string>{kTeamTotalsName}));
}

} // namespace
} // namespace tallyvane::statstest

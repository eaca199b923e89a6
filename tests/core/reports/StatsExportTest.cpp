#include "reports/StatsExport.h"
#include "model/TextCodec.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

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
    BATTER_STATS quote;
    setText(quote.name, "The \"Kid\"");
    stat.batters.push_back(quote);
    EXPECT_EQ(fullStatsCsv(stat, StatsPage::Batting),
              "\xEF\xBB\xBF"
              "Name,GP,IP,AVG,Hits,OAB,1B,2B,3B,HR,Slug,BB,HBP,RE,SAC,OBA,SB,Att,SB%,PO,AS,ER,F%,SO,R,RBIs,PA,FC,SF,BS"
              "\n\"Smith, Jr.\",2,15,0.333333,1,3,1,0,0,0,0.333333,1,0,0,1,0.400000,3,4,0.750000,4,2,1,0.857143,1,1,"
              "2,5,1,1,0"
              "\n\"The \"\"Kid\"\"\",0,0,0.000000,0,0,0,0,0,0,0.000000,0,0,0,0,0.000000,0,0,0.000000,0,0,0,0.000000,0,"
              "0,0,0,0,0,0");
}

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

} // namespace
} // namespace tallyvane

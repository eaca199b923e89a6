// Hand-written event files read into games: each family of the play notation lands in the fields the scoring
// session keeps, and malformed files are refused with their line.

#include "exchange/EventExport.h"
#include "exchange/EventImport.h"
#include "model/Lineup.h"
#include "model/TextCodec.h"
#include "model/Vocabulary.h"
#include "scoring/ScoringRules.h"
#include "stats/Plots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tallyvane {
namespace {

// The game header and both starting lineups. Each start record gives an id, a quoted name, the
// team (0 visitors, 1 home), the batting spot and the fielding position. The wp and lp records
// name pitchers by id, so h9 and v9 resolve to Rex Nine and Ivo Nine. Starttime 7:05PM is read as
// 19:05 and timeofgame 165 as 2 hours 45 minutes. The text is 31 lines, each ending in a newline.
constexpr const char* kStarts = R"(id,HOM202605010
version,2
info,visteam,VIS
info,hometeam,HOM
info,date,2026/05/01
info,starttime,7:05PM
info,site,"Riverside Park"
info,umphome,"Pat Umpire"
info,attendance,1234
info,timeofgame,165
info,wp,h9
info,lp,v9
info,save,
start,v1,"Al One",0,1,8
start,v2,"Bo Two",0,2,6
start,v3,"Cy Three",0,3,3
start,v4,"Di Four",0,4,7
start,v5,"Ed Five",0,5,5
start,v6,"Fe Six",0,6,9
start,v7,"Gus Seven",0,7,4
start,v8,"Hy Eight",0,8,2
start,v9,"Ivo Nine",0,9,1
start,h1,"Jo One",1,1,8
start,h2,"Ka Two",1,2,6
start,h3,"Lu Three",1,3,3
start,h4,"Mo Four",1,4,7
start,h5,"Ned Five",1,5,5
start,h6,"Oz Six",1,6,9
start,h7,"Pia Seven",1,7,4
start,h8,"Quin Eight",1,8,2
start,h9,"Rex Nine",1,9,1
)";

// Two innings that touch each family of the notation. A play record is inning, half (0 top, 1
// bottom), batter id, count as balls then strikes, pitch letters, and the event with runner moves
// after the dot. Traced through, the visitors score 2 then 1 and the home club 2 then 1. The com
// record follows the second-inning homer, and the sub records bring in a pinch hitter for spot 7
// and a pitcher for spot 9.
constexpr const char* kPlays = R"(play,1,0,v1,12,CBFX,S8/G
play,1,0,v2,00,,SB2
play,1,0,v2,11,BCX,D7.2-H
play,1,0,v3,00,,WP.2-3
play,1,0,v3,32,BBCBFX,8/SF.3-H
play,1,0,v4,22,BCBCS,K
play,1,0,v5,30,BBBB,W
play,1,0,v6,00,,CS2(26)
play,1,1,h1,00,X,E6/TH
play,1,1,h2,01,CX,64(1)3/GDP
play,1,1,h3,30,IIII,IW
play,1,1,h4,00,H,HP.1-2
play,1,1,h5,00,,BK.2-3;1-2
play,1,1,h5,00,,PB.3-H(UR)
play,1,1,h5,10,BX,T9.2-H
play,1,1,h6,00,,PO3(25)
play,2,0,v6,00,X,HR9/F
com,"Rain delay of 20 minutes"
sub,vx,"Xavi Pinch",0,7,11
play,2,0,vx,00,X,53/G
play,2,0,v8,00,X,S7
play,2,0,v9,00,X,FC5.1X2(54)
play,2,0,v1,02,CCS,K+WP.B-1;1-2
play,2,0,v2,00,X,9/L
sub,vr,"Vic Relief",0,9,1
play,2,1,h6,00,X,DGR8
play,2,1,h7,00,X,E5.2-3
play,2,1,h8,00,X,54(1)/FO.3-H
play,2,1,h9,00,X,8/F
play,2,1,h1,00,X,4/P
)";

// Imports text that must hold exactly one game. A failed import is reported with the fault's text,
// and any other game count yields an empty Game, so callers always get a Game to inspect.
Game importOne(const std::string& text)
{
    std::vector<ImportedGame> games;
    EventFault fault;
    EXPECT_TRUE(importEventGames(text, "test.EVA", EventLibrary{}, "", games, fault)) << fault.text();
    if (games.size() != 1)
        return Game{};
    return std::move(games.front().game);
}

// Fields of the packed records are compared as copies: a reference to one may be misaligned.
template <typename T>
T copyOf(T value)
{
    // Taking and returning by value makes the copy at the call, so EXPECT_EQ binds its references
    // to this temporary.
    return value;
}

// The inning is one-based, as the play records number it, while half() takes a zero-based index.
// at() throws on an index past the half's at-bats, and gtest reports that as a failure of the
// test.
const AT_BAT& atBat(const Game& game, int inning, bool top, std::size_t index)
{
    return game.half(inning - 1, top).atBats.at(index);
}

// Reads the positions of the first count fielder entries into ints, so a play like 64(1)3 compares
// as {6, 4, 3}.
std::vector<int> positions(const FIELDER_ENTRY* entries, int count)
{
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(int{entries[i].position});
    return out;
}

class HandWrittenGame : public ::testing::Test
{
protected:
    // The game is imported once for the whole suite and only read by its tests. A failed import
    // leaves an empty Game here, so the tests' at-bat lookups fail as well.
    static void SetUpTestSuite() { s_game = new Game(importOne(std::string(kStarts) + kPlays)); }
    static void TearDownTestSuite() { delete s_game; }
    static Game* s_game;
};
Game* HandWrittenGame::s_game = nullptr;

TEST_F(HandWrittenGame, HeaderTeamsAndScore)
{
    const Game& g = *s_game;
    EXPECT_EQ(fieldUtf8(g.visitors.name), "VIS");
    EXPECT_EQ(fieldUtf8(g.header.field), "Riverside Park");
    EXPECT_EQ(fieldUtf8(g.header.umpire1), "Pat Umpire");
    // Packed fields are read into int locals before comparison. The date combines as 2026*10000 +
    // 5*100 + 1 = 20260501.
    const int year = g.header.year, month = g.header.month, day = g.header.day;
    const int hour = g.header.startHour, minute = g.header.startMinute, attendance = g.header.attendance;
    EXPECT_EQ(year * 10000 + month * 100 + day, 20260501);
    // 7:05PM becomes hour 19, minute 5, so 19*100 + 5 = 1905.
    EXPECT_EQ(hour * 100 + minute, 1905);
    EXPECT_EQ(attendance, 1234);
    const int hours = g.header.durationHours, minutes = g.header.durationMinutes;
    // The 165 minutes of timeofgame are split into 2 hours and 45 minutes; 2*60 + 45 recombines to
    // 165.
    EXPECT_EQ(hours * 60 + minutes, 165);
    const int visitorRuns = g.visitorRuns, homeRuns = g.homeRuns;
    // Visitors: v2 scores on the double, v3 on the sacrifice fly, and v6 homers. Home: h3 scores
    // on the passed ball, h4 on the triple, and h6 on the force play.
    EXPECT_EQ(visitorRuns, 3);
    EXPECT_EQ(homeRuns, 3);
    EXPECT_EQ(fieldUtf8(g.winningPitcher.name), "Rex Nine");
    EXPECT_EQ(fieldUtf8(g.losingPitcher.name), "Ivo Nine");
    // Runs per half in play order: top 1st, bottom 1st, top 2nd, bottom 2nd.
    const int runs[] = {g.innings[0].top.runs, g.innings[0].bottom.runs, g.innings[1].top.runs,
                        g.innings[1].bottom.runs};
    EXPECT_EQ(std::vector<int>(std::begin(runs), std::end(runs)), (std::vector<int>{2, 2, 1, 1}));
}

TEST_F(HandWrittenGame, HitsStealsWildPitchesAndOuts)
{
    const Game& g = *s_game;
    // Al One's single. His steal and his run on the double are recorded on his own at-bat, not on
    // the later batters'.
    const AT_BAT& single = atBat(g, 1, true, 0);
    EXPECT_EQ(copyOf(single.onBaseKind), OnBaseKind::Single);
    const int strikes = single.strikes, balls = single.balls, pitches = single.pitchCount;
    // CBFX with count 12 is one ball (B), two strikes (C, F) and four pitches, so 2*100 + 1*10 + 4
    // = 214.
    EXPECT_EQ(strikes * 100 + balls * 10 + pitches, 214);
    // S8 gives no hit location, so the ball lands at the default point for fielder 8.
    const FieldPoint centre = *defaultFielderPoint(8);
    const int hitX = single.hitX, hitY = single.hitY;
    EXPECT_EQ(hitX * 1000 + hitY, centre.x * 1000 + centre.y);
    // advanceKinds is indexed by the base the runner leaves. Slot 0 is first to second on SB2;
    // slot 1 is second to home on the double.
    EXPECT_EQ(copyOf(single.advanceKinds[0]), AdvanceKind::StolenBase);
    EXPECT_EQ(copyOf(single.advanceKinds[1]), AdvanceKind::BattedForward);
    EXPECT_TRUE(single.scored && single.earned);

    const AT_BAT& doubled = atBat(g, 1, true, 1);
    EXPECT_EQ(copyOf(doubled.onBaseKind), OnBaseKind::Double);
    const int doubleRbi = doubled.rbi;
    EXPECT_EQ(doubleRbi, 1);
    // WP.2-3, during v3's plate appearance, moves Bo Two off second; it lands in slot 1 of his own
    // at-bat.
    EXPECT_EQ(copyOf(doubled.advanceKinds[1]), AdvanceKind::WildPitch);

    const AT_BAT& fly = atBat(g, 1, true, 2);
    EXPECT_EQ(copyOf(fly.outKind), OutKind::SacrificeFly);
    // On 8/SF.3-H the out goes to the centre fielder alone.
    EXPECT_EQ(positions(fly.outFielders, fly.outFielderCount), std::vector<int>{8});
    const int flyRbi = fly.rbi, flyOut = fly.outNumber;
    // One run batted in and the first out of the half: 1*10 + 1 = 11.
    EXPECT_EQ(flyRbi * 10 + flyOut, 11);

    EXPECT_EQ(copyOf(atBat(g, 1, true, 3).outKind), OutKind::StrikeOutSwinging);
    const AT_BAT& walk = atBat(g, 1, true, 4);
    EXPECT_EQ(copyOf(walk.onBaseKind), OnBaseKind::BaseOnBalls);
    // CS2(26), during v6's turn, puts out the walked runner. It is stored on v5's walk at-bat,
    // thrown from catcher to shortstop, and ends the half.
    EXPECT_EQ(copyOf(walk.outKind), OutKind::CaughtStealing);
    EXPECT_EQ(positions(walk.outFielders, walk.outFielderCount), (std::vector<int>{2, 6}));
    const int csOut = walk.outNumber;
    EXPECT_EQ(csOut, 3);
    // The caught stealing ended the half while the sixth batter was up: he leads off the second.
    EXPECT_EQ(g.half(0, true).atBats.size(), 5u);
    EXPECT_EQ(fieldUtf8(atBat(g, 2, true, 0).batter.name), "Fe Six");
}

TEST_F(HandWrittenGame, ErrorsDoublePlaysAwardsAndPickoffs)
{
    const Game& g = *s_game;
    // On E6/TH, h1 reaches on the shortstop's throwing error. The next play, 64(1)3, forces him at
    // second, so the same at-bat also carries the force out.
    const AT_BAT& error = atBat(g, 1, false, 0);
    EXPECT_EQ(copyOf(error.onBaseKind), OnBaseKind::ReachedOnError);
    const int errorBy = error.errorFielders[0].position;
    EXPECT_EQ(errorBy, 6);
    EXPECT_EQ(copyOf(error.errorKinds[0]), ErrorKind::Throwing);
    EXPECT_EQ(copyOf(error.outKind), OutKind::ForceOut);

    const AT_BAT& gdp = atBat(g, 1, false, 1);
    EXPECT_EQ(copyOf(gdp.outKind), OutKind::GroundedIntoDP);
    EXPECT_EQ(positions(gdp.outFielders, gdp.outFielderCount), (std::vector<int>{6, 4, 3}));
    const int gdpOut = gdp.outNumber, forceOut = error.outNumber;
    // The force at second is out 1 and the batter at first is out 2 of the double play: 1*10 + 2 =
    // 12.
    EXPECT_EQ(forceOut * 10 + gdpOut, 12);

    const AT_BAT& intentional = atBat(g, 1, false, 2);
    EXPECT_EQ(copyOf(intentional.onBaseKind), OnBaseKind::IntentionalWalk);
    // Forced to second by the hit batter, to third on the balk, home on the passed ball: unearned as written.
    EXPECT_TRUE(isOneOf(intentional.advanceKinds[1], {AdvanceKind::Balk, AdvanceKind::PrevBalk}));
    EXPECT_EQ(copyOf(intentional.advanceKinds[2]), AdvanceKind::PassedBall);
    EXPECT_TRUE(intentional.scored);
    EXPECT_FALSE(intentional.earned);

    const AT_BAT& hit = atBat(g, 1, false, 3);
    EXPECT_EQ(copyOf(hit.onBaseKind), OnBaseKind::HitByPitch);
    // h4 scores from second on the triple, T9.2-H.
    EXPECT_TRUE(hit.scored);
    const AT_BAT& triple = atBat(g, 1, false, 4);
    EXPECT_EQ(copyOf(triple.onBaseKind), OnBaseKind::Triple);
    const int tripleRbi = triple.rbi;
    EXPECT_EQ(tripleRbi, 1);
    // PO3(25), with h6 up, picks off the runner on third (catcher to third baseman) and ends the
    // half. That is why h6 bats first in the bottom of the 2nd.
    EXPECT_EQ(copyOf(triple.outKind), OutKind::PickedOff);
    EXPECT_EQ(positions(triple.outFielders, triple.outFielderCount), (std::vector<int>{2, 5}));
}

TEST_F(HandWrittenGame, HomeRunsChoicesDroppedThirdStrikesAndNotes)
{
    const Game& g = *s_game;
    // HR9/F by Fe Six with the bases empty: one run, batted in by himself.
    const AT_BAT& homer = atBat(g, 2, true, 0);
    EXPECT_EQ(copyOf(homer.onBaseKind), OnBaseKind::HomeRun);
    const int homerRbi = homer.rbi;
    EXPECT_EQ(homerRbi, 1);
    bool noted = false;
    // The com record after the homer becomes a note on at-bat 0 of the top of the 2nd. Its inning
    // counts from zero, as half() does.
    for (const NOTE& note : g.notes)
        noted |=
            note.inning == 1 && note.topHalf && note.atBat == 0 && fieldUtf8(note.text) == "Rain delay of 20 minutes";
    EXPECT_TRUE(noted);

    // The sub record before his play puts Xavi Pinch up in spot 7.
    const AT_BAT& pinch = atBat(g, 2, true, 1);
    EXPECT_EQ(fieldUtf8(pinch.batter.name), "Xavi Pinch");
    EXPECT_EQ(copyOf(pinch.outKind), OutKind::GroundOut);
    EXPECT_EQ(positions(pinch.outFielders, pinch.outFielderCount), (std::vector<int>{5, 3}));

    // Hy Eight's single. FC5.1X2(54) then forces him at second, third baseman to second baseman.
    EXPECT_EQ(copyOf(atBat(g, 2, true, 2).outKind), OutKind::ForceOut);
    EXPECT_EQ(copyOf(atBat(g, 2, true, 3).onBaseKind), OnBaseKind::FieldersChoice);
    const AT_BAT& dropped = atBat(g, 2, true, 4);
    EXPECT_EQ(copyOf(dropped.onBaseKind), OnBaseKind::DroppedThirdStrikeWP);
    // K+WP.B-1;1-2 puts the batter on first on the dropped third strike and moves Ivo Nine from
    // first to second. Ivo Nine's move is stored in slot 0 of his own fielder's choice at-bat.
    EXPECT_EQ(copyOf(atBat(g, 2, true, 3).advanceKinds[0]), AdvanceKind::PrevWildPitch);
    // 9/L ends the top of the 2nd.
    EXPECT_EQ(copyOf(atBat(g, 2, true, 5).outKind), OutKind::LineDrive);
}

TEST_F(HandWrittenGame, SubstitutionsAtTheirMoment)
{
    const Game& g = *s_game;
    // The pinch hitter came in at the second at-bat of the top of the 2nd.
    const PLAYER* pinch = nullptr;
    // Only the batting lineup of the top of the 2nd is searched, the half in which he entered.
    for (const PLAYER& p : g.half(1, true).battingLineup)
        if (fieldUtf8(p.name) == "Xavi Pinch")
            pinch = &p;
    ASSERT_NE(pinch, nullptr);
    const int inning = pinch->enteredInning, atBatIndex = pinch->enteredAtBat, position = pinch->position;
    // enteredInning counts from one here. Inning 2, at-bat index 1 and the top half give 2*100 +
    // 1*10 + 1 = 211.
    EXPECT_EQ(inning * 100 + atBatIndex * 10 + (pinch->enteredTop ? 1 : 0), 211);
    EXPECT_EQ(position, pos::PinchHitter);
    // The reliever pitched the bottom of the 2nd.
    EXPECT_EQ(fieldUtf8(lastPitcherOf(atBat(g, 2, false, 0)).name), "Vic Relief");
    // The bottom of the 1st, before the sub record, still has the starter as its last pitcher.
    EXPECT_EQ(fieldUtf8(lastPitcherOf(atBat(g, 1, false, 0)).name), "Ivo Nine");

    EXPECT_EQ(copyOf(atBat(g, 2, false, 0).onBaseKind), OnBaseKind::GroundRuleDouble);
    const AT_BAT& error = atBat(g, 2, false, 1);
    const int errorBy = error.errorFielders[0].position;
    EXPECT_EQ(errorBy, 5);
    EXPECT_EQ(copyOf(error.errorKinds[0]), ErrorKind::Fielding);
    // E5.2-3 moves him from second to third on the error. As in the top halves, the move is stored
    // on the runner's at-bat, in slot 1.
    EXPECT_EQ(copyOf(atBat(g, 2, false, 0).advanceKinds[1]), AdvanceKind::PrevError);
    const AT_BAT& force = atBat(g, 2, false, 2);
    EXPECT_EQ(copyOf(force.onBaseKind), OnBaseKind::FieldersChoice);
    const int forceRbi = force.rbi;
    // 54(1)/FO.3-H scores the runner from third and forces the runner from first at second. That
    // makes it a fielder's choice with one run batted in, and the force out is recorded on the
    // error at-bat.
    EXPECT_EQ(forceRbi, 1);
    EXPECT_EQ(copyOf(error.outKind), OutKind::ForceOut);
    // 4/P, a pop up to the second baseman, is expected as a flied out.
    EXPECT_EQ(copyOf(atBat(g, 2, false, 4).outKind), OutKind::FliedOut);
}

// An extra inning that starts with a runner on second: the player of the spot before the leadoff has the half's
// first at-bat, placed by the tie-breaker rule; written out again as the same adjustment.
TEST(EventTieBreaker, TheRunnerOnSecondComesInAndGoesOut)
{
    // radj,v2,2 places Bo Two on second before any play of the 3rd. He batted last in the 2nd, so
    // he holds the spot before leadoff v3, whose single scores him.
    const std::string text = std::string(kStarts) + kPlays + "radj,v2,2\nplay,3,0,v3,00,X,S8.2-H\n";
    const Game g = importOne(text);
    const AT_BAT& runner = atBat(g, 3, true, 0);
    EXPECT_EQ(fieldUtf8(runner.batter.name), "Bo Two");
    // The placed runner gets an at-bat of his own, ahead of the leadoff's.
    EXPECT_EQ(copyOf(runner.onBaseKind), OnBaseKind::TieBreaker);
    EXPECT_TRUE(runner.scored);
    const AT_BAT& leadoff = atBat(g, 3, true, 1);
    EXPECT_EQ(fieldUtf8(leadoff.batter.name), "Cy Three");
    const int rbi = leadoff.rbi;
    EXPECT_EQ(rbi, 1);

    EventExporter exporter(2026);
    std::string reason;
    ASSERT_TRUE(exporter.addGame(g, "extra", reason)) << reason;
    std::string written;
    for (const ExportedEventFile& file : exporter.files())
        if (file.name.ends_with(".EVA"))
            written = file.text;
    // The exporter writes its own player ids. The check therefore looks for the adjustment and the
    // play under those ids, adjacent and in that order.
    EXPECT_NE(written.find("radj,two-b001,2\nplay,3,0,threc001,00,X,S8.2-H"), std::string::npos) << written;
    std::vector<ImportedGame> back;
    EventFault fault;
    ASSERT_TRUE(importEventGames(written, "back.EVA", EventLibrary{}, "", back, fault)) << fault.text();
    // Reading the written file back gives the tie-breaker at the same place.
    EXPECT_EQ(copyOf(atBat(back[0].game, 3, true, 0).onBaseKind), OnBaseKind::TieBreaker);
}

TEST(EventImportRefusals, MalformedFilesAreRefusedWithTheirLine)
{
    const std::string starts = kStarts;
    const int firstPlay = static_cast<int>(std::count(starts.begin(), starts.end(), '\n')) + 1;
    struct Case
    {
        std::string plays;
        int line;
        std::string reason;
    };
    // Each case appends records to the valid start lines. The expected line is where the bad
    // record sits: one past firstPlay when a valid play comes first.
    const std::vector<Case> cases = {
        {"play,1,0,v1,12,CBFX\n", firstPlay, "fields where it needs 7"},
        {"play,1,0,v1,12,CBFX,Q7\n", firstPlay, "unknown event code \"Q7\""},
        {"play,1,0,v1,12,CBFX,S8.1-2\n", firstPlay, "where nobody is"},
        {"play,1,0,zz9,00,X,S8\n", firstPlay, "a play for an unknown player \"zz9\""},
        {"play,1,0,v2,00,X,S8\n", firstPlay, "bats where Al One is due"},
        {"play,1,0,v1,00,X,S8\nsub,vx,\"Xavi Pinch\",0,12,11\n", firstPlay + 1, "a substitution for a missing spot"},
        {"play,1,0,v1,00,X,S8\nplay,1,0,v2,00,X,S8.1-2(E5\n", firstPlay + 1, "a parenthesis is not closed"},
        {"play,1,0,v1,00,X,\"S8\n", firstPlay, "a quoted field is not closed"},
        {"plya,1,0,v1,00,X,S8\n", firstPlay, "unknown record \"plya\""},
        {"play,x,0,v1,00,X,S8\n", firstPlay, "\"x\" is not an inning"},
    };
    for (const Case& c : cases) {
        std::vector<ImportedGame> games;
        EventFault fault;
        // Every refusal must leave games empty and name the file given to the call.
        EXPECT_FALSE(importEventGames(starts + c.plays, "bad.EVA", EventLibrary{}, "", games, fault)) << c.plays;
        EXPECT_EQ(fault.line, c.line) << c.plays << fault.text();
        EXPECT_NE(fault.reason.find(c.reason), std::string::npos) << c.plays << fault.text();
        EXPECT_EQ(fault.file, "bad.EVA");
        EXPECT_TRUE(games.empty());
    }
    // A start list the program would not play: no pitcher in the batting order and no designated hitter.
    std::string noPitcher = starts;
    // The 25 characters are exactly Ivo Nine's start record. Changing his position from 1 to 7
    // leaves the visitors with no pitcher in the order.
    noPitcher.replace(noPitcher.find("start,v9,\"Ivo Nine\",0,9,1"), 25, "start,v9,\"Ivo Nine\",0,9,7");
    std::vector<ImportedGame> games;
    EventFault fault;
    EXPECT_FALSE(importEventGames(noPitcher, "bad.EVA", EventLibrary{}, "", games, fault));
    EXPECT_NE(fault.reason.find("pitcher"), std::string::npos) << fault.text();
}

TEST(EventImportRefusals, RosterAndTeamFilesNameThePlayersAndClubs)
{
    EventLibrary library;
    EventFault fault;
    // Roster records begin with id, last name, first name and batting hand, so v1 becomes Alfred
    // One, batting left. Team records join their third and fourth fields into the club name, Pine
    // Hill Hawks.
    ASSERT_TRUE(readRosterFile("v1,One,Alfred,L,R,VIS,CF\nv9,Nine,Ivo,R,L,VIS,P\n", "VIS2026.ROS", library, fault));
    ASSERT_TRUE(readTeamFile("VIS,A,Pine Hill,Hawks\nHOM,A,Lake,Loons\n", "TEAM2026", library, fault));
    // A roster record with only two fields is refused at its line, 1.
    EXPECT_FALSE(readRosterFile("v1,One\n", "BAD.ROS", library, fault));
    EXPECT_EQ(fault.line, 1);
    std::vector<ImportedGame> games;
    // The clubs are found in the library by the ids of the visteam and hometeam info records.
    ASSERT_TRUE(importEventGames(std::string(kStarts) + kPlays, "test.EVA", library, "", games, fault)) << fault.text();
    const Game& g = games.front().game;
    EXPECT_EQ(fieldUtf8(g.visitors.name), "Pine Hill Hawks");
    EXPECT_EQ(fieldUtf8(g.home.name), "Lake Loons");
    // The roster's name and hands; the start record's name only for players the roster does not have.
    PLAYER al;
    ASSERT_TRUE(FindRosterPlayer(g.visitors, "Alfred One", al));
    EXPECT_EQ(int{al.batsRight}, 0);
    EXPECT_EQ(fieldUtf8(atBat(g, 1, true, 0).batter.name), "Alfred One");
}

} // namespace
} // namespace tallyvane

namespace tallyvane {
namespace {

std::string dataFile(const std::string& name)
{
    // Reads a fixture from the events folder under TV_TEST_DATA_DIR whole and in binary, so line
    // ends stay as written. A file that can't be opened gives an empty string.
    std::ifstream in(std::string(TV_TEST_DATA_DIR) + "/events/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file written the way the archive writes them: hit locations and trajectories in the modifiers, pickoff throws
// and runners going in the pitches, "+" plays, unknown counts, designated hitter, info and adjustment records the
// book has no field for, comments, earned-run data.
TEST(EventImportArchiveFile, ImportsWithItsRostersAndClubs)
{
    EventLibrary library;
    EventFault fault;
    ASSERT_TRUE(readRosterFile(dataFile("LAK2026.ROS"), "LAK2026.ROS", library, fault)) << fault.text();
    ASSERT_TRUE(readTeamFile(dataFile("TEAM2026"), "TEAM2026", library, fault)) << fault.text();
    std::vector<ImportedGame> games;
    ASSERT_TRUE(importEventGames(dataFile("2026LAK.EVN"), "2026LAK.EVN", library, "", games, fault)) << fault.text();
    ASSERT_EQ(games.size(), 1u);
    const Game& g = games[0].game;
    EXPECT_EQ(fieldUtf8(g.home.name), "Lakeside Loons");
    EXPECT_TRUE(g.home.usesDH);
    const int runs[] = {g.innings[0].top.runs, g.innings[0].bottom.runs, g.innings[1].top.runs,
                        g.innings[1].bottom.runs};
    EXPECT_EQ(std::vector<int>(std::begin(runs), std::end(runs)), (std::vector<int>{1, 2, 1, 1}));

    // K+SB2, W+WP: the strike out and the walk, then the runner's move.
    EXPECT_EQ(copyOf(atBat(g, 1, true, 1).outKind), OutKind::StrikeOutSwinging);
    // The runner's moves are stored on the first batter's at-bat, while the strike out belongs to
    // the second batter's.
    EXPECT_EQ(copyOf(atBat(g, 1, true, 0).advanceKinds[0]), AdvanceKind::StolenBase);
    EXPECT_EQ(copyOf(atBat(g, 1, true, 0).advanceKinds[1]), AdvanceKind::WildPitch);
    EXPECT_FALSE(atBat(g, 1, true, 0).earned); // (UR)
    // The pinch runner took the runner's place and was caught stealing.
    EXPECT_EQ(fieldUtf8(atBat(g, 1, true, 3).runner.name), "Pete Runner");
    EXPECT_EQ(copyOf(atBat(g, 1, true, 3).outKind), OutKind::CaughtStealing);
    // Batter thrown out stretching: he reached, then was out going to second.
    const AT_BAT& stretched = atBat(g, 1, false, 4);
    EXPECT_EQ(copyOf(stretched.onBaseKind), OnBaseKind::Single);
    // isOut marks the batter out after he reached, so onBaseKind keeps the single.
    EXPECT_TRUE(stretched.isOut);
    // The roster's hands, a switch hitter batting right by default.
    EXPECT_EQ(int{atBat(g, 1, false, 1).batter.batsRight}, 0);
    // What the book has no result for is a note on the at-bat and a remark.
    std::string notes;
    for (const NOTE& note : g.notes)
        notes += fieldUtf8(note.text) + "|";
    EXPECT_NE(notes.find("error on a foul fly by 3B"), std::string::npos) << notes;
    EXPECT_NE(notes.find("defensive indifference"), std::string::npos) << notes;
    EXPECT_NE(notes.find("$Rain delay, 12 minutes"), std::string::npos) << notes;
    // The import's remarks are counted apart from the game's notes.
    EXPECT_EQ(games[0].remarks.size(), 3u);
    // A triple play: the runners from second and first, then the batter, in that order.
    const AT_BAT& triple = atBat(g, 3, true, 2);
    EXPECT_EQ(copyOf(triple.outKind), OutKind::TriplePlay);
    EXPECT_EQ(positions(triple.outFielders, triple.outFielderCount), (std::vector<int>{5, 4, 3}));
    // Outs 1 and 2 sit on the at-bats of the runners put out first; out 3 sits on the batter's.
    const int outs[] = {atBat(g, 3, true, 0).outNumber, atBat(g, 3, true, 1).outNumber, triple.outNumber};
    EXPECT_EQ(std::vector<int>(std::begin(outs), std::end(outs)), (std::vector<int>{1, 2, 3}));
    // The designated hitter's club changed pitchers and switched its middle infielders before the 3rd.
    EXPECT_EQ(fieldUtf8(lastPitcherOf(triple).name), "Lou Reliever");
    // half() counts from zero. The top of the 3rd shows Bo Beech at short and Al Alder at second;
    // the top of the 2nd shows Al Alder at short, before the switch.
    EXPECT_EQ(fieldUtf8(FielderAtPosition(g.half(2, true), pos::ShortStop).name), "Bo Beech");
    EXPECT_EQ(fieldUtf8(FielderAtPosition(g.half(2, true), pos::Second).name), "Al Alder");
    EXPECT_EQ(fieldUtf8(FielderAtPosition(g.half(1, true), pos::ShortStop).name), "Al Alder");
    // K/DP: the strike out and the runner thrown out at third on the play.
    EXPECT_EQ(copyOf(atBat(g, 2, false, 2).outKind), OutKind::TagOut);
    EXPECT_EQ(copyOf(atBat(g, 2, false, 3).outKind), OutKind::StrikeOutSwinging);
}

} // namespace
} // namespace tallyvane

/*
 * Tests the play-by-play text. DescribeAtBat turns one stored at-bat into a sentence,
 * AddWrappedLines appends text to a line list cut to a width, and WritePlayByPlay writes each
 * half-inning as a heading, one sentence per at-bat, notes and a summary line, ending each half
 * with a blank line. The local helpers build at-bats by setting the result fields directly, while
 * the fixture tests build them with the scoring builder from ReportFixtures. Most tests are case
 * tables whose situation label is printed on a failure.
 */
#include "reports/PlayByPlay.h"

#include "KindCode.h"
#include "ReportFixtures.h"
#include "model/Vocabulary.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

using testing::atBat;
using testing::player;

// Shared players. Smith is the courtesy runner in the builder test, and Ace is the pitcher there.
const PLAYER jones = player("Jones", pos::ShortStop, 1);
const PLAYER smith = player("Smith", pos::PinchRunner, 0);
const PLAYER ace = player("Ace", pos::Pitcher, 9);

// An at-bat with the stored result fields set directly, as DescribeAtBat reads nothing else.
using Advance = testing::KindCode<AdvanceKind>;

// Batter and runner are both "Jones", so no "ran for batter" phrase appears unless a case renames
// the runner. advanceKinds[i] is the runner's move from base i+1 to base i+2: index 0 ends at 2nd
// and index 2 at home. Only paths up to `base` are told. Plain numbers are accepted for the kinds,
// and the single-path table below lists the phrase for each one from 1 to 15.
AT_BAT result(OnBaseKind onBaseKind, int base, Advance advance0 = {}, Advance advance1 = {}, Advance advance2 = {})
{
    AT_BAT ab = emptyAtBat();
    setText(ab.batter.name, "Jones");
    setText(ab.runner.name, "Jones");
    ab.reachedBase = 1;
    ab.onBaseKind = onBaseKind;
    ab.base = base;
    ab.advanceKinds[0] = advance0;
    ab.advanceKinds[1] = advance1;
    ab.advanceKinds[2] = advance2;
    return ab;
}

// Marks a runner who reached as out. The sentence then ends naming the base one past `base`: 1
// gives "caught trying to steal 2nd" and 3 gives "going to home".
AT_BAT withOut(AT_BAT ab, OutKind outKind)
{
    ab.isOut = 1;
    ab.outKind = outKind;
    return ab;
}

// The batter never reached, so any out phrase that names a base names 1st. rbi still adds an ", N
// RBI" tail, as in the sacrifice fly case.
AT_BAT batterOut(OutKind outKind, int rbi = 0)
{
    AT_BAT ab = emptyAtBat();
    setText(ab.batter.name, "Jones");
    setText(ab.runner.name, "Jones");
    ab.isOut = 1;
    ab.outKind = outKind;
    ab.rbi = rbi;
    return ab;
}

AT_BAT withRbi(AT_BAT ab, int rbi)
{
    ab.rbi = rbi;
    return ab;
}

// The table below checks several rules. Out kind 0 or past the table gives only "Jones.". A home
// run's phrase comes from rbi: 1 gives solo, 2 and 3 give N-run, 4 gives grand slam, 5 gives no
// phrase and 0 gives "Jones.". A hit's own bases are never told: a triple tells only path 2, and a
// homer tells none. A base of 9 is read as home, so all three paths are told.
TEST(DescribeAtBat, SentencesForAtBatSituations)
{
    // The runner is renamed, so "Smith ran for batter" comes before the advance phrases.
    AT_BAT pinchRun = result(OnBaseKind::Single, 2, AdvanceKind::StolenBase);
    setText(pinchRun.runner.name, "Smith");
    AT_BAT sameRunner = result(OnBaseKind::Single, 1);
    // The runner and batter names are compared with case counted, so "jones" is treated as a
    // different runner.
    AT_BAT caseDiffers = result(OnBaseKind::Single, 1);
    setText(caseDiffers.runner.name, "jones");
    AT_BAT damaged =
        result(OnBaseKind::Single, 9, AdvanceKind::StolenBase, AdvanceKind::StolenBase, AdvanceKind::StolenBase);

    // Folding: a later path marked "previously assigned" absorbs the path before it into one
    // phrase naming the later base. Only these pairs fold: 4 then 9, 5 then 10, 7 then 8, 8 then
    // 8, 15 then 8, 9 then 9, and 11 then 11. For example, (3, 4, 9) gives one "advanced to 3rd on
    // wild pitch". With base 2 the same kinds give no phrase at all, because path 0 folds into a
    // path that lies beyond base.
    const struct
    {
        const char* situation;
        AT_BAT atBat;
        const char* sentence;
    } cases[] = {
        {"neither on base nor out", emptyAtBat(), ""},
        {"strike-out", batterOut(OutKind::StrikeOutSwinging), "Jones struck out swinging."},
        {"looking", batterOut(OutKind::StrikeOutLooking), "Jones struck out looking."},
        {"sacrifice fly with an RBI", batterOut(OutKind::SacrificeFly, 1), "Jones sacrifice flied, 1 RBI."},
        {"forced without reaching", batterOut(OutKind::ForceOut), "Jones, forced out at 1st."},
        {"out kind 0 says nothing", batterOut(OutKind::None), "Jones."},
        {"out kind past the table", batterOut(OutKind{36}), "Jones."},
        {"last out kind", batterOut(OutKind::OverRanBase), "Jones, tagged out after over running base."},
        {"2-run homer: no advance phrases", withRbi(result(OnBaseKind::HomeRun, 4, 2, 2, 2), 2),
         "Jones hit 2-run home run, 2 RBI."},
        {"homer stored without RBI", result(OnBaseKind::HomeRun, 4, 2, 2, 2), "Jones."},
        {"solo homer", withRbi(result(OnBaseKind::HomeRun, 4), 1), "Jones hit solo home run, 1 RBI."},
        {"3-run homer", withRbi(result(OnBaseKind::HomeRun, 4), 3), "Jones hit 3-run home run, 3 RBI."},
        {"grand slam", withRbi(result(OnBaseKind::HomeRun, 4), 4), "Jones hit grand slam, 4 RBI."},
        {"5 RBI homer has no phrase", withRbi(result(OnBaseKind::HomeRun, 4), 5), "Jones, 5 RBI."},
        {"solo inside park", withRbi(result(OnBaseKind::InsideParkHR, 4), 1),
         "Jones hit solo inside park home run, 1 RBI."},
        {"2-run inside park", withRbi(result(OnBaseKind::InsideParkHR, 4), 2),
         "Jones hit 2-run inside park home run, 2 RBI."},
        {"inside park slam", withRbi(result(OnBaseKind::InsideParkHR, 4), 4),
         "Jones hit inside park grand slam, 4 RBI."},
        {"wild pitch folds into previously assigned wild pitch", result(OnBaseKind::Single, 3, 4, 9),
         "Jones singled, advanced to 3rd on wild pitch."},
        {"fold looks at the next path beyond base", result(OnBaseKind::Single, 2, 4, 9), "Jones singled."},
        {"balk never folds", result(OnBaseKind::Single, 3, 6, 11),
         "Jones singled, advanced to 2nd on balk, advanced to 3rd on balk."},
        {"previously assigned balk folds", result(OnBaseKind::Single, 3, 11, 11),
         "Jones singled, advanced to 3rd on balk."},
        {"batted forward chain told once", result(OnBaseKind::Single, 4, 2, 2, 2),
         "Jones singled, batted forward to home."},
        {"batted forward, then another kind", result(OnBaseKind::Single, 3, 2, 13),
         "Jones singled, batted forward to 2nd, additional base to 3rd."},
        {"passed balls fold", result(OnBaseKind::Single, 3, 5, 10), "Jones singled, advanced to 3rd on passed ball."},
        {"errors fold", result(OnBaseKind::Single, 3, 7, 8), "Jones singled, advanced to 3rd on error."},
        {"assist with error folds", result(OnBaseKind::Single, 3, 15, 8), "Jones singled, advanced to 3rd on error."},
        {"previously assigned error then error", result(OnBaseKind::Single, 3, 8, 7),
         "Jones singled, advanced to 2nd on error, advanced to 3rd on error."},
        {"third to home never folds", result(OnBaseKind::Triple, 4, 2, 2, 9),
         "Jones tripled, advanced to home on wild pitch."},
        {"walk forcing", result(OnBaseKind::BaseOnBalls, 4, 12, 12, 12),
         "Jones walked, walked forward to 2nd, walked forward to 3rd, walked home."},
        {"stolen bases", result(OnBaseKind::Double, 4, 2, 1, 1), "Jones doubled, stole 3rd, stole home."},
        {"awarded and fielder's choice", result(OnBaseKind::Single, 3, 3, 14),
         "Jones singled, awarded 2nd, advanced on FC to 3rd."},
        {"kinds above 15 say nothing", result(OnBaseKind::Single, 3, 16, 0), "Jones singled."},
        {"caught stealing second", withOut(result(OnBaseKind::Single, 1), OutKind::CaughtStealing),
         "Jones singled, caught trying to steal 2nd."},
        {"tagged out at home from third", withOut(result(OnBaseKind::Double, 3, 2, 2), OutKind::TagOut),
         "Jones doubled, batted forward to 3rd, tagged out going to home."},
        {"forced at third", withOut(result(OnBaseKind::BaseOnBalls, 2, 12), OutKind::ForceOut),
         "Jones walked, walked forward to 2nd, forced out at 3rd."},
        {"tie breaker with no advance kind", result(OnBaseKind::TieBreaker, 2),
         "Jones tie breaker rule, awarded second base."},
        {"tie breaker path described", result(OnBaseKind::TieBreaker, 2, AdvanceKind::AwardedBase),
         "Jones tie breaker rule, awarded second base, awarded 2nd."},
        {"triple", result(OnBaseKind::Triple, 3), "Jones tripled."},
        {"3-run inside park", withRbi(result(OnBaseKind::InsideParkHR, 4), 3),
         "Jones hit 3-run inside park home run, 3 RBI."},
        {"inside park homer stored without RBI", result(OnBaseKind::InsideParkHR, 4), "Jones."},
        {"dropped third strike, wild pitch", result(OnBaseKind::DroppedThirdStrikeWP, 1),
         "Jones reached on dropped 3rd strike."},
        {"intentional walk", result(OnBaseKind::IntentionalWalk, 1), "Jones intentionally walked."},
        {"hit by pitch", result(OnBaseKind::HitByPitch, 1), "Jones hit by pitch."},
        {"awarded first", result(OnBaseKind::AwardedBase, 1), "Jones awarded first base."},
        {"interference", result(OnBaseKind::Interference, 1), "Jones reached on interference."},
        {"fielder's choice", result(OnBaseKind::FieldersChoice, 1), "Jones reached on fielder's choice."},
        {"error", result(OnBaseKind::ReachedOnError, 1), "Jones reached on error."},
        {"assist with error", result(OnBaseKind::AssistWithError, 1), "Jones reached on error."},
        {"sacrifice with error", result(OnBaseKind::SacrificeWithError, 1), "Jones reached on error."},
        {"dropped third strike", result(OnBaseKind::DroppedThirdStrikePB, 1), "Jones reached on dropped 3rd strike."},
        {"bunt single", result(OnBaseKind::Bunt, 1), "Jones reached first base."},
        {"kind 0", result(OnBaseKind::None, 1), "Jones reached first base."},
        {"ground rule double", result(OnBaseKind::GroundRuleDouble, 2, 2), "Jones ground rule doubled."},
        {"sacrifice fielder's choice", result(OnBaseKind::SacrificeFC, 1),
         "Jones reached on sacrifice fielder's choice."},
        {"courtesy runner", pinchRun, "Jones singled, Smith ran for batter, stole 2nd."},
        {"runner is the batter", sameRunner, "Jones singled."},
        {"runner name differs only in case", caseDiffers, "Jones singled, jones ran for batter."},
        {"base past home in a damaged file", damaged, "Jones singled, stole 2nd, stole 3rd, stole home."},
    };
    // Each failure message names its situation, so one broken rule does not hide the others.
    for (const auto& c : cases)
        EXPECT_EQ(DescribeAtBat(c.atBat), c.sentence) << c.situation;
}

TEST(DescribeAtBat, EveryOutPhrase)
{
    // The batter put out without reaching: a phrase naming a base names first base.
    const struct
    {
        // The kind is also streamed into the failure message, so a broken case can be found by its
        // code.
        testing::KindCode<OutKind> kind;
        const char* sentence;
    } cases[] = {
        {OutKind::GroundOut, "Jones grounded out."},
        {OutKind::FliedOut, "Jones flied out."},
        {OutKind::FouledOut, "Jones flied out foul."},
        {OutKind::DoublePlay, "Jones hit into double play."},
        {OutKind::TriplePlay, "Jones hit into triple play."},
        {OutKind::SacrificeBunt, "Jones sacrifice bunted."},
        {OutKind::Interference, "Jones called out by interference."},
        {OutKind::DroppedThirdStrike, "Jones struck out."},
        {OutKind::BuntedFoul, "Jones bunted foul on 2nd strike."},
        {OutKind::TagOut, "Jones, tagged out going to 1st."},
        {OutKind::CaughtStealing, "Jones, caught trying to steal 1st."},
        {OutKind::LeftBaseEarly, "Jones, left base early, called out."},
        {OutKind::DidNotTagUp, "Jones, did not tag, called out."},
        {OutKind::PickedOff, "Jones, picked off."},
        {OutKind::LeftBasePath, "Jones, left base path, called out."},
        {OutKind::MissedBase, "Jones missed base, called out."},
        {OutKind::IllegallyBattedBall, "Jones called out by illegally batted ball."},
        {OutKind::BattedOutOfTurn, "Jones batted out of turn, called out."},
        {OutKind::HitByFairBall, "Jones, hit by fair ball, called out."},
        {OutKind::HitByOwnBattedBall, "Jones, touched by own batted ball, called out."},
        {OutKind::LineDrive, "Jones lined out."},
        {OutKind::CalledOut, "Jones called out."},
        {OutKind::CircleViolation, "Jones, called out for circle violation."},
        {OutKind::LeadingOffViolation, "Jones, called out for leading off violation."},
        {OutKind::HeadFirstSlide, "Jones, called out for head first slide."},
        {OutKind::Sacrifice, "Jones sacrificed."},
        {OutKind::GroundedIntoDP, "Jones grounded into double play."},
        {OutKind::InfieldFly, "Jones out by infield fly rule."},
        {OutKind::ThrownBat, "Jones called out for thrown bat."},
        {OutKind::BuntOut, "Jones bunted out."},
    };
    // Each case goes through batterOut, so the batter never reached base and no advance phrase can
    // appear.
    for (const auto& c : cases)
        EXPECT_EQ(DescribeAtBat(batterOut(c.kind)), c.sentence) << "out kind " << c.kind;
}

TEST(DescribeAtBat, AdvancePhrasesAndWhenTheyFold)
{
    // The first group shows each kind from 0 to 15 on the path from 1st to 2nd. The second group
    // shows that two paths of the same plain kind stay separate, and that a plain kind after a
    // previously assigned one never folds. The last group shows folding between paths 1 and 2, and
    // that a triple tells only path 2.
    const struct
    {
        const char* situation;
        AT_BAT atBat;
        const char* sentence;
    } cases[] = {
        // One path, first to second, each kind on its own.
        {"stolen base", result(OnBaseKind::Single, 2, 1), "Jones singled, stole 2nd."},
        {"batted forward", result(OnBaseKind::Single, 2, 2), "Jones singled, batted forward to 2nd."},
        {"awarded", result(OnBaseKind::Single, 2, 3), "Jones singled, awarded 2nd."},
        {"wild pitch", result(OnBaseKind::Single, 2, 4), "Jones singled, advanced to 2nd on wild pitch."},
        {"passed ball", result(OnBaseKind::Single, 2, 5), "Jones singled, advanced to 2nd on passed ball."},
        {"balk", result(OnBaseKind::Single, 2, 6), "Jones singled, advanced to 2nd on balk."},
        {"error", result(OnBaseKind::Single, 2, 7), "Jones singled, advanced to 2nd on error."},
        {"previously assigned error", result(OnBaseKind::Single, 2, 8), "Jones singled, advanced to 2nd on error."},
        {"previously assigned wild pitch", result(OnBaseKind::Single, 2, 9),
         "Jones singled, advanced to 2nd on wild pitch."},
        {"previously assigned passed ball", result(OnBaseKind::Single, 2, 10),
         "Jones singled, advanced to 2nd on passed ball."},
        {"previously assigned balk", result(OnBaseKind::Single, 2, 11), "Jones singled, advanced to 2nd on balk."},
        {"forced by walk", result(OnBaseKind::Single, 2, 12), "Jones singled, walked forward to 2nd."},
        {"additional base", result(OnBaseKind::Single, 2, 13), "Jones singled, additional base to 2nd."},
        {"fielder's choice", result(OnBaseKind::Single, 2, 14), "Jones singled, advanced on FC to 2nd."},
        {"assist with error", result(OnBaseKind::Single, 2, 15), "Jones singled, advanced to 2nd on error."},
        {"no kind", result(OnBaseKind::Single, 2, 0), "Jones singled."},
        // Folding happens only into the one kind each row names.
        {"wild pitch, then wild pitch", result(OnBaseKind::Single, 3, 4, 4),
         "Jones singled, advanced to 2nd on wild pitch, advanced to 3rd on wild pitch."},
        {"previously assigned wild pitch folds", result(OnBaseKind::Single, 3, 9, 9),
         "Jones singled, advanced to 3rd on wild pitch."},
        {"previously assigned wild pitch, then wild pitch", result(OnBaseKind::Single, 3, 9, 4),
         "Jones singled, advanced to 2nd on wild pitch, advanced to 3rd on wild pitch."},
        {"passed ball, then passed ball", result(OnBaseKind::Single, 3, 5, 5),
         "Jones singled, advanced to 2nd on passed ball, advanced to 3rd on passed ball."},
        {"error, then error", result(OnBaseKind::Single, 3, 7, 7),
         "Jones singled, advanced to 2nd on error, advanced to 3rd on error."},
        {"previously assigned error folds", result(OnBaseKind::Single, 3, 8, 8),
         "Jones singled, advanced to 3rd on error."},
        {"previously assigned balk, then balk", result(OnBaseKind::Single, 3, 11, 6),
         "Jones singled, advanced to 2nd on balk, advanced to 3rd on balk."},
        {"batted forward, then previously assigned wild pitch", result(OnBaseKind::Single, 3, 2, 9),
         "Jones singled, batted forward to 2nd, advanced to 3rd on wild pitch."},
        {"awarded twice", result(OnBaseKind::Single, 3, 3, 3), "Jones singled, awarded 2nd, awarded 3rd."},
        {"fielder's choice twice", result(OnBaseKind::Single, 3, 14, 14),
         "Jones singled, advanced on FC to 2nd, advanced on FC to 3rd."},
        {"additional base twice", result(OnBaseKind::Single, 3, 13, 13),
         "Jones singled, additional base to 2nd, additional base to 3rd."},
        // The second path folds into the third.
        {"second to third folds into home", result(OnBaseKind::Double, 4, 0, 10, 10),
         "Jones doubled, advanced to home on passed ball."},
        {"stolen home from third", result(OnBaseKind::Triple, 4, 0, 0, 1), "Jones tripled, stole home."},
    };
    // Each case is run on its own stored at-bat, so a failure points at one kind or one pair.
    for (const auto& c : cases)
        EXPECT_EQ(DescribeAtBat(c.atBat), c.sentence) << c.situation;
}

TEST(DescribeAtBat, BuiltFromScoredEvents)
{
    // The same sentences from at-bats entered as the scorer enters them.
    EXPECT_EQ(DescribeAtBat(atBat(jones, ace).pitches("SSS").strikeOut(false, ace)), "Jones struck out swinging.");
    // runner(smith) names the courtesy runner. The three advance() calls fill paths 0, 1 and 2 in
    // order, and the wild pitch followed by a previously assigned wild pitch folds into one phrase
    // ending at home.
    EXPECT_EQ(DescribeAtBat(atBat(jones, ace)
                                .pitches("B")
                                .onBase(OnBaseKind::Single)
                                .runner(smith)
                                .advance(AdvanceKind::StolenBase)
                                .advance(AdvanceKind::WildPitch)
                                .advance(AdvanceKind::PrevWildPitch)),
              "Jones singled, Smith ran for batter, stole 2nd, advanced to home on wild pitch.");
}

// Each call appends at least one line. Text no longer than the width is added whole, so the empty
// string gives one empty line and a short note keeps its \r\n.
TEST(AddWrappedLines, ShortTextIsOneLine)
{
    std::vector<std::string> lines;
    const std::string exactly86(86, 'x');
    AddWrappedLines(lines, "Jones singled.", 86);
    AddWrappedLines(lines, exactly86, 86);
    AddWrappedLines(lines, "", 86);
    const std::string shortNote = "first line\r\nsecond line";
    AddWrappedLines(lines, shortNote, 86);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Jones singled.");
    EXPECT_EQ(lines[1], exactly86);
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], shortNote); // written whole, line break and all
}

// With a width above 200 nothing is cut: all 300 characters stay in one line.
TEST(AddWrappedLines, WidthAbove200KeepsTheText)
{
    std::vector<std::string> lines;
    const std::string text(300, 'a');
    AddWrappedLines(lines, text, 201);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], text);
}

TEST(AddWrappedLines, CutsAtTheLastBlankBeforeTheWidth)
{
    // 100 characters: words of 9 letters and a blank; the last blank before position 86 is at 79.
    std::string text;
    // Each word is nine equal letters followed by a blank, so the blanks fall at positions 9, 19,
    // … 89.
    for (int i = 0; i < 10; ++i)
        text += std::string(9, static_cast<char>('a' + i)) + " ";
    // The trailing blank is replaced by '!', so the text is exactly 100 characters and ends on a
    // letter.
    text.pop_back();
    text += "!";
    ASSERT_EQ(text.size(), 100u);
    std::vector<std::string> lines;
    AddWrappedLines(lines, text, 86);
    ASSERT_EQ(lines.size(), 2u);
    // The first line is positions 0 to 78. The blank at 79 is dropped, and the second line starts
    // at 80 with the word of i's.
    EXPECT_EQ(lines[0], text.substr(0, 79));
    EXPECT_EQ(lines[1], "iiiiiiiii jjjjjjjjj!"); // no indentation, the blank dropped
}

// Sixty short words are far past the width, so several cuts are made.
TEST(AddWrappedLines, LongTextRejoinsToTheOriginal)
{
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "word" + std::to_string(i) + " ";
    std::vector<std::string> lines;
    AddWrappedLines(lines, text, 86);
    ASSERT_GT(lines.size(), 3u);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 86u) << line;
        joined += line + " ";
    }
    // Joining the lines with one blank each rebuilds the text, so each cut drops exactly one blank
    // and loses no other character. The text's own trailing blank stays on the last line.
    EXPECT_EQ(joined, text + " ");
}

// The text is longer than 86, so the \r\n pair ends the first line, where it is kept as one blank.
// The rest fits within 86 characters and stays on a single line.
TEST(AddWrappedLines, LineBreakPairInALongNoteEndsALine)
{
    const std::string first = "The tarp came out twice during the inning.";
    const std::string rest = "Play resumed at 4:10 after a rain delay of twenty minutes, then the lights went out.";
    std::vector<std::string> lines;
    AddWrappedLines(lines, first + "\r\n" + rest, 86);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], first + " ");
    EXPECT_EQ(lines[1], rest);
}

// The first 86 characters hold no blank, so the word is cut at the width: 200 − 86 − 86 leaves 28
// z's, which share the last line with " end".
TEST(AddWrappedLines, AWordLongerThanTheWidthIsCutHard)
{
    const std::string word(200, 'z');
    std::vector<std::string> lines;
    AddWrappedLines(lines, word + " end", 86);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(86, 'z'));
    EXPECT_EQ(lines[1], std::string(86, 'z'));
    EXPECT_EQ(lines[2], std::string(28, 'z') + " end");
}

// The first team bats in the top half, so the Comets get "Top" headings and the Owls get "Bottom"
// headings.
class PlayByPlayTest : public ::testing::Test
{
protected:
    const PLAYER avery = player("Avery", pos::CenterField, 1);
    const PLAYER blake = player("Blake", pos::Pitcher, 2);
    const PLAYER finn = player("Finn", pos::Second, 1);
    const PLAYER ives = player("Ives", pos::Pitcher, 2);
    Game game = testing::makeGame({"Comets", {avery, blake}}, {"Owls", {finn, ives}}, 40);
};

TEST_F(PlayByPlayTest, HalvesWithHeadingsSentencesNotesAndSummaries)
{
    // Avery's three batted-forward paths tell once as "to home" and count as his run. Blake's
    // double leaves him on 2nd, which gives the 1 LOB in the summary.
    game.innings[0].top.atBats = {
        atBat(avery, ives).pitches("B").onBase(OnBaseKind::Single).advance(2).advance(2).advance(2),
        atBat(blake, ives).pitches("S").onBase(OnBaseKind::Double).rbi(1),
        atBat(avery, ives).pitches("S").out(OutKind::FliedOut, {{8, "Finn"}})};
    // The empty at-bat at the end gives no sentence and changes no count.
    game.innings[0].bottom.atBats = {atBat(finn, blake).pitches("SSS").strikeOut(true, avery), AT_BAT(emptyAtBat())};
    game.innings[1].top.atBats = {atBat(blake, ives).pitches("BBBB").onBase(OnBaseKind::BaseOnBalls)};
    // The stored run total is wrong on purpose. The summary reports 1 run, counted from the
    // at-bats.
    game.innings[0].top.runs = 7; // stale: the summary counts from the at-bats
    testing::addNote(game, 0, 1, true, "Double off the wall.");
    // Only the first note of an at-bat is written, so this one never appears.
    testing::addNote(game, 0, 1, true, "A second note on the same at-bat is not shown.");
    // This empty note is the first note of bottom at-bat 1. It prints nothing and also hides the
    // note after it.
    testing::addNote(game, 0, 1, false, "");
    testing::addNote(game, 0, 1, false, "Note on an at-bat without a sentence.");
    testing::addNote(game, 0, 0, false, "");

    std::vector<std::string> lines;
    // Two innings are requested, but the empty bottom of the 2nd writes nothing. One more blank
    // line ends the output.
    WritePlayByPlay(game, 2, lines);
    const std::vector<std::string> expected = {
        "Comets - Top of the 1st:",
        "Avery singled, batted forward to home.",
        "Blake doubled, 1 RBI.",
        "Double off the wall.",
        "Avery flied out.",
        "1 run, 2 hits, 0 errors, 1 LOB.",
        "",
        "Owls - Bottom of the 1st:",
        "Finn struck out looking.",
        "0 runs, 0 hits, 0 errors, 0 LOB.",
        "",
        "Comets - Top of the 2nd:",
        "Blake walked.",
        "0 runs, 0 hits, 0 errors, 1 LOB.",
        "",
        "",
    };
    EXPECT_EQ(lines, expected);
    // Writing the play-by-play leaves the game unchanged.
    EXPECT_EQ(game.innings[0].top.runs, 7) << "the game itself is only read";
}

TEST_F(PlayByPlayTest, NoteOfAnAtBatWithoutASentenceIsStillWritten)
{
    // The second at-bat is empty, yet its top-half note is still written after Avery's sentence.
    // The note marked for the bottom half is not.
    game.innings[0].top.atBats = {atBat(avery, ives).pitches("B").onBase(OnBaseKind::Single), AT_BAT(emptyAtBat())};
    testing::addNote(game, 0, 1, false, "bottom-half note, not this one");
    testing::addNote(game, 0, 1, true, "Rain.");
    std::vector<std::string> lines;
    WritePlayByPlay(game, 1, lines);
    const std::vector<std::string> expected = {
        "Comets - Top of the 1st:", "Avery singled.", "Rain.", "0 runs, 1 hit, 0 errors, 1 LOB.", "", ""};
    EXPECT_EQ(lines, expected);
}

// Only a half mark of 1 (top) or 0 (bottom) matches a half. The note marked 2 is shown in neither
// half, so the later "top" note is the first match for the top half.
TEST_F(PlayByPlayTest, NotesMatchOnlyHalfMarksZeroAndOne)
{
    game.innings[0].top.atBats = {atBat(avery, ives).pitches("B").onBase(OnBaseKind::Single)};
    game.innings[0].bottom.atBats = {atBat(finn, blake).pitches("B").onBase(OnBaseKind::Single)};
    testing::addNote(game, 0, 0, true, "marked 2");
    game.notes.back().topHalf = 2;
    testing::addNote(game, 0, 0, false, "bottom");
    testing::addNote(game, 0, 0, true, "top");
    std::vector<std::string> lines;
    WritePlayByPlay(game, 1, lines);
    const std::vector<std::string> expected = {
        "Comets - Top of the 1st:",  "Avery singled.", "top",    "0 runs, 1 hit, 0 errors, 1 LOB.", "",
        "Owls - Bottom of the 1st:", "Finn singled.",  "bottom", "0 runs, 1 hit, 0 errors, 1 LOB.", ""};
    EXPECT_EQ(lines, expected);
}

TEST_F(PlayByPlayTest, NothingWhenTheFirstTopHalfIsEmpty)
{
    game.innings[0].bottom.atBats = {atBat(finn, blake).pitches("B").onBase(OnBaseKind::Single)};
    // Lines are appended to what the vector already holds. Here nothing is added, because an empty
    // first top half stops the whole write even though the bottom half has a play.
    std::vector<std::string> lines{"kept"};
    WritePlayByPlay(game, 1, lines);
    EXPECT_EQ(lines, std::vector<std::string>{"kept"});
}

TEST_F(PlayByPlayTest, OrdinalsOfLaterInnings)
{
    // Twenty-four innings with one strike-out each, so every top half writes a heading.
    for (int i = 0; i < 24; ++i)
        game.innings[i].top.atBats = {atBat(avery, ives).pitches("SSS").strikeOut(false, finn)};
    std::vector<std::string> lines;
    WritePlayByPlay(game, 24, lines);
    std::vector<std::string> headings;
    for (const std::string& line : lines)
        if (line.find(" - Top of the ") != std::string::npos)
            headings.push_back(line);
    ASSERT_EQ(headings.size(), 24u);
    EXPECT_EQ(headings[0], "Comets - Top of the 1st:");
    EXPECT_EQ(headings[1], "Comets - Top of the 2nd:");
    EXPECT_EQ(headings[2], "Comets - Top of the 3rd:");
    // 11, 12 and 13 take "th", while 21, 22 and 23 take st, nd and rd.
    EXPECT_EQ(headings[10], "Comets - Top of the 11th:");
    EXPECT_EQ(headings[11], "Comets - Top of the 12th:");
    EXPECT_EQ(headings[12], "Comets - Top of the 13th:");
    EXPECT_EQ(headings[20], "Comets - Top of the 21st:");
    EXPECT_EQ(headings[21], "Comets - Top of the 22nd:");
    EXPECT_EQ(headings[22], "Comets - Top of the 23rd:");
    EXPECT_EQ(headings[23], "Comets - Top of the 24th:");
}

TEST_F(PlayByPlayTest, LongSentencesAndNotesAreWrappedAt86)
{
    PLAYER longName = player("Maximilian Featherstone", pos::First, 3);
    // A long batter name and a long runner name push the sentence past 86 characters.
    AT_BAT ab = atBat(longName, ives).pitches("B").onBase(OnBaseKind::Single).runner(player("Bartholomew Quincey", 13));
    ab.advanceKinds[0] = AdvanceKind::StolenBase;
    // A balk followed by an additional base does not fold, so both phrases are told.
    ab.advanceKinds[1] = AdvanceKind::Balk;
    ab.advanceKinds[2] = AdvanceKind::AdditionalBase;
    // Base 4 with the run scored carries the third path to "home".
    ab.base = 4;
    ab.scored = 1;
    game.innings[0].top.atBats = {ab};
    std::vector<std::string> lines;
    WritePlayByPlay(game, 1, lines);
    ASSERT_GE(lines.size(), 3u);
    // The cut falls at the last blank before 86. The comma stays on the first line, and the second
    // line starts unindented.
    EXPECT_EQ(lines[1], "Maximilian Featherstone singled, Bartholomew Quincey ran for batter, stole 2nd,");
    EXPECT_EQ(lines[2], "advanced to 3rd on balk, additional base to home.");
}

} // namespace
} // namespace tallyvane

#include "reports/PlayByPlay.h"

#include "ReportFixtures.h"
#include "model/Vocabulary.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

using testing::atBat;
using testing::player;

const PLAYER jones = player("Jones", pos::ShortStop, 1);
const PLAYER smith = player("Smith", pos::PinchRunner, 0);
const PLAYER ace = player("Ace", pos::Pitcher, 9);

// An at-bat with the stored result fields set directly, as DescribeAtBat reads nothing else.
AT_BAT result(int onBaseKind, int base, int advance0 = 0, int advance1 = 0, int advance2 = 0)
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

AT_BAT withOut(AT_BAT ab, int outKind)
{
    ab.isOut = 1;
    ab.outKind = outKind;
    return ab;
}

AT_BAT batterOut(int outKind, int rbi = 0)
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

TEST(DescribeAtBat, SentencesForAtBatSituations)
{
    AT_BAT pinchRun = result(onbase::Single, 2, advance::StolenBase);
    setText(pinchRun.runner.name, "Smith");
    AT_BAT sameRunner = result(onbase::Single, 1);
    AT_BAT caseDiffers = result(onbase::Single, 1);
    setText(caseDiffers.runner.name, "jones");
    AT_BAT damaged = result(onbase::Single, 9, advance::StolenBase, advance::StolenBase, advance::StolenBase);

    const struct
    {
        const char* situation;
        AT_BAT atBat;
        const char* sentence;
    } cases[] = {
        {"neither on base nor out", emptyAtBat(), ""},
        {"strike-out", batterOut(out::StrikeOutSwinging), "Jones struck out swinging."},
        {"looking", batterOut(out::StrikeOutLooking), "Jones struck out looking."},
        {"sacrifice fly with an RBI", batterOut(out::SacrificeFly, 1), "Jones sacrifice flied, 1 RBI."},
        {"forced without reaching", batterOut(out::ForceOut), "Jones, forced out at 1st."},
        {"out kind 0 says nothing", batterOut(0), "Jones."},
        {"out kind past the table", batterOut(36), "Jones."},
        {"last out kind", batterOut(out::OverRanBase), "Jones, tagged out after over running base."},
        {"2-run homer: no advance phrases", withRbi(result(onbase::HomeRun, 4, 2, 2, 2), 2),
         "Jones hit 2-run home run, 2 RBI."},
        {"homer stored without RBI", result(onbase::HomeRun, 4, 2, 2, 2), "Jones."},
        {"solo homer", withRbi(result(onbase::HomeRun, 4), 1), "Jones hit solo home run, 1 RBI."},
        {"3-run homer", withRbi(result(onbase::HomeRun, 4), 3), "Jones hit 3-run home run, 3 RBI."},
        {"grand slam", withRbi(result(onbase::HomeRun, 4), 4), "Jones hit grand slam, 4 RBI."},
        {"5 RBI homer has no phrase", withRbi(result(onbase::HomeRun, 4), 5), "Jones, 5 RBI."},
        {"solo inside park", withRbi(result(onbase::InsideParkHR, 4), 1),
         "Jones hit solo inside park home run, 1 RBI."},
        {"2-run inside park", withRbi(result(onbase::InsideParkHR, 4), 2),
         "Jones hit 2-run inside park home run, 2 RBI."},
        {"inside park slam", withRbi(result(onbase::InsideParkHR, 4), 4), "Jones hit inside park grand slam, 4 RBI."},
        {"wild pitch folds into previously assigned wild pitch", result(onbase::Single, 3, 4, 9),
         "Jones singled, advanced to 3rd on wild pitch."},
        {"fold looks at the next path beyond base", result(onbase::Single, 2, 4, 9), "Jones singled."},
        {"balk never folds", result(onbase::Single, 3, 6, 11),
         "Jones singled, advanced to 2nd on balk, advanced to 3rd on balk."},
        {"previously assigned balk folds", result(onbase::Single, 3, 11, 11),
         "Jones singled, advanced to 3rd on balk."},
        {"batted forward chain told once", result(onbase::Single, 4, 2, 2, 2),
         "Jones singled, batted forward to home."},
        {"batted forward, then another kind", result(onbase::Single, 3, 2, 13),
         "Jones singled, batted forward to 2nd, additional base to 3rd."},
        {"passed balls fold", result(onbase::Single, 3, 5, 10), "Jones singled, advanced to 3rd on passed ball."},
        {"errors fold", result(onbase::Single, 3, 7, 8), "Jones singled, advanced to 3rd on error."},
        {"assist with error folds", result(onbase::Single, 3, 15, 8), "Jones singled, advanced to 3rd on error."},
        {"previously assigned error then error", result(onbase::Single, 3, 8, 7),
         "Jones singled, advanced to 2nd on error, advanced to 3rd on error."},
        {"third to home never folds", result(onbase::Triple, 4, 2, 2, 9),
         "Jones tripled, advanced to home on wild pitch."},
        {"walk forcing", result(onbase::BaseOnBalls, 4, 12, 12, 12),
         "Jones walked, walked forward to 2nd, walked forward to 3rd, walked home."},
        {"stolen bases", result(onbase::Double, 4, 2, 1, 1), "Jones doubled, stole 3rd, stole home."},
        {"awarded and fielder's choice", result(onbase::Single, 3, 3, 14),
         "Jones singled, awarded 2nd, advanced on FC to 3rd."},
        {"kinds above 15 say nothing", result(onbase::Single, 3, 16, 0), "Jones singled."},
        {"caught stealing second", withOut(result(onbase::Single, 1), out::CaughtStealing),
         "Jones singled, caught trying to steal 2nd."},
        {"tagged out at home from third", withOut(result(onbase::Double, 3, 2, 2), out::TagOut),
         "Jones doubled, batted forward to 3rd, tagged out going to home."},
        {"forced at third", withOut(result(onbase::BaseOnBalls, 2, 12), out::ForceOut),
         "Jones walked, walked forward to 2nd, forced out at 3rd."},
        {"tie breaker with no advance kind", result(onbase::TieBreaker, 2),
         "Jones tie breaker rule, awarded second base."},
        {"tie breaker path described", result(onbase::TieBreaker, 2, advance::AwardedBase),
         "Jones tie breaker rule, awarded second base, awarded 2nd."},
        {"triple", result(onbase::Triple, 3), "Jones tripled."},
        {"3-run inside park", withRbi(result(onbase::InsideParkHR, 4), 3),
         "Jones hit 3-run inside park home run, 3 RBI."},
        {"inside park homer stored without RBI", result(onbase::InsideParkHR, 4), "Jones."},
        {"dropped third strike, wild pitch", result(onbase::DroppedThirdStrikeWP, 1),
         "Jones reached on dropped 3rd strike."},
        {"intentional walk", result(onbase::IntentionalWalk, 1), "Jones intentionally walked."},
        {"hit by pitch", result(onbase::HitByPitch, 1), "Jones hit by pitch."},
        {"awarded first", result(onbase::AwardedBase, 1), "Jones awarded first base."},
        {"interference", result(onbase::Interference, 1), "Jones reached on interference."},
        {"fielder's choice", result(onbase::FieldersChoice, 1), "Jones reached on fielder's choice."},
        {"error", result(onbase::ReachedOnError, 1), "Jones reached on error."},
        {"assist with error", result(onbase::AssistWithError, 1), "Jones reached on error."},
        {"sacrifice with error", result(onbase::SacrificeWithError, 1), "Jones reached on error."},
        {"dropped third strike", result(onbase::DroppedThirdStrikePB, 1), "Jones reached on dropped 3rd strike."},
        {"bunt single", result(onbase::Bunt, 1), "Jones reached first base."},
        {"kind 0", result(0, 1), "Jones reached first base."},
        {"ground rule double", result(onbase::GroundRuleDouble, 2, 2), "Jones ground rule doubled."},
        {"sacrifice fielder's choice", result(onbase::SacrificeFC, 1), "Jones reached on sacrifice fielder's choice."},
        {"courtesy runner", pinchRun, "Jones singled, Smith ran for batter, stole 2nd."},
        {"runner is the batter", sameRunner, "Jones singled."},
        {"runner name differs only in case", caseDiffers, "Jones singled, jones ran for batter."},
        {"base past home in a damaged file", damaged, "Jones singled, stole 2nd, stole 3rd, stole home."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescribeAtBat(c.atBat), c.sentence) << c.situation;
}

TEST(DescribeAtBat, EveryOutPhrase)
{
    // The batter put out without reaching: a phrase naming a base names first base.
    const struct
    {
        int kind;
        const char* sentence;
    } cases[] = {
        {out::GroundOut, "Jones grounded out."},
        {out::FliedOut, "Jones flied out."},
        {out::FouledOut, "Jones flied out foul."},
        {out::DoublePlay, "Jones hit into double play."},
        {out::TriplePlay, "Jones hit into triple play."},
        {out::SacrificeBunt, "Jones sacrifice bunted."},
        {out::Interference, "Jones called out by interference."},
        {out::DroppedThirdStrike, "Jones struck out."},
        {out::BuntedFoul, "Jones bunted foul on 2nd strike."},
        {out::TagOut, "Jones, tagged out going to 1st."},
        {out::CaughtStealing, "Jones, caught trying to steal 1st."},
        {out::LeftBaseEarly, "Jones, left base early, called out."},
        {out::DidNotTagUp, "Jones, did not tag, called out."},
        {out::PickedOff, "Jones, picked off."},
        {out::LeftBasePath, "Jones, left base path, called out."},
        {out::MissedBase, "Jones missed base, called out."},
        {out::IllegallyBattedBall, "Jones called out by illegally batted ball."},
        {out::BattedOutOfTurn, "Jones batted out of turn, called out."},
        {out::HitByFairBall, "Jones, hit by fair ball, called out."},
        {out::HitByOwnBattedBall, "Jones, touched by own batted ball, called out."},
        {out::LineDrive, "Jones lined out."},
        {out::CalledOut, "Jones called out."},
        {out::CircleViolation, "Jones, called out for circle violation."},
        {out::LeadingOffViolation, "Jones, called out for leading off violation."},
        {out::HeadFirstSlide, "Jones, called out for head first slide."},
        {out::Sacrifice, "Jones sacrificed."},
        {out::GroundedIntoDP, "Jones grounded into double play."},
        {out::InfieldFly, "Jones out by infield fly rule."},
        {out::ThrownBat, "Jones called out for thrown bat."},
        {out::BuntOut, "Jones bunted out."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescribeAtBat(batterOut(c.kind)), c.sentence) << "out kind " << c.kind;
}

TEST(DescribeAtBat, AdvancePhrasesAndWhenTheyFold)
{
    const struct
    {
        const char* situation;
        AT_BAT atBat;
        const char* sentence;
    } cases[] = {
        // One path, first to second, each kind on its own.
        {"stolen base", result(onbase::Single, 2, 1), "Jones singled, stole 2nd."},
        {"batted forward", result(onbase::Single, 2, 2), "Jones singled, batted forward to 2nd."},
        {"awarded", result(onbase::Single, 2, 3), "Jones singled, awarded 2nd."},
        {"wild pitch", result(onbase::Single, 2, 4), "Jones singled, advanced to 2nd on wild pitch."},
        {"passed ball", result(onbase::Single, 2, 5), "Jones singled, advanced to 2nd on passed ball."},
        {"balk", result(onbase::Single, 2, 6), "Jones singled, advanced to 2nd on balk."},
        {"error", result(onbase::Single, 2, 7), "Jones singled, advanced to 2nd on error."},
        {"previously assigned error", result(onbase::Single, 2, 8), "Jones singled, advanced to 2nd on error."},
        {"previously assigned wild pitch", result(onbase::Single, 2, 9),
         "Jones singled, advanced to 2nd on wild pitch."},
        {"previously assigned passed ball", result(onbase::Single, 2, 10),
         "Jones singled, advanced to 2nd on passed ball."},
        {"previously assigned balk", result(onbase::Single, 2, 11), "Jones singled, advanced to 2nd on balk."},
        {"forced by walk", result(onbase::Single, 2, 12), "Jones singled, walked forward to 2nd."},
        {"additional base", result(onbase::Single, 2, 13), "Jones singled, additional base to 2nd."},
        {"fielder's choice", result(onbase::Single, 2, 14), "Jones singled, advanced on FC to 2nd."},
        {"assist with error", result(onbase::Single, 2, 15), "Jones singled, advanced to 2nd on error."},
        {"no kind", result(onbase::Single, 2, 0), "Jones singled."},
        // Folding happens only into the one kind each row names.
        {"wild pitch, then wild pitch", result(onbase::Single, 3, 4, 4),
         "Jones singled, advanced to 2nd on wild pitch, advanced to 3rd on wild pitch."},
        {"previously assigned wild pitch folds", result(onbase::Single, 3, 9, 9),
         "Jones singled, advanced to 3rd on wild pitch."},
        {"previously assigned wild pitch, then wild pitch", result(onbase::Single, 3, 9, 4),
         "Jones singled, advanced to 2nd on wild pitch, advanced to 3rd on wild pitch."},
        {"passed ball, then passed ball", result(onbase::Single, 3, 5, 5),
         "Jones singled, advanced to 2nd on passed ball, advanced to 3rd on passed ball."},
        {"error, then error", result(onbase::Single, 3, 7, 7),
         "Jones singled, advanced to 2nd on error, advanced to 3rd on error."},
        {"previously assigned error folds", result(onbase::Single, 3, 8, 8),
         "Jones singled, advanced to 3rd on error."},
        {"previously assigned balk, then balk", result(onbase::Single, 3, 11, 6),
         "Jones singled, advanced to 2nd on balk, advanced to 3rd on balk."},
        {"batted forward, then previously assigned wild pitch", result(onbase::Single, 3, 2, 9),
         "Jones singled, batted forward to 2nd, advanced to 3rd on wild pitch."},
        {"awarded twice", result(onbase::Single, 3, 3, 3), "Jones singled, awarded 2nd, awarded 3rd."},
        {"fielder's choice twice", result(onbase::Single, 3, 14, 14),
         "Jones singled, advanced on FC to 2nd, advanced on FC to 3rd."},
        {"additional base twice", result(onbase::Single, 3, 13, 13),
         "Jones singled, additional base to 2nd, additional base to 3rd."},
        // The second path folds into the third.
        {"second to third folds into home", result(onbase::Double, 4, 0, 10, 10),
         "Jones doubled, advanced to home on passed ball."},
        {"stolen home from third", result(onbase::Triple, 4, 0, 0, 1), "Jones tripled, stole home."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescribeAtBat(c.atBat), c.sentence) << c.situation;
}

TEST(DescribeAtBat, BuiltFromScoredEvents)
{
    // The same sentences from at-bats entered as the scorer enters them.
    EXPECT_EQ(DescribeAtBat(atBat(jones, ace).pitches("SSS").strikeOut(false, ace)), "Jones struck out swinging.");
    EXPECT_EQ(DescribeAtBat(atBat(jones, ace)
                                .pitches("B")
                                .onBase(onbase::Single)
                                .runner(smith)
                                .advance(advance::StolenBase)
                                .advance(advance::WildPitch)
                                .advance(advance::PrevWildPitch)),
              "Jones singled, Smith ran for batter, stole 2nd, advanced to home on wild pitch.");
}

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
    for (int i = 0; i < 10; ++i)
        text += std::string(9, static_cast<char>('a' + i)) + " ";
    text.pop_back();
    text += "!";
    ASSERT_EQ(text.size(), 100u);
    std::vector<std::string> lines;
    AddWrappedLines(lines, text, 86);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], text.substr(0, 79));
    EXPECT_EQ(lines[1], "iiiiiiiii jjjjjjjjj!"); // no indentation, the blank dropped
}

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
    EXPECT_EQ(joined, text + " ");
}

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
    game.innings[0].top.atBats = {
        atBat(avery, ives).pitches("B").onBase(onbase::Single).advance(2).advance(2).advance(2),
        atBat(blake, ives).pitches("S").onBase(onbase::Double).rbi(1),
        atBat(avery, ives).pitches("S").out(out::FliedOut, {{8, "Finn"}})};
    game.innings[0].bottom.atBats = {atBat(finn, blake).pitches("SSS").strikeOut(true, avery), AT_BAT(emptyAtBat())};
    game.innings[1].top.atBats = {atBat(blake, ives).pitches("BBBB").onBase(onbase::BaseOnBalls)};
    game.innings[0].top.runs = 7; // stale totals are recomputed
    testing::addNote(game, 0, 1, true, "Double off the wall.");
    testing::addNote(game, 0, 1, true, "A second note on the same at-bat is not shown.");
    testing::addNote(game, 0, 1, false, "");
    testing::addNote(game, 0, 1, false, "Note on an at-bat without a sentence.");
    testing::addNote(game, 0, 0, false, "");

    std::vector<std::string> lines;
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
    EXPECT_EQ(game.innings[0].top.runs, 1);
}

TEST_F(PlayByPlayTest, NoteOfAnAtBatWithoutASentenceIsStillWritten)
{
    game.innings[0].top.atBats = {atBat(avery, ives).pitches("B").onBase(onbase::Single), AT_BAT(emptyAtBat())};
    testing::addNote(game, 0, 1, false, "bottom-half note, not this one");
    testing::addNote(game, 0, 1, true, "Rain.");
    std::vector<std::string> lines;
    WritePlayByPlay(game, 1, lines);
    const std::vector<std::string> expected = {
        "Comets - Top of the 1st:", "Avery singled.", "Rain.", "0 runs, 1 hit, 0 errors, 1 LOB.", "", ""};
    EXPECT_EQ(lines, expected);
}

TEST_F(PlayByPlayTest, NotesMatchOnlyHalfMarksZeroAndOne)
{
    game.innings[0].top.atBats = {atBat(avery, ives).pitches("B").onBase(onbase::Single)};
    game.innings[0].bottom.atBats = {atBat(finn, blake).pitches("B").onBase(onbase::Single)};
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
    game.innings[0].bottom.atBats = {atBat(finn, blake).pitches("B").onBase(onbase::Single)};
    std::vector<std::string> lines{"kept"};
    WritePlayByPlay(game, 1, lines);
    EXPECT_EQ(lines, std::vector<std::string>{"kept"});
}

TEST_F(PlayByPlayTest, OrdinalsOfLaterInnings)
{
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
    AT_BAT ab = atBat(longName, ives).pitches("B").onBase(onbase::Single).runner(player("Bartholomew Quincey", 13));
    ab.advanceKinds[0] = advance::StolenBase;
    ab.advanceKinds[1] = advance::Balk;
    ab.advanceKinds[2] = advance::AdditionalBase;
    ab.base = 4;
    ab.scored = 1;
    game.innings[0].top.atBats = {ab};
    std::vector<std::string> lines;
    WritePlayByPlay(game, 1, lines);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "Maximilian Featherstone singled, Bartholomew Quincey ran for batter, stole 2nd,");
    EXPECT_EQ(lines[2], "advanced to 3rd on balk, additional base to home.");
}

} // namespace
} // namespace tallyvane

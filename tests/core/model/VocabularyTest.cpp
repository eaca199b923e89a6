/*
 * Checks the lookup functions that turn numeric game codes into display text and back: positions,
 * error kinds, on-base, advance and out kinds, pitch kinds, per-action names within an at-bat, and
 * ordinal and plural suffixes. Most tests are table-driven. They pair a code with its expected
 * strings, then check that codes just outside each table give an empty string or a generic
 * fallback. The ActionName tests build an at-bat with the shared builder helpers and add actions
 * in order, because the name of an advance depends on how many bases the actions before it gained.
 */
#include "model/Vocabulary.h"

#include "ModelBuilders.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

using testing::addAction;

// One expected row: a position code with its full name and its upper- and lower-case
// abbreviations, where empty text in all three means the code has no entry.
struct PositionRow
{
    int code;
    const char* name;
    const char* upper;
    const char* lower;
};

TEST(Vocabulary, PositionTablesAndFallbacks)
{
    // The rows hit both ends of each run of codes, so an off-by-one in the extra fielder (14 to
    // 22) or extra hitter (23 to 31) ranges shows up; 32 and -1 sit just outside and must give
    // empty text.
    const PositionRow rows[] = {
        {0, "Bench", "B", "b"},
        {1, "Pitcher", "P", "p"},
        {6, "Short Stop", "SS", "ss"},
        {10, "Short Field", "SF", "sf"},
        {11, "Designated Hitter", "DH", "dh"},
        {13, "Pinch Runner", "PR", "pr"},
        {14, "Extra Fielder 1", "XF1", "xf1"},
        {22, "Extra Fielder 9", "XF9", "xf9"},
        {23, "Extra Hitter 1", "XH1", "xh1"},
        {31, "Extra Hitter 9", "XH9", "xh9"},
        {32, "", "", ""},
        {-1, "", "", ""},
    };
    for (const auto& row : rows) {
        // Tags a failure with the code under test, since every row shares the same loop body.
        SCOPED_TRACE(row.code);
        EXPECT_EQ(PositionName(row.code), row.name);
        EXPECT_EQ(PositionAbbrev(row.code), row.upper);
        EXPECT_EQ(PositionAbbrevLower(row.code), row.lower);
    }
}

TEST(Vocabulary, PositionFromNameMatchesNameOrUpperAbbrevExactly)
{
    EXPECT_EQ(PositionFromName("SS"), 6);
    EXPECT_EQ(PositionFromName("Short Stop"), 6);
    EXPECT_EQ(PositionFromName("Bench"), 0);
    EXPECT_EQ(PositionFromName("Extra Fielder 3"), 16);
    EXPECT_EQ(PositionFromName("XH9"), 31);
    // Only exact, case-sensitive matches count: lower case, other spacing, a trailing blank and
    // the empty string all fall back to pos::Pitcher rather than to an error value.
    for (const char* unknown : {"ss", "", "short stop", "Goalie", "SS "})
        EXPECT_EQ(PositionFromName(unknown), pos::Pitcher) << unknown;
    // Round trip over every code from 0 through pos::Last: each name and each upper abbreviation
    // must map back to its own code, which can only pass if no two codes share one.
    for (int code = 0; code <= pos::Last; ++code) {
        EXPECT_EQ(PositionFromName(PositionName(code)), code);
        EXPECT_EQ(PositionFromName(PositionAbbrev(code)), code);
    }
}

TEST(Vocabulary, ErrorKindNames)
{
    // The five known error kinds in code order; 5 and -1 bracket that range and must yield empty
    // text.
    const char* names[] = {"No Error", "Fielding Error", "Throwing Error", "Bobble", "Passed Ball"};
    for (int code = 0; code < 5; ++code)
        EXPECT_EQ(ErrorKindName(ErrorKind{code}), names[code]);
    EXPECT_EQ(ErrorKindName(ErrorKind{5}), "");
    EXPECT_EQ(ErrorKindName(ErrorKind{-1}), "");
}

TEST(Vocabulary, OnBaseNamesBasesAndHits)
{
    // Kinds with no specific name, 0, 21 and 16 here, fall back to the generic "On Base".
    EXPECT_EQ(OnBaseName(OnBaseKind{0}), "On Base");
    EXPECT_EQ(OnBaseName(OnBaseKind{21}), "On Base");
    EXPECT_EQ(OnBaseName(OnBaseKind{16}), "On Base");
    EXPECT_EQ(OnBaseName(OnBaseKind{14}), "Dropped 3rd Strike-WP");
    EXPECT_EQ(OnBaseName(OnBaseKind{20}), "Sacrifice Fielder's Choice");
    // Entry labels keep an '&' marker inside the text, which the plain names do not carry.
    EXPECT_EQ(OnBaseEntryLabel(OnBaseKind{6}), "I&ntentional Walk");
    EXPECT_EQ(OnBaseEntryLabel(OnBaseKind{19}), "Tie Breaker Rule, &2nd");

    // Pairs of on-base kind and the base the batter ends on; kinds past the plain hits map back
    // onto the same bases, e.g. kind 17 reaches base 4 and kind 20 reaches base 1.
    const std::pair<int, int> bases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 1}, {17, 4}, {18, 2}, {19, 2}, {20, 1}};
    for (auto [kind, base] : bases)
        EXPECT_EQ(OnBaseBaseReached(OnBaseKind{kind}), base) << kind;

    // Sweeps past each end of the kinds so that exactly seven values, 1 to 4 and 16 to 18, count
    // as hits and every other value, negatives included, does not.
    for (int kind = -1; kind <= 25; ++kind) {
        const bool hit = kind == 1 || kind == 2 || kind == 3 || kind == 4 || kind == 16 || kind == 17 || kind == 18;
        EXPECT_EQ(OnBaseIsHit(OnBaseKind{kind}), hit) << kind;
    }
}

// One expected abbreviation: a kind code, the fielder position passed with it, and the exact text,
// where two blanks mean the kind has no abbreviation.
struct AbbrevRow
{
    int kind;
    int fielder;
    const char* text;
};

TEST(Vocabulary, OnBaseAbbrevFillsInTheErrorFielder)
{
    // Kinds 11 to 13 append the fielder number after the E only when it is positive (11 with 6
    // gives "E6", 11 with 0 or -2 gives "E"); kinds without an abbreviation give two blanks
    // whatever the fielder.
    const AbbrevRow rows[] = {
        {11, 6, "E6"},       {11, 0, "E"},      {11, -2, "E"}, {12, 4, "AWE-E4"}, {12, 0, "AWE-E"},
        {13, 10, "SAC-E10"}, {13, 0, "SAC-E"},  {1, 6, "1B"},  {19, 6, "  "},     {21, 6, "  "},
        {0, 3, "  "},        {15, 2, "DTS-PB"}, {16, 0, "B"},  {20, 5, "SAC-FC"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(OnBaseAbbrev(OnBaseKind{row.kind}, row.fielder), row.text) << row.kind << "/" << row.fielder;
}

TEST(Vocabulary, AdvanceNamesAndAbbrevs)
{
    // Kinds 15 and 7 add the fielder only when it is non-zero, kind 8 ignores it, and kinds 2, 12,
    // 16, 0 and -3 give two blanks.
    const AbbrevRow rows[] = {
        {15, 0, "AWE"}, {15, 7, "AWE7"}, {7, 6, "E6"},  {7, 0, "E"},   {2, 3, "  "}, {16, 3, "  "},
        {8, 6, "~E"},   {1, 0, "SB"},    {14, 0, "FC"}, {12, 0, "  "}, {0, 0, "  "}, {-3, 0, "  "},
    };
    for (const auto& row : rows)
        EXPECT_EQ(AdvanceAbbrev(AdvanceKind{row.kind}, row.fielder), row.text) << row.kind << "/" << row.fielder;
    // Kinds with no specific name, here 0, 12 and 16, all read as the generic "Advance".
    EXPECT_EQ(AdvanceName(AdvanceKind{0}), "Advance");
    EXPECT_EQ(AdvanceName(AdvanceKind{16}), "Advance");
    EXPECT_EQ(AdvanceName(AdvanceKind{12}), "Advance");
    EXPECT_EQ(AdvanceName(AdvanceKind{9}), "Advance on Wild Pitch");
    EXPECT_EQ(AdvanceName(AdvanceKind{15}), "Advance on Error");
}

TEST(Vocabulary, OutNamesAndAbbrevs)
{
    // Each of these kinds, -1 included, takes the generic name and the two-blank abbreviation.
    for (int kind : {0, 1, 2, 13, 14, 36, -1}) {
        EXPECT_EQ(OutName(OutKind{kind}), "Out") << kind;
        EXPECT_EQ(OutAbbrev(OutKind{kind}), "  ") << kind;
    }
    EXPECT_EQ(OutAbbrev(OutKind{4}), "F");
    EXPECT_EQ(OutAbbrev(OutKind{5}), "Fo");
    EXPECT_EQ(OutAbbrev(OutKind{31}), "GDP");
    EXPECT_EQ(OutName(OutKind{31}), "Double Play");
    EXPECT_EQ(OutName(OutKind{16}), "Left Base Eearly");
    EXPECT_EQ(OutName(OutKind{28}), "Leading Off Viloation");
    EXPECT_EQ(OutName(OutKind{35}), "Over Ran Base");
}

TEST(Vocabulary, PitchKinds)
{
    // Codes 0 and 10 have their own names while 11 and 12 both read "Other"; the label form keeps
    // an '&' marker like the other labels.
    EXPECT_EQ(PitchKindName(0), "FastBall");
    EXPECT_EQ(PitchKindName(10), "BreakingBall");
    EXPECT_EQ(PitchKindName(11), "Other");
    EXPECT_EQ(PitchKindName(12), "Other");
    EXPECT_EQ(PitchKindLabel(6), "K&nuckle Ball");
}

// Fixture whose at-bat has three advance paths preset in order: stolen base, wild pitch, passed
// ball; ActionName picks one by how many bases were already gained.
class ActionNameTest : public ::testing::Test
{
protected:
    // Starts from the shared empty at-bat; SetUp fills only the advance kinds, so each test sets
    // the on-base or out kind it needs.
    AT_BAT ab = emptyAtBat();

    void SetUp() override
    {
        ab.advanceKinds[0] = AdvanceKind::StolenBase;
        ab.advanceKinds[1] = AdvanceKind::WildPitch;
        ab.advanceKinds[2] = AdvanceKind::PassedBall;
    }
};

TEST_F(ActionNameTest, AdvanceIsNamedByThePathAfterTheBasesGained)
{
    // A double gains two bases, so the first advance takes the path from second, index 1 of
    // advanceKinds.
    ab.onBaseKind = OnBaseKind::Double;
    for (int kind : {action::Ball, action::Strike, action::OnBase, action::Advance})
        addAction(ab, kind);
    EXPECT_EQ(ActionName(ab, 0), "Ball");
    EXPECT_EQ(ActionName(ab, 1), "Strike");
    EXPECT_EQ(ActionName(ab, 2), "Double");
    EXPECT_EQ(ActionName(ab, 3), "Advance on Wild Pitch"); // second to third
}

TEST_F(ActionNameTest, EachAdvanceMovesOnePath)
{
    // A walk gains one base, so the three advances use paths 0, 1 and 2 in turn; the RBI between
    // them uses no path.
    ab.onBaseKind = OnBaseKind::BaseOnBalls;
    for (int kind : {action::OnBase, action::Advance, action::Rbi, action::Advance, action::Advance})
        addAction(ab, kind);
    EXPECT_EQ(ActionName(ab, 0), "Base on Balls");
    EXPECT_EQ(ActionName(ab, 1), "Stolen Base");
    EXPECT_EQ(ActionName(ab, 2), "Awarded RBI");
    EXPECT_EQ(ActionName(ab, 3), "Advance on Wild Pitch");
    EXPECT_EQ(ActionName(ab, 4), "Advance on Passed Ball");
}

TEST_F(ActionNameTest, TieBreakerPlacementCountsOneBase)
{
    // The tie-breaker placement counts as one base gained here, so the advance takes the first
    // path, the stolen base.
    ab.onBaseKind = OnBaseKind::TieBreaker;
    addAction(ab, action::OnBase);
    addAction(ab, action::Advance);
    EXPECT_EQ(ActionName(ab, 1), "Stolen Base");
}

TEST_F(ActionNameTest, AdvanceOutsideTheThreePathsFallsBack)
{
    // A home run gains all four bases and leaves no path to name the advance by; an at-bat with no
    // on-base action falls back the same way.
    ab.onBaseKind = OnBaseKind::HomeRun;
    addAction(ab, action::OnBase);
    addAction(ab, action::Advance);
    EXPECT_EQ(ActionName(ab, 1), "Advance");

    AT_BAT noBase = emptyAtBat();
    noBase.advanceKinds[0] = AdvanceKind::StolenBase;
    addAction(noBase, action::Advance);
    EXPECT_EQ(ActionName(noBase, 0), "Advance");
}

TEST_F(ActionNameTest, FixedNamesOutKindAndOutOfRange)
{
    // Out actions are named by the at-bat's out kind; action code 10 and the indices -1 and
    // kMaxActions all give empty text.
    ab.outKind = OutKind::CaughtStealing;
    for (int kind : {action::None, action::Out, action::OutNumberUp, action::OutNumberDown, 10})
        addAction(ab, kind);
    EXPECT_EQ(ActionName(ab, 0), "No Action");
    EXPECT_EQ(ActionName(ab, 1), "Caught Stealing");
    EXPECT_EQ(ActionName(ab, 2), "Out Number Up");
    EXPECT_EQ(ActionName(ab, 3), "Out Number Down");
    EXPECT_EQ(ActionName(ab, 4), "");
    EXPECT_EQ(ActionName(ab, -1), "");
    EXPECT_EQ(ActionName(ab, kMaxActions), "");
}

TEST(Vocabulary, OrdinalAndPluralSuffixes)
{
    // 11 to 13 take "th" although they end in 1 to 3, while 21 to 23 and 31 follow their last
    // digit; 0 and negative numbers take "th".
    const std::pair<int, const char*> rows[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},  {11, "th"}, {12, "th"},
                                                {13, "th"}, {20, "th"}, {21, "st"}, {22, "nd"}, {23, "rd"}, {30, "th"},
                                                {31, "st"}, {40, "th"}, {0, "th"},  {-1, "th"}};
    for (auto [n, suffix] : rows)
        EXPECT_EQ(OrdinalSuffix(n), suffix) << n;
    // Only exactly one drops the plural suffix; zero counts as plural.
    EXPECT_EQ(PluralSuffix(0), "s");
    EXPECT_EQ(PluralSuffix(1), "");
    EXPECT_EQ(PluralSuffix(2), "s");
}

} // namespace
} // namespace tallyvane

// The at-bat details editor, the note editor and the courtesy players, as rules over the working at-bat: what
// opening the editor shows and changes, the refused error-type changes, OK's write-back, the note's limit and
// store, and the courtesy runner's and batter's changes to batter and runner.

#include "KindCode.h"
#include "ScoringFixture.h"
#include "ScriptedPrompter.h"

#include "model/Innings.h"
#include "scoring/AtBatDetails.h"
#include "scoring/CourtesyPlayers.h"
#include "scoring/NoteEditing.h"

#include <gtest/gtest.h>

using namespace tallyvane;
using namespace tallyvane::testing;

namespace {

using Strings = std::vector<std::string>;

// Visitors bat in the top of the first at the third at-bat (Cruz); home fields, Reyes pitching, Quinn catching.
struct DetailsGame
{
    // Keeps the game's current at-bat and batting spot equal to the ones fetched, so the working
    // copy and the game's position describe the same at-bat.
    DetailsGame()
    {
        game.currentAtBat = 2;
        game.currentBattingSpot = 3;
        atBat = FetchAtBat(game, 0, true, 2, 3);
    }
    // Writes each new action to the slot after lastAction and moves lastAction onto it, so actions
    // stay packed in call order.
    void act(int kind) { atBat.actions[++atBat.lastAction] = kind; }
    // Roster indices: visitors Avery 0 .. Irwin 8; home Jones 0 .. Reyes 8; the blank entry is 9 in both.
    static constexpr int kBlank = 9;

    // A fresh scoring game for each case, so lineup, error or note changes made by one case never
    // reach the next.
    Game game = scoringGame();
    // The working at-bat that OpenAtBatDetails and ApplyAtBatDetails read and change; the tests
    // check it directly after each call.
    AT_BAT atBat;
};

// Copies the stored name into a std::string so comparisons with literals compare the text.
std::string name(const PLAYER& p)
{
    return std::string(textOf(p.name));
}

std::string name(const FIELDER_ENTRY& f)
{
    return std::string(textOf(f.name));
}

} // namespace

// The caption counts the actions: four actions give "of 4 Total". The list numbers each action
// from 1 and words on-base and advance lines from the at-bat's kinds. It always ends in a "No
// Actions" entry, which is the only line when there are none.
TEST(AtBatDetailsOpening, ListsAndCaptionFollowTheActions)
{
    struct Case
    {
        const char* what;
        std::vector<int> actions;
        tallyvane::testing::KindCode<OnBaseKind> onBaseKind;
        std::string caption;
        Strings lines;
    };
    const Case cases[] = {
        {"no actions", {}, 0, "Last Action of 0 Total", {"No Actions"}},
        {"ball, strike, double, advance",
         {action::Ball, action::Strike, action::OnBase, action::Advance},
         OnBaseKind::Double,
         "Last Action of 4 Total",
         {"1 - Ball", "2 - Strike", "3 - Double", "4 - Advance on Wild Pitch", "No Actions"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DetailsGame g;
        for (int kind : c.actions)
            g.act(kind);
        g.atBat.onBaseKind = c.onBaseKind;
        // Set in both cases; with no advance action it shows in no line.
        g.atBat.advanceKinds[1] = AdvanceKind::WildPitch;
        const AtBatDetailsView view = OpenAtBatDetails(g.game, g.atBat);
        EXPECT_EQ(view.lastEventCaption, c.caption);
        EXPECT_EQ(view.actionLines, c.lines);
        // The only pitcher threw up to the last action: his entry is the last action, "No Actions" with none.
        EXPECT_EQ(view.pitchers[0].name, "Reyes");
        // Worked: four actions give five lines, and the last action is entry 3, the size minus 2.
        // With no actions the only line, "No Actions", is entry 0, the size minus 1.
        EXPECT_EQ(view.lastEvents[0], static_cast<int>(c.lines.size()) - (c.actions.empty() ? 1 : 2));
        // The second pitcher slot names nobody, so its list has nothing selected.
        EXPECT_EQ(view.lastEvents[1], kNothingSelected);
    }
}

TEST(AtBatDetailsOpening, PlayerListsEndInOneBlankAndSelectTheStoredNames)
{
    DetailsGame g;
    g.atBat.outFielderCount = 2;
    setText(g.atBat.outFielders[0].name, "King");
    setText(g.atBat.outFielders[1].name, "Somebody Else");
    setText(g.atBat.errorFielders[0].name, "Nash");
    g.atBat.errorKinds[0] = ErrorKind::Throwing;
    // A name of a single blank matches the blank entry at the end of the list, not "nothing
    // selected".
    setText(g.atBat.errorFielders[3].name, " ");
    const AtBatDetailsView view = OpenAtBatDetails(g.game, g.atBat);

    // Expected lists: the batting side's or fielding side's roster in order, followed by exactly
    // one blank entry, which therefore sits at index 9.
    Strings batting(kVisitors);
    batting.push_back(" ");
    Strings fielding(kHome);
    fielding.push_back(" ");
    EXPECT_EQ(view.battingNames, batting);
    EXPECT_EQ(view.fieldingNames, fielding);
    // Batter and runner both point at the third visitor, index 2, since no runner has replaced the
    // batter.
    EXPECT_EQ(view.batter.index, 2);
    EXPECT_EQ(view.runner.index, 2);
    EXPECT_EQ(view.pitchers[0].index, 8);
    // Neither the empty second pitcher slot nor the unset out pitcher selects anything.
    EXPECT_EQ(view.pitchers[1].index, kNothingSelected);
    EXPECT_EQ(view.outPitcher.index, kNothingSelected);
    ASSERT_EQ(view.outFielders.size(), 2u);
    EXPECT_EQ(view.outFielders[0].index, 1);
    // A name no entry holds is shown with nothing selected.
    EXPECT_EQ(view.outFielders[1].name, "Somebody Else");
    EXPECT_EQ(view.outFielders[1].index, kNothingSelected);
    // A stored fielder name selects its roster entry on the fielding side, whatever error kind is
    // stored with it.
    EXPECT_EQ(view.errorFielders[0].index, 4);
    EXPECT_EQ(view.errorFielders[3].index, DetailsGame::kBlank);
    EXPECT_EQ(view.errorKinds[0], code(ErrorKind::Throwing));

    // Home to first has no Passed Ball entry; the other paths do.
    EXPECT_EQ(view.errorKindNames[0], (Strings{"No Error", "Fielding Error", "Throwing Error", "Bobble"}));
    // Paths 1 and up each offer five error kinds, path 0 only four.
    for (int path = 1; path < kBasePaths; ++path)
        EXPECT_EQ(view.errorKindNames[path],
                  (Strings{"No Error", "Fielding Error", "Throwing Error", "Bobble", "Passed Ball"}));
}

TEST(AtBatDetailsOpening, AdvanceOnPassedBallChargesTheCatcherOfThisAtBat)
{
    struct Case
    {
        const char* what;
        AdvanceKind advanceKind;
        ErrorKind errorKind;
        const char* errorName;
        ErrorKind expectKind;
        std::string expectName;
    };
    const Case cases[] = {
        {"passed ball, error cleared before", AdvanceKind::PassedBall, ErrorKind::None, "", ErrorKind::PassedBall,
         "Quinn"},
        {"passed ball over another error", AdvanceKind::PassedBall, ErrorKind::Fielding, "King", ErrorKind::PassedBall,
         "Quinn"},
        {"already charged stays", AdvanceKind::PassedBall, ErrorKind::PassedBall, "Old Catcher", ErrorKind::PassedBall,
         "Old Catcher"},
        {"previously assigned passed ball charges nothing", AdvanceKind::PrevPassedBall, ErrorKind::None, "",
         ErrorKind::None, ""},
        {"wild pitch charges nothing", AdvanceKind::WildPitch, ErrorKind::None, "", ErrorKind::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DetailsGame g;
        // A new catcher comes in at the fifth at-bat: at the third Quinn still catches.
        HALF_INNING& half = g.game.currentHalf();
        // Adds a catcher who enters later and deactivates the current one. The charge must then
        // come from who was catching at this at-bat, not from who is active now.
        PLAYER later;
        setText(later.name, "Zed");
        later.position = pos::Catcher;
        later.active = 1;
        later.enteredInning = 1;
        later.enteredAtBat = 5;
        half.fieldingLineup.push_back(later);
        for (PLAYER& p : half.fieldingLineup)
            if (name(p) == "Quinn")
                p.active = 0;

        // The advance kept in advanceKinds[1] is charged in error slot 2, as the expectations
        // below show.
        g.atBat.advanceKinds[1] = c.advanceKind;
        g.atBat.errorKinds[2] = c.errorKind;
        setText(g.atBat.errorFielders[2].name, c.errorName);
        // Opening changes the at-bat itself, not only the view. A passed ball puts the catcher in
        // a cleared slot or over another error, but a slot already charged with a passed ball
        // keeps its kind and name. A previous passed ball or a wild pitch leaves the slot empty.
        const AtBatDetailsView view = OpenAtBatDetails(g.game, g.atBat);
        EXPECT_EQ(cp(g.atBat.errorKinds[2]), c.expectKind);
        EXPECT_EQ(name(g.atBat.errorFielders[2]), c.expectName);
        EXPECT_EQ(view.errorKinds[2], code(c.expectKind));
        // The other paths are left alone.
        EXPECT_EQ(cp(g.atBat.errorKinds[1]), ErrorKind{0});
        EXPECT_EQ(cp(g.atBat.errorKinds[3]), ErrorKind{0});
    }
}

TEST(AtBatDetailsOpening, LastNamedPitcherGetsTheLastActionAndLaterSlotsNone)
{
    DetailsGame g;
    for (int kind : {action::Ball, action::Ball, action::Strike, action::Foul, action::Ball})
        g.act(kind);
    // The first pitcher ends at action 1, and the second slot names a pitcher whose end is still
    // open.
    g.atBat.pitchers[0].lastAction = 1;
    setText(g.atBat.pitchers[1].pitcher.name, "Price");
    g.atBat.pitchers[1].lastAction = -1;
    g.atBat.pitchers[2].lastAction = 7; // a free slot with a stale value
    // Opening gives the last named pitcher the last action (five actions, so 4) and resets the
    // unnamed third slot to -1, even though it held 7.
    const AtBatDetailsView view = OpenAtBatDetails(g.game, g.atBat);
    EXPECT_EQ(cp(g.atBat.pitchers[0].lastAction), 1);
    EXPECT_EQ(cp(g.atBat.pitchers[1].lastAction), 4);
    EXPECT_EQ(cp(g.atBat.pitchers[2].lastAction), -1);
    EXPECT_EQ(view.lastEvents[0], 1);
    EXPECT_EQ(view.lastEvents[1], 4);
}

// A passed ball can be neither removed from a path holding one nor chosen on a path without one.
// Any other change is allowed, and so is choosing a stored passed ball again. The refusal has no
// caption and only an OK button.
TEST(AtBatDetailsErrorType, PassedBallChangesAreRefused)
{
    struct Case
    {
        int path;
        ErrorKind stored, chosen;
        const char* text; // nullptr: allowed
    };
    const Case cases[] = {
        {1, ErrorKind::PassedBall, ErrorKind::Fielding, kCannotRemovePassedBallText},
        {3, ErrorKind::PassedBall, ErrorKind::None, kCannotRemovePassedBallText},
        {2, ErrorKind::None, ErrorKind::PassedBall, kCannotSelectPassedBallText},
        {2, ErrorKind::Bobble, ErrorKind::PassedBall, kCannotSelectPassedBallText},
        {2, ErrorKind::None, ErrorKind::Throwing, nullptr},
        {1, ErrorKind::PassedBall, ErrorKind::PassedBall, nullptr},
        {0, ErrorKind::None, ErrorKind::Bobble, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "path " << c.path << " " << c.stored << " -> " << c.chosen);
        const std::optional<Message> refusal = ErrorTypeChangeRefusal(c.path, code(c.stored), code(c.chosen));
        if (!c.text) {
            EXPECT_FALSE(refusal);
            continue;
        }
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->text, c.text);
        EXPECT_EQ(refusal->caption, ""); // the application's title
        EXPECT_EQ(refusal->buttons, Buttons::Ok);
    }
}

TEST(AtBatDetailsOk, UnchangedListsLeaveTheAtBatAsOpened)
{
    DetailsGame g;
    for (int kind : {action::Ball, action::OnBase, action::Advance})
        g.act(kind);
    g.atBat.reachedBase = 1;
    g.atBat.onBaseKind = OnBaseKind::ReachedOnError;
    g.atBat.base = 2;
    g.atBat.advanceKinds[0] = AdvanceKind::PassedBall;
    setText(g.atBat.errorFielders[0].name, "King");
    g.atBat.errorKinds[0] = ErrorKind::Fielding;
    const AtBatDetailsView view = OpenAtBatDetails(g.game, g.atBat);
    // Taken after opening, since opening may already charge the passed ball of advance slot 0 to
    // the catcher; the checks are that OK then adds nothing.
    const AT_BAT opened = g.atBat;

    ScriptedPrompter prompter;
    // unchangedAnswer repeats every selection the view showed, so applying it must write back
    // exactly what was opened, with no prompt.
    ApplyAtBatDetails(g.game, g.atBat, unchangedAnswer(view), &prompter);
    EXPECT_TRUE(sameAtBat(g.atBat, opened));
    EXPECT_TRUE(prompter.events().empty());

    // OK with nothing selected anywhere changes nothing either: every pitcher slot is kept.
    ApplyAtBatDetails(g.game, g.atBat, AtBatDetailsAnswer{}, &prompter);
    EXPECT_TRUE(sameAtBat(g.atBat, opened));
}

TEST(AtBatDetailsOk, ChosenEntriesAreWrittenBack)
{
    DetailsGame g;
    for (int kind : {action::Ball, action::Strike, action::Ball, action::Out})
        g.act(kind);
    g.atBat.isOut = 1;
    g.atBat.outKind = OutKind::FliedOut;
    g.atBat.outFielderCount = 1;
    g.atBat.outFielders[0].position = pos::CenterField;
    setText(g.atBat.outFielders[0].name, "Jones");
    g.game.home.players[6].uniform = -1; // Price, "00"
    const AtBatDetailsView view = OpenAtBatDetails(g.game, g.atBat);

    AtBatDetailsAnswer answer = unchangedAnswer(view);
    answer.batter = 3;                   // Diaz
    answer.runner = DetailsGame::kBlank; // a single blank, uniform kept
    answer.lastEvents[0] = 1;            // Reyes threw two actions
    answer.pitchers[1] = 6;              // Price from the third action on
    answer.lastEvents[1] = 3;            // up to the last
    answer.pitchers[2] = 7;              // Quinn, whose entry is "No Actions"
    answer.lastEvents[2] = 4;
    answer.outPitcher = 6;
    answer.outFielders[0] = 5;   // Ortiz, who plays right field
    answer.errorFielders[0] = 1; // King, throwing error
    answer.errorKinds[0] = code(ErrorKind::Throwing);
    answer.errorFielders[2] = 4; // Nash, but Passed Ball cannot be chosen here
    answer.errorKinds[2] = code(ErrorKind::PassedBall);

    ScriptedPrompter prompter;
    // Batter and runner take only name and uniform from the chosen entry. The third pitcher chosen
    // with his "No Actions" entry keeps his name but gets lastAction -1. The out fielder takes the
    // chosen player's field position. The passed ball chosen on path 2 is dropped without a
    // prompt, leaving None, while the fielder's name is still written.
    ApplyAtBatDetails(g.game, g.atBat, answer, &prompter);
    EXPECT_EQ(name(g.atBat.batter), "Diaz");
    EXPECT_EQ(cp(g.atBat.batter.uniform), 14);
    EXPECT_EQ(cp(g.atBat.batter.battingOrder), 3); // only name and uniform change
    EXPECT_EQ(name(g.atBat.runner), " ");
    EXPECT_EQ(cp(g.atBat.runner.uniform), 13);
    EXPECT_EQ(name(g.atBat.pitchers[0].pitcher), "Reyes");
    EXPECT_EQ(cp(g.atBat.pitchers[0].lastAction), 1);
    EXPECT_EQ(name(g.atBat.pitchers[1].pitcher), "Price");
    EXPECT_EQ(cp(g.atBat.pitchers[1].pitcher.uniform), -1);
    EXPECT_EQ(cp(g.atBat.pitchers[1].lastAction), 3);
    EXPECT_EQ(name(g.atBat.pitchers[2].pitcher), "Quinn");
    EXPECT_EQ(cp(g.atBat.pitchers[2].lastAction), -1);
    EXPECT_EQ(name(g.atBat.outPitcher), "Price");
    EXPECT_EQ(name(g.atBat.outFielders[0]), "Ortiz");
    EXPECT_EQ(cp(g.atBat.outFielders[0].position), pos::RightField);
    EXPECT_EQ(cp(g.atBat.outFielderCount), 1);
    EXPECT_EQ(name(g.atBat.errorFielders[0]), "King");
    EXPECT_EQ(cp(g.atBat.errorKinds[0]), ErrorKind::Throwing);
    EXPECT_EQ(name(g.atBat.errorFielders[2]), "Nash");
    EXPECT_EQ(cp(g.atBat.errorKinds[2]), ErrorKind::None);
    EXPECT_TRUE(prompter.events().empty());
}

TEST(AtBatDetailsOk, TheFieldersOfTheOutAreCountedAsEntered)
{
    // A 6-3 ground out recorded as "GO 3": the scorer names the short stop first and the first baseman second.
    DetailsGame g;
    g.act(action::Out);
    g.atBat.isOut = 1;
    g.atBat.outKind = OutKind::GroundOut;
    g.atBat.outFielderCount = 1;
    g.atBat.outFielders[0].position = pos::First;
    setText(g.atBat.outFielders[0].name, "Lopez");
    const AtBatDetailsView view = OpenAtBatDetails(g.game, g.atBat);
    ASSERT_EQ(view.outFielders.size(), 1u);

    AtBatDetailsAnswer answer = unchangedAnswer(view);
    answer.outFielders[0] = 1; // King, the short stop, first
    answer.outFielders[1] = 2; // Lopez at first
    ApplyAtBatDetails(g.game, g.atBat, answer, nullptr);
    // The count becomes the number of filled out-fielder slots. Each fielder's position comes from
    // his roster entry, so the short stop written first gets ShortStop.
    EXPECT_EQ(cp(g.atBat.outFielderCount), 2);
    EXPECT_EQ(name(g.atBat.outFielders[0]), "King");
    EXPECT_EQ(cp(g.atBat.outFielders[0].position), pos::ShortStop);
    EXPECT_EQ(name(g.atBat.outFielders[1]), "Lopez");
    EXPECT_EQ(cp(g.atBat.outFielders[1].position), pos::First);

    // A third added, then the blank entry taken for the last: the count follows.
    answer = unchangedAnswer(OpenAtBatDetails(g.game, g.atBat));
    answer.outFielders[2] = 4; // Nash, third base
    ApplyAtBatDetails(g.game, g.atBat, answer, nullptr);
    EXPECT_EQ(cp(g.atBat.outFielderCount), 3);
    EXPECT_EQ(cp(g.atBat.outFielders[2].position), pos::Third);
    answer = unchangedAnswer(OpenAtBatDetails(g.game, g.atBat));
    // Choosing the blank entry for the last filled slot empties it, and the count drops from three
    // to two.
    answer.outFielders[2] = DetailsGame::kBlank;
    ApplyAtBatDetails(g.game, g.atBat, answer, nullptr);
    EXPECT_EQ(cp(g.atBat.outFielderCount), 2);
}

TEST(AtBatDetailsOk, PitcherSlotsClearAndALaterSlotBeforeTheEarlierEndsAtTheLastAction)
{
    struct Case
    {
        const char* what;
        int secondEvent;
        int expectSecond;
    };
    // Four actions, so the last is 3 and the list holds entries 0 to 4, with 4 being "No Actions".
    // The first pitcher ends at 1. An end of 0 comes before that and becomes 3, the last action.
    // An end of 2 is kept. "No Actions", an entry past the list and no selection each give -1.
    const Case cases[] = {
        {"second ends before the first", 0, 3},
        {"second ends after the first", 2, 2},
        {"second's No Actions", 4, -1},
        {"second's entry past the list", 9, -1},
        {"second's list without selection", kNothingSelected, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DetailsGame g;
        for (int kind : {action::Ball, action::Ball, action::Strike, action::Ball})
            g.act(kind);
        setText(g.atBat.pitchers[1].pitcher.name, "Price");
        setText(g.atBat.pitchers[2].pitcher.name, "Quinn");
        g.atBat.pitchers[2].pitcher.uniform = 18;
        const AtBatDetailsView view = OpenAtBatDetails(g.game, g.atBat);
        AtBatDetailsAnswer answer = unchangedAnswer(view);
        answer.lastEvents[0] = 1;
        answer.lastEvents[1] = c.secondEvent;
        answer.pitchers[2] = DetailsGame::kBlank; // the blank entry clears the slot
        ApplyAtBatDetails(g.game, g.atBat, answer, nullptr);
        EXPECT_EQ(cp(g.atBat.pitchers[1].lastAction), c.expectSecond);
        EXPECT_EQ(name(g.atBat.pitchers[2].pitcher), "");
        // A cleared slot has an empty name, uniform -1 and lastAction -1.
        EXPECT_EQ(cp(g.atBat.pitchers[2].pitcher.uniform), -1);
        EXPECT_EQ(cp(g.atBat.pitchers[2].lastAction), -1);
    }
}

TEST(AtBatDetailsOk, OutPitcherForABatterNotOutIsRefusedAndCleared)
{
    struct Case
    {
        const char* what;
        bool isOut;
        bool reachedBase;
    };
    // An out pitcher is kept only when the batter is out. Otherwise both the chosen pitcher and
    // the stale stored one are cleared, a warning sound and a message follow, and the rest of the
    // answer, here the batter, is still applied.
    for (const Case& c : {Case{"on base", false, true}, Case{"at the plate", false, false}, Case{"out", true, false}}) {
        SCOPED_TRACE(c.what);
        DetailsGame g;
        g.act(c.isOut ? action::Out : action::OnBase);
        g.atBat.isOut = c.isOut ? 1 : 0;
        g.atBat.reachedBase = c.reachedBase ? 1 : 0;
        setText(g.atBat.outPitcher.name, "Stale");
        g.atBat.outPitcher.uniform = 7;
        const AtBatDetailsView view = OpenAtBatDetails(g.game, g.atBat);
        AtBatDetailsAnswer answer = unchangedAnswer(view);
        answer.outPitcher = 8; // Reyes
        answer.batter = 0;     // the rest of OK is applied all the same
        ScriptedPrompter prompter;
        ApplyAtBatDetails(g.game, g.atBat, answer, &prompter);
        EXPECT_EQ(name(g.atBat.batter), "Avery");
        if (c.isOut) {
            EXPECT_EQ(name(g.atBat.outPitcher), "Reyes");
            EXPECT_EQ(cp(g.atBat.outPitcher.uniform), 19);
            EXPECT_TRUE(prompter.events().empty());
            continue;
        }
        EXPECT_EQ(name(g.atBat.outPitcher), "");
        EXPECT_EQ(cp(g.atBat.outPitcher.uniform), -1);
        // The sound comes before the message box, and the comparison checks that order.
        const std::vector<ScriptedPrompter::Event> expected = {
            {sound::Warning, {}}, {0, Message{kPitcherNotOutText, kPitcherNotOutCaption, Icon::Warning, Buttons::Ok}}};
        EXPECT_EQ(prompter.events(), expected);
    }
}

TEST(NoteEditing, OpenedTwiceAndCancelledLeavesOneEmptyNote)
{
    Game game = scoringGame();
    game.currentAtBat = 4;
    // Opening creates an empty note for the current at-bat when none exists and returns its text.
    // A second opening finds that note instead of adding another.
    EXPECT_EQ(OpenNote(game), "");
    EXPECT_EQ(OpenNote(game), "");
    ASSERT_EQ(game.notes.size(), 1u);
    EXPECT_EQ(cp(game.notes[0].atBat), 4);
    EXPECT_EQ(std::string(textOf(game.notes[0].text)), "");

    // The same slot of the other half is another note.
    game.topHalf = 0;
    OpenNote(game);
    EXPECT_EQ(game.notes.size(), 2u);
}

TEST(NoteEditing, TextIsCutTo298CharactersAndStoredBytes)
{
    struct Case
    {
        const char* what;
        std::string typed;
        std::string kept; // in the editor's form
        std::size_t storedBytes;
    };
    const std::string e = "\xC3\xA9";       // é: one byte when stored
    const std::string han = "\xE6\xBC\xA2"; // 漢: three bytes when stored
    std::string es, hans;
    for (int i = 0; i < 300; ++i) {
        es += e;
        hans += han;
    }
    // The limit is 298 stored bytes. An accented letter takes two bytes here but one when stored,
    // so 298 of them fit. A three-byte letter costs three, so 99 fit (297), since a hundredth
    // would need 300. A line break is stored as two bytes: 296 letters plus a break make 298, but
    // after 297 letters the break would need 299 and is dropped whole.
    const Case cases[] = {
        {"300 letters", std::string(300, 'x'), std::string(298, 'x'), 298},
        {"298 letters", std::string(298, 'x'), std::string(298, 'x'), 298},
        {"accented letters", es, es.substr(0, 298 * 2), 298},
        {"letters of three bytes", hans, hans.substr(0, 99 * 3), 297},
        {"a line break counts two", std::string(296, 'x') + "\nyz", std::string(296, 'x') + "\n", 298},
        {"never half a line break", std::string(297, 'x') + "\nyz", std::string(297, 'x'), 297},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fitNoteText(c.typed), c.kept);
        Game game = scoringGame();
        OpenNote(game);
        // Storing works only after the note of this at-bat has been opened.
        ASSERT_TRUE(StoreNoteText(game, c.typed));
        ASSERT_EQ(game.notes.size(), 1u);
        EXPECT_EQ(textOf(game.notes[0].text).size(), c.storedBytes);
        // Reopening gives the text back in the editor's form, the same as the cut text, without
        // adding a note.
        EXPECT_EQ(OpenNote(game), c.kept);
        EXPECT_EQ(game.notes.size(), 1u);
    }
}

TEST(NoteEditing, LineBreaksAreStoredAsReturnNewline)
{
    Game game = scoringGame();
    OpenNote(game);
    ASSERT_TRUE(StoreNoteText(game, "Rain delay\nresumed 3:10"));
    // The stored text has return-newline line breaks, and reopening turns them back into plain
    // newlines.
    EXPECT_EQ(std::string(textOf(game.notes[0].text)), "Rain delay\r\nresumed 3:10");
    EXPECT_EQ(OpenNote(game), "Rain delay\nresumed 3:10");
    // Storing without opening first finds no note of this at-bat.
    game.currentAtBat = 3;
    // Fails because at-bat 3 has no opened note; the list of notes is left as it was.
    EXPECT_FALSE(StoreNoteText(game, "lost"));
    EXPECT_EQ(game.notes.size(), 1u);
}

TEST(CourtesyPlayers, LinesAndCaptions)
{
    Game game = scoringGame();
    game.visitors.players[0].uniform = -1;
    game.visitors.players[1].uniform = 0;
    game.visitors.players[2].uniform = 7;
    // Each line is uniform, dash, name for the batting side's roster. Uniform -1 shows as "00",
    // and other numbers are right-aligned to two characters.
    const Strings lines = courtesyLines(game);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "00 - Avery");
    EXPECT_EQ(lines[1], " 0 - Baker");
    EXPECT_EQ(lines[2], " 7 - Cruz");
    EXPECT_EQ(lines[3], "14 - Diaz");
    // The bottom half lists the home team.
    game.topHalf = 0;
    // The home team's first entry carries uniform 11.
    EXPECT_EQ(courtesyLines(game)[0], "11 - Jones");

    const AT_BAT ab = FetchAtBat(scoringGame(), 0, true, 0, 1);
    // Both captions name the at-bat's batter.
    EXPECT_EQ(courtesyCaption(CourtesyKind::Runner, ab), "Select Courtesy Runner For Avery");
    EXPECT_EQ(courtesyCaption(CourtesyKind::Batter, ab), "Select Courtesy Batter For Avery");
}

class CourtesyTest : public ScoringTest
{
};

TEST_F(CourtesyTest, RunnerBeforeReachingBaseIsRecordedButTheCaptionKeepsTheBatter)
{
    start({"out"});
    ASSERT_EQ(s().caption(), "12 - Baker");
    const std::vector<PLAYER> lineupBefore = s().game().currentHalf().battingLineup;
    // The runner takes the batter's place in the order and the pinch-runner position, while the
    // batter entry stays. The caption keeps the batter until he reaches base.
    ASSERT_TRUE(ApplyCourtesyPlayer(CourtesyKind::Runner, s().game(), w(), 7)); // Hayes
    EXPECT_EQ(name(w().runner), "Hayes");
    EXPECT_EQ(cp(w().runner.uniform), 18);
    EXPECT_EQ(cp(w().runner.position), pos::PinchRunner);
    EXPECT_EQ(cp(w().runner.battingOrder), 2); // his place in the order is the batter's
    EXPECT_EQ(name(w().batter), "Baker");
    EXPECT_EQ(s().caption(), "12 - Baker");
    // Once the batter is on base the caption shows the runner.
    ui.script({onBaseChoice(OnBaseKind::Single)});
    s().onBase();
    EXPECT_EQ(s().caption(), "18 - Hayes");
    // No lineup changed.
    const std::vector<PLAYER>& lineup = s().game().currentHalf().battingLineup;
    ASSERT_EQ(lineup.size(), lineupBefore.size());
    // Compared byte for byte, so a change to any field of any lineup entry fails the test.
    EXPECT_TRUE(std::memcmp(lineup.data(), lineupBefore.data(), lineup.size() * sizeof(PLAYER)) == 0);
}

TEST_F(CourtesyTest, BatterAfterRunnerReplacesTheRunnerToo)
{
    start();
    ASSERT_TRUE(ApplyCourtesyPlayer(CourtesyKind::Runner, s().game(), w(), 7));
    ASSERT_TRUE(ApplyCourtesyPlayer(CourtesyKind::Batter, s().game(), w(), 5)); // Flynn
    EXPECT_EQ(name(w().batter), "Flynn");
    EXPECT_EQ(cp(w().batter.uniform), 16);
    EXPECT_EQ(cp(w().batter.position), pos::PinchHitter);
    // After a courtesy runner, a courtesy batter replaces the runner as well, so the two entries
    // end up identical byte for byte.
    EXPECT_TRUE(std::memcmp(&w().runner, &w().batter, sizeof(PLAYER)) == 0);
    EXPECT_EQ(s().caption(), "16 - Flynn");
}

TEST_F(CourtesyTest, NoSelectionChangesNothing)
{
    start();
    const Snapshot before = snapshot();
    for (CourtesyKind kind : {CourtesyKind::Runner, CourtesyKind::Batter})
        for (int index : {kNothingSelected, 9, 1000})
            EXPECT_FALSE(ApplyCourtesyPlayer(kind, s().game(), w(), index));
    expectUnchanged(before);
}

// Every refused command: sound 503 and its warning, and the game and the working at-bat byte for byte as they
// were.

#include "ScoringFixture.h"

#include "model/Lineup.h"

namespace tallyvane::testing {
namespace {

using Refusals = ScoringTest;

enum class Was
{
    Out,
    Scored,
    OnBase,
    AtPlate
};

void putBatter(AT_BAT& ab, Was was)
{
    switch (was) {
    case Was::Out:
        ab.isOut = 1;
        ab.outKind = OutKind::FliedOut;
        ab.outNumber = 1;
        appendAction(ab, action::Out);
        break;
    case Was::Scored:
        ab.reachedBase = 1;
        ab.onBaseKind = OnBaseKind::HomeRun;
        ab.base = 4;
        ab.scored = 1;
        ab.earned = 1;
        appendAction(ab, action::OnBase);
        break;
    case Was::OnBase:
        ab.reachedBase = 1;
        ab.onBaseKind = OnBaseKind::Single;
        ab.base = 1;
        appendAction(ab, action::OnBase);
        break;
    case Was::AtPlate:
        break;
    }
}

TEST_F(Refusals, EveryRefusalWarnsAndChangesNothing)
{
    struct Case
    {
        const char* name;
        Was was;
        int strikes, balls;
        bool fullActionList;
        void (ScoringSession::*command)();
        const char* caption;
        const char* text;
    };
    const Case cases[] = {
        {"third strike, out", Was::Out, 2, 0, false, &ScoringSession::strike, "Batter Already Out?",
         "Batter can't strike out if already out!"},
        {"third strike, scored", Was::Scored, 2, 0, false, &ScoringSession::strike, "Batter Already Scored?",
         "Batter can't strike out if he already scored!"},
        {"third strike, on base", Was::OnBase, 2, 0, false, &ScoringSession::strike, "Batter Already On Base?",
         "Batter can't strike out if already on base!"},
        {"third strike, full list", Was::OnBase, 2, 0, true, &ScoringSession::strike, "Batter Already On Base?",
         "Batter can't strike out if already on base!"},
        {"fourth ball, out", Was::Out, 0, 3, false, &ScoringSession::ball, "Batter Already Out?",
         "Batter can't walk if already out!"},
        {"fourth ball, scored", Was::Scored, 0, 3, false, &ScoringSession::ball, "Batter Already Scored?",
         "Batter can't walk if already scored!"},
        {"fourth ball, on base", Was::OnBase, 0, 3, false, &ScoringSession::ball, "Batter Already On Base?",
         "Batter can't walk if already on base!"},
        {"fourth ball, full list", Was::Out, 0, 3, true, &ScoringSession::ball, "Batter Already Out?",
         "Batter can't walk if already out!"},
        // Any other pitch to a batter whose at-bat is over: pitch counts stay true.
        {"first strike after a ground out", Was::Out, 0, 0, false, &ScoringSession::strike, "Batter Already Out?",
         "This batter is already out: no more pitches can be recorded for him."},
        {"ball after a strike-out", Was::Out, 3, 0, false, &ScoringSession::ball, "Batter Already Out?",
         "This batter is already out: no more pitches can be recorded for him."},
        {"foul with two strikes, on base", Was::OnBase, 2, 0, false, &ScoringSession::foul, "Batter Already On Base?",
         "This batter is already on base: no more pitches can be recorded for him."},
        {"foul, scored", Was::Scored, 0, 1, false, &ScoringSession::foul, "Batter Already Scored?",
         "This batter already scored: no more pitches can be recorded for him."},
        {"ball, on base", Was::OnBase, 1, 1, false, &ScoringSession::ball, "Batter Already On Base?",
         "This batter is already on base: no more pitches can be recorded for him."},
        {"on base, scored", Was::Scored, 0, 0, false, &ScoringSession::onBase, "Player Scored",
         "This player already scored!"},
        {"on base, out", Was::Out, 0, 0, false, &ScoringSession::onBase, "Player Out", "This Player is already out!"},
        {"on base, on base", Was::OnBase, 0, 0, false, &ScoringSession::onBase, "Player On Base",
         "This player is already on base!"},
        {"out, out", Was::Out, 0, 0, false, &ScoringSession::out, "Player Out", "This Player is already out!"},
        {"out, scored", Was::Scored, 0, 0, false, &ScoringSession::out, "Player Scored", "This player already scored!"},
        {"advance, out", Was::Out, 0, 0, false, &ScoringSession::advance, "Player Out", "This Player is already out!"},
        {"advance, scored", Was::Scored, 0, 0, false, &ScoringSession::advance, "Player Scored",
         "This player already scored!"},
        {"advance, at the plate", Was::AtPlate, 0, 0, false, &ScoringSession::advance, "Player Not on Base",
         "This player not yet on base!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start({"2", "1"});
        if (c.fullActionList)
            for (int i = 0; i < 24; ++i)
                appendAction(w(), action::Rbi);
        putBatter(w(), c.was);
        w().strikes = c.strikes;
        w().balls = c.balls;
        w().pitchCount = c.strikes + c.balls;
        ui.take();
        const auto before = snapshot();
        (s().*c.command)();
        EXPECT_EQ(ui.take(), (Lines{"sound 503", std::string("warning [") + c.caption + "] " + c.text}));
        expectUnchanged(before);
    }
}

TEST_F(Refusals, NextInningFromTheBottomOfTheFortiethIsRefused)
{
    Game game = scoringGame();
    for (int n = 2; n <= kMaxInnings; ++n)
        CopyInningLineups(game, n);
    game.currentInning = kMaxInnings - 1;
    game.topHalf = 0;
    start({"out"}, game);
    const auto before = snapshot();
    s().nextInning();
    EXPECT_EQ(ui.take(), (Lines{"sound 503", "warning [] Internal limit.  Cannot exceed 40 innings in a game"}));
    expectUnchanged(before);
}

} // namespace
} // namespace tallyvane::testing

// The scripted scorer itself: a scenario test can only be trusted if an extra, missing or swapped question
// makes it fail.

#include "ScoringFixture.h"

namespace tallyvane::testing {
namespace {

TEST(ScriptedScorer, AnExtraMissingOrSwappedQuestionIsCaught)
{
    struct Case
    {
        const char* name;
        std::vector<Reply> script;
        bool throws;
        bool usedUp;
    };
    // The "as asked" case passes with yes(looking), so the third strike must ask exactly this
    // text; any other text makes yes() throw.
    const char* looking = "Did Batter Strike Out Looking?";
    // usedUp is false only where a reply stays queued: a kind mismatch leaves it at the front, and
    // a trailing extra reply is never reached.
    const Case cases[] = {
        {"as asked", {yes(looking)}, false, true},
        {"any answer", {no()}, false, true},
        {"unscripted question", {}, true, true},
        {"another kind of question", {onBaseChoice(OnBaseKind::Single)}, true, false},
        {"another question", {yes("Advance to Next Half Inning?")}, true, true},
        {"a question never asked", {yes(looking), yes()}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedScorer ui;
        for (const Reply& r : c.script)
            ui.script({r});
        Settings settings;
        // The "as asked" case scripts no pitch reply and still expects no throw, so with
        // recordPitchData off the strikes must bring no pitch prompt.
        settings.recordPitchData = false;
        ScoringSession session(scoringGame(), settings, ui);
        session.strike();
        session.strike();
        bool threw = false;
        // Only the third strike is wrapped; the first two must pass without asking any question.
        try {
            session.strike();
        } catch (const std::logic_error&) {
            threw = true;
        }
        EXPECT_EQ(threw, c.throws);
        EXPECT_EQ(ui.scriptUsedUp(), c.usedUp);
    }
}

} // namespace
} // namespace tallyvane::testing

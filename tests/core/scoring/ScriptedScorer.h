/*
 * Implements ScorerDialogs for tests by answering each prompt with the next Reply queued through
 * script(), in order, and appending one readable line per exchange to a log that take() returns
 * and clears. Each override builds its prompt text and then calls next(). next() throws
 * std::logic_error when the queue is empty or when the front Reply has another Kind, so an
 * unexpected or swapped prompt fails the test. scriptUsedUp() then shows whether any scripted
 * reply was never consumed. Ok-only messages and sounds need no reply and are only logged, while
 * refresh and game-over calls are counted.
 */
#pragma once

// A scorer that answers every question of the scoring rules from a script, in order, and writes down the whole
// dialogue: messages (icon, caption, text, buttons, answer), sounds and dialog choices, one readable line each.
// A question the script does not expect throws, so a test fails on any extra or missing question.

#include "KindCode.h"
#include "model/Pitches.h"
#include "model/Vocabulary.h"
#include "scoring/ScorerDialogs.h"

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallyvane::testing {

// One scripted answer. Its kind must match the prompt that consumes it, and only the fields that
// prompt reads matter: value for choices and destinations, list for fielders and out runners,
// cancel for out runners and pitches, and answer and asks for messages.
struct Reply
{
    enum Kind
    {
        Message,
        OnBase,
        BatterOut,
        RunnerOut,
        Advance,
        Destination,
        Fielders,
        ErrorType,
        OutRunners,
        Pitch
    };
    // Defaults to Message with Answer::Ok, so yes(), no() and cancelAnswer() only change the
    // answer and keep the Message kind.
    Kind kind = Message;
    int value = 0;
    std::vector<int> list;
    bool cancel = false;
    Answer answer = Answer::Ok;
    // For a yes/no question: the text it must ask, when given (a swapped question is then caught too).
    std::string asks;
};

// Sets only kind and value; list stays empty, cancel false and answer Ok.
inline Reply make(Reply::Kind kind, int value)
{
    Reply r;
    r.kind = kind;
    r.value = value;
    return r;
}
// With an empty asks any question text is accepted; otherwise show() throws unless the message
// text equals asks exactly.
inline Reply yes(std::string asks = {})
{
    Reply r;
    r.answer = Answer::Yes;
    r.asks = std::move(asks);
    return r;
}
inline Reply no(std::string asks = {})
{
    Reply r;
    r.answer = Answer::No;
    r.asks = std::move(asks);
    return r;
}
// Carries no asks, so it accepts any question text and answers it with Cancel.
inline Reply cancelAnswer()
{
    Reply r;
    r.answer = Answer::Cancel;
    return r;
}
// choice() logs a returned code of zero as cancel, whatever kind produced it.
inline Reply onBaseChoice(KindCode<OnBaseKind> kind)
{
    return make(Reply::OnBase, code(kind.kind));
}
inline Reply batterOutChoice(KindCode<OutKind> kind)
{
    return make(Reply::BatterOut, code(kind.kind));
}
inline Reply runnerOutChoice(KindCode<OutKind> kind)
{
    return make(Reply::RunnerOut, code(kind.kind));
}
inline Reply advanceChoice(KindCode<AdvanceKind> kind)
{
    return make(Reply::Advance, code(kind.kind));
}
inline Reply goesTo(int base)
{
    return make(Reply::Destination, base);
}
inline Reply fielders(std::vector<int> positions)
{
    Reply r = make(Reply::Fielders, 0);
    r.list = std::move(positions);
    return r;
}
inline Reply errorType(KindCode<ErrorKind> kind)
{
    return make(Reply::ErrorType, code(kind.kind));
}
// The indexes are returned unchanged by chooseOutRunners and logged joined by commas.
inline Reply outRunners(std::vector<int> lines)
{
    Reply r = make(Reply::OutRunners, 0);
    r.list = std::move(lines);
    return r;
}
// Makes chooseOutRunners return std::nullopt instead of a list.
inline Reply cancelOutRunners()
{
    Reply r = make(Reply::OutRunners, 0);
    r.cancel = true;
    return r;
}
// Passing false sets cancel, so pitchData logs cancel and returns false; the pitch is still added
// to the at-bat.
inline Reply pitch(bool ok = true)
{
    Reply r = make(Reply::Pitch, 0);
    r.cancel = !ok;
    return r;
}

class ScriptedScorer : public ScorerDialogs
{
public:
    // Appends to the queue, so several calls extend one script in order.
    void script(std::initializer_list<Reply> replies) { m_replies.insert(m_replies.end(), replies); }
    // True once every scripted reply has been consumed; it catches replies that were scripted for
    // questions that were never asked.
    bool scriptUsedUp() const { return m_replies.empty(); }
    std::size_t repliesLeft() const { return m_replies.size(); }
    // The dialogue since the last take.
    std::vector<std::string> take()
    {
        std::vector<std::string> out;
        // Swapping leaves m_lines empty, so the next take() returns only what was logged after
        // this one.
        out.swap(m_lines);
        return out;
    }
    int refreshes() const { return m_refreshes; }
    int gameOverCalls() const { return m_gameOvers; }

    // Ok-only messages are logged and answered Ok without consuming a reply, so scripts list only
    // real questions.
    Answer show(const tallyvane::Message& m) override
    {
        std::string line = iconName(m.icon) + " [" + m.caption + "] " + m.text;
        if (m.buttons == Buttons::Ok) {
            m_lines.push_back(line);
            return Answer::Ok;
        }
        // The reply is popped before the asks check, so a mismatched question also removes it from
        // the queue.
        const Reply r = next(Reply::Message, line);
        if (!r.asks.empty() && m.text != r.asks)
            throw std::logic_error("the script expected \"" + r.asks + "\" but was asked: " + line);
        // A question whose Yes moves or deletes data shows its default: No.
        line +=
            m.buttons == Buttons::YesNo ? (m.noIsDefault ? " (yes/NO) -> " : " (yes/no) -> ") : " (yes/no/cancel) -> ";
        // Any answer other than Yes or No is logged as cancel, but the answer itself is returned
        // unchanged.
        line += r.answer == Answer::Yes ? "yes" : r.answer == Answer::No ? "no" : "cancel";
        m_lines.push_back(line);
        return r.answer;
    }
    // Sounds are logged by id and consume no reply.
    void playSound(int soundId) override { m_lines.push_back("sound " + std::to_string(soundId)); }

    OnBaseKind chooseOnBase(const AT_BAT&) override { return OnBaseKind{choice(Reply::OnBase, "on base")}; }
    OutKind chooseBatterOut(const AT_BAT&) override { return OutKind{choice(Reply::BatterOut, "batter out")}; }
    // The runner's name goes into the log line, so the dialogue shows which runner each choice was
    // about.
    OutKind chooseRunnerOut(const AT_BAT& r) override
    {
        return OutKind{choice(Reply::RunnerOut, "runner out " + std::string(textOf(r.runner.name)))};
    }
    AdvanceKind chooseRunnerAdvance(const AT_BAT& r) override
    {
        return AdvanceKind{choice(Reply::Advance, "advance " + std::string(textOf(r.runner.name)))};
    }
    // The value is returned unchanged; only its logged form varies.
    int runnerDestination(const RunnerPrompt& p) override
    {
        const std::string line = "[" + p.caption + "] from " + std::to_string(p.base);
        const Reply r = next(Reply::Destination, line);
        // kHighBaseOut is tested first, so it logs as "out" even if it lies above kOutAtBase. A
        // value of kOutAtBase + 2 logs as "out at 2", and any smaller value logs as its base
        // number.
        const std::string answer = r.value == kHighBaseOut ? std::string("out")
                                   : r.value > kOutAtBase  ? "out at " + std::to_string(r.value - kOutAtBase)
                                                           : std::to_string(r.value);
        m_lines.push_back(line + " -> " + answer);
        return r.value;
    }
    std::vector<int> enterFielders(FieldersMode mode, const std::vector<int>& shown) override
    {
        const std::string line = "fielders [" + fieldersCaption(mode) + "]";
        const Reply r = next(Reply::Fielders, line);
        m_lines.push_back(line + " -> " + fieldedByText(r.list));
        // The shown list is stored only after next() succeeds, so a throwing call leaves the
        // previous list in place.
        m_shownPositions = shown;
        return r.list;
    }
    ErrorKind chooseErrorType() override { return ErrorKind{choice(Reply::ErrorType, "error type")}; }
    std::optional<std::vector<int>> chooseOutRunners(const std::string& caption,
                                                     const std::vector<std::string>& lines) override
    {
        std::string line = "[" + caption + "]";
        // The first line follows the caption after a space and the rest follow " | ": caption X
        // with lines a and b gives "[X] a | b".
        for (std::size_t i = 0; i < lines.size(); ++i)
            line += (i ? " | " : " ") + lines[i];
        const Reply r = next(Reply::OutRunners, line);
        if (r.cancel) {
            m_lines.push_back(line + " -> cancel");
            return std::nullopt;
        }
        std::string chosen;
        // The chosen indexes are joined with commas: {1, 3} logs "1,3", and an empty list logs
        // nothing after the arrow.
        for (int i : r.list)
            chosen += (chosen.empty() ? "" : ",") + std::to_string(i);
        m_lines.push_back(line + " -> " + chosen);
        return r.list;
    }
    bool pitchData(AT_BAT& atBat, const Game&, bool wasStrike, bool inPlay) override
    {
        std::string line = std::string("pitch ") + (wasStrike ? "strike" : "no strike") + (inPlay ? ", in play" : "");
        const Reply r = next(Reply::Pitch, line);
        // The editor adds the pitch; a cancelled prompt must leave no trace of it.
        PITCH p;
        // Only the strike and in-play flags come from the call; the kind and speed are fixed.
        p.kind = kPitchKindOther;
        p.speed = 80.0f;
        p.wasStrike = wasStrike ? 1 : 0;
        p.resultedInHit = inPlay ? 1 : 0;
        // AddPitch runs before cancel is read, so the at-bat holds the pitch whether the call
        // returns true or false.
        AddPitch(atBat, p);
        m_lines.push_back(line + (r.cancel ? " -> cancel" : " -> ok"));
        return !r.cancel;
    }
    // Counted only; the game is not touched.
    void gameOver(Game&) override { ++m_gameOvers; }
    // Counts every call, then passes positionChanged on to onRefresh when a handler is set.
    void refresh(bool positionChanged) override
    {
        ++m_refreshes;
        if (onRefresh)
            onRefresh(positionChanged);
    }
    // Where the refreshes go on, as the real dialogs' reach the window's document.
    std::function<void(bool)> onRefresh;

    // Empty until enterFielders has completed; after that it holds the shown list from the latest
    // completed call.
    const std::vector<int>& lastShownPositions() const { return m_shownPositions; }

private:
    // Icon::None, and any value outside the listed cases, fall through to "message".
    static std::string iconName(Icon icon)
    {
        switch (icon) {
        case Icon::Information:
            return "information";
        case Icon::Warning:
            return "warning";
        case Icon::Question:
            return "question";
        case Icon::Error:
            return "error";
        case Icon::None:
            break;
        }
        return "message";
    }
    // Replies are consumed only here. On a kind mismatch the reply stays at the front, so
    // scriptUsedUp() stays false.
    Reply next(Reply::Kind kind, const std::string& asked)
    {
        if (m_replies.empty())
            throw std::logic_error("unscripted question: " + asked);
        if (m_replies.front().kind != kind)
            throw std::logic_error("the script expected another question than: " + asked);
        Reply r = m_replies.front();
        m_replies.pop_front();
        return r;
    }
    // A value of zero is logged as cancel and any other value as its number; the value is returned
    // either way.
    int choice(Reply::Kind kind, const std::string& line)
    {
        const Reply r = next(kind, line);
        m_lines.push_back(line + " -> " + (r.value ? std::to_string(r.value) : std::string("cancel")));
        return r.value;
    }

    // The front holds the next reply; replies are consumed front to back.
    std::deque<Reply> m_replies;
    std::vector<std::string> m_lines;
    std::vector<int> m_shownPositions;
    int m_refreshes = 0;
    int m_gameOvers = 0;
};

} // namespace tallyvane::testing

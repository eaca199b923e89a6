#pragma once

// A scorer that answers from a script and writes down every message and sound, so a test states the exact
// dialogue and fails on any extra or missing question.

#include "model/Prompter.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallyvane::testing {

class ScriptedPrompter : public Prompter
{
public:
    struct Event
    {
        int sound = 0; // non-zero for a sound
        Message message;
        bool operator==(const Event&) const = default;
    };

    void answer(Answer a) { m_answers.push_back(a); }

    Answer show(const Message& message) override
    {
        m_events.push_back({0, message});
        if (message.buttons == Buttons::Ok && m_answers.empty())
            return Answer::Ok;
        if (m_answers.empty())
            throw std::logic_error("unscripted question: " + message.text);
        Answer a = m_answers.front();
        m_answers.pop_front();
        return a;
    }
    void playSound(int soundId) override { m_events.push_back({soundId, {}}); }

    const std::vector<Event>& events() const { return m_events; }
    std::vector<Message> messages() const
    {
        std::vector<Message> out;
        for (const auto& e : m_events)
            if (e.sound == 0)
                out.push_back(e.message);
        return out;
    }
    std::vector<int> sounds() const
    {
        std::vector<int> out;
        for (const auto& e : m_events)
            if (e.sound != 0)
                out.push_back(e.sound);
        return out;
    }
    bool scriptUsedUp() const { return m_answers.empty(); }
    void clear() { m_events.clear(); }

private:
    std::deque<Answer> m_answers;
    std::vector<Event> m_events;
};

} // namespace tallyvane::testing

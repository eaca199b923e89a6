#pragma once

// The test hook of the scoring dialogs: answers queued by a test are taken, in order, instead of opening the
// window, so a GUI test can drive a whole scoring sequence without a modal loop.

#include <deque>
#include <utility>

namespace tallyvane {

template <class T>
class NextAnswers
{
public:
    void push(T answer) { m_answers.push_back(std::move(answer)); }
    void clear() { m_answers.clear(); }
    bool empty() const { return m_answers.empty(); }
    // Moves the next queued answer into answer; false when none is queued.
    bool take(T& answer)
    {
        if (m_answers.empty())
            return false;
        answer = std::move(m_answers.front());
        m_answers.pop_front();
        return true;
    }

private:
    std::deque<T> m_answers;
};

} // namespace tallyvane

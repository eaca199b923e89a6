#pragma once

// How the core speaks to the scorer. The windowed program answers with real message boxes and plays real sounds;
// tests answer from a script and keep a transcript. The core never prints.

#include <string>

namespace tallyvane {

enum class Icon
{
    None,
    Information,
    Warning,
    Question,
    Error
};

enum class Buttons
{
    Ok,
    YesNo,
    YesNoCancel
};

enum class Answer
{
    Ok,
    Yes,
    No,
    Cancel
};

struct Message
{
    std::string text;
    std::string caption; // empty: the application's title
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    // A question whose Yes moves, overwrites or deletes data: No is the default button, so one Enter loses nothing.
    bool noIsDefault = false;

    bool operator==(const Message&) const = default;
};

// Sound numbers the program plays (its own short wave sounds).
namespace sound {
inline constexpr int Question = 501;
inline constexpr int Warning = 503;
} // namespace sound

class Prompter
{
public:
    virtual ~Prompter() = default;
    virtual Answer show(const Message& message) = 0;
    // Plays a sound and returns when it has finished; implementations honour "Sound Is On".
    virtual void playSound(int soundId) = 0;
};

// Answers nothing and shows nothing: for batch tools that must not stop for a question.
class SilentPrompter : public Prompter
{
public:
    explicit SilentPrompter(Answer answer = Answer::Ok) : m_answer(answer) {}
    Answer show(const Message&) override { return m_answer; }
    void playSound(int) override {}

private:
    Answer m_answer;
};

} // namespace tallyvane

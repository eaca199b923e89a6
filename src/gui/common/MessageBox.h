#pragma once

// The one road of every message box: sound 503 before a warning, 501 before a question, and test hooks that
// answer instead of a window so that no test ever blocks.

#include "model/Prompter.h"

#include <functional>
#include <memory>
#include <vector>

class QMessageBox;
class QWidget;

namespace tallyvane {

class MessageBox
{
public:
    // Shows the message as it is (no sound). An empty caption means the application's title.
    static Answer show(QWidget* parent, const Message& message);
    // The box show() runs: its caption, text, icon, buttons and default button.
    static std::unique_ptr<QMessageBox> create(QWidget* parent, const Message& message);
    // Sound 503, then the message.
    static Answer warning(QWidget* parent, const Message& message);
    // Sound 501, then the message.
    static Answer question(QWidget* parent, const Message& message);

    // The program's sound road ("Sound Is On" honoured there); set once by the shell. Without it no sound plays.
    static void setSoundHook(std::function<void(int)> play);
    static void playSound(int soundId);

    // Test hooks: in test mode no window opens; each message takes the next queued answer (Ok for an OK box
    // with none queued, No or Cancel for an unanswered question) and is written down.
    static void setTestMode(bool on);
    static void setNextAnswer(Answer answer);
    static const std::vector<Message>& shownMessages();
    static void clearShown();
    static int unansweredQuestions();
};

// The core's way of speaking to the scorer, through the message boxes and sounds above.
class GuiPrompter : public Prompter
{
public:
    explicit GuiPrompter(QWidget* parent) : m_parent(parent) {}
    Answer show(const Message& message) override;
    void playSound(int soundId) override;

private:
    QWidget* m_parent;
};

} // namespace tallyvane

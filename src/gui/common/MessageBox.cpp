/*
 * Every message box passes through here. In a normal run a QMessageBox is built from the Message,
 * run modally, and its button is mapped back to an Answer. In test mode a process-wide Hooks
 * record logs each message and answers from a queue instead, so no window opens. warning and
 * question play their sound through an optional hook before showing, and GuiPrompter forwards the
 * core's prompts to the same functions.
 */
#include "common/MessageBox.h"

#include "common/AppInfo.h"

#include <QMessageBox>

#include <deque>
#include <memory>
#include <functional>

namespace tallyvane {

namespace {

// Process-wide state shared by every call. Queued answers, the shown log and the unanswered count
// persist until clearShown.
struct Hooks
{
    bool testMode = false;
    std::deque<Answer> answers;
    std::vector<Message> shown;
    // Counts questions that found no queued answer and fell back to No or Cancel, so a test can
    // tell it left one unanswered.
    int unanswered = 0;
    std::function<void(int)> sound;
};

Hooks& hooks()
{
    static Hooks h;
    return h;
}

QMessageBox::Icon qtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Error:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

Answer testAnswer(const Message& message)
{
    Hooks& h = hooks();
    h.shown.push_back(message);
    // Queued answers are used in order whatever the buttons are; only an empty queue lets the box
    // type choose the answer.
    if (!h.answers.empty()) {
        const Answer a = h.answers.front();
        h.answers.pop_front();
        return a;
    }
    switch (message.buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        ++h.unanswered;
        return Answer::No;
    case Buttons::YesNoCancel:
        ++h.unanswered;
        return Answer::Cancel;
    }
    return Answer::Cancel;
}

} // namespace

std::unique_ptr<QMessageBox> MessageBox::create(QWidget* parent, const Message& message)
{
    auto box = std::make_unique<QMessageBox>(
        qtIcon(message.icon),
        QString::fromStdString(message.caption.empty() ? std::string(kAppTitle) : message.caption),
        QString::fromStdString(message.text), QMessageBox::NoButton, parent);
    switch (message.buttons) {
    case Buttons::Ok:
        box->setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // An OK box has no No button, so the flag applies only to question boxes.
    if (message.noIsDefault && message.buttons != Buttons::Ok)
        box->setDefaultButton(QMessageBox::No);
    return box;
}

Answer MessageBox::show(QWidget* parent, const Message& message)
{
    if (hooks().testMode)
        return testAnswer(message);
    const std::unique_ptr<QMessageBox> box = create(parent, message);
    switch (box->exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    default:
        // Any other result, such as a box dismissed without a button, counts as No for a Yes/No
        // box, which offers no Cancel, and as Cancel otherwise.
        return message.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}

Answer MessageBox::warning(QWidget* parent, const Message& message)
{
    playSound(sound::Warning);
    return show(parent, message);
}

Answer MessageBox::question(QWidget* parent, const Message& message)
{
    playSound(sound::Question);
    return show(parent, message);
}

void MessageBox::setSoundHook(std::function<void(int)> play)
{
    hooks().sound = std::move(play);
}

void MessageBox::playSound(int soundId)
{
    // Without a hook set, nothing plays.
    if (hooks().sound)
        hooks().sound(soundId);
}

void MessageBox::setTestMode(bool on)
{
    hooks().testMode = on;
}

void MessageBox::setNextAnswer(Answer answer)
{
    hooks().answers.push_back(answer);
}

const std::vector<Message>& MessageBox::shownMessages()
{
    return hooks().shown;
}

void MessageBox::clearShown()
{
    hooks().shown.clear();
    hooks().answers.clear();
    hooks().unanswered = 0;
}

int MessageBox::unansweredQuestions()
{
    return hooks().unanswered;
}

Answer GuiPrompter::show(const Message& message)
{
    return MessageBox::show(m_parent, message);
}

void GuiPrompter::playSound(int soundId)
{
    MessageBox::playSound(soundId);
}

} // namespace tallyvane

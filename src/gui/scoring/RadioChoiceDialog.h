#pragma once

// A column of radio buttons of which the first one clicked is the answer: the dialog closes with it at once
// (there is no OK), or with 0 by Cancel. The result dialogs of scoring are tables of such choices.

#include "model/ResultCodes.h"
#include "scoring/ChoiceDialog.h"
#include "scoring/NextAnswers.h"

#include <vector>

class QPushButton;
class QRadioButton;

namespace tallyvane {

struct RadioChoice
{
    template <typename Kind>
    RadioChoice(const char* label, Kind kind, const char* group = nullptr)
        : label(label), value(code(kind)), group(group)
    {
    }

    const char* label;
    int value;                   // the kind's stored number
    const char* group = nullptr; // heading of a framed group the choice sits in ("Dropped Third Strike")
};

class RadioChoiceDialog : public ChoiceDialog
{
    Q_OBJECT
public:
    RadioChoiceDialog(const QString& caption, const std::vector<RadioChoice>& choices, const QString& cancelLabel,
                      QWidget* parent = nullptr);

    // The value of the choice clicked, 0 while none (and after Cancel).
    int choice() const { return m_choice; }
    // The buttons in table order.
    const std::vector<QRadioButton*>& choiceButtons() const { return m_buttons; }
    QPushButton* cancelButton() const { return m_cancel; }

    // Shows the dialog modally: the value chosen, 0 for Cancel.
    int run();

private:
    int m_choice = 0;
    std::vector<QRadioButton*> m_buttons;
    QPushButton* m_cancel;
};

// A radio dialog with its own queue of test answers: ask() takes the next queued answer when there is one, else
// shows the dialog modally, so a GUI test can drive a whole scoring sequence without a modal loop.
template <class Dialog, typename Kind>
class ScriptableRadioDialog : public RadioChoiceDialog
{
public:
    using RadioChoiceDialog::RadioChoiceDialog;

    // The kind chosen, Kind::None for Cancel.
    static Kind ask(QWidget* parent)
    {
        if (Kind answer{}; queue().take(answer))
            return answer;
        Dialog dialog(parent);
        return Kind{dialog.run()};
    }
    // Test hook: the next ask() returns this value without a window.
    static void setNextAnswer(Kind value) { queue().push(value); }
    static void clearNextAnswers() { queue().clear(); }

private:
    static NextAnswers<Kind>& queue()
    {
        static NextAnswers<Kind> answers;
        return answers;
    }
};

} // namespace tallyvane

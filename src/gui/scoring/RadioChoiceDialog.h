#pragma once

// A column of radio buttons of which the first one clicked is the answer: the dialog closes with it at once
// (there is no OK), or with 0 by Cancel. The result dialogs of scoring are tables of such choices.

#include "scoring/ChoiceDialog.h"

#include <vector>

class QPushButton;
class QRadioButton;

namespace tallyvane {

struct RadioChoice
{
    const char* label;
    int value;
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

} // namespace tallyvane

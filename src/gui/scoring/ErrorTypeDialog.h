#pragma once

// The "Error Type" dialog: the kind of an error charged: 1 fielding, 2 throwing, 3 bobble; 0 for Cancel.

#include "scoring/RadioChoiceDialog.h"

namespace tallyvane {

class ErrorTypeDialog : public RadioChoiceDialog
{
    Q_OBJECT
public:
    explicit ErrorTypeDialog(QWidget* parent = nullptr);

    static const std::vector<RadioChoice>& choices();
    // The choice, from the next queued test answer when there is one, else from the dialog shown modally.
    static int ask(QWidget* parent);

    // Test hook: the next ask() returns this value without a window.
    static void setNextAnswer(int value);
    static void clearNextAnswers();
};

} // namespace tallyvane

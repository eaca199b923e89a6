#pragma once

// The "Runner Advance" dialog: a runner moved up one base: the AdvanceKind chosen; 0 for Cancel.

#include "scoring/RadioChoiceDialog.h"

namespace tallyvane {

class RunnerAdvanceDialog : public RadioChoiceDialog
{
    Q_OBJECT
public:
    explicit RunnerAdvanceDialog(QWidget* parent = nullptr);

    static const std::vector<RadioChoice>& choices();
    // The choice, from the next queued test answer when there is one, else from the dialog shown modally.
    static int ask(QWidget* parent);

    // Test hook: the next ask() returns this value without a window.
    static void setNextAnswer(int value);
    static void clearNextAnswers();
};

} // namespace tallyvane

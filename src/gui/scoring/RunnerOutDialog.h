#pragma once

// The "Runner Out" dialog: a runner was put out: the OutKind chosen; 0 for Cancel.

#include "scoring/RadioChoiceDialog.h"

namespace tallyvane {

class RunnerOutDialog : public RadioChoiceDialog
{
    Q_OBJECT
public:
    explicit RunnerOutDialog(QWidget* parent = nullptr);

    static const std::vector<RadioChoice>& choices();
    // The choice, from the next queued test answer when there is one, else from the dialog shown modally.
    static int ask(QWidget* parent);

    // Test hook: the next ask() returns this value without a window.
    static void setNextAnswer(int value);
    static void clearNextAnswers();
};

} // namespace tallyvane

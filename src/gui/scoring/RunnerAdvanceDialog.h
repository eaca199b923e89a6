#pragma once

// The "Runner Advance" dialog: a runner moved up one base: the AdvanceKind chosen; 0 for Cancel.

#include "scoring/RadioChoiceDialog.h"

namespace tallyvane {

class RunnerAdvanceDialog : public ScriptableRadioDialog<RunnerAdvanceDialog, AdvanceKind>
{
    Q_OBJECT
public:
    explicit RunnerAdvanceDialog(QWidget* parent = nullptr);

    static const std::vector<RadioChoice>& choices();
};

} // namespace tallyvane

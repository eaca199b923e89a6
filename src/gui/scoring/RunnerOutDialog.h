#pragma once

// The "Runner Out" dialog: a runner was put out: the OutKind chosen; 0 for Cancel.

#include "scoring/RadioChoiceDialog.h"

namespace tallyvane {

class RunnerOutDialog : public ScriptableRadioDialog<RunnerOutDialog, OutKind>
{
    Q_OBJECT
public:
    explicit RunnerOutDialog(QWidget* parent = nullptr);

    static const std::vector<RadioChoice>& choices();
};

} // namespace tallyvane

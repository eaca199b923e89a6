#pragma once

// The "On Base" dialog: the batter reached base: the OnBaseKind chosen; 0 for Cancel.

#include "scoring/RadioChoiceDialog.h"

namespace tallyvane {

class OnBaseDialog : public ScriptableRadioDialog<OnBaseDialog, OnBaseKind>
{
    Q_OBJECT
public:
    explicit OnBaseDialog(QWidget* parent = nullptr);

    static const std::vector<RadioChoice>& choices();
};

} // namespace tallyvane

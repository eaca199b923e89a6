#pragma once

// The "Error Type" dialog: the kind of an error charged: 1 fielding, 2 throwing, 3 bobble; 0 for Cancel.

#include "scoring/RadioChoiceDialog.h"

namespace tallyvane {

class ErrorTypeDialog : public ScriptableRadioDialog<ErrorTypeDialog, ErrorKind>
{
    Q_OBJECT
public:
    explicit ErrorTypeDialog(QWidget* parent = nullptr);

    static const std::vector<RadioChoice>& choices();
};

} // namespace tallyvane

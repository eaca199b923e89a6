#pragma once

// The "Batter Out" dialog: the batter was put out: the OutKind chosen ("Bunt Foul with 2 Strikes" records a
// strike out swinging); 0 for Cancel.

#include "scoring/RadioChoiceDialog.h"

namespace tallyvane {

class BatterOutDialog : public ScriptableRadioDialog<BatterOutDialog, OutKind>
{
    Q_OBJECT
public:
    explicit BatterOutDialog(QWidget* parent = nullptr);

    static const std::vector<RadioChoice>& choices();
};

} // namespace tallyvane

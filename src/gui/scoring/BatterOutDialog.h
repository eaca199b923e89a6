#pragma once

// The "Batter Out" dialog: the batter was put out: the OutKind chosen ("Bunt Foul with 2 Strikes" records a
// strike out swinging); 0 for Cancel.

#include "scoring/RadioChoiceDialog.h"

namespace tallyvane {

class BatterOutDialog : public RadioChoiceDialog
{
    Q_OBJECT
public:
    explicit BatterOutDialog(QWidget* parent = nullptr);

    static const std::vector<RadioChoice>& choices();
    // The choice, from the next queued test answer when there is one, else from the dialog shown modally.
    static int ask(QWidget* parent);

    // Test hook: the next ask() returns this value without a window.
    static void setNextAnswer(int value);
    static void clearNextAnswers();
};

} // namespace tallyvane

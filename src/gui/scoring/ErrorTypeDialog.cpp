/*
 * Supplies the three error kinds as accelerator-labelled radio choices from a function-local
 * static table and hands them, titled "Error Type" with a Cancel button, to ScriptableRadioDialog.
 */
#include "scoring/ErrorTypeDialog.h"

#include "model/Vocabulary.h"

namespace tallyvane {

const std::vector<RadioChoice>& ErrorTypeDialog::choices()
{
    static const std::vector<RadioChoice> table = {
        {"&Fielding Error", ErrorKind::Fielding},
        {"&Throwing Error", ErrorKind::Throwing},
        {"&Bobble", ErrorKind::Bobble},
    };
    return table;
}

ErrorTypeDialog::ErrorTypeDialog(QWidget* parent)
    : ScriptableRadioDialog(QStringLiteral("Error Type"), choices(), QStringLiteral("&Cancel"), parent)
{
}

} // namespace tallyvane

/*
 * Supplies the Runner Advance dialog's fixed table of advance kinds, with the last four framed
 * under "Previously Assigned", and a constructor that passes the table to the radio dialog with a
 * Cancel button. Asking and queued test answers come from ScriptableRadioDialog.
 */
#include "scoring/RunnerAdvanceDialog.h"

#include "model/Vocabulary.h"

namespace tallyvane {

const std::vector<RadioChoice>& RunnerAdvanceDialog::choices()
{
    // Built once on first call and shared by every dialog; the order here is the button order, and
    // the & before a letter gives that label its mnemonic.
    static const std::vector<RadioChoice> table = {
        {"&Batted Forward", AdvanceKind::BattedForward},
        {"St&olen Base", AdvanceKind::StolenBase},
        {"&Passed Ball", AdvanceKind::PassedBall},
        {"&Wild Pitch", AdvanceKind::WildPitch},
        {"&Error", AdvanceKind::Error},
        {"Assist Wi&th Error", AdvanceKind::AssistWithError},
        {"Ba&lk", AdvanceKind::Balk},
        {"&Awarded Base", AdvanceKind::AwardedBase},
        {"A&dditional Base", AdvanceKind::AdditionalBase},
        {"&Fielder's Choice", AdvanceKind::FieldersChoice},
        {"E&rror", AdvanceKind::PrevError, "Previously Assigned"},
        {"W&ild Pitch", AdvanceKind::PrevWildPitch, "Previously Assigned"},
        {"Pa&ssed Ball", AdvanceKind::PrevPassedBall, "Previously Assigned"},
        {"Bal&k", AdvanceKind::PrevBalk, "Previously Assigned"},
    };
    return table;
}

RunnerAdvanceDialog::RunnerAdvanceDialog(QWidget* parent)
    : ScriptableRadioDialog(QStringLiteral("Runner Advance"), choices(), QStringLiteral("Cancel"), parent)
{
}

} // namespace tallyvane

#include "scoring/RunnerAdvanceDialog.h"

#include "model/Vocabulary.h"

namespace tallyvane {

const std::vector<RadioChoice>& RunnerAdvanceDialog::choices()
{
    static const std::vector<RadioChoice> table = {
        {"&Batted Forward", advance::BattedForward},
        {"St&olen Base", advance::StolenBase},
        {"&Passed Ball", advance::PassedBall},
        {"&Wild Pitch", advance::WildPitch},
        {"&Error", advance::Error},
        {"Assist Wi&th Error", advance::AssistWithError},
        {"Ba&lk", advance::Balk},
        {"&Awarded Base", advance::AwardedBase},
        {"A&dditional Base", advance::AdditionalBase},
        {"&Fielder's Choice", advance::FieldersChoice},
        {"E&rror", advance::PrevError, "Previously Assigned"},
        {"W&ild Pitch", advance::PrevWildPitch, "Previously Assigned"},
        {"Pa&ssed Ball", advance::PrevPassedBall, "Previously Assigned"},
        {"Bal&k", advance::PrevBalk, "Previously Assigned"},
    };
    return table;
}

RunnerAdvanceDialog::RunnerAdvanceDialog(QWidget* parent)
    : ScriptableRadioDialog(QStringLiteral("Runner Advance"), choices(), QStringLiteral("Cancel"), parent)
{
}

} // namespace tallyvane

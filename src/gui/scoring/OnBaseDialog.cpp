/*
 * Lists the ways a batter can reach base, each a radio label with a & shortcut letter paired with
 * its OnBaseKind. It passes that list, the title and a Cancel label to ScriptableRadioDialog,
 * which builds and runs the window.
 */
#include "scoring/OnBaseDialog.h"

#include "model/Vocabulary.h"

namespace tallyvane {

const std::vector<RadioChoice>& OnBaseDialog::choices()
{
    // A function-local static, built on the first call and shared by every OnBaseDialog and by
    // anyone else who calls choices().
    static const std::vector<RadioChoice> table = {
        {"&Single", OnBaseKind::Single},
        {"B&unt", OnBaseKind::Bunt},
        {"&Double", OnBaseKind::Double},
        {"&Ground Rule Double", OnBaseKind::GroundRuleDouble},
        {"&Triple", OnBaseKind::Triple},
        {"&Home Run", OnBaseKind::HomeRun},
        {"Inside Par&k HR", OnBaseKind::InsideParkHR},
        {"&Base on Balls", OnBaseKind::BaseOnBalls},
        {"I&ntentional Walk", OnBaseKind::IntentionalWalk},
        {"Hit By &Pitch", OnBaseKind::HitByPitch},
        {"&Awarded Base", OnBaseKind::AwardedBase},
        {"&Interference", OnBaseKind::Interference},
        {"Tie Breaker Rule, &2nd", OnBaseKind::TieBreaker},
        {"&Fielder's Choice", OnBaseKind::FieldersChoice},
        {"Sacrifice F&C", OnBaseKind::SacrificeFC},
        {"&Error", OnBaseKind::ReachedOnError},
        {"Assist With E&rror", OnBaseKind::AssistWithError},
        {"Sacrifice With Err&or", OnBaseKind::SacrificeWithError},
        {"&Wild Pitch", OnBaseKind::DroppedThirdStrikeWP, "Dropped Third Strike"},
        {"Passed Ba&ll", OnBaseKind::DroppedThirdStrikePB, "Dropped Third Strike"},
    };
    return table;
}

// choices() returns a reference to the static table, so the base class gets a list that outlives
// every dialog.
OnBaseDialog::OnBaseDialog(QWidget* parent)
    : ScriptableRadioDialog(QStringLiteral("On Base"), choices(), QStringLiteral("Cancel"), parent)
{
}

} // namespace tallyvane

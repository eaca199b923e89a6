#include "scoring/OnBaseDialog.h"

#include "model/Vocabulary.h"

namespace tallyvane {

const std::vector<RadioChoice>& OnBaseDialog::choices()
{
    static const std::vector<RadioChoice> table = {
        {"&Single", onbase::Single},
        {"B&unt", onbase::Bunt},
        {"&Double", onbase::Double},
        {"&Ground Rule Double", onbase::GroundRuleDouble},
        {"&Triple", onbase::Triple},
        {"&Home Run", onbase::HomeRun},
        {"Inside Par&k HR", onbase::InsideParkHR},
        {"&Base on Balls", onbase::BaseOnBalls},
        {"I&ntentional Walk", onbase::IntentionalWalk},
        {"Hit By &Pitch", onbase::HitByPitch},
        {"&Awarded Base", onbase::AwardedBase},
        {"&Interference", onbase::Interference},
        {"Tie Breaker Rule, &2nd", onbase::TieBreaker},
        {"&Fielder's Choice", onbase::FieldersChoice},
        {"Sacrifice F&C", onbase::SacrificeFC},
        {"&Error", onbase::ReachedOnError},
        {"Assist With E&rror", onbase::AssistWithError},
        {"Sacrifice With Err&or", onbase::SacrificeWithError},
        {"&Wild Pitch", onbase::DroppedThirdStrikeWP, "Dropped Third Strike"},
        {"Passed Ba&ll", onbase::DroppedThirdStrikePB, "Dropped Third Strike"},
    };
    return table;
}

OnBaseDialog::OnBaseDialog(QWidget* parent)
    : ScriptableRadioDialog(QStringLiteral("On Base"), choices(), QStringLiteral("Cancel"), parent)
{
}

} // namespace tallyvane

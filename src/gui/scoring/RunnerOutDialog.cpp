#include "scoring/RunnerOutDialog.h"

#include "model/Vocabulary.h"

namespace tallyvane {

const std::vector<RadioChoice>& RunnerOutDialog::choices()
{
    static const std::vector<RadioChoice> table = {
        {"&Forced Out", OutKind::ForceOut},
        {"&Tagged Out", OutKind::TagOut},
        {"C&aught Stealing", OutKind::CaughtStealing},
        {"Left Base &Early", OutKind::LeftBaseEarly},
        {"&Interference", OutKind::Interference},
        {"&Did Not Tag Up", OutKind::DidNotTagUp},
        {"&Picked Off", OutKind::PickedOff},
        {"Left &Base Path", OutKind::LeftBasePath},
        {"&Missed Base", OutKind::MissedBase},
        {"&Hit By Fair Ball", OutKind::HitByFairBall},
        {"Called &Out", OutKind::CalledOut},
        {"Circle &Violation", OutKind::CircleViolation},
        {"&Leading Off Violation", OutKind::LeadingOffViolation},
        {"Head First &Slide", OutKind::HeadFirstSlide},
        {"Over &Ran Base", OutKind::OverRanBase},
    };
    return table;
}

RunnerOutDialog::RunnerOutDialog(QWidget* parent)
    : ScriptableRadioDialog(QStringLiteral("Runner Out"), choices(), QStringLiteral("Cancel"), parent)
{
}

} // namespace tallyvane

#include "scoring/RunnerOutDialog.h"

#include "model/Vocabulary.h"

namespace tallyvane {

const std::vector<RadioChoice>& RunnerOutDialog::choices()
{
    static const std::vector<RadioChoice> table = {
        {"&Forced Out", out::ForceOut},
        {"&Tagged Out", out::TagOut},
        {"C&aught Stealing", out::CaughtStealing},
        {"Left Base &Early", out::LeftBaseEarly},
        {"&Interference", out::Interference},
        {"&Did Not Tag Up", out::DidNotTagUp},
        {"&Picked Off", out::PickedOff},
        {"Left &Base Path", out::LeftBasePath},
        {"&Missed Base", out::MissedBase},
        {"&Hit By Fair Ball", out::HitByFairBall},
        {"Called &Out", out::CalledOut},
        {"Circle &Violation", out::CircleViolation},
        {"&Leading Off Violation", out::LeadingOffViolation},
        {"Head First &Slide", out::HeadFirstSlide},
        {"Over &Ran Base", out::OverRanBase},
    };
    return table;
}

RunnerOutDialog::RunnerOutDialog(QWidget* parent)
    : ScriptableRadioDialog(QStringLiteral("Runner Out"), choices(), QStringLiteral("Cancel"), parent)
{
}

} // namespace tallyvane

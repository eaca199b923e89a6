#include "scoring/BatterOutDialog.h"

#include "model/Vocabulary.h"

namespace tallyvane {

const std::vector<RadioChoice>& BatterOutDialog::choices()
{
    static const std::vector<RadioChoice> table = {
        {"Stri&ke Out - Swinging", out::StrikeOutSwinging},
        {"Strike Out - &Looking", out::StrikeOutLooking},
        {"&Ground Out", out::GroundOut},
        {"&Fly Out", out::FliedOut},
        {"Foul Fl&y Out", out::FouledOut},
        {"&Sacrifice", out::Sacrifice},
        {"S&acrifice Fly", out::SacrificeFly},
        {"Sa&crifice Bunt", out::SacrificeBunt},
        {"&Infield Fly", out::InfieldFly},
        {"Interference / &Obstruction", out::Interference},
        {"D&ropped 3rd Strike - Out at First", out::DroppedThirdStrike},
        {"Bunt Foul with &2 Strikes", out::StrikeOutSwinging},
        {"Grou&nded Into Double Play", out::GroundedIntoDP},
        {"&Double Play", out::DoublePlay},
        {"&Triple Play", out::TriplePlay},
        {"Left Base &Path", out::LeftBasePath},
        {"&Missed Base", out::MissedBase},
        {"Ill&egally Batted Ball", out::IllegallyBattedBall},
        {"Batted O&ut Of Turn", out::BattedOutOfTurn},
        {"Line Dri&ve", out::LineDrive},
        {"Touched By O&wn Batted Ball", out::HitByOwnBattedBall},
        {"T&hrown Bat", out::ThrownBat},
        {"&Bunt Out", out::BuntOut},
        {"Called Out", out::CalledOut},
    };
    return table;
}

BatterOutDialog::BatterOutDialog(QWidget* parent)
    : ScriptableRadioDialog(QStringLiteral("Batter Out"), choices(), QStringLiteral("Cancel"), parent)
{
}

} // namespace tallyvane

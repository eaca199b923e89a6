/*
 * The "Batter Out" dialog: a table of labelled choices, each with a keyboard mnemonic and mapped
 * to an OutKind, handed to ScriptableRadioDialog with a Cancel button.
 */
#include "scoring/BatterOutDialog.h"

#include "model/Vocabulary.h"

namespace tallyvane {

const std::vector<RadioChoice>& BatterOutDialog::choices()
{
    // Built once on the first call and kept for the program's life; the order here is the order
    // shown. "Bunt Foul with 2 Strikes" records the same OutKind as a swinging strikeout. Each
    // mnemonic letter is used once, and "Called Out" has none.
    static const std::vector<RadioChoice> table = {
        {"Stri&ke Out - Swinging", OutKind::StrikeOutSwinging},
        {"Strike Out - &Looking", OutKind::StrikeOutLooking},
        {"&Ground Out", OutKind::GroundOut},
        {"&Fly Out", OutKind::FliedOut},
        {"Foul Fl&y Out", OutKind::FouledOut},
        {"&Sacrifice", OutKind::Sacrifice},
        {"S&acrifice Fly", OutKind::SacrificeFly},
        {"Sa&crifice Bunt", OutKind::SacrificeBunt},
        {"&Infield Fly", OutKind::InfieldFly},
        {"Interference / &Obstruction", OutKind::Interference},
        {"D&ropped 3rd Strike - Out at First", OutKind::DroppedThirdStrike},
        {"Bunt Foul with &2 Strikes", OutKind::StrikeOutSwinging},
        {"Grou&nded Into Double Play", OutKind::GroundedIntoDP},
        {"&Double Play", OutKind::DoublePlay},
        {"&Triple Play", OutKind::TriplePlay},
        {"Left Base &Path", OutKind::LeftBasePath},
        {"&Missed Base", OutKind::MissedBase},
        {"Ill&egally Batted Ball", OutKind::IllegallyBattedBall},
        {"Batted O&ut Of Turn", OutKind::BattedOutOfTurn},
        {"Line Dri&ve", OutKind::LineDrive},
        {"Touched By O&wn Batted Ball", OutKind::HitByOwnBattedBall},
        {"T&hrown Bat", OutKind::ThrownBat},
        {"&Bunt Out", OutKind::BuntOut},
        {"Called Out", OutKind::CalledOut},
    };
    return table;
}

BatterOutDialog::BatterOutDialog(QWidget* parent)
    : ScriptableRadioDialog(QStringLiteral("Batter Out"), choices(), QStringLiteral("Cancel"), parent)
{
}

} // namespace tallyvane

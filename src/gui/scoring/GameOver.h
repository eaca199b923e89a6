#pragma once

// Game Over: credits the winning, saving and losing pitchers and records the duration and attendance. A tied
// game credits nobody: the dialog warns and closes by itself.

#include "model/GameOverRules.h"
#include "common/RememberPosDialog.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace tallyvane {

class MinuteSpinBox;

class GameOver : public RememberPosDialog
{
    Q_OBJECT
public:
    GameOver(Game& game, QWidget* parent = nullptr);

    // On a tie: sound 503, the warning, all three credits "None", result Cancel, no window.
    int exec() override;
    void accept() override;

    QComboBox* winningList() const { return m_winning; }
    QComboBox* savingList() const { return m_saving; }
    QComboBox* losingList() const { return m_losing; }
    QSpinBox* durationHoursSpin() const { return m_hours; }
    MinuteSpinBox* durationMinutesSpin() const { return m_minutes; }
    QLineEdit* attendanceEdit() const { return m_attendance; }

private:
    Game& m_game;
    PitcherChoices m_choices;
    QComboBox* m_winning;
    QComboBox* m_saving;
    QComboBox* m_losing;
    QSpinBox* m_hours;
    MinuteSpinBox* m_minutes;
    QLineEdit* m_attendance;
};

} // namespace tallyvane

#pragma once

// Edit Game Information: date, field, umpires, times, season, attendance and the two teams. Ends with OK (1),
// Cancel (2) or Start (1001); the game's header takes the working copy on OK and Start.

#include "common/RememberPosDialog.h"
#include "model/Game.h"

#include <array>

class QLabel;
class QLineEdit;
class QSpinBox;

namespace tallyvane {

class PrintService;
class MinuteSpinBox;

class GameEdit : public RememberPosDialog
{
    Q_OBJECT
public:
    GameEdit(Game& game, PrintService* printer, QWidget* parent = nullptr);

    const GAME_HEADER& workingHeader() const { return m_header; }
    bool homeChosen() const { return m_homeChosen; }
    bool visitorsChosen() const { return m_visitorsChosen; }

    // Buttons' commands (also reached by tests).
    void openCalendar();
    void selectTeam(bool home);
    void editTeam(bool home);
    void start();
    void accept() override;
    void reject() override;

    // "Name: %s\nCoach: %s\nManager: %s\nBatters: %d", the visitors' with a line end more.
    static QString teamSummary(const Team& team, bool home);

    QLineEdit* dateEdit() const { return m_date; }
    QLineEdit* fieldEdit() const { return m_field; }
    QSpinBox* startHourSpin() const { return m_startHour; }
    MinuteSpinBox* startMinuteSpin() const { return m_startMinute; }
    QSpinBox* durationHoursSpin() const { return m_durationHours; }
    MinuteSpinBox* durationMinutesSpin() const { return m_durationMinutes; }
    QSpinBox* seasonSpin() const { return m_season; }
    QLineEdit* attendanceEdit() const { return m_attendance; }
    QLineEdit* umpireEdit(int i) const { return m_umpires[static_cast<std::size_t>(i)]; }
    QLabel* homeSummary() const { return m_homeSummary; }
    QLabel* visitorsSummary() const { return m_visitorsSummary; }

private:
    // A typed date that is no date (13/45/2026, 6/31/2026) is refused with a message; false then.
    bool checkDate();
    void loadControls();
    void readControls();
    void refreshSummaries();

    Game& m_game;
    PrintService* m_printer;
    GAME_HEADER m_header;
    bool m_homeChosen;
    bool m_visitorsChosen;

    QLineEdit* m_date;
    QLineEdit* m_field;
    QSpinBox* m_startHour;
    MinuteSpinBox* m_startMinute;
    QSpinBox* m_durationHours;
    MinuteSpinBox* m_durationMinutes;
    QSpinBox* m_season;
    QLineEdit* m_attendance;
    std::array<QLineEdit*, 4> m_umpires{};
    QLabel* m_homeSummary;
    QLabel* m_visitorsSummary;
};

} // namespace tallyvane

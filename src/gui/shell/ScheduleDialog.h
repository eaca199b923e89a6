#pragma once

// The Schedule dialog: the events of a schedule (games, practices, meetings), each with its date, time, field,
// teams, game file and note; add, update, delete and sort them, export the list, and start or open the game of an
// event. It edits the schedule it is given in place; the command that opened it writes the file. Ends with OK (1),
// Cancel (2), Start (1001: the game Start prepared is in startedGame()) or Open (1005: the selected event's game).

#include "model/Game.h"
#include "model/Schedule.h"
#include "common/RememberPosDialog.h"

#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tallyvane {

class PrintService;
class FieldEdit;
class Prompter;

class ScheduleDialog : public RememberPosDialog
{
    Q_OBJECT
public:
    ScheduleDialog(Schedule& schedule, PrintService* printer, QWidget* parent = nullptr);

    // The working event and the selected index last for the run: the next opening starts from them, and the
    // shell reads the selected index after the dialog closes with 1001 or 1005.
    static int selectedIndex();
    static const SCHEDULE_EVENT& currentEvent();
    // Forgets both (tests).
    static void resetRunState();

    // The game Start prepared (result 1001).
    Game& startedGame() { return m_started; }

    bool homeSet() const { return m_homeSet; }
    bool visitorSet() const { return m_visitorSet; }
    bool gameFileSet() const { return m_gameFileSet; }

    // The buttons' and list's commands (also reached by tests).
    void chooseDate();
    void chooseTeam(bool home);
    void createOrEditTeam(bool home);
    void selectGame();
    void startOrEdit();
    void addEvent();
    void deleteEvent();
    void updateEvent();
    void clearAll();
    void selectRow(int row);
    void sortByColumn(int column);
    void exportSchedule();
    void accept() override;
    void reject() override;

    QLineEdit* dateEdit() const { return m_date; }
    QLineEdit* timeEdit() const { return m_time; }
    FieldEdit* fieldEdit() const { return m_field; }
    QComboBox* typeList() const { return m_type; }
    FieldEdit* noteEdit() const { return m_note; }
    FieldEdit* homeEdit() const { return m_home; }
    FieldEdit* visitorEdit() const { return m_visitor; }
    QLineEdit* gameEdit() const { return m_game; }
    QTableWidget* list() const { return m_list; }
    QPushButton* homeEditButton() const { return m_homeEditButton; }
    QPushButton* visitorEditButton() const { return m_visitorEditButton; }
    QPushButton* startButton() const { return m_startButton; }
    bool sortFlag(int column) const { return m_sortFlags[static_cast<std::size_t>(column)]; }

private:
    void showCurrentEvent();
    // The entry fields into the working event; false (and a message shown) when the date cannot be read.
    bool readFields();
    void rebuildList();
    void updateCaptions();
    void layoutWidgets();

    Schedule& m_schedule;
    PrintService* m_printer;
    Game m_started;
    bool m_homeSet = false;
    bool m_visitorSet = false;
    bool m_gameFileSet = false;
    std::array<bool, kScheduleColumnCount> m_sortFlags{};
    bool m_updating = false;

    QLineEdit* m_date;
    QLineEdit* m_time;
    FieldEdit* m_field;
    QComboBox* m_type;
    FieldEdit* m_note;
    FieldEdit* m_home;
    FieldEdit* m_visitor;
    QLineEdit* m_game;
    QPushButton* m_homeEditButton;
    QPushButton* m_visitorEditButton;
    QPushButton* m_startButton;
    QTableWidget* m_list;
};

// Loads a game from its path or, failing that, from its bare file name in the current directory. The path that
// worked is returned; nullopt when neither loads (the game is then as it was).
// prompter (may be null): told when an old game is converted; null where games are only read for their names.
std::optional<std::string> loadGameOrBareName(Game& game, const std::string& path, Prompter* prompter = nullptr);

// What the Schedule commands need from the main window: the Edit Game dialog is run here, scoring starts through
// the same road as Game > New and Edit.
struct ScheduleCommandHost
{
    QWidget* parent = nullptr;
    PrintService* printer = nullptr;
    // Starts scoring the game; justCreated: its first lineups are always prepared anew.
    std::function<void(Game& game, bool justCreated)> startScoring;
};

// Schedule > New (newSchedule) and Schedule > Edit.
void runScheduleCommand(const ScheduleCommandHost& host, bool newSchedule);

} // namespace tallyvane

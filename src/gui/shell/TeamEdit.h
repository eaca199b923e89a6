#pragma once

// The Team Dialog: the team's name, coach, manager and logo; the roster editor, save and export. It works on a
// copy; the team given takes the copy only on OK.

#include "model/Team.h"
#include "common/RememberPosDialog.h"

class QLineEdit;
class QPushButton;

namespace tallyvane {

class PrintService;
class PictureLabel;

class TeamEdit : public RememberPosDialog
{
    Q_OBJECT
public:
    // inGameCopy: the team is one of a game's copies (no address list); gameInProgress: it is being scored.
    TeamEdit(Team& team, PrintService* printer, bool gameInProgress, QWidget* parent = nullptr,
             bool inGameCopy = false);

    const Team& workingCopy() const { return m_work; }
    QLineEdit* nameEdit() const { return m_name; }
    QLineEdit* coachEdit() const { return m_coach; }
    QLineEdit* managerEdit() const { return m_manager; }
    PictureLabel* logo() const { return m_logo; }

    void accept() override;
    void reject() override;

    // The buttons' commands (also reached by tests).
    void changeLogo();
    void editRoster();
    void saveOrExport();

private:
    void storeTexts();
    // A team without a name is saved only when the user says so.
    bool nameConfirmed();
    void showLogo();

    Team& m_team;
    Team m_work;
    PrintService* m_printer;
    bool m_gameInProgress;
    bool m_inGameCopy;
    QLineEdit* m_name;
    QLineEdit* m_coach;
    QLineEdit* m_manager;
    PictureLabel* m_logo;
};

} // namespace tallyvane

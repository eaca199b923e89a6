#pragma once

// Edit Roster: the players of a team with their uniform, position, batting order and hands, and the designated
// hitter. Works on the team it is given (the Team Dialog hands it a copy and takes it back on OK).

#include "common/FieldEdit.h"
#include "common/RememberPosDialog.h"
#include "model/Game.h"
#include "model/RosterRules.h"
#include "model/Team.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tallyvane {

class PrintService;
class RosterEdit : public RememberPosDialog
{
    Q_OBJECT
public:
    RosterEdit(Team& team, bool gameInProgress, bool inGameCopy, QWidget* parent = nullptr);
    // The roster editor on a copy of one of the teams of the game being scored (the Lineup Changes dialog's
    // roster button). true for OK.
    static bool editDuringGame(Team& team, QWidget* parent);

    const Team& team() const { return m_team; }
    // While a game is scored: edits of names, uniforms and hands are carried into that game's lineups and
    // at-bats at once (a later Cancel does not undo them).
    void carryIntoGame(Game* game, bool homeTeam)
    {
        m_game = game;
        m_homeTeam = homeTeam;
    }
    int currentPlayer() const { return m_current; }
    // The printer the address list's set-up button works on.
    void setPrinter(PrintService* printer) { m_printer = printer; }

    // The buttons' and lists' commands (also reached by tests).
    void addPlayer();
    void updatePlayer();
    void deletePlayer();
    void clearAll();
    void selectRosterEntry(int row);
    void selectLineupEntry(int row);
    void rosterDoubleClicked();
    void lineupDoubleClicked();
    void positionBoxClicked(int position);
    void designatedHitterChosen(int index);
    void batsForChosen(int index);
    // The address list on a copy of the team; on OK the copy replaces the team.
    void editPersonalInfo();

    void accept() override;
    void reject() override;

    QListWidget* rosterList() const { return m_rosterList; }
    QListWidget* lineupList() const { return m_lineupList; }
    QLineEdit* nameEdit() const { return m_name; }
    QComboBox* positionList() const { return m_position; }
    QLineEdit* uniformEdit() const { return m_uniform; }
    QComboBox* uniformList() const { return m_uniformList; }
    QLineEdit* battingOrderEdit() const { return m_battingOrder; }
    QComboBox* battingOrderList() const { return m_battingOrderList; }
    QRadioButton* batsRight() const { return m_batsRight; }
    QRadioButton* batsLeft() const { return m_batsLeft; }
    QRadioButton* throwsRight() const { return m_throwsRight; }
    QRadioButton* throwsLeft() const { return m_throwsLeft; }
    QComboBox* dhList() const { return m_dh; }
    QComboBox* batsForList() const { return m_batsFor; }
    QCheckBox* positionBox(int position) const { return m_boxes[static_cast<std::size_t>(position - 1)]; }

private:
    PlayerFields readFields() const;
    void storeEdits();
    void showPlayer();
    void rebuildRosterList();
    void rebuildLineupList();
    void rebuildDesignatedHitterLists();
    void updatePositionBoxes();
    void selectBatsFor(bool openPositionDialog);
    void updateCaption();
    void warnSharedUniform(std::size_t index);

    Team& m_team;
    bool m_gameInProgress;
    Game* m_game = nullptr;
    PrintService* m_printer = nullptr;
    bool m_homeTeam = false;
    int m_current = -1;
    bool m_updating = false;

    QListWidget* m_rosterList;
    QListWidget* m_lineupList;
    FieldEdit* m_name;
    QComboBox* m_position;
    QLineEdit* m_uniform;
    QComboBox* m_uniformList;
    QLineEdit* m_battingOrder;
    QComboBox* m_battingOrderList;
    QRadioButton* m_batsRight;
    QRadioButton* m_batsLeft;
    QRadioButton* m_throwsRight;
    QRadioButton* m_throwsLeft;
    QComboBox* m_dh;
    QComboBox* m_batsFor;
    std::array<QCheckBox*, 10> m_boxes{};
};

} // namespace tallyvane

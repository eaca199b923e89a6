#pragma once

// Lineup Changes: one page per team, the home team first, with a row per batting spot and one per fielder outside
// the batting order (the pitcher under a designated hitter), each a player and a position. OK checks both teams
// through the core and stays open on a fault; the caller applies the rows. The roster button edits the page's
// team: a confirmed edit is handed to the caller at once (it renames players in innings already played, which
// Cancel cannot take back) and the rows are filled again.

#include "common/RememberPosDialog.h"
#include "model/Game.h"
#include "model/Substitutions.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace tallyvane {

class GameDocument;
class PictureLabel;

class LineupChangesDialog : public RememberPosDialog
{
    Q_OBJECT
public:
    static constexpr int kRows = 20;
    // Carries an edited copy of a team into the game; the dialog reads the game again afterwards.
    using RosterChanged = std::function<void(bool homeTeam, const Team& edited)>;
    // The roster editor on a copy of a team; true for OK. Without it the roster button is grey.
    using EditRoster = std::function<bool(Team& team, QWidget* parent)>;

    // game must outlive the dialog; it is read, never written.
    LineupChangesDialog(const Game& game, RosterChanged rosterChanged, QWidget* parent = nullptr,
                        EditRoster editRoster = {});

    // The rows as the scorer left them, valid after OK.
    const std::vector<LineupChangeRow>& homeRows() const { return m_homeAnswer; }
    const std::vector<LineupChangeRow>& visitorRows() const { return m_visitorAnswer; }

    QTabWidget* tabs() const { return m_tabs; }
    PictureLabel* logo() const { return m_logo; }
    QPushButton* rosterButton() const { return m_roster; }
    // Row 0 to 19 of a team's page.
    QLabel* rowLabel(bool homeTeam, int row) const { return page(homeTeam).labels[static_cast<std::size_t>(row)]; }
    QComboBox* playerList(bool homeTeam, int row) const
    {
        return page(homeTeam).players[static_cast<std::size_t>(row)];
    }
    QComboBox* positionList(bool homeTeam, int row) const
    {
        return page(homeTeam).positions[static_cast<std::size_t>(row)];
    }
    // Rows in use on a team's page.
    int rowCount(bool homeTeam) const { return static_cast<int>(page(homeTeam).rows.size()); }
    // Selects the roster player of that name in a row (tests and keyboard-free use); false when he is not listed.
    bool choosePlayer(bool homeTeam, int row, const QString& name);

    // The roster editor on a copy of the current page's team.
    void editRoster();
    void accept() override;
    void reject() override;

private:
    struct Page
    {
        std::vector<LineupChangeRow> rows; // the holders, as the game has them
        std::vector<PLAYER> choices;       // what the player lists offer, in their order
        std::size_t rosterSize = 0;        // the choices from the roster; holders missing from it follow
        std::array<QLabel*, kRows> labels{};
        std::array<QComboBox*, kRows> players{};
        std::array<QComboBox*, kRows> positions{};
    };

    QWidget* buildPage(bool homeTeam);
    // Fills a page from the game; keepChoices keeps the scorer's selections (by list index: players are never
    // removed from a roster during a game, so an index names the same player after a roster edit).
    void fillPage(bool homeTeam, bool keepChoices, bool reportMissing);
    std::vector<LineupChangeRow> collect(bool homeTeam) const;
    Page& page(bool homeTeam) { return m_pages[homeTeam ? 0 : 1]; }
    const Page& page(bool homeTeam) const { return m_pages[homeTeam ? 0 : 1]; }

    const Game& m_game;
    RosterChanged m_rosterChanged;
    EditRoster m_editRoster;
    std::array<Page, 2> m_pages;
    QTabWidget* m_tabs;
    PictureLabel* m_logo;
    QPushButton* m_roster;
    std::vector<LineupChangeRow> m_homeAnswer;
    std::vector<LineupChangeRow> m_visitorAnswer;
};

// Substitutions (command 1212) while a game is scored: the dialog on the document's game; on OK the rows are
// applied through the document. A roster edit confirmed in the dialog replaces the game's team at once.
void runLineupChanges(QWidget* parent, GameDocument& document, const LineupChangesDialog::EditRoster& editRoster);

} // namespace tallyvane

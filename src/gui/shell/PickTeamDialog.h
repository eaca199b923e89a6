#pragma once

// Pick Team: a choice between two names under a question such as "Which Team?". Ends with OK (1) or Cancel (2).

#include "common/RememberPosDialog.h"

#include <optional>

class QRadioButton;

namespace tallyvane {

class PrintService;
class Game;
class GameDocument;

class PickTeamDialog : public RememberPosDialog
{
    Q_OBJECT
public:
    // checked: 0 for the first name, 1 for the second.
    PickTeamDialog(const QString& question, const QString& first, const QString& second, int checked,
                   QWidget* parent = nullptr);

    // 0 when the first name is checked, 1 otherwise.
    int answer() const;
    QRadioButton* firstButton() const { return m_first; }
    QRadioButton* secondButton() const { return m_second; }

    void accept() override;
    void reject() override;

private:
    QRadioButton* m_first;
    QRadioButton* m_second;
};

// While a game is scored, Team > Edit and the statistics ask which of the game's teams: the home team first and
// preselected. True for the home team, false for the visitors, nullopt on Cancel.
std::optional<bool> askWhichTeam(QWidget* parent, const Game& game,
                                 const QString& question = QStringLiteral("Which Team?"));

// Team > Edit while a game is scored: asks which team, edits a copy in the Team Dialog, and on OK carries every
// changed name, uniform number and hand into the game's lineups, at-bats and the working at-bat before the copy
// replaces the game's team. False when nothing was changed (Cancel in either dialog).
bool editTeamOfScoredGame(QWidget* parent, PrintService* printer, GameDocument& document);

} // namespace tallyvane

#pragma once

// Undo Substitution: the substitutions of each team that can be taken back, in two lists the scorer picks several
// lines from. The caller undoes the chosen entries, visitors first.

#include "common/RememberPosDialog.h"
#include "model/Game.h"

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace tallyvane {

class GameDocument;

class UndoSubstitutionDialog : public RememberPosDialog
{
    Q_OBJECT
public:
    // game must outlive the dialog; it is read, never written.
    explicit UndoSubstitutionDialog(const Game& game, QWidget* parent = nullptr);

    // The entries selected in a team's list, in list order.
    std::vector<PLAYER> selected(bool homeTeam) const;

    QListWidget* list(bool homeTeam) const { return homeTeam ? m_homeList : m_visitorList; }
    QLabel* caption(bool homeTeam) const { return homeTeam ? m_homeCaption : m_visitorCaption; }
    QPushButton* helpButton() const { return m_help; }

    void accept() override;
    void reject() override;
    // The help window at the page on lineup changes.
    void help();

private:
    std::vector<PLAYER> m_visitorEntries;
    std::vector<PLAYER> m_homeEntries;
    QLabel* m_visitorCaption;
    QLabel* m_homeCaption;
    QListWidget* m_visitorList;
    QListWidget* m_homeList;
    QPushButton* m_help;
};

// Undo Substitution (command 1215) while a game is scored: the dialog on the document's game; on OK the chosen
// entries are undone through the document.
void runUndoSubstitution(QWidget* parent, GameDocument& document);

} // namespace tallyvane

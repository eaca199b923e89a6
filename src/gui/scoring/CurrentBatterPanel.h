#pragma once

// The Current Batter panel: the working at-bat's picture (diamond, diagram, counts, RBIs, earned mark, names)
// and every button of the scoring commands. A modeless window owned by the main window (transient for it, so the
// window manager keeps it above the main window and it is never lost behind the scorecard panes), with keys of
// its own. It only reads the game; every button is a row of the command table, whose handlers go through the
// GameDocument.

#include "common/GameDocument.h"
#include "scoring/PanelCommand.h"

#include <QWidget>

#include <map>

class QAbstractButton;
class QCheckBox;
class QMenu;
class QAction;

namespace tallyvane {

class CommandTable;
class CurrentBatterPicture;

class CurrentBatterPanel : public QWidget
{
    Q_OBJECT
public:
    // Puts the panel's rows into the command table (replacing any earlier panel's) and builds its buttons and
    // keys from them.
    CurrentBatterPanel(GameDocument& document, CommandTable& commands, QWidget* mainWindow);

    // Places the panel at the right of the main window's top and shows it.
    void showBesideMainWindow();

    QAbstractButton* button(PanelCommand command) const;
    QWidget* picture() const;
    // The batter-side menu (1901 right, 1902 left), checked on the working at-bat's side.
    QMenu* batterSideMenu() const { return m_sideMenu; }
    bool showFielders() const;
    bool showRunners() const;

    // Runs a command through the table, as its button, its key or Enter and Escape (Stop Game) do.
    void runControl(PanelCommand command);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void documentChanged(GameDocument::Changes what);
    void refresh();
    QAbstractButton* addButton(PanelCommand command);

    GameDocument& m_document;
    CommandTable& m_commands;
    CurrentBatterPicture* m_picture;
    QCheckBox* m_fielders;
    QCheckBox* m_runners;
    QMenu* m_sideMenu;
    QAction* m_right;
    QAction* m_left;
    std::map<PanelCommand, QAbstractButton*> m_buttons;
    bool m_wasAwaiting = false;
};

} // namespace tallyvane

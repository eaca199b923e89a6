#pragma once

// The Current Batter panel: the working at-bat's picture (diamond, diagram, counts, RBIs, earned mark, names)
// and every button of the scoring commands. A modeless window owned by the main window (transient for it, so the
// window manager keeps it above the main window and it is never lost behind the scorecard panes), with keys of
// its own. It only reads the game; every command goes through the GameDocument.

#include "common/GameDocument.h"

#include <QWidget>

#include <map>

class QAbstractButton;
class QCheckBox;
class QMenu;
class QAction;

namespace tallyvane {

class CurrentBatterPicture;

class CurrentBatterPanel : public QWidget
{
    Q_OBJECT
public:
    // Control ids of the panel's buttons and check boxes.
    enum Control
    {
        Strike = 100,
        Ball = 101,
        PreviousAtBat = 102,
        NextAtBat = 103,
        OutUp = 104,
        OutDown = 105,
        Foul = 110,
        Out = 111,
        Advance = 112,
        OnBase = 113,
        PreviousInning = 118,
        NextInning = 119,
        StopGame = 125,
        ClearLast = 126,
        AwardRbi = 127,
        ClearAll = 132,
        EarnedRun = 148,
        Details = 149,
        Note = 153,
        PitchData = 157,
        ViewFielders = 180,
        ViewRunners = 181
    };

    CurrentBatterPanel(GameDocument& document, QWidget* mainWindow);

    // Places the panel at the right of the main window's top and shows it.
    void showBesideMainWindow();

    QAbstractButton* button(int id) const;
    QWidget* picture() const;
    // The batter-side menu (1901 right, 1902 left), checked on the working at-bat's side.
    QMenu* batterSideMenu() const { return m_sideMenu; }
    bool showFielders() const;
    bool showRunners() const;

    // Runs a control's command, as its button, its key or Enter and Escape (Stop Game) do.
    void runControl(int id);

signals:
    // Stop Game ended scoring; the panel is about to go.
    void stopped();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void documentChanged(GameDocument::Changes what);
    void refresh();
    QAbstractButton* addButton(int id, const QString& label, char key);
    void stopGame();

    GameDocument& m_document;
    CurrentBatterPicture* m_picture;
    QCheckBox* m_fielders;
    QCheckBox* m_runners;
    QMenu* m_sideMenu;
    QAction* m_right;
    QAction* m_left;
    std::map<int, QAbstractButton*> m_buttons;
    bool m_wasAwaiting = false;
};

} // namespace tallyvane

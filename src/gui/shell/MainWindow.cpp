/*
 * Builds the main window around a ScorecardSplitter client, which supplies the command table and
 * runs every command. addCommand turns each command entry into a menu item and records it in
 * m_actions by id. updateCommands asks the client for each id's enabled state and check mark; it
 * runs at startup, whenever the client signals a change, and whenever a menu opens. A close goes
 * through only when the client allows it, and the closed signal follows only such a close.
 */
#include "shell/MainWindow.h"

#include "common/CommandIds.h"
#include "common/CommandTable.h"
#include "scoring/CurrentBatterPanel.h"
#include "shell/ShellContext.h"
#include "shell/ScorecardSplitter.h"
#include "views/PitchersPane.h"
#include "common/PictureLabel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace tallyvane {

// The client is created in the initializer list because the pitchers pane built below reads its
// document.
MainWindow::MainWindow(ShellContext& shell, QWidget* parent)
    : QMainWindow(parent), m_shell(shell), m_client(new ScorecardSplitter(shell, this))
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QString::fromLatin1(kAppTitle));
    setWindowIcon(QIcon(programPicture(1)));
    // The scorecard panes, and under them the fielding club's pitchers while a game is scored.
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // A stretch of 1 gives the scorecard all the spare height, and the pitchers pane keeps its own
    // height.
    column->addWidget(m_client, 1);
    column->addWidget(new PitchersPane(m_client->document(), shell.settings, central));
    setCentralWidget(central);
    buildMenus();
    statusBar()->showMessage(tr("Ready"));
    connect(m_client, &ScorecardSplitter::statusText, this,
            [this](const QString& text) { statusBar()->showMessage(text); });
    connect(m_client, &ScorecardSplitter::commandStateChanged, this, &MainWindow::updateCommands);
    connect(m_client, &ScorecardSplitter::exitRequested, this, &QWidget::close);
    resize(1000, 700);
    updateCommands();
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::addCommand(QMenu* menu, int id)
{
    const Command* command = m_client->commands().find(id);
    // An id that is not in the table still gets an item, captioned with the number, with no
    // shortcut, hint or check box.
    auto* action = new QAction(command ? command->text : QString::number(id), this);
    action->setObjectName(QStringLiteral("cm%1").arg(id));
    action->setData(id);
    if (command) {
        // Window-wide: the Current Batter panel and the dialogs pass the same keys on through the table, and an
        // application-wide key would make theirs ambiguous.
        if (!command->keys.isEmpty())
            action->setShortcut(command->keys);
        action->setStatusTip(command->hint);
        // An item is checkable only when its command entry has a checked function.
        action->setCheckable(static_cast<bool>(command->checked));
    }
    // The id is captured by value, so each item runs its own command through the client.
    connect(action, &QAction::triggered, this, [this, id] { m_client->runCommand(id); });
    if (menu)
        menu->addAction(action);
    // updateCommands walks this map, so only stored items are enabled, disabled or checked.
    m_actions[id] = action;
    return action;
}

// Gives nullptr for an id that addCommand was never called for.
QAction* MainWindow::action(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(tr("&File"));
    QMenu* schedule = file->addMenu(tr("&Schedule"));
    addCommand(schedule, cmd::ScheduleNew);
    addCommand(schedule, cmd::ScheduleEdit);
    QMenu* team = file->addMenu(tr("&Team"));
    addCommand(team, cmd::TeamNew);
    addCommand(team, cmd::TeamEdit);
    team->addSeparator();
    addCommand(team, cmd::TeamImport);
    QMenu* game = file->addMenu(tr("&Game"));
    addCommand(game, cmd::GameNew);
    addCommand(game, cmd::GameEdit);
    game->addSeparator();
    addCommand(game, cmd::GameSave);
    addCommand(game, cmd::GameSaveAs);
    addCommand(game, cmd::GameAutoSave);
    file->addSeparator();
    QMenu* print = file->addMenu(tr("&Print"));
    addCommand(print, cmd::PrintGame);
    addCommand(print, cmd::PrintBlanks);
    addCommand(file, cmd::PrinterSetup);
    file->addSeparator();
    addCommand(file, cmd::Send);
    file->addSeparator();
    addCommand(file, cmd::Exit);

    QMenu* edit = bar->addMenu(tr("&Edit"));
    QMenu* mark = edit->addMenu(tr("&Inning Mark"));
    addCommand(mark, cmd::InningMarkForward);
    addCommand(mark, cmd::InningMarkBackward);
    addCommand(edit, cmd::DeleteLastInning);
    addCommand(edit, cmd::ReloadGame);

    QMenu* lineup = bar->addMenu(tr("&Lineup Change"));
    addCommand(lineup, cmd::Substitutions);
    addCommand(lineup, cmd::CourtesyBatter);
    addCommand(lineup, cmd::CourtesyRunner);
    lineup->addSeparator();
    addCommand(lineup, cmd::UndoSubstitution);

    QMenu* stats = bar->addMenu(tr("&Statistics"));
    addCommand(stats, cmd::TeamPlayerStats);
    addCommand(stats, cmd::ScatterPlots);
    addCommand(stats, cmd::PitchingPlots);
    addCommand(stats, cmd::BoxScores);

    // Options is an item on the bar itself, not in a menu, so no menu is passed; it is refreshed
    // only by the other updateCommands triggers.
    bar->addAction(addCommand(nullptr, cmd::Options));

    // Help sits at the right end of the bar, in a bar of its own in the corner.
    auto* helpBar = new QMenuBar(bar);
    helpBar->setObjectName(QStringLiteral("helpBar"));
    QMenu* help = helpBar->addMenu(tr("&Help"));
    addCommand(help, cmd::HelpIndex);
    help->addSeparator();
    addCommand(help, cmd::About);
    bar->setCornerWidget(helpBar, Qt::TopRightCorner);

    // Refreshing as each menu opens makes enabled states and check marks current even when no
    // commandStateChanged signal has come.
    for (QMenu* menu : {file, schedule, team, game, print, edit, mark, lineup, stats, help})
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::updateCommands);
}

void MainWindow::updateCommands()
{
    for (auto& [id, action] : m_actions) {
        // The enabled state comes from the client's commandEnabled, not from the command entry.
        action->setEnabled(m_client->commandEnabled(id));
        const Command* command = m_client->commands().find(id);
        // Only commands that have a checked function get their check mark set.
        if (command && command->checked)
            action->setChecked(command->checked());
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The frame's close box asks the same question as Exit, without closing the live windows first.
    if (!m_client->canClose()) {
        // Ignoring the event keeps the window open.
        event->ignore();
        // Nothing is asked (the close simply does not happen); the panel comes forward with its Stop Game.
        if (m_client->gameInProgress()) {
            statusBar()->showMessage(tr("A game is being scored: Stop Game in the Current Batter panel first"));
            if (CurrentBatterPanel* panel = m_client->panel()) {
                panel->raise();
                panel->activateWindow();
            }
        }
        return;
    }
    // The base class accepts the event, and closed is emitted only after that.
    QMainWindow::closeEvent(event);
    emit closed();
}

} // namespace tallyvane

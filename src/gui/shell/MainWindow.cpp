#include "shell/MainWindow.h"

#include "shell/CommandIds.h"
#include "shell/ShellContext.h"
#include "shell/ScorecardSplitter.h"
#include "common/PictureLabel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QStatusBar>

namespace tallyvane {

MainWindow::MainWindow(ShellContext& shell, QWidget* parent)
    : QMainWindow(parent), m_shell(shell), m_client(new ScorecardSplitter(shell, this))
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QString::fromLatin1(kAppTitle));
    setWindowIcon(QIcon(programPicture(1)));
    setCentralWidget(m_client);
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

QAction* MainWindow::addCommand(QMenu* menu, int id, const QString& text, const QKeySequence& keys)
{
    auto* action = new QAction(text, this);
    action->setObjectName(QStringLiteral("cm%1").arg(id));
    action->setData(id);
    if (!keys.isEmpty()) {
        action->setShortcut(keys);
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    const QString hint = ScorecardSplitter::pendingHint(id);
    if (!hint.isEmpty())
        action->setStatusTip(hint);
    connect(action, &QAction::triggered, this, [this, id] { m_client->runCommand(id); });
    if (menu)
        menu->addAction(action);
    m_actions[id] = action;
    return action;
}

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
    addCommand(schedule, cmd::ScheduleNew, tr("&New..."));
    addCommand(schedule, cmd::ScheduleEdit, tr("&Edit..."));
    QMenu* team = file->addMenu(tr("&Team"));
    addCommand(team, cmd::TeamNew, tr("&New..."));
    addCommand(team, cmd::TeamEdit, tr("&Edit..."));
    team->addSeparator();
    addCommand(team, cmd::TeamImport, tr("&Import..."));
    QMenu* game = file->addMenu(tr("&Game"));
    addCommand(game, cmd::GameNew, tr("&New..."));
    addCommand(game, cmd::GameEdit, tr("&Edit..."));
    game->addSeparator();
    addCommand(game, cmd::GameSave, tr("&Save\tCtrl S"), QKeySequence(Qt::CTRL | Qt::Key_S));
    addCommand(game, cmd::GameSaveAs, tr("S&ave As..."));
    addCommand(game, cmd::GameAutoSave, tr("&Auto Save"))->setCheckable(true);
    file->addSeparator();
    QMenu* print = file->addMenu(tr("&Print"));
    addCommand(print, cmd::PrintGame, tr("&Game..."));
    addCommand(print, cmd::PrintBlanks, tr("&Blank Score Sheets..."));
    addCommand(file, cmd::PrinterSetup, tr("P&rinter Setup..."));
    file->addSeparator();
    addCommand(file, cmd::Send, tr("S&end..."));
    file->addSeparator();
    addCommand(file, cmd::Exit, tr("E&xit\tCtrl X"), QKeySequence(Qt::CTRL | Qt::Key_X));

    QMenu* edit = bar->addMenu(tr("&Edit"));
    QMenu* mark = edit->addMenu(tr("&Inning Mark"));
    addCommand(mark, cmd::InningMarkForward, tr("Move &Forward"));
    addCommand(mark, cmd::InningMarkBackward, tr("Move &Backward"));
    addCommand(edit, cmd::DeleteLastInning, tr("&Delete Last Inning"));
    addCommand(edit, cmd::ReloadGame, tr("Re&load Game from Last Save\tCtrl+Alt L"),
               QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L));

    QMenu* lineup = bar->addMenu(tr("&Lineup Change"));
    addCommand(lineup, cmd::Substitutions, tr("&Substitutions...\tCtrl W"), QKeySequence(Qt::CTRL | Qt::Key_W));
    addCommand(lineup, cmd::CourtesyBatter, tr("&Courtesy Batter...\tCtrl B"), QKeySequence(Qt::CTRL | Qt::Key_B));
    addCommand(lineup, cmd::CourtesyRunner, tr("Courtesy &Runner...\tCtrl R"), QKeySequence(Qt::CTRL | Qt::Key_R));
    lineup->addSeparator();
    addCommand(lineup, cmd::UndoSubstitution, tr("&Undo Substitution"));

    QMenu* stats = bar->addMenu(tr("&Statistics"));
    addCommand(stats, cmd::TeamPlayerStats, tr("&Team and Player Stats..."));
    addCommand(stats, cmd::ScatterPlots, tr("&Scatter Plots..."));
    addCommand(stats, cmd::PitchingPlots, tr("&Pitching Plots..."));
    addCommand(stats, cmd::BoxScores, tr("&Box Scores..."));

    bar->addAction(addCommand(nullptr, cmd::Options, tr("&Options...")));

    // Help sits at the right end of the bar, in a bar of its own in the corner.
    auto* helpBar = new QMenuBar(bar);
    helpBar->setObjectName(QStringLiteral("helpBar"));
    QMenu* help = helpBar->addMenu(tr("&Help"));
    addCommand(help, cmd::HelpIndex, tr("&Index\tF1"), QKeySequence(Qt::Key_F1));
    help->addSeparator();
    addCommand(help, cmd::About, tr("&About..."));
    bar->setCornerWidget(helpBar, Qt::TopRightCorner);

    for (QMenu* menu : {file, schedule, team, game, print, edit, mark, lineup, stats, help})
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::updateCommands);
}

void MainWindow::updateCommands()
{
    for (auto& [id, action] : m_actions)
        action->setEnabled(m_client->commandEnabled(id));
    m_actions[cmd::GameAutoSave]->setChecked(m_client->autoSave());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The frame's close box asks the same question as Exit, without closing the live windows first.
    if (!m_client->canClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    emit closed();
}

} // namespace tallyvane

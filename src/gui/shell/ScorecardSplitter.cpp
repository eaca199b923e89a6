/*
 * The program's central splitter shows the lineup pane on the left and the at-bats pane on the
 * right, both watching one GameDocument, and it holds the table of menu commands. Command handlers
 * run dialogs, load and save game and team files, and hand a game to startScoring. startScoring
 * opens the document with a fresh set of scoring dialogs and a Current Batter panel. From then on
 * documentChanged follows the document to update the caption, the status text and the command
 * states, and it tears the session down when the document closes. The settings, the document and
 * the set of open live windows are shared by all handlers, and scoring is refused while a game is
 * already being scored.
 */
#include "shell/ScorecardSplitter.h"

#include "boxscore/BoxScoreWindow.h"
#include "boxscore/SelectGameDialog.h"
#include "common/CommandIds.h"
#include "common/FileDialog.h"
#include "common/HelpBrowser.h"
#include "common/MessageBox.h"
#include "common/PrintService.h"
#include "common/Publishing.h"
#include "print/ScorecardPrintJob.h"
#include "printing/PrintDialogs.h"
#include "sending/SendFileDialog.h"
#include "files/DocumentLock.h"
#include "files/GameFile.h"
#include "files/TeamFile.h"
#include "model/InningMarks.h"
#include "model/Lineup.h"
#include "model/PlayState.h"
#include "model/TextCodec.h"
#include "plots/PitchingPlotsWindow.h"
#include "plots/SprayChartWindow.h"
#include "scoring/AtBatEditors.h"
#include "scoring/CurrentBatterPanel.h"
#include "scoring/LineupChangesDialog.h"
#include "scoring/ScorerDialogs.h"
#include "scoring/ScoringDialogs.h"
#include "scoring/UndoSubstitutionDialog.h"
#include "shell/AboutDialog.h"
#include "shell/GameEdit.h"
#include "shell/GameSaving.h"
#include "shell/OptionsDialog.h"
#include "shell/PickTeamDialog.h"
#include "shell/RosterEdit.h"
#include "shell/ScheduleDialog.h"
#include "shell/ShellContext.h"
#include "shell/TeamEdit.h"
#include "stats/GameSelectionDialog.h"
#include "stats/StatisticsWindow.h"
#include "views/AtBatsPane.h"
#include "views/InningStatsWindow.h"
#include "views/LineupPane.h"
#include "views/ScoreboardWindow.h"
#include "views/ViewPreferences.h"

#include <QFileInfo>
#include <QTime>
#include <QTimer>

namespace tallyvane {

namespace {

// Each filter is a description and a pattern joined by '|', with a closing '|', in the form these
// FileDialog calls take; the Save As filter differs only in its singular label.
const char* kGameFilter = "Game Files (*.gam)|*.gam|";
const char* kSaveAsFilter = "Game File (*.gam)|*.gam|";
const char* kTeamFilter = "Team Files (*.tem)|*.tem|";

// Adds ".gam" only when there is no dot anywhere in the path, directories included: "final"
// becomes "final.gam", "final.gam" stays as it is, and so does "games.v2/final", which gets no
// extension.
std::string withGameExtension(const QString& path)
{
    std::string name = path.toStdString();
    if (name.find('.') == std::string::npos)
        name += ".gam";
    return name;
}

} // namespace

ScorecardSplitter::ScorecardSplitter(ShellContext& shell, QWidget* parent)
    : QSplitter(Qt::Horizontal, parent), m_shell(shell), m_document(shell.settings), m_lineup(new LineupPane(this)),
      m_atBats(new AtBatsPane(this)), m_printer(std::make_unique<PrintService>())
{
    setObjectName(QStringLiteral("ScorecardSplitter"));
    addWidget(m_lineup);
    addWidget(m_atBats);
    setChildrenCollapsible(false);
    // Lets shell code ask whether a game is being scored; the lambda captures this, so the
    // destructor clears it again.
    m_shell.gameInProgress = [this] { return m_document.scoring(); };
    // Kept as a member so that each startScoring asks it for a new set of scoring dialogs; the
    // refresh callback passed in is handed on, and the shared settings are attached.
    m_dialogsFactory = [this](QWidget* parent, std::function<void(bool)> refresh) -> std::unique_ptr<ScorerDialogs> {
        auto dialogs = std::make_unique<ScoringDialogs>(parent, std::move(refresh));
        dialogs->setSettings(&m_shell.settings);
        return dialogs;
    };
    // Every document change reaches documentChanged; opening and closing live windows re-emits
    // commandStateChanged, because several commands are enabled only while their window is closed.
    connect(&m_document, &GameDocument::changed, this, &ScorecardSplitter::documentChanged);
    connect(&m_live, &LiveWindows::openChanged, this, &ScorecardSplitter::commandStateChanged);
    // The panes observe the document; the at-bats pane's rows and zoom follow the lineup pane's.
    m_lineup->setSettings(&m_shell.settings);
    m_atBats->setSettings(&m_shell.settings);
    m_atBats->setViewState(m_lineup->viewState());
    m_lineup->setDocument(&m_document);
    m_atBats->setDocument(&m_document);
    // The floating scoreboard and inning statistics show and hide themselves with the game.
    m_scoreboard = new ScoreboardWindow(m_document, this);
    m_inningStats = new InningStatsWindow(m_document, m_shell.settings, this);
    // The enabled lambdas only read the document when a state is asked for, so building the table
    // before any game exists is harmless.
    buildCommands();
    const SettingsNotes notes = m_shell.readSettings();
    // Told once the main window is on the screen.
    if (!notes.adjusted.empty() || notes.passwordForThisRunOnly)
        QTimer::singleShot(0, this, [this, notes] { m_shell.tellSettingsNotes(notes, window()); });
    // Auto Save starts off in every run, whatever the settings file held.
    m_shell.settings.autoSave = false;
}

ScorecardSplitter::~ScorecardSplitter()
{
    // The frame around us is half gone: nobody may hear of this last close.
    m_document.blockSignals(true);
    // The panel is parented to the main window, not to this splitter, so it has to be deleted by
    // hand here; the check skips it when no panel exists.
    if (m_panel)
        delete m_panel.data();
    m_document.close();
    // Settings are written after the document is closed, so they are the last thing saved before
    // the callback is cleared.
    m_shell.writeSettings();
    m_shell.gameInProgress = nullptr;
}

void ScorecardSplitter::showEvent(QShowEvent* event)
{
    QSplitter::showEvent(event);
    // The split is set on the first show only, so later shows keep whatever the user dragged. For
    // example, a width of 1004 with a 4-pixel handle gives a total of 1000: 350 on the left and
    // 650 on the right.
    if (!m_split) {
        m_split = true;
        const int total = width() - handleWidth();
        const int left = total * 35 / 100;
        setSizes({left, total - left});
    }
}

// The command gets no handler, so running it does nothing; in this file only Team > Import is
// added this way.
void ScorecardSplitter::pending(int id, const QString& text, const QKeySequence& keys, const QString& hint,
                                std::function<bool()> enabled)
{
    // Shown grayed with a hint until the window or dialog behind it is part of the program.
    m_commands.add(Command{id, text, keys, {}, std::move(enabled), hint, {}, {}});
}

void ScorecardSplitter::buildCommands()
{
    // Both predicates are evaluated each time a command's state is asked, so they follow the
    // document as scoring starts and stops.
    const auto inGame = [this] { return m_document.scoring(); };
    const auto notInGame = [this] { return !m_document.scoring(); };
    const auto add = [this](int id, const QString& text, const QKeySequence& keys, std::function<void()> handler,
                            std::function<bool()> enabled, const QString& hint) {
        m_commands.add(Command{id, text, keys, std::move(handler), std::move(enabled), hint, {}, {}});
    };

    // The schedule's games go into scoring by the same road as Game > New and Edit.
    const auto schedule = [this](bool newSchedule) {
        // A new host is built for each call; its startScoring moves the game the schedule prepared
        // into this splitter's own startScoring.
        ScheduleCommandHost host;
        host.parent = this;
        host.printer = m_printer.get();
        host.startScoring = [this](Game& game, bool justCreated) { startScoring(std::move(game), justCreated); };
        runScheduleCommand(host, newSchedule);
    };
    // New and Edit for schedules and games are disabled while scoring, because startScoring
    // returns without doing anything when a game is already open.
    add(
        cmd::ScheduleNew, tr("&New..."), {}, [schedule] { schedule(true); }, notInGame,
        tr("Make a schedule of games, practices and meetings"));
    add(
        cmd::ScheduleEdit, tr("&Edit..."), {}, [schedule] { schedule(false); }, notInGame,
        tr("Open a schedule file, edit its events or start one of its games"));
    add(
        cmd::TeamNew, tr("&New..."), {}, [this] { teamNew(); }, {}, tr("Create a team and its roster"));
    add(
        cmd::TeamEdit, tr("&Edit..."), {}, [this] { teamEdit(); }, {}, tr("Open a team file and edit it"));
    pending(cmd::TeamImport, tr("&Import..."), {},
            tr("Will import a team from another program's files (no import format is defined yet)"));
    add(
        cmd::GameNew, tr("&New..."), {}, [this] { gameNew(); }, notInGame, tr("Set up a new game and score it"));
    add(
        cmd::GameEdit, tr("&Edit..."), {}, [this] { gameEdit(); }, notInGame,
        tr("Open a game file to change its information or go on scoring it"));
    add(
        cmd::GameSave, tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { saveGame(); }, inGame,
        tr("Save the game being scored"));
    add(
        cmd::GameSaveAs, tr("S&ave As..."), {}, [this] { saveGameAs(); }, inGame,
        tr("Save the game being scored under another name"));
    // A check item: the handler flips the setting and the seventh field reports it as checked; the
    // constructor turns the setting off at the start of each run.
    m_commands.add(Command{cmd::GameAutoSave,
                           tr("&Auto Save"),
                           {},
                           [this] { m_shell.settings.autoSave = !m_shell.settings.autoSave; },
                           inGame,
                           tr("Save the game each time play moves to another batter"),
                           [this] { return m_shell.settings.autoSave; },
                           {}});
    add(
        cmd::PrintGame, tr("&Game..."), {}, [this] { printGame(); }, {},
        tr("Print the scorecard of the game being scored, or of a game file"));
    add(
        cmd::PrintBlanks, tr("&Blank Score Sheets..."), {}, [this] { printBlankSheets(); }, {},
        tr("Print empty score sheets for keeping a game by hand"));
    add(
        cmd::PrinterSetup, tr("P&rinter Setup..."), {}, [this] { printerSetup(); }, {},
        tr("Choose the paper and margins of the printouts"));
    add(
        cmd::Send, tr("S&end..."), {},
        [this] {
            SendFileDialog dialog(m_shell.settings, m_shell.programDir, this);
            dialog.exec();
        },
        {}, tr("Send a game or team file to your web server"));
    // Disabled while scoring; exitCommand also checks canClose before asking to exit.
    add(
        cmd::Exit, tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X), [this] { exitCommand(); }, notInGame,
        tr("Quit the program"));

    // Forward and Backward share this predicate, so they are always enabled and disabled together.
    const auto markMovable = [this] { return m_document.scoring() && CanMoveInningMark(m_document.game()); };
    add(
        cmd::InningMarkForward, tr("Move &Forward"), {}, [this] { inningMark(cmd::InningMarkForward); }, markMovable,
        tr("Move the first at-bat of the next inning into this half inning"));
    add(
        cmd::InningMarkBackward, tr("Move &Backward"), {}, [this] { inningMark(cmd::InningMarkBackward); }, markMovable,
        tr("Move the last at-bat of this half inning into the next inning"));
    add(
        cmd::DeleteLastInning, tr("&Delete Last Inning"), {}, [this] { inningMark(cmd::DeleteLastInning); },
        [this] { return m_document.scoring() && CanDeleteLastInning(m_document.game()); },
        tr("Empty the last inning in use"));
    add(
        cmd::ReloadGame, tr("Re&load Game from Last Save"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L),
        [this] { reloadGame(); }, inGame, tr("Throw away every change since the game was last saved"));

    // The lineup-changes dialog is given RosterEdit::editDuringGame as its way to edit a roster
    // mid-game.
    add(
        cmd::Substitutions, tr("&Substitutions..."), QKeySequence(Qt::CTRL | Qt::Key_W),
        [this] { runLineupChanges(this, m_document, &RosterEdit::editDuringGame); }, inGame,
        tr("Put in pinch hitters, pinch runners and relief pitchers, or move players to other positions"));
    // The courtesy dialogs open over the Current Batter panel, whose at-bat they change.
    const auto panelOrWindow = [this]() -> QWidget* { return m_panel ? static_cast<QWidget*>(m_panel) : window(); };
    // Falls back to the main window when no Current Batter panel exists.
    add(
        cmd::CourtesyBatter, tr("&Courtesy Batter..."), QKeySequence(Qt::CTRL | Qt::Key_B),
        [this, panelOrWindow] {
            AtBatEditors::chooseCourtesyPlayer(m_document, CourtesyKind::Batter, panelOrWindow());
        },
        inGame, tr("Let another player bat for the current batter without a substitution"));
    add(
        cmd::CourtesyRunner, tr("Courtesy &Runner..."), QKeySequence(Qt::CTRL | Qt::Key_R),
        [this, panelOrWindow] {
            AtBatEditors::chooseCourtesyPlayer(m_document, CourtesyKind::Runner, panelOrWindow());
        },
        inGame, tr("Let another player run for the current batter without a substitution"));
    add(
        cmd::UndoSubstitution, tr("&Undo Substitution"), {}, [this] { runUndoSubstitution(this, m_document); }, inGame,
        tr("Take back substitutions entered in error"));

    // Statistics, plots and box scores are enabled only while their live window is closed; each
    // handler checks again and returns early if it is open.
    add(
        cmd::TeamPlayerStats, tr("&Team and Player Stats..."), {}, [this] { teamPlayerStats(); },
        [this] { return !m_live.isOpen(LiveWindows::Statistics); },
        tr("Batting, fielding and pitching statistics of a club over chosen games, or of the game being scored"));
    add(
        cmd::ScatterPlots, tr("&Scatter Plots..."), {}, [this] { openPlots(LiveWindows::SprayChart); },
        [this] { return !m_live.isOpen(LiveWindows::SprayChart); },
        tr("Where the balls were hit, by batter and pitcher, over chosen games or the game being scored"));
    add(
        cmd::PitchingPlots, tr("&Pitching Plots..."), {}, [this] { openPlots(LiveWindows::PitchingPlot); },
        [this] { return !m_live.isOpen(LiveWindows::PitchingPlot); },
        tr("Where the pitches crossed the plate, by pitcher, batter and pitch type"));
    add(
        cmd::BoxScores, tr("&Box Scores..."), {}, [this] { boxScores(); },
        [this] { return !m_live.isOpen(LiveWindows::BoxScore); },
        tr("The box score and play-by-play of a chosen game or of the game being scored"));
    add(
        cmd::Options, tr("&Options..."), {}, [this] { options(); }, {}, tr("Change the league rules and the colours"));
    add(
        cmd::HelpIndex, tr("&Index"), QKeySequence(Qt::Key_F1), [this] { helpIndex(); }, {}, tr("Open the help"));
    add(
        cmd::About, tr("&About..."), {}, [this] { about(); }, {}, tr("Show the program's version"));
}

// Goes into the same table as the built-in commands and emits commandStateChanged, so menus pick
// up its state at once.
void ScorecardSplitter::setCommand(Command command)
{
    m_commands.add(std::move(command));
    emit commandStateChanged();
}

bool ScorecardSplitter::autoSave() const
{
    return m_shell.settings.autoSave;
}

bool ScorecardSplitter::canClose() const
{
    // Closing is refused while a game is scored or any live window is still open.
    return !m_document.scoring() && !m_live.anyOpen();
}

void ScorecardSplitter::runCommand(int id)
{
    // Closing live windows is handled here rather than through the table; after any command the
    // state signal fires, since the command may have changed what is enabled.
    if (id == cmd::CloseLiveWindows)
        closeLiveWindows();
    else
        m_commands.run(id);
    emit commandStateChanged();
}

// Delegates to the free function with this splitter as parent; the caption gets its save time only
// when that reports success.
bool ScorecardSplitter::saveGameReporting(Game& game, const std::string& path, bool lockedHere)
{
    if (!tallyvane::saveGameReporting(this, game, path, lockedHere))
        return false;
    captionAfterSave();
    return true;
}

void ScorecardSplitter::captionAfterSave()
{
    // An injected clock wins when one is set; otherwise the wall clock is used. The old title and
    // the hour, minute and second give the new caption, which is also emitted for listeners.
    const QTime now = m_clock ? m_clock() : QTime::currentTime();
    QWidget* frame = window();
    const QString caption = QString::fromStdString(
        CaptionAfterSave(frame->windowTitle().toStdString(), now.hour(), now.minute(), now.second()));
    frame->setWindowTitle(caption);
    emit captionChanged(caption);
}

// Cancelling either the edit dialog or the save dialog drops the new team without writing
// anything.
void ScorecardSplitter::teamNew()
{
    Team team;
    TeamEdit dialog(team, m_printer.get(), false, this);
    if (dialog.exec() != cmd::ResultOk)
        return;
    const auto choice = FileDialog::save(this, tr("Save Team"), QString::fromLatin1(kTeamFilter), QStringLiteral("tem"),
                                         QString::fromStdString(std::string(textOf(team.filePath))));
    if (!choice.ok())
        return;
    const FileResult result = SaveTeam(team, choice.path.toStdString());
    if (!result)
        MessageBox::warning(
            this, Message{"The team could not be saved.\n" + result.error, "Cannot Save", Icon::Warning, Buttons::Ok});
    else
        emit statusText(tr("Team saved in %1").arg(choice.path));
}

void ScorecardSplitter::teamEdit()
{
    // While scoring, the team to edit is one of the scored game's two, so no file is chosen here.
    if (m_document.scoring()) {
        // While a game is scored the team is one of the game's two.
        editTeamOfScoredGame(this, m_printer.get(), m_document);
        return;
    }
    const auto choice =
        FileDialog::open(this, tr("Open Team"), QString::fromLatin1(kTeamFilter), QStringLiteral("tem"));
    if (!choice.ok())
        return;
    Team team;
    GuiPrompter prompter(this);
    const FileResult loaded = LoadTeam(team, choice.path.toStdString(), &prompter);
    if (!loaded) {
        // Saving an empty team over a file that could not be read would destroy it.
        MessageBox::warning(this, Message{"The team file could not be read.\n" + loaded.error, "Cannot Open",
                                          Icon::Warning, Buttons::Ok});
        return;
    }
    TeamEdit dialog(team, m_printer.get(), false, this);
    if (dialog.exec() != cmd::ResultOk)
        return;
    // Saves back to the path held in the loaded team's filePath, not to the path chosen in the
    // open dialog.
    const FileResult result = SaveTeam(team, std::string(textOf(team.filePath)));
    if (!result)
        MessageBox::warning(
            this, Message{"The team could not be saved.\n" + result.error, "Cannot Save", Icon::Warning, Buttons::Ok});
    else
        emit statusText(tr("Team saved in %1").arg(QString::fromStdString(std::string(textOf(team.filePath)))));
}

void ScorecardSplitter::gameNew()
{
    Game game;
    int result = 0;
    {
        GameEdit dialog(game, m_printer.get(), this);
        result = dialog.exec();
    }
    // OK and Start both save the game; only Start then begins scoring, with justCreated true so
    // its first lineups are prepared anew.
    if (result != cmd::ResultOk && result != cmd::ResultStartGame)
        return;
    const auto choice = FileDialog::save(this, tr("Save Game"), QString::fromLatin1(kGameFilter), QStringLiteral("gam"),
                                         QString::fromStdString(std::string(textOf(game.filePath))));
    if (!choice.ok())
        return;
    if (!saveGameReporting(game, withGameExtension(choice.path)))
        return;
    emit statusText(tr("Game saved in %1").arg(QString::fromStdString(withGameExtension(choice.path))));
    if (result == cmd::ResultStartGame)
        startScoring(std::move(game), true);
}

void ScorecardSplitter::gameEdit()
{
    const auto choice =
        FileDialog::open(this, tr("Open Game"), QString::fromLatin1(kGameFilter), QStringLiteral("gam"));
    if (!choice.ok())
        return;
    Game game;
    // The extension is added before the lock and the load, so choosing "x" opens "x.gam".
    const std::string path = withGameExtension(choice.path);
    // Held while the game is edited here, so that no other program starts scoring it meanwhile.
    DocumentLock editing;
    // acquire returns the holder's name when another program already holds the game; only then is
    // the edit refused.
    if (const auto holder = editing.acquire(path)) {
        tellGameInUse(this, path, *holder);
        return;
    }
    GuiPrompter prompter(this);
    const FileResult loaded = LoadGame(game, path, &prompter);
    if (!loaded) {
        // An empty game saved over a file that could not be read would destroy the game it holds.
        MessageBox::warning(this, Message{"The game file could not be read.\n" + loaded.error, "Cannot Open",
                                          Icon::Warning, Buttons::Ok});
        return;
    }
    int result = 0;
    {
        GameEdit dialog(game, m_printer.get(), this);
        result = dialog.exec();
    }
    if (result == cmd::ResultStartGame) {
        // The lock is dropped before startScoring, because the document takes its own lock when it
        // opens the game; on OK the save is told the lock is already held here.
        editing.release();
        startScoring(std::move(game), false);
    } else if (result == cmd::ResultOk) {
        if (saveGameReporting(game, path, true))
            emit statusText(tr("Game saved in %1").arg(QString::fromStdString(path)));
    }
}

void ScorecardSplitter::startScoring(Game game, bool justCreated)
{
    // Only one game is scored at a time; a second call while scoring does nothing.
    if (m_document.scoring())
        return;
    // Live windows are closed before a new game opens, since they show chosen games or the game
    // being scored.
    closeLiveWindows();
    // A new game, or one whose half(0, true) is not yet in use, gets its inning lineups prepared
    // by CopyInningLineups(game, 1).
    if (justCreated || !game.half(0, true).inUse())
        CopyInningLineups(game, 1);
    // The dialogs and the panel are made before open because open takes the dialogs; a caption
    // half of -1 matches no real half, so the first change sets the caption.
    m_dialogs =
        m_dialogsFactory(window(), [this](bool positionChanged) { m_document.sessionRefreshed(positionChanged); });
    m_panel = new CurrentBatterPanel(m_document, m_commands, window());
    m_captionHalf = -1;
    // The path is copied before the game is moved into the document, so it can still be named if
    // open fails.
    const std::string path(textOf(game.filePath));
    // When another program holds the game, the dialogs and the panel are dropped again and the
    // holder is named to the user.
    if (QString holder; !m_document.open(std::move(game), *m_dialogs, &holder)) {
        delete m_panel;
        m_dialogs.reset();
        tellGameInUse(this, path, holder.toStdString());
        return;
    }
    // The panel is shown only once the open has succeeded.
    m_panel->showBesideMainWindow();
    // Placed after the panel, so that they never cover it.
    ScoreboardWindow::placeFloatingPair(m_scoreboard, m_inningStats, window(), m_panel);
    emit statusText(tr("Scoring %1").arg(m_document.filePath()));
    emit commandStateChanged();
}

void ScorecardSplitter::documentChanged(GameDocument::Changes what)
{
    // On close the session is torn down: live windows are closed, the panel is deleted later, and
    // the caption returns to the program title.
    if (what & GameDocument::Closed) {
        closeLiveWindows();
        if (m_panel)
            m_panel->deleteLater();
        m_captionHalf = -1;
        window()->setWindowTitle(QString::fromLatin1(kAppTitle));
        emit captionChanged(window()->windowTitle());
        emit statusText(tr("Scoring stopped"));
        emit commandStateChanged();
        return;
    }
    if (!m_document.scoring())
        return;
    // The frame's caption names the side at bat; it changes with the half inning only, so that the time of the
    // last save stays until play moves on.
    const Game& game = m_document.game();
    // Numbers each half inning: for example inning 3 gives 6 for the top and 7 for the bottom.
    const int half = game.currentInning * 2 + (game.topHalf ? 0 : 1);
    if (half != m_captionHalf) {
        m_captionHalf = half;
        window()->setWindowTitle(m_document.windowCaption());
        emit captionChanged(window()->windowTitle());
    }
    // This runs after any caption change in the same notification, so the save time is added to
    // the new caption rather than to the old one.
    if (what & GameDocument::Saved)
        captionAfterSave();
    // Only a move of the position or an opening changes what the commands allow, so other changes
    // do not refresh them.
    if (what & (GameDocument::Position | GameDocument::Opened))
        emit commandStateChanged();
}

void ScorecardSplitter::saveGame()
{
    // The status text changes only when the save returns true.
    if (m_document.save())
        emit statusText(tr("Game saved in %1").arg(m_document.filePath()));
}

void ScorecardSplitter::saveGameAs()
{
    const auto choice = FileDialog::save(this, tr("Save Game As"), QString::fromLatin1(kSaveAsFilter),
                                         QStringLiteral("gam"), m_document.filePath());
    if (!choice.ok())
        return;
    const std::string path = withGameExtension(choice.path);
    QString holder;
    // A failure with a holder means another program has the target file; any other failure is not
    // reported here.
    if (m_document.saveAs(QString::fromStdString(path), &holder))
        emit statusText(tr("Game saved in %1").arg(m_document.filePath()));
    else if (!holder.isEmpty())
        tellGameInUse(this, path, holder.toStdString());
}

void ScorecardSplitter::reloadGame()
{
    GuiPrompter prompter(this);
    // The prompter lets the reload ask the user about converting an old game.
    if (!m_document.reload(&prompter)) {
        // The game in memory stays as it is: a reload that cannot read the file must not empty it.
        MessageBox::warning(this, Message{"The game file could not be read again; the game stays as it is.",
                                          "Cannot Reload", Icon::Warning, Buttons::Ok});
        return;
    }
    emit statusText(tr("Game reloaded from %1").arg(m_document.filePath()));
}

void ScorecardSplitter::inningMark(int id)
{
    // One handler serves three commands: any id other than DeleteLastInning moves the mark,
    // forward only for InningMarkForward.
    if (id == cmd::DeleteLastInning)
        m_document.deleteLastInning();
    else
        m_document.moveInningMark(id == cmd::InningMarkForward);
}

void ScorecardSplitter::printerSetup()
{
    m_printer->setup(this);
}

void ScorecardSplitter::printGame()
{
    // A copy: the game being scored with its working at-bat, or a game file; printing never changes either.
    auto game = std::make_unique<Game>();
    if (m_document.scoring()) {
        *game = WithWorkingAtBat(m_document.game(), m_document.workingAtBat());
    } else {
        const FileDialog::Choice choice =
            FileDialog::open(this, tr("Print Game"), QString::fromLatin1(kGameFilter), QStringLiteral("gam"));
        if (!choice.ok())
            return;
        // An unreadable file stops the print with the load error; nothing is printed.
        if (const FileResult result = LoadGame(*game, choice.path.toStdString()); !result) {
            MessageBox::warning(this, Message{result.error, "Cannot Print", Icon::Warning, Buttons::Ok});
            return;
        }
    }
    // The logos and the hit-line colour are read once and shared by every job the dialog builds
    // for its previews and by the final print.
    const QImage visitorsLogo = loadTeamLogo(game->visitors);
    const QImage homeLogo = loadTeamLogo(game->home);
    const QColor hitLine = atBatDiagramStyle(m_shell.settings, DiagramVariant::Print).hitLineColor;
    // Captures the game by reference, so every job reads the same copy; that copy outlives the
    // dialog and the final print.
    const auto makeJob = [&](const ScorecardPrintOptions& options) {
        return std::make_unique<ScorecardPrintJob>(
            ScorecardPrintInput{*game, options, visitorsLogo, homeLogo, hitLine, QDate::currentDate()});
    };
    PrintGameDialog dialog(QString::fromStdString(fieldUtf8(game->visitors.name)),
                           QString::fromStdString(fieldUtf8(game->home.name)), !game->notes.empty(), m_printOptions,
                           m_printer.get(), makeJob, this);
    const int answer = dialog.exec();
    // The chosen options are kept even when the dialog is cancelled, so the next print dialog
    // starts from them.
    m_printOptions = dialog.options();
    if (answer == kPrintChosen)
        m_printer->print(this, *makeJob(m_printOptions));
}

void ScorecardSplitter::printBlankSheets()
{
    // Blank sheets start from default options each time; unlike the game printout, nothing is
    // remembered.
    BlankSheetsDialog dialog(BlankSheetOptions{}, m_printer.get(), this);
    if (dialog.exec() == kPrintChosen)
        m_printer->print(this, BlankSheetPrintJob(dialog.options()));
}

void ScorecardSplitter::options()
{
    OptionsDialog dialog(m_shell, this);
    if (dialog.exec() != cmd::ResultOk)
        return;
    // The session reads the same settings: new counts and colours count from the next command on.
    m_document.settingsChanged();
    // A new Time Delay shows at once in the open windows' "Send HTML Every %d Seconds".
    Publishing::updateAllItemTexts();
}

void ScorecardSplitter::teamPlayerStats()
{
    if (m_live.isOpen(LiveWindows::Statistics))
        return;
    StatisticsWindowSetup setup;
    setup.settings = &m_shell.settings;
    setup.programDir = m_shell.programDir;
    setup.printer = m_printer.get();
    setup.document = &m_document;
    if (m_document.scoring()) {
        // The game being scored: one of its clubs, followed as it goes on.
        const auto home = askWhichTeam(this, m_document.game());
        if (!home)
            return;
        const Game& game = m_document.game();
        setup.club = std::string(textOf(*home ? game.home.name : game.visitors.name));
    } else {
        GameSelectionDialog selection(GameSelectionDialog::Form::Statistics, QString(), this);
        if (selection.exec() != cmd::ResultOk)
            return;
        setup.games = selection.games();
        setup.allTeams = selection.allTeams();
        // The club name from the selection dialog is encoded into the game files' text form before
        // it is stored.
        setup.club = encodeText(selection.club());
    }
    auto* window = new StatisticsWindow(std::move(setup), this);
    m_live.add(LiveWindows::Statistics, window);
    window->show();
}

void ScorecardSplitter::openPlots(LiveWindows::Kind kind)
{
    if (m_live.isOpen(kind))
        return;
    PlotWindowSetup setup;
    setup.settings = &m_shell.settings;
    setup.printer = m_printer.get();
    setup.document = &m_document;
    const bool spray = kind == LiveWindows::SprayChart;
    // Games are chosen only when nothing is being scored; while scoring, the games list stays
    // empty and the window gets the document as well.
    if (!m_document.scoring()) {
        GameSelectionDialog selection(
            spray ? GameSelectionDialog::Form::SprayChart : GameSelectionDialog::Form::PitchingPlots, QString(), this);
        if (selection.exec() != cmd::ResultOk)
            return;
        setup.games = selection.games();
    }
    // The kind picks both the selection form above and the window made here.
    QDialog* window = spray ? static_cast<QDialog*>(new SprayChartWindow(std::move(setup), this))
                            : new PitchingPlotsWindow(std::move(setup), this);
    m_live.add(kind, window);
    window->show();
}

void ScorecardSplitter::boxScores()
{
    if (m_live.isOpen(LiveWindows::BoxScore))
        return;
    BoxScoreWindowSetup setup;
    setup.settings = &m_shell.settings;
    setup.printer = m_printer.get();
    setup.document = &m_document;
    setup.programDir = m_shell.programDir;
    setup.conventional = readConventionalBoxScore();
    if (!m_document.scoring()) {
        SelectGameDialog selection(QString(), this);
        // An empty path is treated like Cancel.
        if (selection.exec() != cmd::ResultOk || selection.path().isEmpty())
            return;
        setup.gamePath = selection.path();
    }
    auto* window = new BoxScoreWindow(std::move(setup), this);
    // A window that could not load its game is deleted at once and never registered as live.
    if (!window->loaded()) {
        delete window;
        return;
    }
    m_live.add(LiveWindows::BoxScore, window);
    window->show();
}

void ScorecardSplitter::closeLiveWindows()
{
    m_live.closeAll();
}

void ScorecardSplitter::exitCommand()
{
    // Live windows are closed first, so only an open game can still make canClose refuse.
    closeLiveWindows();
    if (canClose())
        emit exitRequested();
}

void ScorecardSplitter::about()
{
    AboutDialog dialog(this);
    dialog.exec();
}

void ScorecardSplitter::helpIndex()
{
    HelpBrowser::showIndex(this);
}

} // namespace tallyvane

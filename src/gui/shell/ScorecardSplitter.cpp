#include "shell/ScorecardSplitter.h"

#include "files/GameFile.h"
#include "files/TeamFile.h"
#include "model/Lineup.h"
#include "scoring/GameEdit.h"
#include "shell/CommandIds.h"
#include "common/FileDialog.h"
#include "shell/HelpBrowser.h"
#include "common/MessageBox.h"
#include "shell/ShellContext.h"
#include "shell/AboutDialog.h"
#include "shell/OptionsDialog.h"
#include "shell/TeamEdit.h"
#include "views/AtBatsPane.h"
#include "views/LineupPane.h"

#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QTime>

namespace tallyvane {

namespace {

const char* kGameFilter = "Game Files (*.gam)|*.gam|";
const char* kTeamFilter = "Team Files (*.tem)|*.tem|";

std::string withGameExtension(const QString& path)
{
    std::string name = path.toStdString();
    if (name.find('.') == std::string::npos)
        name += ".gam";
    return name;
}

} // namespace

ScorecardSplitter::ScorecardSplitter(ShellContext& shell, QWidget* parent)
    : QSplitter(Qt::Horizontal, parent), m_shell(shell), m_lineup(new LineupPane(this)),
      m_atBats(new AtBatsPane(this)), m_printer(std::make_unique<QPrinter>())
{
    setObjectName(QStringLiteral("ScorecardSplitter"));
    addWidget(m_lineup);
    addWidget(m_atBats);
    setChildrenCollapsible(false);
    m_shell.runCommand = [this](int id) { runCommand(id); };
    m_shell.gameInProgress = [this] { return m_gameInProgress; };
    m_shell.readSettings();
}

ScorecardSplitter::~ScorecardSplitter()
{
    m_shell.writeSettings();
    m_shell.runCommand = nullptr;
    m_shell.gameInProgress = nullptr;
}

void ScorecardSplitter::showEvent(QShowEvent* event)
{
    QSplitter::showEvent(event);
    if (!m_split) {
        m_split = true;
        const int total = width() - handleWidth();
        const int left = total * 35 / 100;
        setSizes({left, total - left});
    }
}

QString ScorecardSplitter::pendingHint(int id)
{
    switch (id) {
    case cmd::ScheduleNew:
        return tr("Will create a schedule of games, practices and meetings (not available yet)");
    case cmd::ScheduleEdit:
        return tr("Will open a schedule file and edit its events (not available yet)");
    case cmd::TeamImport:
        return tr("Will import a team from another program's files (no import format is defined yet)");
    case cmd::PrintGame:
        return tr("Will print the scorecard of a game (not available yet)");
    case cmd::PrintBlanks:
        return tr("Will print blank score sheets (not available yet)");
    case cmd::Send:
        return tr("Will send pages to a web server by FTP (not available yet)");
    case cmd::TeamPlayerStats:
        return tr("Will show team and player statistics over chosen games (not available yet)");
    case cmd::ScatterPlots:
        return tr("Will show spray charts of where balls were hit (not available yet)");
    case cmd::PitchingPlots:
        return tr("Will show pitching plots of where pitches crossed the plate (not available yet)");
    case cmd::BoxScores:
        return tr("Will show the box score and play-by-play of a game (not available yet)");
    default:
        return {};
    }
}

bool ScorecardSplitter::commandEnabled(int id) const
{
    if (!pendingHint(id).isEmpty())
        return false;
    switch (id) {
    case cmd::GameNew:
    case cmd::GameEdit:
    case cmd::Exit:
        return !m_gameInProgress;
    case cmd::GameSave:
    case cmd::GameSaveAs:
    case cmd::GameAutoSave:
    case cmd::ReloadGame:
    case cmd::Substitutions:
    case cmd::CourtesyBatter:
    case cmd::CourtesyRunner:
    case cmd::UndoSubstitution:
        return m_gameInProgress;
    case cmd::InningMarkForward:
    case cmd::InningMarkBackward:
    case cmd::DeleteLastInning:
        // These also need the game being scored, which only the Current Batter panel holds.
        return false;
    default:
        return true;
    }
}

bool ScorecardSplitter::canClose() const
{
    if (m_gameInProgress)
        return false;
    for (bool open : m_liveOpen)
        if (open)
            return false;
    return true;
}

void ScorecardSplitter::setLiveWindowOpen(LiveWindow kind, bool open)
{
    m_liveOpen[kind] = open;
    emit commandStateChanged();
}

void ScorecardSplitter::runCommand(int id)
{
    if (id != cmd::CloseLiveWindows && id != cmd::RefreshLiveWindows && !commandEnabled(id))
        return;
    switch (id) {
    case cmd::TeamNew:
        teamNew();
        break;
    case cmd::TeamEdit:
        teamEdit();
        break;
    case cmd::GameNew:
        gameNew();
        break;
    case cmd::GameEdit:
        gameEdit();
        break;
    case cmd::GameAutoSave:
        m_autoSave = !m_autoSave;
        break;
    case cmd::PrinterSetup:
        printerSetup();
        break;
    case cmd::Exit:
        exitCommand();
        break;
    case cmd::Options:
        options();
        break;
    case cmd::HelpIndex:
        helpIndex();
        break;
    case cmd::About:
        about();
        break;
    case cmd::CloseLiveWindows:
        closeLiveWindows();
        break;
    default:
        break;
    }
    emit commandStateChanged();
}

bool ScorecardSplitter::saveGameReporting(Game& game, const std::string& path)
{
    const FileResult result = SaveGame(game, path);
    if (!result) {
        MessageBox::warning(
            this, Message{"The game could not be saved.\n" + result.error, "Cannot Save", Icon::Warning, Buttons::Ok});
        return false;
    }
    const QTime now = m_clock ? m_clock() : QTime::currentTime();
    QWidget* frame = window();
    frame->setWindowTitle(QString::fromStdString(
        CaptionAfterSave(frame->windowTitle().toStdString(), now.hour(), now.minute(), now.second())));
    return true;
}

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
    // While a game is scored the team is picked from the game; that needs the Current Batter panel.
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
    GameEdit dialog(game, m_printer.get(), this);
    const int result = dialog.exec();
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
        startScoring(game, true);
}

void ScorecardSplitter::gameEdit()
{
    const auto choice =
        FileDialog::open(this, tr("Open Game"), QString::fromLatin1(kGameFilter), QStringLiteral("gam"));
    if (!choice.ok())
        return;
    Game game;
    const std::string path = withGameExtension(choice.path);
    const FileResult loaded = LoadGame(game, path);
    if (!loaded) {
        // An empty game saved over a file that could not be read would destroy the game it holds.
        MessageBox::warning(this, Message{"The game file could not be read.\n" + loaded.error, "Cannot Open",
                                          Icon::Warning, Buttons::Ok});
        return;
    }
    GameEdit dialog(game, m_printer.get(), this);
    const int result = dialog.exec();
    if (result == cmd::ResultStartGame) {
        startScoring(game, false);
    } else if (result == cmd::ResultOk) {
        if (saveGameReporting(game, path))
            emit statusText(tr("Game saved in %1").arg(QString::fromStdString(path)));
    }
}

void ScorecardSplitter::startScoring(Game& game, bool justCreated)
{
    closeLiveWindows();
    if (justCreated || !game.half(0, true).inUse())
        CopyInningLineups(game, 1);
    // The Current Batter panel is not part of the program yet: the game stays stored, ready to be scored.
    const std::string path(textOf(game.filePath));
    if (saveGameReporting(game, path))
        emit statusText(tr("Game stored in %1 with its starting lineups. Scoring opens here once the Current Batter "
                           "panel is in place.")
                            .arg(QString::fromStdString(path)));
    m_lineup->setIdle();
    m_atBats->setIdle();
}

void ScorecardSplitter::printerSetup()
{
    QPageSetupDialog dialog(m_printer.get(), this);
    dialog.exec();
}

void ScorecardSplitter::options()
{
    OptionsDialog dialog(m_shell, this);
    if (dialog.exec() != cmd::ResultOk)
        return;
    m_lineup->update();
    if (m_gameInProgress)
        m_atBats->update();
}

void ScorecardSplitter::closeLiveWindows()
{
    // No live window exists yet; their flags stay cleared.
    for (bool& open : m_liveOpen)
        open = false;
}

void ScorecardSplitter::exitCommand()
{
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

// The main window: its menu tree, enabling rules and accelerators, the splitter, settings at start and exit, and
// Team > New and Game > New driven through their dialogs.

#include "GuiTestSupport.h"

#include "../core/scoring/ScriptedScorer.h"

#include "common/CommandIds.h"
#include "common/CommandTable.h"
#include "common/HelpBrowser.h"
#include "common/PictureLabel.h"
#include "common/RememberPosAndHandleAccelDialog.h"
#include "files/GameFile.h"
#include "files/TeamFile.h"
#include "model/Lineup.h"
#include "scoring/CurrentBatterPanel.h"
#include "shell/AboutDialog.h"
#include "shell/GameEdit.h"
#include "shell/MainWindow.h"
#include "shell/PickTeamDialog.h"
#include "shell/RosterEdit.h"
#include "shell/ScorecardSplitter.h"
#include "shell/TeamEdit.h"
#include "views/InningStatsWindow.h"
#include "views/ScoreboardWindow.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QTextBrowser>

#include <filesystem>

using namespace tallyvane;
using namespace tallyvane::testing;

namespace {

// "text|id" per item, "-" for a separator, "[title" ... "]" around a submenu.
void describe(const QList<QAction*>& actions, QStringList& out)
{
    // Walks the actions depth-first, so each submenu's items sit between its "[title" entry and
    // its closing "]". For example, File holding Schedule yields "[&File", "[&Schedule",
    // "&New...|150", "&Edit...|151", "]", and so on. The recursive call handles nesting of any
    // depth.
    for (QAction* a : actions) {
        if (a->isSeparator()) {
            out << QStringLiteral("-");
        } else if (a->menu()) {
            out << QStringLiteral("[") + a->text();
            describe(a->menu()->actions(), out);
            out << QStringLiteral("]");
        } else {
            // A plain item is listed as its text, a bar, and the integer in the action's data.
            // QVariant::toInt gives 0 when the data holds no number, so an item without an id
            // shows as "|0".
            out << a->text() + u'|' + QString::number(a->data().toInt());
        }
    }
}

// Lists the menu bar's own menus first. It then appends the menus of a child menu bar named
// "helpBar", so in the expected list the Help menu comes after Options.
QStringList menuTree(MainWindow& window)
{
    QStringList out;
    describe(window.menuBar()->actions(), out);
    auto* help = window.menuBar()->findChild<QMenuBar*>(QStringLiteral("helpBar"));
    // When no such child exists, the Help entries are simply missing from the list, and the
    // comparison in the menu test fails.
    if (help)
        describe(help->actions(), out);
    return out;
}

// Builds and saves a team whose players are named after the team plus their spot. For example,
// name "H" with 9 batters gives "H1" to "H9", each batting in its own spot. A failed QVERIFY here
// returns only from this helper, not from the calling test.
void saveTeamFile(const QString& path, const char* name, int batters)
{
    Team team;
    setText(team.name, name);
    for (int spot = 1; spot <= batters; ++spot) {
        PLAYER p;
        setText(p.name, std::string(name) + std::to_string(spot));
        p.battingOrder = spot;
        p.position = spot == 1 ? 1 : spot;
        p.active = 1;
        AddRosterPlayer(team, p, {});
    }
    // Set to the player count, so the nine-player files give the nine-batter first-inning lineup
    // that the game tests check.
    team.battersInLineup = batters;
    QVERIFY(SaveTeam(team, path.toStdString()).ok);
}

} // namespace

// QTest runs each private slot as a separate test. Each slot builds its own GuiFixture, and
// windows live on the stack, so nothing carries over between tests except static state such as
// shown messages and remembered dialog positions.
class MainWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void menuTreeHasEveryCommandInOrder();
    void enablingRulesOutsideAGame();
    void acceleratorsAreBound();
    void splitterStartsAtThirtyFivePercent();
    void settingsAreReadAtStartAndWrittenAtExit();
    void settingsWrittenAtExitWithoutASettingsFile();
    void exitClosesLiveWindowsButCloseBoxRefuses();
    void teamNewSavesTheTeamUnderTheChosenName();
    void teamEditSavesBackToTheSameFile();
    void gameNewWithStartOpensTheCurrentBatterPanel();
    void gameNewWithSaveDialogCancelledWritesNothing();
    void captionTellsTheTimeOfTheLastSave();
    void gameEditRefusesAFileThatCannotBeRead();
    void gameEditConvertsAVersion17GameAfterSayingSo();
    void aGameScoredHereIsLockedAgainstAnotherProgram();
    void pathsLongerThanAFileKeepsAreRefusedAtOpening();
    void longNamesComeBackWholeFromTeamEditOkOk();
    void helpIndexOpensTheContentsAndEveryPageIsThere();
    void dialogsReopenWhereTheyWereClosed();
    void accelDialogPassesScoringKeysOnlyInAGame();
};

// The single comparison checks menu texts, mnemonics, separators, nesting and command ids
// together, in order. Reordering any item fails it.
void MainWindowTest::menuTreeHasEveryCommandInOrder()
{
    GuiFixture f;
    MainWindow window(*f.shell);
    const QStringList expected = {
        "[&File",
        "[&Schedule",
        "&New...|150",
        "&Edit...|151",
        "]",
        "[&Team",
        "&New...|1101",
        "&Edit...|1102",
        "-",
        "&Import...|1103",
        "]",
        "[&Game",
        "&New...|1111",
        "&Edit...|1112",
        "-",
        "&Save|1113",
        "S&ave As...|1114",
        "&Auto Save|1115",
        "]",
        "-",
        "[&Print",
        "&Game...|1121",
        "&Blank Score Sheets...|1122",
        "]",
        "P&rinter Setup...|1131",
        "-",
        "S&end...|1132",
        "-",
        "E&xit|1133",
        "]",
        "[&Edit",
        "[&Inning Mark",
        "Move &Forward|1201",
        "Move &Backward|1202",
        "]",
        "&Delete Last Inning|1211",
        "Re&load Game from Last Save|1216",
        "]",
        "[&Lineup Change",
        "&Substitutions...|1212",
        "&Courtesy Batter...|1213",
        "Courtesy &Runner...|1214",
        "-",
        "&Undo Substitution|1215",
        "]",
        "[&Statistics",
        "&Team and Player Stats...|1301",
        "&Scatter Plots...|1302",
        "&Pitching Plots...|1303",
        "&Box Scores...|1304",
        "]",
        "&Options...|1401",
        "[&Help",
        "&Index|901",
        "-",
        "&About...|999",
        "]",
    };
    // Each shortcut is compared as portable text, so the expected strings are the key names Qt
    // prints, e.g. "Ctrl+Alt+L".
    QCOMPARE(menuTree(window), expected);
    // The key texts the menus show come from the keys themselves.
    const std::pair<int, const char*> keys[] = {{cmd::GameSave, "Ctrl+S"},       {cmd::Exit, "Ctrl+X"},
                                                {cmd::ReloadGame, "Ctrl+Alt+L"}, {cmd::Substitutions, "Ctrl+W"},
                                                {cmd::CourtesyBatter, "Ctrl+B"}, {cmd::CourtesyRunner, "Ctrl+R"},
                                                {cmd::HelpIndex, "F1"}};
    for (const auto& [id, text] : keys)
        QCOMPARE(window.action(id)->shortcut().toString(), QString::fromLatin1(text));
    // This is the caption while no game is open; the game tests below check how it changes.
    QCOMPARE(window.windowTitle(), QStringLiteral("Quarnel Tallyvane"));
    // Auto Save is a toggle, unlike the other File items.
    QVERIFY(window.action(cmd::GameAutoSave)->isCheckable());
}

void MainWindowTest::enablingRulesOutsideAGame()
{
    GuiFixture f;
    MainWindow window(*f.shell);
    // The enabled states are recomputed explicitly before they are read, so the checks below see
    // the rules applied to a window with no game.
    window.updateCommands();
    const int enabled[] = {cmd::ScheduleNew,  cmd::ScheduleEdit,  cmd::TeamNew,      cmd::TeamEdit,
                           cmd::GameNew,      cmd::GameEdit,      cmd::PrinterSetup, cmd::Exit,
                           cmd::Options,      cmd::HelpIndex,     cmd::About,        cmd::TeamPlayerStats,
                           cmd::ScatterPlots, cmd::PitchingPlots, cmd::BoxScores};
    for (int id : enabled)
        QVERIFY2(window.action(id)->isEnabled(), qPrintable(QString::number(id)));
    // Game-only commands stay grayed while no game is scored.
    const int inGameOnly[] = {cmd::GameSave,          cmd::GameSaveAs,         cmd::GameAutoSave,
                              cmd::InningMarkForward, cmd::InningMarkBackward, cmd::DeleteLastInning,
                              cmd::ReloadGame,        cmd::Substitutions,      cmd::CourtesyBatter,
                              cmd::CourtesyRunner,    cmd::UndoSubstitution};
    for (int id : inGameOnly) {
        QVERIFY2(!window.action(id)->isEnabled(), qPrintable(QString::number(id)));
        // A game-only command is grayed but its status tip must not start with "Will ". That
        // prefix is kept for commands that are not built yet, which the next block checks.
        QVERIFY(!window.action(id)->statusTip().startsWith(QStringLiteral("Will ")));
    }
    // Commands whose windows are not there yet are grayed and say what they will do.
    const int pending[] = {cmd::TeamImport};
    for (int id : pending) {
        QVERIFY2(!window.action(id)->isEnabled(), qPrintable(QString::number(id)));
        QVERIFY(window.action(id)->statusTip().startsWith(QStringLiteral("Will ")));
    }
    // A grayed command does nothing even when run directly.
    window.client()->runCommand(cmd::GameAutoSave);
    QVERIFY(!window.client()->autoSave());
}

void MainWindowTest::acceleratorsAreBound()
{
    GuiFixture f;
    MainWindow window(*f.shell);
    // Shortcuts are compared here as QKeySequence values, which complements the text comparison in
    // the menu test.
    const struct
    {
        int id;
        QKeySequence keys;
    } bound[] = {{cmd::GameSave, QKeySequence(Qt::CTRL | Qt::Key_S)},
                 {cmd::Exit, QKeySequence(Qt::CTRL | Qt::Key_X)},
                 {cmd::HelpIndex, QKeySequence(Qt::Key_F1)},
                 {cmd::Substitutions, QKeySequence(Qt::CTRL | Qt::Key_W)},
                 {cmd::CourtesyBatter, QKeySequence(Qt::CTRL | Qt::Key_B)},
                 {cmd::CourtesyRunner, QKeySequence(Qt::CTRL | Qt::Key_R)},
                 {cmd::ReloadGame, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L)}};
    for (const auto& b : bound)
        QCOMPARE(window.action(b.id)->shortcut(), b.keys);
}

void MainWindowTest::splitterStartsAtThirtyFivePercent()
{
    GuiFixture f;
    MainWindow window(*f.shell);
    // The window is sized before it is shown and exposed, so the splitter has a known width to
    // divide when the sizes are read.
    window.resize(1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<int> sizes = window.client()->sizes();
    QCOMPARE(sizes.size(), 2);
    const int total = sizes[0] + sizes[1];
    // Integer arithmetic with a 2-pixel tolerance. For example, panes totalling 990 give
    // 990*35/100 = 346, so a first pane of 344 to 348 passes.
    QVERIFY(std::abs(sizes[0] - total * 35 / 100) <= 2);
}

void MainWindowTest::settingsAreReadAtStartAndWrittenAtExit()
{
    GuiFixture f;
    // The changed settings are written to the fixture directory before the window exists, so the
    // values checked inside the block can only have come from the constructor reading that file.
    Settings changed;
    changed.soundIsOn = false;
    changed.strikesPerOut = 2;
    changed.htmlFontFaceName = "Bitstream Serif Pro";
    QVERIFY(WriteSettings(changed, f.dir.path().toStdString()));
    {
        MainWindow window(*f.shell);
        QCOMPARE(f.shell->settings.soundIsOn, false);
        QCOMPARE(f.shell->settings.strikesPerOut, 2);
        QCOMPARE(f.shell->settings.htmlFontFaceName, std::string("Bitstream Serif Pro"));
        f.shell->settings.ballsPerWalk = 3;
    }
    Settings reread;
    ReadSettings(reread, f.dir.path().toStdString());
    QCOMPARE(reread.ballsPerWalk, 3);
    QCOMPARE(reread.strikesPerOut, 2);
}

void MainWindowTest::settingsWrittenAtExitWithoutASettingsFile()
{
    GuiFixture f;
    const QString ini = f.path(QStringLiteral("plavo.ini"));
    // The test starts with no settings file in the fixture directory.
    QVERIFY(!QFile::exists(ini));
    {
        MainWindow window(*f.shell);
        // A timeDelay of 60 is what the shell holds when there is no settings file to read.
        QCOMPARE(f.shell->settings.timeDelay, 60);
        // The file dialogs may move the current directory; the settings still go to the program directory.
        QDir::setCurrent(QDir::tempPath());
    }
    QFile file(ini);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The written file must match the text of default Settings byte for byte. With no file and no
    // changes, the exit writes the defaults.
    QCOMPARE(file.readAll().toStdString(), settingsText(Settings{}));
}

void MainWindowTest::exitClosesLiveWindowsButCloseBoxRefuses()
{
    GuiFixture f;
    MainWindow window(*f.shell);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The QPointer becomes null when the dialog is deleted, which is how the check after Exit
    // proves the live window was destroyed rather than hidden.
    QPointer<QDialog> live = new QDialog(&window);
    window.client()->liveWindows().add(LiveWindows::BoxScore, live);
    live->show();
    // With a live window registered, closing is refused, and the close box is refused silently: no
    // message is recorded.
    QVERIFY(!window.client()->canClose());
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QVERIFY(MessageBox::shownMessages().empty());
    // Exit, unlike the close box, closes the registered live windows and then the main window.
    window.client()->runCommand(cmd::Exit);
    QVERIFY(!window.client()->liveWindows().isOpen(LiveWindows::BoxScore));
    QVERIFY(!live);
    QVERIFY(!window.isVisible());
}

void MainWindowTest::teamNewSavesTheTeamUnderTheChosenName()
{
    GuiFixture f;
    MainWindow window(*f.shell);
    // The handler runs when TeamEdit opens and fills and accepts it. The file name queued next
    // answers the save dialog, and the bare name "hawks" is saved as "hawks.tem".
    whenDialogOpens<TeamEdit>(&f.context, [](TeamEdit* d) {
        d->nameEdit()->setText(QStringLiteral("Hawks"));
        d->coachEdit()->setText(QStringLiteral("Lee"));
        d->accept();
    });
    FileDialog::setNextFileName(f.path(QStringLiteral("hawks")));
    window.client()->runCommand(cmd::TeamNew);
    Team saved;
    QVERIFY(LoadTeam(saved, f.path(QStringLiteral("hawks.tem")).toStdString()).ok);
    QCOMPARE(std::string(textOf(saved.name)), std::string("Hawks"));
    QCOMPARE(std::string(textOf(saved.coach)), std::string("Lee"));
}

void MainWindowTest::teamEditSavesBackToTheSameFile()
{
    GuiFixture f;
    const QString path = f.path(QStringLiteral("owls.tem"));
    // A three-player team is saved first, so the edit has an existing file and roster to keep.
    saveTeamFile(path, "Owls", 3);
    MainWindow window(*f.shell);
    whenDialogOpens<TeamEdit>(&f.context, [](TeamEdit* d) {
        QCOMPARE(d->nameEdit()->text(), QStringLiteral("Owls"));
        d->coachEdit()->setText(QStringLiteral("Ames"));
        d->accept();
    });
    // The same path is queued for the open dialog, so the edit both reads and writes this file.
    FileDialog::setNextFileName(path);
    window.client()->runCommand(cmd::TeamEdit);
    Team saved;
    QVERIFY(LoadTeam(saved, path.toStdString()).ok);
    QCOMPARE(std::string(textOf(saved.coach)), std::string("Ames"));
    // Only the coach was edited; the three players must come back from the rewritten file.
    QCOMPARE(saved.players.size(), std::size_t(3));

    // A file that cannot be read is refused, and left as it was.
    const QString broken = f.path(QStringLiteral("broken.tem"));
    {
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Two bytes are not a readable team file.
        file.write("xx");
    }
    FileDialog::setNextFileName(broken);
    window.client()->runCommand(cmd::TeamEdit);
    // Exactly one message, captioned "Cannot Open", is expected, and the broken file's contents
    // must be untouched.
    QCOMPARE(MessageBox::shownMessages().size(), std::size_t(1));
    QCOMPARE(MessageBox::shownMessages()[0].caption, std::string("Cannot Open"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("xx"));
}

void MainWindowTest::gameNewWithStartOpensTheCurrentBatterPanel()
{
    GuiFixture f;
    saveTeamFile(f.path(QStringLiteral("home.tem")), "H", 9);
    saveTeamFile(f.path(QStringLiteral("away.tem")), "V", 9);
    MainWindow window(*f.shell);
    // The scoring questions go to a ScriptedScorer instead of real dialogs, so the test does not
    // block. The refresh callback is not used.
    window.client()->setDialogsFactory([](QWidget*, std::function<void(bool)> refresh) {
        auto scorer = std::make_unique<testing::ScriptedScorer>();
        (void)refresh;
        return std::unique_ptr<ScorerDialogs>(std::move(scorer));
    });
    // Each selectTeam call takes the next queued file name, so a name is queued right before each
    // call: true with home.tem, false with away.tem. The last name answers the save dialog that
    // start opens.
    whenDialogOpens<GameEdit>(&f.context, [&f](GameEdit* d) {
        FileDialog::setNextFileName(f.path(QStringLiteral("home.tem")));
        d->selectTeam(true);
        FileDialog::setNextFileName(f.path(QStringLiteral("away.tem")));
        d->selectTeam(false);
        d->fieldEdit()->setText(QStringLiteral("Riverside"));
        FileDialog::setNextFileName(f.path(QStringLiteral("opener")));
        d->start();
    });
    window.client()->runCommand(cmd::GameNew);
    // A clean start records no message.
    QVERIFY(MessageBox::shownMessages().empty());
    Game saved;
    QVERIFY(LoadGame(saved, f.path(QStringLiteral("opener.gam")).toStdString()).ok);
    QCOMPARE(std::string(textOf(saved.header.field)), std::string("Riverside"));
    QCOMPARE(std::string(textOf(saved.header.homeTeamName)), std::string("H"));
    QCOMPARE(std::string(textOf(saved.header.visitingTeamName)), std::string("V"));
    // Only the last sound played is checked.
    QCOMPARE(f.sounds().back(), 502);
    // Scoring runs on the stored game, its first inning seeded with the starting lineups.
    QVERIFY(window.client()->gameInProgress());
    QVERIFY(window.client()->panel() && window.client()->panel()->isVisible());
    const Game& scored = window.client()->document().game();
    QCOMPARE(scored.innings[0].top.battingLineup.size(), std::size_t(9));
    QCOMPARE(std::string(textOf(window.client()->document().workingAtBat().batter.name)), std::string("V1"));
    QCOMPARE(window.windowTitle(), QStringLiteral("V (Visitors)"));
    // The scoreboard and the inning statistics are shown, on the screen, and never over the panel.
    const QRect panelFrame = window.client()->panel()->frameGeometry();
    const QRect screen = window.screen()->availableGeometry();
    const QWidget* floating[] = {window.client()->findChild<ScoreboardWindow*>(),
                                 window.client()->findChild<InningStatsWindow*>()};
    for (const QWidget* w : floating) {
        QVERIFY(w && w->isVisible());
        QVERIFY2(!w->frameGeometry().intersects(panelFrame), qPrintable(w->objectName()));
        QVERIFY2(screen.contains(w->frameGeometry()), qPrintable(w->objectName()));
    }
    QVERIFY(!floating[0]->frameGeometry().intersects(floating[1]->frameGeometry()));
    // Closing the document ends scoring.
    window.client()->document().close();
    QVERIFY(!window.client()->gameInProgress());
}

void MainWindowTest::gameNewWithSaveDialogCancelledWritesNothing()
{
    GuiFixture f;
    saveTeamFile(f.path(QStringLiteral("home.tem")), "H", 9);
    saveTeamFile(f.path(QStringLiteral("away.tem")), "V", 9);
    MainWindow window(*f.shell);
    whenDialogOpens<GameEdit>(&f.context, [&f](GameEdit* d) {
        FileDialog::setNextFileName(f.path(QStringLiteral("home.tem")));
        d->selectTeam(true);
        FileDialog::setNextFileName(f.path(QStringLiteral("away.tem")));
        d->selectTeam(false);
        // An empty next name stands for the save dialog being cancelled. No .gam file may appear
        // and the status bar must not claim scoring.
        FileDialog::setNextFileName(QString());
        d->start();
    });
    window.client()->runCommand(cmd::GameNew);
    QCOMPARE(QDir(f.dir.path()).entryList({QStringLiteral("*.gam")}, QDir::Files).size(), 0);
    QVERIFY(!window.statusBar()->currentMessage().contains(QStringLiteral("Scoring")));
}

// Each save from the main window replaces the caption's time; a second save never adds a second suffix, and a
// save that fails leaves the caption as it was.
void MainWindowTest::captionTellsTheTimeOfTheLastSave()
{
    GuiFixture f;
    saveTeamFile(f.path(QStringLiteral("home.tem")), "H", 9);
    saveTeamFile(f.path(QStringLiteral("away.tem")), "V", 9);
    MainWindow window(*f.shell);
    QTime now(6, 5, 9);
    // The injected clock fixes the time the caption shows, which keeps the expected strings exact.
    window.client()->setClock([&now] { return now; });
    whenDialogOpens<GameEdit>(&f.context, [&f](GameEdit* d) {
        FileDialog::setNextFileName(f.path(QStringLiteral("home.tem")));
        d->selectTeam(true);
        FileDialog::setNextFileName(f.path(QStringLiteral("away.tem")));
        d->selectTeam(false);
        FileDialog::setNextFileName(f.path(QStringLiteral("first.gam")));
        // Accept rather than start still saves the game to first.gam, which sets the caption.
        d->accept();
    });
    window.client()->runCommand(cmd::GameNew);
    // The hour is padded to two characters with a space: 6:05:09 shows as " 6:05:09", hence the
    // two spaces after "at".
    QCOMPARE(window.windowTitle(), QStringLiteral("Quarnel Tallyvane -- Last saved at  6:05:09"));

    now = QTime(18, 40, 0);
    // Game > Edit on the same file is accepted again at 18:40. The caption's time is replaced, not
    // followed by a second suffix.
    FileDialog::setNextFileName(f.path(QStringLiteral("first.gam")));
    whenDialogOpens<GameEdit>(&f.context, [](GameEdit* d) { d->accept(); });
    window.client()->runCommand(cmd::GameEdit);
    QCOMPARE(window.windowTitle(), QStringLiteral("Quarnel Tallyvane -- Last saved at 18:40:00"));

    // A game saved where no file can be written.
    now = QTime(19, 0, 0);
    whenDialogOpens<GameEdit>(&f.context, [&f](GameEdit* d) {
        FileDialog::setNextFileName(f.path(QStringLiteral("home.tem")));
        d->selectTeam(true);
        FileDialog::setNextFileName(f.path(QStringLiteral("away.tem")));
        d->selectTeam(false);
        // The folder does not exist, so this save fails. The caption keeps 18:40:00 and exactly
        // one message is recorded.
        FileDialog::setNextFileName(f.path(QStringLiteral("no/such/folder/second.gam")));
        d->accept();
    });
    window.client()->runCommand(cmd::GameNew);
    QCOMPARE(window.windowTitle(), QStringLiteral("Quarnel Tallyvane -- Last saved at 18:40:00"));
    QCOMPARE(f.messageTexts().size(), std::size_t(1));
}

void MainWindowTest::gameEditRefusesAFileThatCannotBeRead()
{
    GuiFixture f;
    const QString broken = f.path(QStringLiteral("broken.gam"));
    {
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Text that is not a game file.
        file.write("not a game");
    }
    MainWindow window(*f.shell);
    bool dialogOpened = false;
    whenDialogOpens<GameEdit>(&f.context, [&dialogOpened](GameEdit* d) {
        dialogOpened = true;
        d->reject();
    });
    FileDialog::setNextFileName(broken);
    window.client()->runCommand(cmd::GameEdit);
    QCOMPARE(MessageBox::shownMessages().size(), std::size_t(1));
    QCOMPARE(MessageBox::shownMessages()[0].caption, std::string("Cannot Open"));
    // Exactly one sound, 503, is played; the editor never opens and the file is unchanged.
    QCOMPARE(f.sounds(), std::vector<int>{503});
    QFile file(broken);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("not a game"));
    QVERIFY(!dialogOpened);
    // Pending events are run before the window and fixture are destroyed.
    QCoreApplication::processEvents();
}

void MainWindowTest::gameEditConvertsAVersion17GameAfterSayingSo()
{
    GuiFixture f;
    const QString old = f.path(QStringLiteral("old.gam"));
    // A copy is opened so that converting cannot alter the stored test data.
    QVERIFY(QFile::copy(QStringLiteral(TV_TEST_DATA_DIR "/files/game-v17.gam"), old));
    MainWindow window(*f.shell);
    std::string fieldShown;
    whenDialogOpens<GameEdit>(&f.context, [&fieldShown](GameEdit* d) {
        fieldShown = textOf(d->workingHeader().field);
        d->reject();
    });
    FileDialog::setNextFileName(old);
    window.client()->runCommand(cmd::GameEdit);
    // The conversion notice must be the only message, with exactly this caption, text, icon and
    // button.
    const std::vector<Message> expected{
        {"Converting Game to Version 2.0 Format?", "Version 1.7 Game file detected", Icon::Information, Buttons::Ok}};
    QCOMPARE(MessageBox::shownMessages(), expected);
    // The question sound before the message, then the one of the dialog's Cancel.
    QCOMPARE(f.sounds(), (std::vector<int>{501, 501}));
    // The editor shows the field name read from the converted header.
    QCOMPARE(fieldShown, std::string("Old Park"));
    QCoreApplication::processEvents();
}

namespace {

// Game > New with Start on two fresh teams; the scoring questions go to a script the test can reach.
testing::ScriptedScorer* startNewGame(GuiFixture& f, MainWindow& window, const QString& name)
{
    // The factory is stored in the client and may run later. The shared pointer lets it report the
    // scorer it built back to this function. If scoring never starts, the factory never runs and
    // nullptr is returned.
    auto made = std::make_shared<testing::ScriptedScorer*>(nullptr);
    window.client()->setDialogsFactory([made](QWidget*, std::function<void(bool)>) {
        auto scorer = std::make_unique<testing::ScriptedScorer>();
        *made = scorer.get();
        return std::unique_ptr<ScorerDialogs>(std::move(scorer));
    });
    // The name is captured by copy so the handler does not depend on the caller's argument.
    whenDialogOpens<GameEdit>(&f.context, [&f, name](GameEdit* d) {
        FileDialog::setNextFileName(f.path(QStringLiteral("home.tem")));
        d->selectTeam(true);
        FileDialog::setNextFileName(f.path(QStringLiteral("away.tem")));
        d->selectTeam(false);
        FileDialog::setNextFileName(f.path(name));
        d->start();
    });
    window.client()->runCommand(cmd::GameNew);
    return *made;
}

} // namespace

// Two programs on one game: the second is told who scores it, at Game > Edit, at the start of scoring and at Save
// As; a file changed on disk behind the scorer's back is saved over only when he says so.
void MainWindowTest::aGameScoredHereIsLockedAgainstAnotherProgram()
{
    GuiFixture f;
    // Two windows on one shell act as the two programs; sounds are turned off for the whole test.
    f.shell->settings.soundIsOn = false;
    saveTeamFile(f.path(QStringLiteral("home.tem")), "H", 9);
    saveTeamFile(f.path(QStringLiteral("away.tem")), "V", 9);
    MainWindow first(*f.shell);
    MainWindow second(*f.shell);
    testing::ScriptedScorer* scorer = startNewGame(f, first, QStringLiteral("opener"));
    QVERIFY(first.client()->gameInProgress());
    const std::string path = f.path(QStringLiteral("opener.gam")).toStdString();
    // toldInUse expects exactly one "Game In Use" message starting with this prefix, naming this
    // process's id and ending with the fixed sentence. Both windows run in the test process. It
    // clears the shown messages, so each check sees only the newest.
    const std::string inUse = "The game " + path + " is being scored by ";
    const auto toldInUse = [&inUse] {
        const auto& shown = MessageBox::shownMessages();
        const bool told =
            shown.size() == 1 && shown[0].caption == "Game In Use" && shown[0].text.rfind(inUse, 0) == 0 &&
            shown[0].text.find(" (process " + std::to_string(QCoreApplication::applicationPid()) + ") since ") !=
                std::string::npos &&
            shown[0].text.ends_with(".\n\nA game can be scored in one program at a time.");
        MessageBox::clearShown();
        return told;
    };

    bool editorOpened = false;
    {
        QObject refused; // the editor that must not open is not waited for past this block
        whenDialogOpens<GameEdit>(&refused, [&editorOpened](GameEdit* d) {
            editorOpened = true;
            d->reject();
        });
        FileDialog::setNextFileName(QString::fromStdString(path));
        second.client()->runCommand(cmd::GameEdit);
        QVERIFY(toldInUse());
        QVERIFY(!editorOpened);
    }
    Game same;
    QVERIFY(LoadGame(same, path).ok);
    // Starting scoring directly on the game the first window holds is refused just the same, and
    // no panel is created.
    second.client()->startScoring(same, false);
    QVERIFY(toldInUse());
    QVERIFY(!second.client()->gameInProgress());
    QVERIFY(!second.client()->panel());
    // Nor may Game > New write a new game over it.
    startNewGame(f, second, QStringLiteral("opener"));
    QVERIFY(toldInUse());
    QVERIFY(!second.client()->gameInProgress());

    // Another hand writes the file: the next save asks, No keeps what is on disk.
    Game outside = same;
    setText(outside.header.field, "Written Elsewhere");
    QVERIFY(SaveGame(outside, path).ok);
    const auto fieldOnDisk = [&path] {
        Game g;
        return LoadGame(g, path).ok ? std::string(textOf(g.header.field)) : std::string("unreadable");
    };
    // The scripted answer No makes the save leave the outside version on disk. take() returns the
    // question as a transcript line, which is checked for its caption, path and answer.
    scorer->script({testing::no()});
    first.client()->runCommand(cmd::GameSave);
    QCOMPARE(fieldOnDisk(), std::string("Written Elsewhere"));
    const std::vector<std::string> asked = scorer->take();
    QCOMPARE(asked.size(), std::size_t(1));
    QVERIFY2(asked[0].rfind("question [File Changed] The game file " + path + " was changed by another program", 0) ==
                 0,
             asked[0].c_str());
    QVERIFY(asked[0].ends_with("(yes/NO) -> no"));
    // With Yes, the disk now holds the scored game's field instead of the outside one.
    scorer->script({testing::yes()});
    first.client()->runCommand(cmd::GameSave);
    QCOMPARE(fieldOnDisk(), std::string(textOf(first.client()->document().game().header.field)));
    QVERIFY(fieldOnDisk() != "Written Elsewhere");
    // A third save follows with nothing more scripted, and scriptUsedUp must still hold
    // afterwards.
    first.client()->runCommand(cmd::GameSave);
    QVERIFY(scorer->scriptUsedUp());

    // The second program scores another game; the first may not save over it.
    Game other = same;
    QVERIFY(SaveGame(other, f.path(QStringLiteral("other.gam")).toStdString()).ok);
    // The second window gets its own scripted factory so that its scoring of other.gam can start.
    second.client()->setDialogsFactory([](QWidget*, std::function<void(bool)>) {
        return std::unique_ptr<ScorerDialogs>(new testing::ScriptedScorer);
    });
    second.client()->startScoring(other, false);
    QVERIFY(second.client()->gameInProgress());
    FileDialog::setNextFileName(f.path(QStringLiteral("other.gam")));
    // Save As onto the game the second window scores is refused with the in-use message. The first
    // window keeps its own file path.
    first.client()->runCommand(cmd::GameSaveAs);
    QVERIFY(MessageBox::shownMessages().size() == 1 &&
            MessageBox::shownMessages()[0].text.rfind(
                "The game " + f.path(QStringLiteral("other.gam")).toStdString() + " is being scored by ", 0) == 0);
    MessageBox::clearShown();
    QCOMPARE(first.client()->document().filePath().toStdString(), path);

    // Stopping releases the game: the second program opens it.
    first.client()->document().close();
    second.client()->document().close();
    // Closing both documents must remove the ".lock" file next to the game.
    QVERIFY(!std::filesystem::exists(path + ".lock"));
    whenDialogOpens<GameEdit>(&f.context, [&editorOpened](GameEdit* d) {
        editorOpened = true;
        d->reject();
    });
    FileDialog::setNextFileName(QString::fromStdString(path));
    second.client()->runCommand(cmd::GameEdit);
    QVERIFY(editorOpened);
    QVERIFY(MessageBox::shownMessages().empty());
    QCoreApplication::processEvents();
}

// A path cut to what the file's record keeps would be saved to another file: such a game or team is never opened.
void MainWindowTest::pathsLongerThanAFileKeepsAreRefusedAtOpening()
{
    GuiFixture f;
    QString folder = f.dir.path();
    // Long folder names are appended until the path passes 280 characters, past the 259 the
    // messages name.
    while (folder.size() < 280)
        folder += QStringLiteral("/a-folder-whose-name-makes-the-path-long");
    QVERIFY(QDir().mkpath(folder));
    const QString game = folder + QStringLiteral("/season-opener-game.gam");
    const QString team = folder + QStringLiteral("/season-opener-team.tem");
    for (const QString& path : {game, team}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kept as it is");
    }
    MainWindow window(*f.shell);
    bool opened = false;
    whenDialogOpens<GameEdit>(&f.context, [&opened](GameEdit* d) {
        opened = true;
        d->reject();
    });
    whenDialogOpens<TeamEdit>(&f.context, [&opened](TeamEdit* d) {
        opened = true;
        d->reject();
    });
    FileDialog::setNextFileName(game);
    window.client()->runCommand(cmd::GameEdit);
    FileDialog::setNextFileName(team);
    window.client()->runCommand(cmd::TeamEdit);
    QVERIFY(!opened);
    const auto& shown = MessageBox::shownMessages();
    QCOMPARE(shown.size(), std::size_t(2));
    // Each refusal is captioned "Cannot Open" and ends with the 259 limit. Afterwards both files
    // are unchanged and the folder still holds only those two files.
    for (const Message& m : shown) {
        QCOMPARE(m.caption, std::string("Cannot Open"));
        QVERIFY2(m.text.ends_with("keeps at most 259: move or rename the file to a shorter path"), m.text.c_str());
    }
    for (const QString& path : {game, team}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kept as it is"));
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
    QCoreApplication::processEvents();
}

// The roster box takes the whole name a team file holds: OK in both dialogs, with nothing edited, changes nothing,
// in a team file and in the game being scored.
void MainWindowTest::longNamesComeBackWholeFromTeamEditOkOk()
{
    GuiFixture f;
    const std::string longName = "Christopher Montgomery";
    for (const char* file : {"home.tem", "away.tem"}) {
        Team team;
        setText(team.name, file[0] == 'h' ? "H" : "V");
        for (int spot = 1; spot <= 9; ++spot) {
            PLAYER p;
            // Spot 1 gets the long name; the others get the file's first letter plus their spot,
            // e.g. "h2" to "h9" and "a2" to "a9".
            setText(p.name, spot == 1 ? longName : std::string(file, 1) + std::to_string(spot));
            p.battingOrder = spot;
            p.position = spot;
            p.active = 1;
            AddRosterPlayer(team, p, {});
        }
        team.battersInLineup = 9;
        QVERIFY(SaveTeam(team, f.path(QString::fromLatin1(file)).toStdString()).ok);
    }
    // Nested handlers: when TeamEdit opens, a RosterEdit handler is registered, the roster editor
    // is opened and accepted unchanged, and then TeamEdit is accepted.
    const auto okInBoth = [&f] {
        whenDialogOpens<TeamEdit>(&f.context, [&f](TeamEdit* d) {
            whenDialogOpens<RosterEdit>(&f.context, [](RosterEdit* r) { r->accept(); });
            d->editRoster();
            d->accept();
        });
    };
    MainWindow window(*f.shell);
    okInBoth();
    FileDialog::setNextFileName(f.path(QStringLiteral("home.tem")));
    window.client()->runCommand(cmd::TeamEdit);
    Team saved;
    QVERIFY(LoadTeam(saved, f.path(QStringLiteral("home.tem")).toStdString()).ok);
    // After OK in both dialogs, the long name must come back whole from the saved file.
    QCOMPARE(std::string(textOf(saved.players[0].name)), longName);

    startNewGame(f, window, QStringLiteral("opener"));
    QVERIFY(window.client()->gameInProgress());
    // During a game, Team > Edit first asks which team to edit; the dialog is accepted as it
    // opens.
    whenDialogOpens<PickTeamDialog>(&f.context, [](PickTeamDialog* d) { d->accept(); });
    okInBoth();
    window.client()->runCommand(cmd::TeamEdit);
    const Game& game = window.client()->document().game();
    // The long name must survive both in the game's roster and in the bottom-inning lineup.
    QCOMPARE(std::string(textOf(game.home.players[0].name)), longName);
    QCOMPARE(std::string(textOf(game.innings[0].bottom.battingLineup.at(0).name)), longName);
    QVERIFY(MessageBox::shownMessages().empty());
    window.client()->document().close();
}

void MainWindowTest::helpIndexOpensTheContentsAndEveryPageIsThere()
{
    GuiFixture f;
    MainWindow window(*f.shell);
    window.client()->runCommand(cmd::HelpIndex);
    auto* help = window.findChild<HelpBrowser*>();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    // Help > Index opens the browser as a child of the window, showing the contents page.
    QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("Contents")));
    // Every page the contents link to exists and links back.
    QFile index(QStringLiteral(":/help/index.html"));
    QVERIFY(index.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(index.readAll());
    int pages = 0;
    // Every lowercase ".html" link in the index must open as a resource and must link back to
    // index.html.
    for (const auto& match : QRegularExpression(QStringLiteral("href=\"([a-z]+\\.html)\"")).globalMatch(html)) {
        QFile page(QStringLiteral(":/help/") + match.captured(1));
        QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(match.captured(1)));
        QVERIFY(page.readAll().contains("href=\"index.html\""));
        ++pages;
    }
    // The link count must equal the number of help pages minus the index itself. A page linked
    // twice would count twice and fail this.
    QCOMPARE(pages, QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}).size() - 1);
    help->close();
}

void MainWindowTest::dialogsReopenWhereTheyWereClosed()
{
    GuiFixture f;
    // Remembered positions are cleared before and after, so other tests neither affect this one
    // nor are affected by it.
    RememberPosDialog::forgetPositions();
    QPoint closedAt;
    {
        AboutDialog about;
        // The About dialog holds two picture labels, and each must have its picture loaded.
        QCOMPARE(about.findChildren<PictureLabel*>().size(), 2);
        for (auto* picture : about.findChildren<PictureLabel*>())
            QVERIFY(picture->hasPicture());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // The dialog is moved 37 right and 23 down from where it opened. The position read after
        // the move is what a new About dialog must open at.
        about.move(about.pos() + QPoint(37, 23));
        closedAt = about.pos();
        about.accept();
    }
    AboutDialog again;
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QCOMPARE(again.pos(), closedAt);
    again.accept();
    RememberPosDialog::forgetPositions();
}

void MainWindowTest::accelDialogPassesScoringKeysOnlyInAGame()
{
    GuiFixture f;
    std::vector<int> run;
    bool inGame = false;
    // A table of seven commands is built here. Each has an inGame rule except HelpIndex, whose
    // empty rule lets F1 through at any time.
    CommandTable table;
    for (int id : {cmd::GameSave, cmd::Substitutions, cmd::CourtesyBatter, cmd::CourtesyRunner, cmd::ReloadGame,
                   cmd::HelpIndex, cmd::Exit}) {
        std::function<bool()> rule;
        if (id != cmd::HelpIndex)
            rule = [&inGame] { return inGame; };
        const QKeySequence keys = id == cmd::HelpIndex        ? QKeySequence(Qt::Key_F1)
                                  : id == cmd::GameSave       ? QKeySequence(Qt::CTRL | Qt::Key_S)
                                  : id == cmd::Substitutions  ? QKeySequence(Qt::CTRL | Qt::Key_W)
                                  : id == cmd::CourtesyBatter ? QKeySequence(Qt::CTRL | Qt::Key_B)
                                  : id == cmd::CourtesyRunner ? QKeySequence(Qt::CTRL | Qt::Key_R)
                                  : id == cmd::ReloadGame     ? QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L)
                                                              : QKeySequence(Qt::CTRL | Qt::Key_X);
        // Each command records its id in run when triggered, so the test can see which keys
        // reached a command.
        table.add(Command{id, QString(), keys, [&run, id] { run.push_back(id); }, rule, QString(), {}, {}});
    }
    RememberPosAndHandleAccelDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Before a game, Ctrl+S is dropped and only F1 runs.
    QTest::keyClick(&dialog, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&dialog, Qt::Key_F1);
    QCOMPARE(run, std::vector<int>{cmd::HelpIndex});
    inGame = true;
    QTest::keyClick(&dialog, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&dialog, Qt::Key_W, Qt::ControlModifier);
    QTest::keyClick(&dialog, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(&dialog, Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(&dialog, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    // Exit is not one of the keys a dialog passes on.
    QTest::keyClick(&dialog, Qt::Key_X, Qt::ControlModifier);
    // Once in a game, the five scoring keys run in the order pressed; Ctrl+X is not passed on.
    QCOMPARE(run, (std::vector<int>{cmd::HelpIndex, cmd::GameSave, cmd::Substitutions, cmd::CourtesyBatter,
                                    cmd::CourtesyRunner, cmd::ReloadGame}));
}

// QTEST_MAIN supplies main, creates the application and runs every private slot. The included moc
// file holds the meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"

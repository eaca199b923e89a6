// The game selection dialog and the Statistics window: every message of the selection, the window's tabs, pages,
// captions, splits, innings per game, sorting, layouts and exports, and the window following the game being
// scored until Stop Game closes it.

#include "GuiTestSupport.h"
#include "PrintToFile.h"
#include "ScoringWindowFixture.h"

#include "../core/scoring/ScriptedScorer.h"

#include "common/CommandIds.h"
#include "common/GameDocument.h"
#include "common/LiveWindows.h"
#include "common/MessageBox.h"
#include "common/FileDialog.h"
#include "files/GameFile.h"
#include "files/LayoutFile.h"
#include "model/TextCodec.h"
#include "scoring/CurrentBatterPanel.h"
#include "scoring/GameSimulator.h"
#include "shell/MainWindow.h"
#include "shell/PickTeamDialog.h"
#include "shell/ScorecardSplitter.h"
#include "stats/GameSelectionDialog.h"
#include "stats/LayoutEditorDialog.h"
#include "stats/StatisticsWindow.h"
#include "stats/StatsTableModel.h"

#include <SyntheticGame.h>

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>

#include <cstring>

using namespace tallyvane;
using namespace tallyvane::testing;

namespace {

// Four whole games of the Owls and the Larks, two at each park, in the fixture's folder.
std::vector<std::string> saveSeason(GuiFixture& f)
{
    // Odd seeds pass the Owls first and even seeds the Larks, so each club appears in both
    // positions twice.
    std::vector<std::string> paths;
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        Game game = SyntheticGame(seed, seed % 2 ? "Owls" : "Larks", seed % 2 ? "Larks" : "Owls").build();
        const std::string path = f.path(QStringLiteral("game%1.gam").arg(seed)).toStdString();
        // Any failed save returns an empty list, which the callers check with
        // QVERIFY(!games.empty()) or which shows up later in their counts.
        if (!SaveGame(game, path))
            return {};
        paths.push_back(path);
    }
    return paths;
}

StatisticsWindowSetup setupOf(GuiFixture& f, std::vector<std::string> games, const char* club)
{
    StatisticsWindowSetup setup;
    setup.settings = &f.shell->settings;
    setup.programDir = f.dir.path();
    setup.games = std::move(games);
    setup.club = club;
    // An empty club name means "All Teams": the window then has a single tab.
    setup.allTeams = std::string(club).empty();
    return setup;
}

int rowOf(const QListWidget* list, const QString& text)
{
    // Returns -1 when no row has that text, which makes setCurrentRow clear the selection.
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text() == text)
            return row;
    return -1;
}

QString cell(const StatsTableModel* model, int row, int column)
{
    // The display text of one cell; the tests compare numbers through it as strings.
    return model->data(model->index(row, column)).toString();
}

QStringList headings(const StatsTableModel* model)
{
    QStringList out;
    for (int c = 0; c < model->columnCount(); ++c)
        out << model->headerData(c, Qt::Horizontal).toString();
    return out;
}

} // namespace

class StatisticsWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void selectionSaysEveryMessageAndKeepsTheClubsOfTheChosenGames();
    void theWindowsTabsPagesSplitsAndCaptions();
    void inningsPerGameHoldsOnEveryTabAndAfterASplitChange();
    void headingClicksSortAndTheLayoutEditorShowsAndHides();
    void layoutsAndInningsAreKeptAtClosingAndExportsAreWritten();
    void unreadGamesAndAnUnknownClubAreTold();
    void whileScoringTheWindowFollowsTheGameAndStopGameClosesIt();
    void screenshots();
};

void StatisticsWindowTest::selectionSaysEveryMessageAndKeepsTheClubsOfTheChosenGames()
{
    GuiFixture f;
    const auto games = saveSeason(f);
    QVERIFY(!games.empty());
    // A 400-byte file of zeros with two club names at fixed offsets, read by the dialog as a game
    // in the older format. The heading lists the name at 150 before the one at 125.
    std::string old(400, '\0');
    std::memcpy(old.data() + 125, "Hawks", 5);
    std::memcpy(old.data() + 150, "Crows", 5);
    QFile oldFile(f.path(QStringLiteral("old.gam")));
    QVERIFY(oldFile.open(QIODevice::WriteOnly));
    oldFile.write(old.data(), static_cast<qint64>(old.size()));
    oldFile.close();
    // An empty subfolder, listed as "[more]" at the end of the file list.
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("more")));

    GameSelectionDialog d(GameSelectionDialog::Form::Statistics, f.dir.path());
    QCOMPARE(d.fileList()->item(0)->text(), QStringLiteral("game1.gam"));
    QCOMPARE(d.fileList()->currentRow(), 0);
    QCOMPARE(d.fileList()->item(d.fileList()->count() - 1)->text(), QStringLiteral("[more]"));
    QVERIFY(rowOf(d.fileList(), QStringLiteral("[..]")) > 0);
    QCOMPARE(d.heading()->text(), QStringLiteral("Larks\nvs\nOwls"));
    QCOMPARE(d.clubList()->count(), 1);
    QCOMPARE(d.clubList()->itemText(0), QStringLiteral("All Teams"));
    // Before any game is chosen only "All Teams" is offered and nothing is selected.
    QCOMPARE(d.clubList()->currentIndex(), -1);

    // OK with nothing chosen, then with no club.
    d.accept();
    QCOMPARE(d.result(), 0);
    d.fileList()->setCurrentRow(rowOf(d.fileList(), QStringLiteral("old.gam")));
    QCOMPARE(d.heading()->text(), QStringLiteral("Crows\nvs\nHawks\n(Version 1.7 Format)"));
    // Choosing the older game is refused with the second message; it is not added to the chosen
    // list.
    d.selectGame();
    d.fileList()->setCurrentRow(0);
    d.selectGame();
    // Choosing game1 a second time adds nothing and shows no message; the chosen list keeps one
    // entry.
    d.selectGame();
    QCOMPARE(d.chosenList()->count(), 1);
    // Third message: one game is chosen but no club, because the club list has no current index.
    d.accept();
    QCOMPARE(d.result(), 0);
    const std::vector<std::string> said = f.messageTexts();
    QCOMPARE(said.size(), std::size_t(3));
    QCOMPARE(said[0], std::string("Must Select at least one Game to Analyze"));
    QCOMPARE(said[1], f.path(QStringLiteral("old.gam")).toStdString() +
                          "\n\nCannot use Game until Converted to 2.0 Format\n(See Help File)");
    QCOMPARE(said[2], std::string("You Must Choose a Team Name or \"All Teams\""));
    QCOMPARE(MessageBox::shownMessages()[0].caption, std::string("No Game Selected"));
    QCOMPARE(MessageBox::shownMessages()[1].caption, std::string("Incompatible Game Format"));
    QCOMPARE(MessageBox::shownMessages()[2].caption, std::string("No Team Selected"));
    // Each button's sound, and the warning's before each message.
    QCOMPARE(f.sounds(), (std::vector<int>{501, 503, 501, 503, 501, 501, 501, 503}));

    // The clubs of the chosen game are added after "All Teams".
    QCOMPARE(d.clubList()->count(), 3);
    QCOMPARE(d.clubList()->itemText(1), QStringLiteral("Owls"));
    QCOMPARE(d.clubList()->itemText(2), QStringLiteral("Larks"));
    // Removing the only game that names them takes the clubs away; "All Teams" stays.
    d.chosenList()->setCurrentRow(0);
    d.removeGame();
    QCOMPARE(d.clubList()->count(), 1);
    // Select All adds the four saved games and refuses the older one with a "Games Not Added"
    // message.
    d.selectAll();
    // Every game of the folder but the older one.
    QCOMPARE(d.chosenList()->count(), 4);
    QCOMPARE(MessageBox::shownMessages().back().caption, std::string("Games Not Added"));
    // Index 2 is Larks; an accepted choice returns the chosen paths in folder order and the club
    // name.
    d.clubList()->setCurrentIndex(2);
    d.accept();
    QCOMPARE(d.result(), int(cmd::ResultOk));
    QCOMPARE(d.games(), games);
    QCOMPARE(d.club(), std::string("Larks"));
    QVERIFY(!d.allTeams());

    // A folder opens on a double click; the heading names it.
    GameSelectionDialog plots(GameSelectionDialog::Form::SprayChart, f.dir.path());
    // The spray chart form hides the club list.
    QVERIFY(!plots.clubList()->isVisibleTo(&plots));
    plots.openFolder(f.path(QStringLiteral("more")));
    QCOMPARE(plots.heading()->text(), f.path(QStringLiteral("more")) + QStringLiteral("/*.gam"));
    // The empty subfolder lists only the parent entry, and activating it goes back to the
    // fixture's folder.
    QCOMPARE(plots.fileList()->count(), 1);
    QCOMPARE(plots.fileList()->item(0)->text(), QStringLiteral("[..]"));
    plots.fileActivated(plots.fileList()->item(0));
    QCOMPARE(plots.folder(), f.dir.path());
    plots.fileList()->setCurrentRow(0);
    plots.selectGame();
    plots.accept();
    // The plots need no club.
    QCOMPARE(plots.result(), int(cmd::ResultOk));
}

void StatisticsWindowTest::theWindowsTabsPagesSplitsAndCaptions()
{
    GuiFixture f;
    PrintService service;
    StatisticsWindowSetup setup = setupOf(f, saveSeason(f), "Owls");
    setup.printer = &service;
    StatisticsWindow w(setup);
    // With a named club the window has the club, opponents and combined tabs.
    QCOMPARE(w.tabs()->count(), 3);
    QCOMPARE(w.tabs()->tabText(0), QStringLiteral("Owls"));
    QCOMPARE(w.tabs()->tabText(1), QStringLiteral("Opponents"));
    QCOMPARE(w.tabs()->tabText(2), QStringLiteral("Combined"));
    QCOMPARE(w.pages()->tabText(0), QStringLiteral("Batting/Fielding"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Batting, Fielding, and Running Stats"));
    // The default batting layout shows 37 columns, and the last row of a club tab is the team
    // totals.
    QCOMPARE(w.model()->columnCount(), 37);
    QCOMPARE(cell(w.model(), w.model()->rowCount() - 1, 0), QStringLiteral("TEAM TOTALS"));
    QVERIFY(w.splitButton(kSplitVsAll)->isChecked());
    QCOMPARE(w.splitButton(kSplitVsLeft)->text(), QStringLiteral("Vs &LH Pitchers"));

    // Each split changes the batting title's middle part.
    w.chooseSplit(kSplitVsLeft);
    QCOMPARE(w.windowTitle(), QStringLiteral("Batting (vs Left Handed Pitching), Fielding, and Running Stats"));
    w.chooseSplit(kSplitVsRight);
    QCOMPARE(w.windowTitle(), QStringLiteral("Batting (vs Right Handed Pitching), Fielding, and Running Stats"));
    w.pages()->setCurrentIndex(1);
    QCOMPARE(w.page(), StatsPage::Pitching);
    QCOMPARE(w.windowTitle(), QStringLiteral("Pitching Stats"));
    // The batting page is on Vs Right, yet the pitching page still shows Vs All, so each page
    // remembers its own split.
    QVERIFY2(w.splitButton(kSplitVsAll)->isChecked(), "the pitching page keeps its own split");
    // On the pitching page the split buttons name batters instead of pitchers, and the table has
    // 28 columns.
    QCOMPARE(w.splitButton(kSplitVsRight)->text(), QStringLiteral("Vs &RH Batters"));
    QCOMPARE(w.model()->columnCount(), 28);
    w.splitButton(kSplitVsLeft)->click();
    QCOMPARE(w.windowTitle(), QStringLiteral("Pitching Stats Versus Left Handed Batters"));
    w.showTab(2);
    // On the combined tab the last row reads "TOTALS" instead of "TEAM TOTALS".
    QCOMPARE(cell(w.model(), w.model()->rowCount() - 1, 0), QStringLiteral("TOTALS"));
    w.showPage(StatsPage::Batting);
    // Back on batting, the earlier Vs Right choice is still checked.
    QVERIFY(w.splitButton(kSplitVsRight)->isChecked());
    // Print: the table shown, its title naming the club and the page.
    printToFile(service, f.path(QStringLiteral("stats.pdf")));
    w.printButton()->click();
    const QString printed = pdfText(f.path(QStringLiteral("stats.pdf")));
    QVERIFY2(
        printed.contains(QStringLiteral("Combined - Batting, Fielding, and Running Stats VS Right Handed Pitchers")),
        qPrintable(printed));
    QVERIFY(printed.contains(QStringLiteral("TOTALS")));

    // An empty club gives one "All Teams" tab.
    StatisticsWindow all(setupOf(f, saveSeason(f), ""));
    QCOMPARE(all.tabs()->count(), 1);
    QCOMPARE(all.tabs()->tabText(0), QStringLiteral("All Teams"));
}

void StatisticsWindowTest::inningsPerGameHoldsOnEveryTabAndAfterASplitChange()
{
    GuiFixture f;
    const auto games = saveSeason(f);
    // Both windows start from nine innings in the settings.
    f.shell->settings.inningsPerGame = 9;
    StatisticsWindow nine(setupOf(f, games, "Owls"));
    StatisticsWindow seven(setupOf(f, games, "Owls"));
    QCOMPARE(seven.inningsList()->currentText(), QStringLiteral("9"));
    // Item 6 of the list reads "7", as the setting of 7 checked at the end shows.
    seven.inningsList()->setCurrentIndex(6);
    // ERA scales linearly with innings per game, so every pitcher's ERA at seven is the
    // nine-inning ERA times 7/9, within 1e-4. This is checked on all three tabs.
    const auto compare = [&] {
        for (StatsTab tab : {StatsTab::Club, StatsTab::Opponents, StatsTab::Combined}) {
            const auto& a = nine.session().table(tab).pitchers;
            const auto& b = seven.session().table(tab).pitchers;
            QCOMPARE(a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i)
                QVERIFY(std::abs(b[i].era - a[i].era * 7 / 9) < 1e-4);
        }
    };
    compare();
    // A non-zero ERA on the last pitcher row keeps the 7/9 comparison from passing on zeros alone.
    QVERIFY(nine.session().table(StatsTab::Club).pitchers.back().era > 0);
    nine.showPage(StatsPage::Pitching);
    seven.showPage(StatsPage::Pitching);
    // A recompute after a split change must keep the seven-inning setting.
    nine.chooseSplit(kSplitVsRight);
    seven.chooseSplit(kSplitVsRight);
    compare();
    // The ERA column shown says the same.
    const int era = headings(seven.model()).indexOf(QStringLiteral("ERA"));
    const int last = seven.model()->rowCount() - 1;
    // The shown ERA is the session value printed with "%5.2f".
    QCOMPARE(cell(seven.model(), last, era),
             QString::asprintf("%5.2f", double(seven.session().table(StatsTab::Club).pitchers.back().era)));
    // Closing with OK writes the window's innings back to the settings.
    seven.done(cmd::ResultOk);
    QCOMPARE(f.shell->settings.inningsPerGame, 7);
}

void StatisticsWindowTest::headingClicksSortAndTheLayoutEditorShowsAndHides()
{
    GuiFixture f;
    StatisticsWindow w(setupOf(f, saveSeason(f), "Owls"));
    const int hr = headings(w.model()).indexOf(QStringLiteral("HR"));
    // Values of one column without the last row, the totals, which stays out of the sort.
    const auto column = [&](int c) {
        std::vector<int> values;
        for (int row = 0; row < w.model()->rowCount() - 1; ++row)
            values.push_back(cell(w.model(), row, c).toInt());
        return values;
    };
    // The first click on a heading sorts descending, and the totals row stays last.
    w.table()->horizontalHeader()->sectionClicked(hr);
    auto values = column(hr);
    QVERIFY(std::is_sorted(values.begin(), values.end(), std::greater<>()));
    QVERIFY(values.front() > values.back());
    QCOMPARE(cell(w.model(), w.model()->rowCount() - 1, 0), QStringLiteral("TEAM TOTALS"));
    // A second click on the same heading reverses the order to ascending.
    w.clickHeading(hr);
    values = column(hr);
    QVERIFY(std::is_sorted(values.begin(), values.end()));
    // Switching tabs keeps the sort column and direction.
    w.showTab(1);
    values = column(hr);
    QVERIFY2(std::is_sorted(values.begin(), values.end()), "the other tabs are in the same order");

    // ">>" hides every column: no headings, no cells; "<<" brings them back.
    bool edited = false;
    whenDialogOpens<LayoutEditorDialog>(&f.context, [&edited](LayoutEditorDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Modify Stats Report"));
        // All 37 batting columns start on the shown side.
        QCOMPARE(d->shownList()->count(), 37);
        d->hideAll();
        QCOMPARE(d->hiddenList()->count(), 37);
        d->shownList()->clear();
        // Hidden row 9 of the full list is HR; once every column is hidden and the shown list
        // cleared, showing it leaves HR as the only column.
        d->hiddenList()->setCurrentRow(9);
        d->showSelected();
        QCOMPARE(d->shownList()->item(0)->text(), QStringLiteral("HR"));
        edited = true;
        d->reject(); // the close box: the changes hold all the same
    });
    // editLayout returns after the handler closes the dialog, and the model reflects the edited
    // layout.
    w.editLayout(StatsPage::Batting);
    QVERIFY(edited);
    QCOMPARE(headings(w.model()), QStringList{QStringLiteral("HR")});
    whenDialogOpens<LayoutEditorDialog>(&f.context, [](LayoutEditorDialog* d) {
        d->hideAll();
        d->accept();
    });
    w.editLayout(StatsPage::Batting);
    // Hiding every column leaves the model with none.
    QCOMPARE(w.model()->columnCount(), 0);
    whenDialogOpens<LayoutEditorDialog>(&f.context, [](LayoutEditorDialog* d) {
        d->showAll();
        d->accept();
    });
    w.editLayout(StatsPage::Batting);
    // Show All restores all 37.
    QCOMPARE(w.model()->columnCount(), 37);
}

void StatisticsWindowTest::layoutsAndInningsAreKeptAtClosingAndExportsAreWritten()
{
    GuiFixture f;
    const auto games = saveSeason(f);
    {
        StatisticsWindow w(setupOf(f, games, "Owls"));
        whenDialogOpens<LayoutEditorDialog>(&f.context, [](LayoutEditorDialog* d) {
            d->hideAll();
            d->hiddenList()->setCurrentRow(0);
            d->showSelected();
            // Row 0 was Name and has moved to the shown list, so HR has dropped from row 9 to row
            // 8.
            d->hiddenList()->setCurrentRow(8); // HR, the ninth of those left
            d->showSelected();
            d->accept();
        });
        w.editLayout(StatsPage::Batting);
        QCOMPARE(headings(w.model()), (QStringList{QStringLiteral("Name"), QStringLiteral("HR")}));
        // The width set on the Name column is saved at closing and used by the HTML export.
        w.table()->horizontalHeader()->resizeSection(0, 150);

        const QString page = f.path(QStringLiteral("owls.htm"));
        // The second argument of exportTo selects the format: 0 gives HTML, 1 gives CSV.
        QVERIFY(w.exportTo(page, 0));
        QFile html(page);
        QVERIFY(html.open(QIODevice::ReadOnly));
        const QByteArray text = html.readAll();
        QVERIFY(text.contains("WIDTH=90>"));
        // The Name column's 150-pixel width is carried into the HTML cell width.
        QVERIFY(text.contains("<td align=Center width=150>"));
        QVERIFY(text.contains("Owls - Batting, Fielding, and Running Stats"));
        QVERIFY(w.exportTo(f.path(QStringLiteral("owls.csv")), 1));
        QFile csv(f.path(QStringLiteral("owls.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The CSV starts with three marker bytes and then a heading row of only the shown columns.
        QVERIFY(csv.readAll().startsWith("\xEF\xBB\xBFName,HR\n"));
        // Choice 2 of the next file dialog gives a .csv file that holds columns the layout hides,
        // beginning Name, GP, IP, AVG, Hits.
        FileDialog::setNextFileName(f.path(QStringLiteral("full")), 2);
        w.exportPage();
        QFile full(f.path(QStringLiteral("full.csv")));
        QVERIFY(full.open(QIODevice::ReadOnly));
        QVERIFY(full.readAll().startsWith("\xEF\xBB\xBFName,GP,IP,AVG,Hits,"));
        // An export into a folder that does not exist fails and is told with a "Cannot Save"
        // message.
        QVERIFY(!w.exportTo(f.path(QStringLiteral("no/such/folder/x.htm")), 0));
        QCOMPARE(MessageBox::shownMessages().back().caption, std::string("Cannot Save"));
        // Closing writes the batting layout to blayout.qvl and the pitching layout to playout.qvl
        // in the program folder.
        w.done(cmd::ResultOk);
    }
    // The next window opens with the layout and the widths it was left with.
    std::vector<ColumnLayout> kept = defaultLayout(StatsPage::Batting);
    ReadLayoutFile(kept, f.path(QStringLiteral("blayout.qvl")).toStdString());
    QCOMPARE(kept[battingcol::Name].width, 150);
    QVERIFY(!kept[battingcol::Avg].shown);
    QVERIFY(QFile::exists(f.path(QStringLiteral("playout.qvl"))));
    // A new window for the same club reads the saved layouts: two columns, Name still 150 wide.
    StatisticsWindow again(setupOf(f, games, "Owls"));
    QCOMPARE(headings(again.model()), (QStringList{QStringLiteral("Name"), QStringLiteral("HR")}));
    QCOMPARE(again.table()->horizontalHeader()->sectionSize(0), 150);
}

void StatisticsWindowTest::unreadGamesAndAnUnknownClubAreTold()
{
    GuiFixture f;
    auto games = saveSeason(f);
    const std::string broken = f.path(QStringLiteral("broken.gam")).toStdString();
    QFile file(QString::fromStdString(broken));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a game at all");
    file.close();
    games.push_back(broken);
    // The file list includes a file that is not a game, and the club "Wrens" appears in none of
    // the games.
    StatisticsWindow w(setupOf(f, games, "Wrens"));
    w.show();
    // Both messages come once the window is shown: first the unread games naming the broken path,
    // then the quoted club that was not found.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const auto& shown = MessageBox::shownMessages();
    QCOMPARE(shown.size(), std::size_t(2));
    QCOMPARE(shown[0].caption, std::string("Games Not Read"));
    QVERIFY(shown[0].text.find(broken) != std::string::npos);
    QCOMPARE(shown[1].caption, std::string("Club Not Found"));
    QVERIFY(shown[1].text.find("\"Wrens\"") != std::string::npos);
    // A recompute with the same unread game says nothing again.
    w.chooseSplit(kSplitVsLeft);
    QCOMPARE(MessageBox::shownMessages().size(), std::size_t(2));
    w.done(cmd::ResultOk);
}

void StatisticsWindowTest::whileScoringTheWindowFollowsTheGameAndStopGameClosesIt()
{
    GuiFixture f;
    ScoringWindow scoring(f);
    MainWindow& window = scoring.window;
    ScriptedScorer* scorer = scoring.scorer;
    QVERIFY(window.client()->gameInProgress());
    GameDocument& doc = window.client()->document();

    // "Which Team?": the visitors, who bat first.
    whenDialogOpens<PickTeamDialog>(&f.context, [](PickTeamDialog* d) {
        d->secondButton()->setChecked(true);
        d->accept();
    });
    window.client()->runCommand(cmd::TeamPlayerStats);
    auto* stats = qobject_cast<StatisticsWindow*>(window.client()->liveWindows().window(LiveWindows::Statistics));
    QVERIFY(stats);
    // The command is disabled while its window is open.
    QVERIFY(!window.client()->commandEnabled(cmd::TeamPlayerStats));
    QCOMPARE(stats->tabs()->tabText(0), QString::fromStdString(fieldUtf8(doc.game().visitors.name)));
    const auto plateAppearances = [&] {
        return stats->session().table(StatsTab::Club).batters.back().plateAppearances;
    };
    QCOMPARE(plateAppearances(), 0);
    for (int batter = 1; batter <= 3; ++batter) {
        // Four balls make a walk; the fourth ball alone adds the plate appearance, and moving to
        // the next batter adds nothing more.
        for (int ball = 0; ball < 4; ++ball)
            doc.run(PanelCommand::Ball);
        // a walk is a plate appearance at once
        QCOMPARE(plateAppearances(), batter);
        doc.run(PanelCommand::NextAtBat);
        QCOMPARE(plateAppearances(), batter);
    }
    // The table shown says so too.
    const int pa = headings(stats->model()).indexOf(QStringLiteral("PA"));
    // The last row of the model shows the same three plate appearances.
    QCOMPARE(cell(stats->model(), stats->model()->rowCount() - 1, pa), QStringLiteral("3"));

    QPointer<StatisticsWindow> watched(stats);
    // Stop Game asks whether to save the game; answering no ends it without saving.
    scorer->script({no("Save Game ?")});
    QVERIFY(doc.stopGame());
    // Stopping the game destroys the statistics window, which nulls the QPointer, and enables the
    // command again.
    QVERIFY(!watched);
    QVERIFY(!window.client()->liveWindows().anyOpen());
    QVERIFY(window.client()->commandEnabled(cmd::TeamPlayerStats));
    QVERIFY(window.client()->canClose());
}

// With TV_SCREENSHOT_DIR set, writes the pictures of docs/screenshots: the selection, both pages, the layout
// editor.
void StatisticsWindowTest::screenshots()
{
    const QString dir = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    // Skipped unless TV_SCREENSHOT_DIR names a folder for the pictures.
    if (dir.isEmpty())
        QSKIP("TV_SCREENSHOT_DIR not set");
    GuiFixture f;
    const auto games = saveSeason(f);
    GameSelectionDialog d(GameSelectionDialog::Form::Statistics, f.dir.path());
    d.fileList()->setCurrentRow(0);
    d.selectGame();
    d.fileList()->setCurrentRow(1);
    d.selectGame();
    d.clubList()->setCurrentIndex(1);
    d.show();
    QCoreApplication::processEvents();
    QVERIFY(d.grab().save(dir + QStringLiteral("/statistics-selection.png")));

    StatisticsWindow w(setupOf(f, games, "Owls"));
    w.resize(1100, 460);
    w.show();
    QCoreApplication::processEvents();
    QVERIFY(w.grab().save(dir + QStringLiteral("/statistics-batting.png")));
    w.showPage(StatsPage::Pitching);
    QCoreApplication::processEvents();
    QVERIFY(w.grab().save(dir + QStringLiteral("/statistics-pitching.png")));
    whenDialogOpens<LayoutEditorDialog>(&f.context, [&dir](LayoutEditorDialog* editor) {
        // Moves one shown column to the hidden list so the pictured editor has entries on both
        // sides.
        editor->hiddenList()->addItem(editor->shownList()->takeItem(5));
        editor->show();
        QCoreApplication::processEvents();
        QVERIFY(editor->grab().save(dir + QStringLiteral("/statistics-layout-editor.png")));
        editor->reject();
    });
    w.editLayout(StatsPage::Pitching);
}

QTEST_MAIN(StatisticsWindowTest)
#include "StatisticsWindowTest.moc"

// The Schedule dialog and its commands, the address list, Pick Team, and the input checks of the game, team and
// roster editors: typed dates, uniform numbers, nameless teams and names that do not fit their field.

#include "GuiTestSupport.h"

#include "../core/scoring/ScriptedScorer.h"

#include "common/CommandIds.h"
#include "common/FieldEdit.h"
#include "files/GameFile.h"
#include "files/ScheduleFile.h"
#include "files/TeamFile.h"
#include "model/TextCodec.h"
#include "model/Vocabulary.h"
#include "reports/ScheduleExport.h"
#include "scoring/CurrentBatterPanel.h"
#include "shell/AddressListDialog.h"
#include "shell/CalendarDialog.h"
#include "shell/GameEdit.h"
#include "shell/MainWindow.h"
#include "shell/PickTeamDialog.h"
#include "shell/RosterEdit.h"
#include "shell/ScheduleDialog.h"
#include "shell/ScorecardSplitter.h"
#include "shell/TeamEdit.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace tallyvane;
using namespace tallyvane::testing;

namespace {

// Builds an in-memory team whose players are numbered in list order: the first bats first, wears 1
// and pitches, and each later player takes its order as uniform and position value. For example
// {"Ann", "Bo"} gives Ann uniform 1 at pitcher and Bo uniform 2 at position 2. Each player also
// gets a personal record born 1/1/2000, which the address-list tests later read back.
Team makeTeam(const char* name, std::initializer_list<const char*> players)
{
    Team team;
    setFieldUtf8(team.name, name);
    int order = 0;
    // Starting order at 0 and pre-incrementing makes the first player's order, uniform and
    // position test all see 1.
    for (const char* playerName : players) {
        PLAYER p;
        setFieldUtf8(p.name, playerName);
        p.battingOrder = ++order;
        p.active = 1;
        p.uniform = order;
        // Only the first player is placed at pitcher; every other player's position is its batting
        // order, so a nine-player team fills one value per slot.
        p.position = order == 1 ? pos::Pitcher : order;
        // The personal record is added together with the player, so the team's players and
        // personal records stay index-aligned, and the address-list tests depend on that.
        AddRosterPlayer(team, p, newPersonalInfo(2000, 1, 1));
    }
    return team;
}

// A team file in the fixture's directory; returns its path.
std::string writeTeam(const GuiFixture& f, const char* file, const char* name)
{
    // Always nine players, so a game built from this file has a full batting order; the schedule
    // tests count those nine.
    Team team = makeTeam(name, {"Ann", "Bo", "Cy", "Dee", "Ed", "Flo", "Gus", "Hal", "Ike"});
    const std::string path = f.path(QString::fromLatin1(file)).toStdString();
    // An empty path means the save failed; some callers check for it with QVERIFY, and others
    // would go on with a path that names no file.
    if (!SaveTeam(team, path))
        return {};
    return path;
}

// Builds a game from two team files and saves it with a fixed date and start time of 5/9/2026 at
// 18:30, so the tests can tell a game's own date from its event's date. It returns an empty string
// if building or saving fails.
std::string writeGame(const GuiFixture& f, const char* file, const std::string& home, const std::string& visitors,
                      const char* field)
{
    Game game;
    if (!NewGameFromTeams(game, home, visitors))
        return {};
    // The header's team names are copied from the loaded teams rather than the file names, so a
    // schedule shows the game as "Hawks vs. Owls".
    setText(game.header.homeTeamName, textOf(game.home.name));
    setText(game.header.visitingTeamName, textOf(game.visitors.name));
    setFieldUtf8(game.header.field, field);
    game.header.year = 2026;
    game.header.month = 5;
    game.header.day = 9;
    game.header.startHour = 18;
    game.header.startMinute = 30;
    const std::string path = f.path(QString::fromLatin1(file)).toStdString();
    if (!SaveGame(game, path))
        return {};
    return path;
}

// Makes a Game-type event for a date, with a home name and a note; the note is how the tests
// follow an event through sorting and deletion. Its time is whatever NewScheduleEvent sets, which
// the dialog shows as 12:00.
SCHEDULE_EVENT makeEvent(int year, int month, int day, const char* home, const char* note = "")
{
    SCHEDULE_EVENT e = NewScheduleEvent({year, month, day});
    e.eventType = static_cast<int32_t>(EventType::Game);
    setFieldUtf8(e.homeName, home);
    setFieldUtf8(e.note, note);
    return e;
}

// Reads one column of the table top to bottom. Every cell in column c must already hold an item,
// because the text is read without a null check.
QStringList columnTexts(QTableWidget* table, int c)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << table->item(r, c)->text();
    return out;
}

// Types text key by key, as a keyboard would (also letters that have no key of their own).
void typeText(QWidget* widget, const QString& text)
{
    // Sends a press and a release for each character, with Qt::Key_unknown and the character as
    // the event text. The widget therefore sees any letter, Cyrillic or CJK included, exactly as
    // typed, without any key code being looked up for it.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// Returns an empty array when the file cannot be opened, so comparing a missing file with an empty
// expectation passes.
QByteArray fileBytes(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each private slot is one QtTest case; a slot named with _data fills the rows that the slot of
// the same name runs once per row, reading them with QFETCH and QTEST.
class ScheduleDialogsTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init before every test function; resetting the dialog's run state keeps the
    // static selected index (read through ScheduleDialog::selectedIndex) from carrying over from
    // one test to the next.
    void init() { ScheduleDialog::resetRunState(); }

    void addReadsEveryField_data();
    void addReadsEveryField();
    void updateAndDeleteWorkOnTheSelectedEvent();
    void sortingByAHeadingFlipsItsDirection_data();
    void sortingByAHeadingFlipsItsDirection();
    void startNeedsASelectedEventAndBothTeams();
    void startPreparesTheGameFromTheEvent();
    void selectGameAndTeamEditsFollowTheGameFile();
    void scheduleNewStartsScoringThroughTheHost();
    void anEventsGameOpensThroughTheHost();
    void scheduleStartScoresThroughTheMainWindow();
    void missingGamesAreFoundByBareNameOrDropped();
    void scheduleEditWritesBackEvenOnCancel();
    void exportsTheScheduleThroughTheCoreTexts();

    void dateButtonsOpenTheCalendarOnTheTypedDate_data();
    void dateButtonsOpenTheCalendarOnTheTypedDate();
    void addressListEditsAndExports();
    void addressListRefusesAnImpossibleBirthdayAndSorts();
    void mailGoesToTheTypedAddressOrTheWholeList_data();
    void mailGoesToTheTypedAddressOrTheWholeList();
    void rosterEditorOpensTheAddressListOnACopy();

    void pickTeamAnswersWhichTeam_data();
    void pickTeamAnswersWhichTeam();
    void teamEditDuringAGameCarriesNamesIntoTheGame();

    void gameDatesAreCheckedWhenTyped_data();
    void gameDatesAreCheckedWhenTyped();
    void uniformBoxTakesDigitsOnly_data();
    void uniformBoxTakesDigitsOnly();
    void sharedUniformNumbersAreWarnedAbout();
    void aNamelessTeamIsSavedOnlyWhenConfirmed_data();
    void aNamelessTeamIsSavedOnlyWhenConfirmed();
    void namesAreLimitedByTheBytesTheirFieldHolds_data();
    void namesAreLimitedByTheBytesTheirFieldHolds();
    void oneLetterButtonsShowTheirAction();
    void dialogsGrowButNeverShrinkBelowTheirFirstSize();
};

// Each row gives the typed date and time and the numbers the event must store. Out-of-range or
// unreadable times fall back to noon, and a two-digit year is read as 20xx; for example "12/31/26"
// stores 2026-12-31.
void ScheduleDialogsTest::addReadsEveryField_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("timeInList");
    QTest::newRow("plain") << "7/4/2026"
                           << "7:05" << 2026 << 7 << 4 << 7 << 5 << "7:05";
    QTest::newRow("hour 25 minute 70 is noon") << "7/4/2026"
                                               << "25:70" << 2026 << 7 << 4 << 12 << 0 << "12:00";
    QTest::newRow("two-digit year") << "12/31/26"
                                    << "18:30" << 2026 << 12 << 31 << 18 << 30 << "18:30";
    QTest::newRow("ISO date") << "2027-03-01"
                              << "9:00" << 2027 << 3 << 1 << 9 << 0 << "9:00";
    QTest::newRow("unreadable time keeps noon") << "1/2/2030"
                                                << "soon" << 2030 << 1 << 2 << 12 << 0 << "12:00";
}

// Fills every box of the Schedule dialog, including non-Latin text in several scripts, presses
// Add, and checks that each box reached the new event unchanged and that the dialog reset itself
// for the next entry.
void ScheduleDialogsTest::addReadsEveryField()
{
    QFETCH(QString, date);
    QFETCH(QString, time);
    GuiFixture f;
    Schedule schedule;
    ScheduleDialog d(schedule, nullptr);
    d.dateEdit()->setText(date);
    d.timeEdit()->setText(time);
    d.fieldEdit()->setText(QStringLiteral("Estadio Núñez"));
    d.noteEdit()->setText(QStringLiteral("Bring the ладья"));
    d.homeEdit()->setText(QStringLiteral("Hawks"));
    d.visitorEdit()->setText(QStringLiteral("大谷 Owls"));
    // The type combo lists the event types from index 0, one below their enum values, so
    // Tournament is chosen as its value minus one.
    d.typeList()->setCurrentIndex(static_cast<int>(EventType::Tournament) - 1);
    d.addEvent();

    QCOMPARE(schedule.count(), std::size_t(1));
    const SCHEDULE_EVENT& e = schedule.events[0];
    // The 32-bit fields are copied into locals before the comparisons; this keeps QTEST and
    // QCOMPARE working on plain values of known type.
    const int32_t year = e.year, hour = e.hour, minute = e.minute, type = e.eventType;
    QTEST(int(year), "year");
    QTEST(int(e.month), "month");
    QTEST(int(e.day), "day");
    QTEST(int(hour), "hour");
    QTEST(int(minute), "minute");
    QCOMPARE(type, int32_t(EventType::Tournament));
    QCOMPARE(fieldUtf8(e.field), std::string("Estadio Núñez"));
    QCOMPARE(fieldUtf8(e.note), std::string("Bring the ладья"));
    QCOMPARE(fieldUtf8(e.homeName), std::string("Hawks"));
    QCOMPARE(fieldUtf8(e.visitorName), std::string("大谷 Owls"));
    // A Western name stays in the older program's bytes.
    QCOMPARE(std::string(textOf(e.field)), std::string("Estadio N\xfa\xf1"
                                                       "ez"));
    QVERIFY(MessageBox::shownMessages().empty());
    // The list shows the new row, and Add cleared the fields for the next event.
    QCOMPARE(d.list()->rowCount(), 1);
    // Column 1 holds the time as shown, for example "12:00" for the "25:70" row, column 2 the type
    // name and column 4 the visitors.
    QTEST(d.list()->item(0, 1)->text(), "timeInList");
    QCOMPARE(d.list()->item(0, 4)->text(), QStringLiteral("大谷 Owls"));
    QCOMPARE(d.list()->item(0, 2)->text(), QStringLiteral("Tournament"));
    QVERIFY(d.fieldEdit()->text().isEmpty());
    QCOMPARE(d.typeList()->currentText(), QStringLiteral("Game"));
    QCOMPARE(ScheduleDialog::selectedIndex(), -1);
    // The first sound the fixture recorded during Add must carry this id; the test compares the id
    // only.
    QCOMPARE(f.sounds().front(), 501);
}

// Update and Delete act only on the selected row. A refused date leaves both the event and the
// selection as they were, while a successful update clears the selection.
void ScheduleDialogsTest::updateAndDeleteWorkOnTheSelectedEvent()
{
    GuiFixture f;
    Schedule schedule;
    schedule.addEvent(makeEvent(2026, 5, 1, "Hawks", "first"));
    schedule.addEvent(makeEvent(2026, 5, 2, "Owls", "second"));
    ScheduleDialog d(schedule, nullptr);
    // Column 7 shows the note, so the notes "first" and "second" mark which event sits in which
    // row.
    QCOMPARE(columnTexts(d.list(), 7), (QStringList{"first", "second"}));

    // Nothing selected: Update and Delete leave the schedule alone.
    d.updateEvent();
    d.deleteEvent();
    QCOMPARE(schedule.count(), std::size_t(2));

    // Selecting row 1 copies the event back into the boxes; the date shows as month/day/year and
    // the default time as 12:00.
    d.selectRow(1);
    QCOMPARE(d.dateEdit()->text(), QStringLiteral("5/2/2026"));
    QCOMPARE(d.timeEdit()->text(), QStringLiteral("12:00"));
    QCOMPARE(d.noteEdit()->text(), QStringLiteral("second"));
    d.noteEdit()->setText(QStringLiteral("moved"));
    // June has 30 days, so 6/31/2026 must be refused; the message names the month's length as its
    // reason.
    d.dateEdit()->setText(QStringLiteral("6/31/2026"));
    d.updateEvent();
    // An impossible date is refused with its reason; the event is unchanged and still selected.
    QCOMPARE(f.messageTexts().size(), std::size_t(1));
    QVERIFY(f.messageTexts()[0].find("June 2026 has 30 days") != std::string::npos);
    QCOMPARE(MessageBox::shownMessages()[0].caption, std::string("Invalid Date"));
    QCOMPARE(fieldUtf8(schedule.events[1].note), std::string("second"));
    QCOMPARE(ScheduleDialog::selectedIndex(), 1);

    d.dateEdit()->setText(QStringLiteral("6/30/2026"));
    d.updateEvent();
    QCOMPARE(fieldUtf8(schedule.events[1].note), std::string("moved"));
    QCOMPARE(int(schedule.events[1].month), 6);
    QCOMPARE(int(schedule.events[1].day), 30);
    QCOMPARE(schedule.count(), std::size_t(2));
    QCOMPARE(columnTexts(d.list(), 7), (QStringList{"first", "moved"}));
    // The update cleared the selection, which is why the next step selects row 0 again before
    // Delete.
    QCOMPARE(ScheduleDialog::selectedIndex(), -1);

    d.selectRow(0);
    d.deleteEvent();
    QCOMPARE(schedule.count(), std::size_t(1));
    QCOMPARE(fieldUtf8(schedule.events[0].note), std::string("moved"));
    QCOMPARE(columnTexts(d.list(), 7), (QStringList{"moved"}));
}

// The note letters a to d name the four events in the order they are added. A first click on a
// heading sorts one way and a second click reverses it, and the two columns start in opposite
// directions: dates ascend first, while home names first run from Z to A.
void ScheduleDialogsTest::sortingByAHeadingFlipsItsDirection_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("notes");
    // Events: a 2026-05-03 "Ortiz", b 2025-12-01 "Núñez", c 2026-01-15 "Zelda", d 2026-06-03 "Adams".
    QTest::newRow("date once: earliest first") << 0 << 1 << QStringList{"b", "c", "a", "d"};
    QTest::newRow("date twice: latest first") << 0 << 2 << QStringList{"d", "a", "c", "b"};
    // Z to A gives Zelda, Ortiz, Núñez, Adams; Núñez falls between Ortiz and Adams, so the
    // accented Ú sorts as U and the name files under N.
    QTest::newRow("home once: Z to A, accents with their letter") << 3 << 1 << QStringList{"c", "a", "b", "d"};
    QTest::newRow("home twice: A to Z") << 3 << 2 << QStringList{"d", "b", "a", "c"};
}

// Clicking a heading reorders the schedule's own events vector, not just the view, so the notes
// read from schedule.events must match the table's note column after each click.
void ScheduleDialogsTest::sortingByAHeadingFlipsItsDirection()
{
    QFETCH(int, column);
    QFETCH(int, clicks);
    GuiFixture f;
    Schedule schedule;
    schedule.addEvent(makeEvent(2026, 5, 3, "Ortiz", "a"));
    schedule.addEvent(makeEvent(2025, 12, 1, "Núñez", "b"));
    schedule.addEvent(makeEvent(2026, 1, 15, "Zelda", "c"));
    schedule.addEvent(makeEvent(2026, 6, 3, "Adams", "d"));
    ScheduleDialog d(schedule, nullptr);
    // Each column's sort flag starts out true; after the clicks it must equal whether the number
    // of clicks was even.
    QVERIFY(d.sortFlag(column));
    for (int i = 0; i < clicks; ++i)
        d.list()->horizontalHeader()->sectionClicked(column);
    QStringList notes;
    for (const SCHEDULE_EVENT& e : schedule.events)
        notes << QString::fromStdString(fieldUtf8(e.note));
    QTEST(notes, "notes");
    QCOMPARE(columnTexts(d.list(), 7), notes);
    QCOMPARE(d.sortFlag(column), clicks % 2 == 0);
}

// Start needs a selected event and both teams chosen; in each failing case it asks or warns and
// leaves the dialog open with result 0.
void ScheduleDialogsTest::startNeedsASelectedEventAndBothTeams()
{
    GuiFixture f;
    Schedule schedule;
    ScheduleDialog d(schedule, nullptr);
    d.noteEdit()->setText(QStringLiteral("not yet in the schedule"));

    // No event selected: the question, and Yes adds the event.
    MessageBox::setNextAnswer(Answer::Yes);
    d.startOrEdit();
    QCOMPARE(f.messageTexts(), std::vector<std::string>{"Want to Add This Event to Schedule Before Starting Game?"});
    QCOMPARE(MessageBox::shownMessages()[0].caption, std::string("Event Not in Schedule"));
    QCOMPARE(MessageBox::shownMessages()[0].buttons, Buttons::YesNo);
    QCOMPARE(f.sounds().front(), 503);
    QCOMPARE(schedule.count(), std::size_t(1));
    QCOMPARE(d.result(), 0);

    // Selected, but without team files.
    MessageBox::clearShown();
    // The event just added has no team files, so selecting it and pressing Start gives the Team
    // Not Selected warning instead of a game.
    d.selectRow(0);
    d.startOrEdit();
    QCOMPARE(f.messageTexts(), std::vector<std::string>{"You must first select teams."});
    QCOMPARE(MessageBox::shownMessages()[0].caption, std::string("Team Not Selected"));
    QCOMPARE(MessageBox::shownMessages()[0].icon, Icon::Warning);
    QCOMPARE(d.result(), 0);
}

// Chooses both team files through the queued file names, adds an event with a date, time and
// field, and checks that Start turns the event into a game carrying those values and the home
// team's nine players.
void ScheduleDialogsTest::startPreparesTheGameFromTheEvent()
{
    GuiFixture f;
    const std::string home = writeTeam(f, "hawks.tem", "Hawks");
    const std::string visitors = writeTeam(f, "owls.tem", "Club Atlético Owls");
    Schedule schedule;
    ScheduleDialog d(schedule, nullptr);
    // The team button reads Create until a team file is chosen and Edit afterwards.
    QCOMPARE(d.homeEditButton()->text(), QStringLiteral("Create"));
    // Each chooseTeam call takes the next queued file name, so the home name has to be queued
    // before the home call and the visitors' name before the visitors' call.
    FileDialog::setNextFileName(QString::fromStdString(home));
    d.chooseTeam(true);
    FileDialog::setNextFileName(QString::fromStdString(visitors));
    d.chooseTeam(false);
    QVERIFY(d.homeSet() && d.visitorSet());
    QCOMPARE(d.homeEditButton()->text(), QStringLiteral("Edit"));
    QCOMPARE(d.visitorEdit()->text(), QStringLiteral("Club Atlético Owls"));
    d.dateEdit()->setText(QStringLiteral("8/15/2026"));
    d.timeEdit()->setText(QStringLiteral("19:05"));
    d.fieldEdit()->setText(QStringLiteral("Riverside"));
    d.addEvent();
    // The event stores the chosen file's path, not only the team name.
    QCOMPARE(std::string(textOf(schedule.events[0].homeFile)), home);

    d.selectRow(0);
    QCOMPARE(d.startButton()->text(), QStringLiteral("Start"));
    d.startOrEdit();
    // A successful Start closes the dialog with ResultStartGame; the prepared game is then fetched
    // through startedGame.
    QCOMPARE(d.result(), cmd::ResultStartGame);
    Game& game = d.startedGame();
    // The prepared game has isNew 0, and its header date and time come from the event: 8/15/2026
    // at 19:05.
    QCOMPARE(int(game.isNew), 0);
    QCOMPARE(fieldUtf8(game.header.field), std::string("Riverside"));
    QCOMPARE(fieldUtf8(game.header.homeTeamName), std::string("Hawks"));
    QCOMPARE(fieldUtf8(game.header.visitingTeamName), std::string("Club Atlético Owls"));
    const int32_t year = game.header.year, hour = game.header.startHour, minute = game.header.startMinute;
    QCOMPARE(year, 2026);
    QCOMPARE(int(game.header.month), 8);
    QCOMPARE(int(game.header.day), 15);
    QCOMPARE(hour, 19);
    QCOMPARE(minute, 5);
    QCOMPARE(game.home.players.size(), std::size_t(9));
    QCOMPARE(fieldUtf8(game.visitors.name), std::string("Club Atlético Owls"));
}

// Covers three paths of the Schedule dialog: a team edited from the dialog is written back to its
// file, a file that is no game is refused, and a chosen game file takes over the teams, the field
// and the Start button.
void ScheduleDialogsTest::selectGameAndTeamEditsFollowTheGameFile()
{
    GuiFixture f;
    const std::string home = writeTeam(f, "hawks.tem", "Hawks");
    const std::string visitors = writeTeam(f, "owls.tem", "Owls");
    const std::string game = writeGame(f, "g.gam", home, visitors, "Park 3");
    Schedule schedule;
    ScheduleDialog d(schedule, nullptr);

    // A team file edited from the schedule is saved back, and the event takes the team's new name.
    FileDialog::setNextFileName(QString::fromStdString(home));
    d.chooseTeam(true);
    // The handler runs when the modal TeamEdit opens, renames the team and accepts, so
    // createOrEditTeam returns with the change applied.
    whenDialogOpens<TeamEdit>(&f.context, [](TeamEdit* edit) {
        edit->nameEdit()->setText(QStringLiteral("Hawks Blue"));
        edit->accept();
    });
    d.createOrEditTeam(true);
    QCOMPARE(d.homeEdit()->text(), QStringLiteral("Hawks Blue"));
    Team reread;
    // Reloading the file shows that the edit was saved to disk, not only copied into the dialog.
    QVERIFY(LoadTeam(reread, home).ok);
    QCOMPARE(fieldUtf8(reread.name), std::string("Hawks Blue"));

    // A file that is no game is refused and changes nothing.
    const std::string notAGame = f.path(QStringLiteral("x.gam")).toStdString();
    QFile junk(QString::fromStdString(notAGame));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a game");
    junk.close();
    MessageBox::clearShown();
    FileDialog::setNextFileName(QString::fromStdString(notAGame));
    // The junk file has no game in it, so the load fails and no game file is set.
    d.selectGame();
    QCOMPARE(f.messageTexts(), std::vector<std::string>{"Can't load game !"});
    QVERIFY(!d.gameFileSet());

    FileDialog::setNextFileName(QString::fromStdString(game));
    d.selectGame();
    QVERIFY(d.gameFileSet());
    QCOMPARE(d.gameEdit()->text(), QStringLiteral("Hawks vs. Owls"));
    QCOMPARE(d.fieldEdit()->text(), QStringLiteral("Park 3"));
    // With a game file set, the team buttons read N/A and Start becomes Edit, because the teams
    // now come from the game.
    QCOMPARE(d.homeEditButton()->text(), QStringLiteral("N/A"));
    QCOMPARE(d.startButton()->text(), QStringLiteral("Edit"));
    MessageBox::clearShown();
    // Asking to edit a team while a game file is set only points the user to the game's own Edit
    // button.
    d.createOrEditTeam(false);
    QCOMPARE(f.messageTexts(), std::vector<std::string>{"Edit Team by Selecting Game Edit Button"});
    d.addEvent();
    QCOMPARE(std::string(textOf(schedule.events[0].gameFile)), game);

    // Cancelling the game choice clears the dialog.
    FileDialog::setNextFileName(QString());
    d.selectGame();
    QVERIFY(!d.gameFileSet() && !d.homeSet());
    QVERIFY(d.gameEdit()->text().isEmpty());
    QCOMPARE(d.startButton()->text(), QStringLiteral("Start"));
}

// Runs the Schedule command for a new schedule through a host whose startScoring records its
// arguments, then checks the saved schedule and game files on disk.
void ScheduleDialogsTest::scheduleNewStartsScoringThroughTheHost()
{
    GuiFixture f;
    const std::string home = writeTeam(f, "hawks.tem", "Hawks");
    const std::string visitors = writeTeam(f, "owls.tem", "Owls");
    const std::string schedulePath = f.path(QStringLiteral("season.sch")).toStdString();
    const std::string gamePath = f.path(QStringLiteral("opener.gam")).toStdString();

    // Records what the host was called with: a summary of the header, the game's file path, the
    // justCreated flag and how often it was called.
    struct Started
    {
        std::string header;
        std::string path;
        bool justCreated = false;
        int calls = 0;
    } started;
    ScheduleCommandHost host;
    host.startScoring = [&started](Game& game, bool justCreated) {
        ++started.calls;
        started.header = fieldUtf8(game.header.homeTeamName) + " v " + fieldUtf8(game.header.visitingTeamName) +
                         " at " + fieldUtf8(game.header.field);
        started.path = std::string(textOf(game.filePath));
        started.justCreated = justCreated;
    };

    // This handler plays the whole session inside the modal Schedule dialog, because
    // runScheduleCommand does not return until that dialog closes.
    whenDialogOpens<ScheduleDialog>(&f.context, [&](ScheduleDialog* d) {
        FileDialog::setNextFileName(QString::fromStdString(home));
        d->chooseTeam(true);
        FileDialog::setNextFileName(QString::fromStdString(visitors));
        d->chooseTeam(false);
        d->fieldEdit()->setText(QStringLiteral("Diamond 2"));
        d->addEvent();
        d->selectRow(0);
        // The schedule's save dialog, then the game's.
        FileDialog::setNextFileName(QString::fromStdString(schedulePath));
        FileDialog::setNextFileName(QString::fromStdString(gamePath));
        // Registered before Start so that the game editor that Start opens is accepted with start
        // at once.
        whenDialogOpens<GameEdit>(&f.context, [](GameEdit* edit) { edit->start(); });
        d->startOrEdit();
    });
    // The true argument makes this run create a new schedule; the later tests pass false and open
    // a schedule file through the queued name instead.
    runScheduleCommand(host, true);

    QCOMPARE(started.calls, 1);
    QCOMPARE(started.header, std::string("Hawks v Owls at Diamond 2"));
    QCOMPARE(started.path, gamePath);
    // justCreated is true because the game file was made during this command.
    QVERIFY(started.justCreated);
    // The event now names its game, in the schedule file written again.
    Schedule reread;
    QVERIFY(LoadSchedule(reread, schedulePath).ok);
    QCOMPARE(reread.count(), std::size_t(1));
    // Starting the game saved the schedule again, now with the event pointing at the game file.
    QCOMPARE(std::string(textOf(reread.events[0].gameFile)), gamePath);
    Game saved;
    QVERIFY(LoadGame(saved, gamePath).ok);
    QCOMPARE(fieldUtf8(saved.header.field), std::string("Diamond 2"));
}

// Opens a saved schedule whose first event names an existing game, and checks that the dialog
// shows the game's data and hands the same file to the host, with justCreated false.
void ScheduleDialogsTest::anEventsGameOpensThroughTheHost()
{
    GuiFixture f;
    const std::string home = writeTeam(f, "hawks.tem", "Hawks");
    const std::string visitors = writeTeam(f, "owls.tem", "Owls");
    const std::string gamePath = writeGame(f, "may9.gam", home, visitors, "Old Field");
    QVERIFY(!gamePath.empty());
    const std::string schedulePath = f.path(QStringLiteral("season.sch")).toStdString();
    Schedule schedule;
    // The event's own date is 1/1/2026 and its home name is empty, so the 5/9/2026 and 18:30 shown
    // later can only come from the game file.
    SCHEDULE_EVENT e = makeEvent(2026, 1, 1, "", "with game");
    setText(e.gameFile, gamePath);
    schedule.addEvent(e);
    schedule.addEvent(makeEvent(2026, 2, 2, "Other"));
    QVERIFY(SaveSchedule(schedule, schedulePath).ok);

    std::vector<std::pair<std::string, bool>> calls;
    ScheduleCommandHost host;
    host.startScoring = [&calls](Game& game, bool justCreated) {
        calls.emplace_back(std::string(textOf(game.filePath)), justCreated);
    };
    FileDialog::setNextFileName(QString::fromStdString(schedulePath));
    whenDialogOpens<ScheduleDialog>(&f.context, [&](ScheduleDialog* d) {
        d->selectRow(0);
        // Shown with its game: names, date and time from the game; the team buttons do not apply.
        QCOMPARE(d->gameEdit()->text(), QStringLiteral("Hawks vs. Owls"));
        QCOMPARE(d->dateEdit()->text(), QStringLiteral("5/9/2026"));
        QCOMPARE(d->timeEdit()->text(), QStringLiteral("18:30"));
        QCOMPARE(d->fieldEdit()->text(), QStringLiteral("Old Field"));
        QCOMPARE(d->homeEditButton()->text(), QStringLiteral("N/A"));
        QCOMPARE(d->startButton()->text(), QStringLiteral("Edit"));
        // Choosing a team is refused while the event has a game file, and only a message is shown.
        d->chooseTeam(true);
        QCOMPARE(f.messageTexts().back(), std::string("Teams already set in Game File"));
        whenDialogOpens<GameEdit>(&f.context, [](GameEdit* edit) { edit->start(); });
        d->startOrEdit();
    });
    runScheduleCommand(host, false);
    QCOMPARE(calls.size(), std::size_t(1));
    QCOMPARE(calls[0].first, gamePath);
    // The game already existed, so the host is told it was not just created.
    QVERIFY(!calls[0].second);
}

// Runs the Schedule New command through the real main window, so that Start ends with the game
// open in the scoring document rather than in a test host.
void ScheduleDialogsTest::scheduleStartScoresThroughTheMainWindow()
{
    GuiFixture f;
    const std::string home = writeTeam(f, "hawks.tem", "Hawks");
    const std::string visitors = writeTeam(f, "owls.tem", "Owls");
    MainWindow window(*f.shell);
    // The factory hands the scoring client scripted dialogs, so no real scorer dialog opens during
    // the test.
    window.client()->setDialogsFactory([](QWidget*, std::function<void(bool)>) {
        return std::unique_ptr<ScorerDialogs>(std::make_unique<testing::ScriptedScorer>());
    });
    whenDialogOpens<ScheduleDialog>(&f.context, [&](ScheduleDialog* d) {
        FileDialog::setNextFileName(QString::fromStdString(home));
        d->chooseTeam(true);
        FileDialog::setNextFileName(QString::fromStdString(visitors));
        d->chooseTeam(false);
        d->fieldEdit()->setText(QStringLiteral("Lakeside"));
        d->addEvent();
        d->selectRow(0);
        // The names have no extension; the checks below find season.sch and opener.gam on disk, so
        // the extensions are added when the files are saved.
        FileDialog::setNextFileName(f.path(QStringLiteral("season")));
        FileDialog::setNextFileName(f.path(QStringLiteral("opener")));
        whenDialogOpens<GameEdit>(&f.context, [](GameEdit* edit) { edit->start(); });
        d->startOrEdit();
    });
    window.client()->runCommand(cmd::ScheduleNew);
    QVERIFY(MessageBox::shownMessages().empty());
    QVERIFY(window.client()->gameInProgress());
    const Game& scored = window.client()->document().game();
    QCOMPARE(fieldUtf8(scored.header.field), std::string("Lakeside"));
    // The top of the first inning has a nine-player batting lineup, taken from the visitors' team
    // file.
    QCOMPARE(scored.innings[0].top.battingLineup.size(), std::size_t(9));
    QCOMPARE(window.client()->document().filePath(), f.path(QStringLiteral("opener.gam")));
    // While a game is scored the schedule commands are grayed.
    window.updateCommands();
    QVERIFY(!window.action(cmd::ScheduleNew)->isEnabled());
    // The scoring document is closed before the schedule file is read, and the schedule must
    // already name the game by its full path.
    window.client()->document().close();
    Schedule season;
    QVERIFY(LoadSchedule(season, f.path(QStringLiteral("season.sch")).toStdString()).ok);
    QCOMPARE(std::string(textOf(season.events[0].gameFile)), f.path(QStringLiteral("opener.gam")).toStdString());
}

// When the dialog opens, each event's missing game file is looked for by its bare name; an event
// whose game is found takes the bare name, and one whose game is found nowhere loses its game and
// team files.
void ScheduleDialogsTest::missingGamesAreFoundByBareNameOrDropped()
{
    GuiFixture f;
    const std::string home = writeTeam(f, "hawks.tem", "Hawks");
    const std::string visitors = writeTeam(f, "owls.tem", "Owls");
    // writeGame put moved.gam in the fixture's directory, so the bare-name lookup can find it
    // there only if that directory is the current one.
    QVERIFY(!writeGame(f, "moved.gam", home, visitors, "Park").empty());
    Schedule schedule;
    SCHEDULE_EVENT moved = makeEvent(2026, 1, 1, "", "moved");
    setText(moved.gameFile, "/no/such/dir/moved.gam");
    SCHEDULE_EVENT lost = makeEvent(2026, 1, 2, "Ghosts", "lost");
    setText(lost.gameFile, "/no/such/dir/lost.gam");
    // The lost event also names existing team files; the checks show that those are cleared along
    // with its game file.
    setText(lost.homeFile, home);
    setText(lost.visitorFile, visitors);
    schedule.addEvent(moved);
    schedule.addEvent(lost);

    ScheduleDialog d(schedule, nullptr);
    // Found in the current directory: the event keeps the bare name.
    QCOMPARE(std::string(textOf(schedule.events[0].gameFile)), std::string("moved.gam"));
    QCOMPARE(d.list()->item(0, 3)->text(), QStringLiteral("Hawks"));
    QCOMPARE(d.list()->item(0, 5)->text(), QStringLiteral("moved.gam"));
    // Not found at all: one message, and the event loses its game and team files.
    QCOMPARE(f.messageTexts(), std::vector<std::string>{"Can't load game!"});
    QCOMPARE(MessageBox::shownMessages()[0].caption, std::string("File corrupt or missing?"));
    QVERIFY(textIsEmpty(schedule.events[1].gameFile));
    QVERIFY(textIsEmpty(schedule.events[1].homeFile));
    QVERIFY(textIsEmpty(schedule.events[1].visitorFile));
    // An event with no files shows "?" in both its home column and its game column.
    QCOMPARE(columnTexts(d.list(), 3)[1], QStringLiteral("?"));
    QCOMPARE(columnTexts(d.list(), 5)[1], QStringLiteral("?"));
}

// Edits an opened schedule and closes the dialog with Cancel; the change is still written to the
// file. The second half shows that a file that is no schedule gets a single Cannot Open message
// and is left byte for byte as it was.
void ScheduleDialogsTest::scheduleEditWritesBackEvenOnCancel()
{
    GuiFixture f;
    const std::string path = f.path(QStringLiteral("s.sch")).toStdString();
    Schedule schedule;
    schedule.addEvent(makeEvent(2026, 3, 3, "B", "one"));
    schedule.addEvent(makeEvent(2026, 1, 1, "A", "two"));
    QVERIFY(SaveSchedule(schedule, path).ok);

    FileDialog::setNextFileName(QString::fromStdString(path));
    whenDialogOpens<ScheduleDialog>(&f.context, [](ScheduleDialog* d) {
        // After the date sort the January event "two" is in row 0 and the March event "one" in row
        // 1, so deleting row 1 leaves only "two".
        d->sortByColumn(0);
        d->selectRow(1);
        d->deleteEvent();
        d->reject();
    });
    ScheduleCommandHost host;
    runScheduleCommand(host, false);
    Schedule reread;
    QVERIFY(LoadSchedule(reread, path).ok);
    QCOMPARE(reread.count(), std::size_t(1));
    QCOMPARE(fieldUtf8(reread.events[0].note), std::string("two"));

    // A file that is not a schedule is refused and left as it was.
    const std::string broken = f.path(QStringLiteral("broken.sch")).toStdString();
    QFile file(QString::fromStdString(broken));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The byte count is given explicitly because the data contains zero bytes, which would end the
    // array early if it were read as a C string; the content is only required to be refused as a
    // schedule.
    file.write(QByteArray("\0\0\0\0\0\0\0\0\5\0\0\0short", 17));
    file.close();
    const QByteArray before = fileBytes(broken);
    MessageBox::clearShown();
    FileDialog::setNextFileName(QString::fromStdString(broken));
    runScheduleCommand(host, false);
    QCOMPARE(MessageBox::shownMessages().size(), std::size_t(1));
    QCOMPARE(MessageBox::shownMessages()[0].caption, std::string("Cannot Open"));
    QCOMPARE(fileBytes(broken), before);
}

// Exports the same schedule to CSV and then to HTML, then exports the CSV again over the existing
// file, first appending to it and then leaving it alone.
void ScheduleDialogsTest::exportsTheScheduleThroughTheCoreTexts()
{
    GuiFixture f;
    Schedule schedule;
    schedule.addEvent(makeEvent(2026, 7, 4, "Núñez Nine", "fireworks, late"));
    schedule.addEvent(makeEvent(2026, 7, 5, "Иван", ""));
    ScheduleDialog d(schedule, nullptr);
    const std::string csv = f.path(QStringLiteral("s.csv")).toStdString();
    const std::string htm = f.path(QStringLiteral("s.htm")).toStdString();
    // The second argument is the filter index; here 0 gives the CSV export and 1 the HTML export.
    FileDialog::setNextFileName(QString::fromStdString(csv), 0);
    d.exportSchedule();
    FileDialog::setNextFileName(QString::fromStdString(htm), 1);
    d.exportSchedule();
    // The CSV file must equal ScheduleCsvText byte for byte, so the dialog adds nothing of its own
    // around the text.
    QCOMPARE(fileBytes(csv), QByteArray::fromStdString(ScheduleCsvText(schedule)));
    const QByteArray page = fileBytes(htm);
    QVERIFY(page.contains("Núñez Nine"));
    QVERIFY(page.contains("Иван"));
    QVERIFY(page.contains("<TITLE>Quarnel Tallyvane Schedule</TITLE>"));

    // An existing file: append when asked, after a line end.
    MessageBox::setNextAnswer(Answer::Yes);
    FileDialog::setNextFileName(QString::fromStdString(csv), 0);
    d.exportSchedule();
    // Appending writes a line end and then ScheduleCsvText called with true; the file is the first
    // export, "\n", then that text.
    QCOMPARE(fileBytes(csv),
             QByteArray::fromStdString(ScheduleCsvText(schedule) + "\n" + ScheduleCsvText(schedule, true)));
    // Neither append nor overwrite: the file stays.
    const QByteArray kept = fileBytes(csv);
    // No answer is queued for this export, and the test only requires that the existing file come
    // out unchanged.
    FileDialog::setNextFileName(QString::fromStdString(csv), 0);
    d.exportSchedule();
    QCOMPARE(fileBytes(csv), kept);
}

void ScheduleDialogsTest::dateButtonsOpenTheCalendarOnTheTypedDate_data()
{
    // Each row chooses the Schedule dialog's date button or the address list's birthday button,
    // and OK or Cancel; "after" is what the date box must hold afterwards.
    QTest::addColumn<bool>("schedule");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("after");
    QTest::newRow("schedule date, OK") << true << true << "2/20/2031";
    QTest::newRow("schedule date, Cancel") << true << false << "2031-02-03";
    QTest::newRow("birthday, OK") << false << true << "2/20/2031";
    QTest::newRow("birthday, Cancel") << false << false << "2031-02-03";
}

void ScheduleDialogsTest::dateButtonsOpenTheCalendarOnTheTypedDate()
{
    QFETCH(bool, schedule);
    QFETCH(bool, ok);
    GuiFixture f;
    Schedule events;
    Team team = makeTeam("Hawks", {"Ann"});
    std::unique_ptr<ScheduleDialog> scheduleDialog;
    std::unique_ptr<AddressListDialog> addressDialog;
    QLineEdit* edit = nullptr;
    if (schedule) {
        scheduleDialog = std::make_unique<ScheduleDialog>(events, nullptr);
        edit = scheduleDialog->dateEdit();
    } else {
        addressDialog = std::make_unique<AddressListDialog>(team, nullptr);
        // The birthday box belongs to the selected player, so a row must be selected before the
        // calendar is opened.
        addressDialog->selectRow(0);
        edit = addressDialog->birthdayEdit();
    }
    // The date is typed in ISO form; the calendar still opens on it, and OK writes the chosen day
    // back as month/day/year.
    edit->setText(QStringLiteral("2031-02-03"));
    CalendarDate shown;
    whenDialogOpens<CalendarDialog>(&f.context, [&shown, ok](CalendarDialog* calendar) {
        shown = calendar->date();
        // Day 20 in the shown February 2031 gives "2/20/2031" on OK; Cancel leaves the typed
        // "2031-02-03" exactly as it was.
        calendar->chooseDay(20);
        if (ok)
            calendar->accept();
        else
            calendar->reject();
    });
    if (schedule)
        scheduleDialog->chooseDate();
    else
        addressDialog->chooseBirthday();
    QCOMPARE(shown, (CalendarDate{2031, 2, 3}));
    QTEST(edit->text(), "after");
}

// Edits one player's personal record through the address list and exports it: CSV to a name given
// without an extension, and HTML to a name ending in .html.
void ScheduleDialogsTest::addressListEditsAndExports()
{
    GuiFixture f;
    Team team = makeTeam("Hawks", {"Ann", "Bo"});
    AddressListDialog d(team, nullptr);
    QCOMPARE(d.list()->rowCount(), 2);
    QCOMPARE(d.windowTitle(), QStringLiteral("Players Personal Info"));
    // Nothing selected: Update Info changes nothing.
    d.phoneEdit()->setText(QStringLiteral("555"));
    // No row is selected, so Update Info stores nothing and the typed phone number is ignored.
    d.updateInfo();
    QVERIFY(textIsEmpty(team.personalInfo[0].phone));

    d.selectRow(1);
    QCOMPARE(d.nameEdit()->text(), QStringLiteral("Bo"));
    QCOMPARE(d.birthdayEdit()->text(), QStringLiteral("1/1/2000"));
    // The name box changes the player's roster name itself, not only the personal record.
    d.nameEdit()->setText(QStringLiteral("Bo Ødegaard"));
    d.birthdayEdit()->setText(QStringLiteral("2011-02-28"));
    d.phoneEdit()->setText(QStringLiteral("555-0101"));
    d.addressEdit()->setText(QStringLiteral("1 Calle Mayor"));
    d.cityEdit()->setText(QStringLiteral("San Martín"));
    d.stateEdit()->setText(QStringLiteral("CA"));
    d.zipEdit()->setText(QStringLiteral("90001"));
    d.emailEdit()->setText(QStringLiteral("bo@example.org"));
    // The note contains a comma and quotation marks, which the CSV output has to carry inside one
    // field.
    d.noteEdit()->setText(QStringLiteral("left, \"handed\""));
    d.updateInfo();
    QCOMPARE(fieldUtf8(team.players[1].name), std::string("Bo Ødegaard"));
    const PERSONAL_INFO& info = team.personalInfo[1];
    const int32_t birthYear = info.birthYear;
    QCOMPARE(birthYear, 2011);
    QCOMPARE(int(info.birthMonth), 2);
    QCOMPARE(int(info.birthDay), 28);
    QCOMPARE(fieldUtf8(info.city), std::string("San Martín"));
    QCOMPARE(fieldUtf8(info.email), std::string("bo@example.org"));
    // A successful update clears the selection and the boxes, as Update does in the Schedule
    // dialog.
    QCOMPARE(d.selectedPlayer(), -1);
    QVERIFY(d.nameEdit()->text().isEmpty());
    QCOMPARE(d.list()->item(1, 2)->text(), QStringLiteral("2/28/2011"));
    QCOMPARE(d.list()->item(1, 0)->text(), QStringLiteral("Bo Ødegaard"));

    const std::string csv = f.path(QStringLiteral("phones")).toStdString();
    FileDialog::setNextFileName(QString::fromStdString(csv), 0);
    d.exportList();
    // The name "phones" was given without an extension, and the file is found as phones.csv.
    const QByteArray written = fileBytes(csv + ".csv");
    QCOMPARE(written, QByteArray::fromStdString(AddressListCsvText(team)));
    QVERIFY(written.contains("Bo Ødegaard"));
    const std::string htm = f.path(QStringLiteral("phones.html")).toStdString();
    // Filter index 0 is passed again, but the HTML check passes, so the typed .html extension
    // chose the format.
    FileDialog::setNextFileName(QString::fromStdString(htm), 0);
    d.exportList();
    QVERIFY(fileBytes(htm).contains("<a href=\"mailto:bo@example.org\">bo@example.org</a>"));
}

// A refused birthday stores none of the typed fields and keeps the row selected. The name sort
// then moves each personal record along with its player.
void ScheduleDialogsTest::addressListRefusesAnImpossibleBirthdayAndSorts()
{
    GuiFixture f;
    Team team = makeTeam("Hawks", {"Ortiz", "Núñez", "Adams"});
    AddressListDialog d(team, nullptr);
    d.selectRow(0);
    // February 2010 has 28 days, so the 30th is refused.
    d.birthdayEdit()->setText(QStringLiteral("2/30/2010"));
    d.phoneEdit()->setText(QStringLiteral("555"));
    d.updateInfo();
    QCOMPARE(MessageBox::shownMessages().size(), std::size_t(1));
    QCOMPARE(MessageBox::shownMessages()[0].caption, std::string("Invalid Date"));
    QVERIFY(textIsEmpty(team.personalInfo[0].phone));
    QCOMPARE(d.selectedPlayer(), 0);

    // The name column's first click sorts from Z to A, the next from A to Z; the address records move along.
    d.phoneEdit()->setText(QStringLiteral("555"));
    d.birthdayEdit()->setText(QStringLiteral("2/28/2010"));
    d.updateInfo();
    // The first sort on the name column runs from Z to A: Ortiz, Núñez, Adams; Núñez again sorts
    // under N.
    d.sortByColumn(0);
    QCOMPARE(columnTexts(d.list(), 0), (QStringList{"Ortiz", "Núñez", "Adams"}));
    d.sortByColumn(0);
    QCOMPARE(columnTexts(d.list(), 0), (QStringList{"Adams", "Núñez", "Ortiz"}));
    // Ortiz's phone 555 is now at index 2 in the personal records, the same index as Ortiz in the
    // sorted list, which shows that the records moved with their players.
    QCOMPARE(fieldUtf8(team.personalInfo[2].phone), std::string("555"));
    QCOMPARE(columnTexts(d.list(), 1), (QStringList{"", "", "555"}));
}

void ScheduleDialogsTest::mailGoesToTheTypedAddressOrTheWholeList_data()
{
    // A typed address is mailed on its own. With the box blank, every stored address is mailed
    // once: Dee's copy of Ann's address is dropped and Cy, who has no address, is skipped.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("url");
    QTest::newRow("typed address") << "coach@example.org"
                                   << "mailto:coach@example.org";
    QTest::newRow("blank box: the whole list, each once") << ""
                                                          << "mailto:ann@example.org,bo@example.org";
}

void ScheduleDialogsTest::mailGoesToTheTypedAddressOrTheWholeList()
{
    QFETCH(QString, typed);
    GuiFixture f;
    Team team = makeTeam("Hawks", {"Ann", "Bo", "Cy", "Dee"});
    setText(team.personalInfo[0].email, "ann@example.org");
    setText(team.personalInfo[1].email, "bo@example.org");
    setText(team.personalInfo[3].email, "ann@example.org");
    AddressListDialog d(team, nullptr);
    std::vector<QUrl> opened;
    // The opener stands in for the system mail handler; it records the URL and reports success, so
    // no error message is expected.
    AddressListDialog::setMailOpener([&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    d.emailEdit()->setText(typed);
    d.sendMail();
    // The opener is reset before the local vector goes out of scope, since the lambda holds a
    // reference to that vector.
    AddressListDialog::setMailOpener({});
    QCOMPARE(opened.size(), std::size_t(1));
    QTEST(opened[0].toString(), "url");
    QVERIFY(MessageBox::shownMessages().empty());
}

// The roster editor opens the address list on a copy of the team: OK copies the edits back to the
// team and the roster list, and Cancel discards them.
void ScheduleDialogsTest::rosterEditorOpensTheAddressListOnACopy()
{
    GuiFixture f;
    Team team = makeTeam("Hawks", {"Ann", "Bo"});
    {
        RosterEdit roster(team, false, false);
        // Buttons are found by their object name "id" followed by a number, the same lookup the
        // button test at the end uses.
        auto* button = roster.findChild<QPushButton*>(QStringLiteral("id101"));
        QVERIFY(button && button->isEnabled());
        whenDialogOpens<AddressListDialog>(&f.context, [](AddressListDialog* d) {
            d->selectRow(0);
            d->nameEdit()->setText(QStringLiteral("Annie"));
            d->phoneEdit()->setText(QStringLiteral("555-0199"));
            d->updateInfo();
            d->accept();
        });
        roster.editPersonalInfo();
        QCOMPARE(fieldUtf8(team.players[0].name), std::string("Annie"));
        QCOMPARE(fieldUtf8(team.personalInfo[0].phone), std::string("555-0199"));
        QCOMPARE(roster.rosterList()->item(0)->text(), QStringLiteral("Annie"));

        whenDialogOpens<AddressListDialog>(&f.context, [](AddressListDialog* d) {
            d->selectRow(1);
            d->phoneEdit()->setText(QStringLiteral("999"));
            d->updateInfo();
            // Cancel follows an Update Info, so the phone reached only the copy; the team's record
            // for Bo stays empty.
            d->reject();
        });
        roster.editPersonalInfo();
        QVERIFY(textIsEmpty(team.personalInfo[1].phone));
    }
    // A game's copy of a team has no address list.
    RosterEdit inGame(team, false, true);
    QVERIFY(!inGame.findChild<QPushButton*>(QStringLiteral("id101"))->isEnabled());
}

void ScheduleDialogsTest::pickTeamAnswersWhichTeam_data()
{
    // Each row decides whether the second button is checked and whether the dialog is cancelled;
    // the answer is 1 for home, 0 for visitors and -1 when askWhichTeam returns no value.
    QTest::addColumn<bool>("chooseSecond");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<int>("answer"); // 1 home, 0 visitors, -1 none
    QTest::newRow("first preselected: home") << false << false << 1;
    QTest::newRow("second: visitors") << true << false << 0;
    QTest::newRow("cancel") << false << true << -1;
}

void ScheduleDialogsTest::pickTeamAnswersWhichTeam()
{
    QFETCH(bool, chooseSecond);
    QFETCH(bool, cancel);
    GuiFixture f;
    Game game;
    // The ampersand in the home name tests the button label, and the Cyrillic letters in the
    // visitors' name test that non-Latin text reaches the second button unchanged.
    game.home = makeTeam("Hawks & Doves", {"Ann"});
    game.visitors = makeTeam("Иван's Owls", {"Bo"});
    whenDialogOpens<PickTeamDialog>(&f.context, [=](PickTeamDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Which Team?"));
        // Qt reads a single & in a button label as a mnemonic marker, so the label must double it
        // for the name to show as typed.
        QCOMPARE(d->firstButton()->text(), QStringLiteral("Hawks && Doves"));
        QCOMPARE(d->secondButton()->text(), QStringLiteral("Иван's Owls"));
        // The first team, home, is checked when the dialog opens, so accepting without a change
        // answers home.
        QVERIFY(d->firstButton()->isChecked());
        if (chooseSecond)
            d->secondButton()->setChecked(true);
        if (cancel)
            d->reject();
        else
            d->accept();
    });
    const std::optional<bool> home = askWhichTeam(nullptr, game);
    QFETCH(int, answer);
    QCOMPARE(home.has_value() ? int(*home) : -1, answer);
}

// Renames a player through Team Edit while a game is being scored, and checks that the new name
// reaches the game's roster, the first inning's lineup and the current at-bat.
void ScheduleDialogsTest::teamEditDuringAGameCarriesNamesIntoTheGame()
{
    GuiFixture f;
    const std::string home = writeTeam(f, "hawks.tem", "Hawks");
    const std::string visitors = writeTeam(f, "owls.tem", "Owls");
    MainWindow window(*f.shell);
    window.client()->setDialogsFactory([](QWidget*, std::function<void(bool)>) {
        return std::unique_ptr<ScorerDialogs>(std::make_unique<testing::ScriptedScorer>());
    });
    Game game;
    QVERIFY(NewGameFromTeams(game, home, visitors).ok);
    QVERIFY(SaveGame(game, f.path(QStringLiteral("g.gam")).toStdString()).ok);
    window.client()->startScoring(game, true);
    QVERIFY(window.client()->gameInProgress());
    // Both teams come from writeTeam and lead off with Ann; the game starts in the top of the
    // first inning, so the working batter is the visitors' Ann.
    QCOMPARE(fieldUtf8(window.client()->document().workingAtBat().batter.name), std::string("Ann"));

    // The visitors' leadoff batter is renamed through Pick Team, the Team Dialog and the roster editor.
    whenDialogOpens<PickTeamDialog>(&f.context, [&f](PickTeamDialog* pick) {
        QCOMPARE(pick->windowTitle(), QStringLiteral("Which Team?"));
        // Checking the second button picks the visitors, the team whose leadoff is at bat.
        pick->secondButton()->setChecked(true);
        whenDialogOpens<TeamEdit>(&f.context, [&f](TeamEdit* edit) {
            whenDialogOpens<RosterEdit>(&f.context, [](RosterEdit* roster) {
                roster->selectRosterEntry(0);
                roster->nameEdit()->setText(QStringLiteral("Иван"));
                roster->accept();
            });
            edit->editRoster();
            edit->accept();
        });
        pick->accept();
    });
    window.client()->runCommand(cmd::TeamEdit);
    const Game& scored = window.client()->document().game();
    QCOMPARE(fieldUtf8(scored.visitors.players[0].name), std::string("Иван"));
    QCOMPARE(fieldUtf8(scored.innings[0].top.battingLineup[0].name), std::string("Иван"));
    QCOMPARE(fieldUtf8(window.client()->document().workingAtBat().batter.name), std::string("Иван"));
    // The home team's Ann keeps her name, so the change was applied to the chosen team only.
    QCOMPARE(fieldUtf8(scored.home.players[0].name), std::string("Ann"));
    window.client()->document().close();
}

void ScheduleDialogsTest::gameDatesAreCheckedWhenTyped_data()
{
    // Rows give a typed date, the GameEdit result (1 accepted, 0 refused) and, when accepted, the
    // stored date written back as month/day/year.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("stored"); // the header's date as month/day/year when taken
    QTest::newRow("impossible month and day") << "13/45/2026" << 0 << "";
    QTest::newRow("June 31") << "6/31/2026" << 0 << "";
    QTest::newRow("not a date") << "soon" << 0 << "";
    QTest::newRow("two-digit year") << "7/4/26" << 1 << "7/4/2026";
    QTest::newRow("ISO") << "2026-07-04" << 1 << "7/4/2026";
    // 2028 is a leap year, so February 29 is accepted.
    QTest::newRow("leap day") << "2/29/2028" << 1 << "2/29/2028";
}

// Types a date into the game editor and accepts. A refused date gives one Invalid Date message
// whose text includes "7/4/2026" and leaves the dialog open; an accepted date is stored in the
// game header.
void ScheduleDialogsTest::gameDatesAreCheckedWhenTyped()
{
    QFETCH(QString, typed);
    QFETCH(int, result);
    GuiFixture f;
    const std::string home = writeTeam(f, "hawks.tem", "Hawks");
    const std::string visitors = writeTeam(f, "owls.tem", "Owls");
    Game game;
    QVERIFY(NewGameFromTeams(game, home, visitors).ok);
    game.isNew = 0;
    GameEdit d(game, nullptr);
    d.dateEdit()->setText(typed);
    d.accept();
    QCOMPARE(d.result(), result);
    if (result == 0) {
        QCOMPARE(MessageBox::shownMessages().size(), std::size_t(1));
        QCOMPARE(MessageBox::shownMessages()[0].caption, std::string("Invalid Date"));
        QVERIFY(MessageBox::shownMessages()[0].text.find("7/4/2026") != std::string::npos);
        return;
    }
    QVERIFY(MessageBox::shownMessages().empty());
    const int32_t year = game.header.year;
    QTEST(QStringLiteral("%1/%2/%3").arg(int(game.header.month)).arg(int(game.header.day)).arg(year), "stored");
}

// Rows give the keys typed, what the box shows, and the uniform stored after Update. The box keeps
// digits only and at most two of them: "abc123" shows "12". "00" is stored as -1 and "0" as 0.
void ScheduleDialogsTest::uniformBoxTakesDigitsOnly_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    QTest::newRow("letters are refused") << "abc123"
                                         << "12" << 12;
    QTest::newRow("double zero") << "00"
                                 << "00" << -1;
    QTest::newRow("zero") << "0"
                          << "0" << 0;
    // The minus sign and the blank are refused, so "-7 " shows and stores 7.
    QTest::newRow("signs and blanks") << "-7 "
                                      << "7" << 7;
}

void ScheduleDialogsTest::uniformBoxTakesDigitsOnly()
{
    QFETCH(QString, keys);
    GuiFixture f;
    Team team = makeTeam("Hawks", {"Ann"});
    RosterEdit d(team, false, false);
    // The box is cleared first, because Ann's existing uniform 1 would otherwise be in front of
    // the typed keys.
    d.uniformEdit()->clear();
    QTest::keyClicks(d.uniformEdit(), keys);
    QTEST(d.uniformEdit()->text(), "shown");
    d.updatePlayer();
    const int32_t uniform = team.players[0].uniform;
    QTEST(int(uniform), "stored");
}

// A uniform already worn by another player brings a warning naming both players, but the player is
// still added or updated.
void ScheduleDialogsTest::sharedUniformNumbersAreWarnedAbout()
{
    GuiFixture f;
    Team team = makeTeam("Hawks", {"Ann", "Bo"}); // uniforms 1 and 2
    RosterEdit d(team, false, false);
    d.clearAll();
    d.nameEdit()->setText(QStringLiteral("Cy"));
    d.uniformEdit()->setText(QStringLiteral("2"));
    d.addPlayer();
    // Cy takes Bo's number 2, and the message names both of them.
    QCOMPARE(f.messageTexts(), std::vector<std::string>{"Cy and Bo both wear number 2."});
    QCOMPARE(team.players.size(), std::size_t(3)); // a warning, not a refusal

    // An added player without a number is "00" without a word; changing Ann to 2 warns again.
    MessageBox::clearShown();
    d.clearAll();
    d.nameEdit()->setText(QStringLiteral("Dee"));
    // Dee is added with the uniform box blank, which stands for "00"; no message is shown for it.
    d.addPlayer();
    QVERIFY(MessageBox::shownMessages().empty());
    d.selectRosterEntry(0);
    d.uniformEdit()->setText(QStringLiteral("2"));
    d.updatePlayer();
    // Cy also wears 2 by now, but the message names only Ann and Bo.
    QCOMPARE(f.messageTexts(), std::vector<std::string>{"Ann and Bo both wear number 2."});
}

void ScheduleDialogsTest::aNamelessTeamIsSavedOnlyWhenConfirmed_data()
{
    // Rows give the team name, the answer to the question, the dialog result and how many
    // questions were asked. A name made only of blanks counts as no name.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("answer"); // Answer
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("questions");
    QTest::newRow("named: no question") << "Hawks" << int(Answer::No) << 1 << 0;
    QTest::newRow("empty, No: stays open") << "" << int(Answer::No) << 0 << 1;
    QTest::newRow("blanks, Yes: saved") << "   " << int(Answer::Yes) << 1 << 1;
}

void ScheduleDialogsTest::aNamelessTeamIsSavedOnlyWhenConfirmed()
{
    QFETCH(QString, name);
    QFETCH(int, answer);
    GuiFixture f;
    // The team starts as "Old", so a refused save can be seen by the name staying "Old".
    Team team = makeTeam("Old", {});
    TeamEdit d(team, nullptr, false);
    d.nameEdit()->setText(name);
    // Whether the question is expected decides whether an answer is queued, in the same way the
    // dialog tests for an empty name after trimming.
    const bool asked = name.trimmed().isEmpty();
    if (asked)
        MessageBox::setNextAnswer(static_cast<Answer>(answer));
    d.accept();
    QTEST(d.result(), "result");
    QTEST(int(MessageBox::shownMessages().size()), "questions");
    if (!MessageBox::shownMessages().empty()) {
        QCOMPARE(MessageBox::shownMessages()[0].caption, std::string("Team Has No Name"));
        QCOMPARE(MessageBox::shownMessages()[0].buttons, Buttons::YesNo);
    }
    // When accepted, the name is stored exactly as typed, blanks included, so the "blanks" row
    // stores three spaces.
    QCOMPARE(fieldUtf8(team.name), d.result() == 1 ? name.toStdString() : std::string("Old"));

    // Saving it as a team file asks the same.
    MessageBox::clearShown();
    const std::string path = f.path(QStringLiteral("t.tem")).toStdString();
    FileDialog::setNextFileName(QString::fromStdString(path), 0);
    if (asked)
        MessageBox::setNextAnswer(static_cast<Answer>(answer));
    d.saveOrExport();
    // The team file is written only when the team has a name or the question was answered Yes.
    QCOMPARE(QFile::exists(QString::fromStdString(path)), !asked || answer == int(Answer::Yes));
    QCOMPARE(int(MessageBox::shownMessages().size()), asked ? 1 : 0);
}

// The roster name field holds 24 bytes and at most 24 characters. The rows show the byte cost of
// each letter as the test names give it: one byte for a Western accented letter, two for Cyrillic,
// three for CJK. Typing stops at the last whole letter that fits.
void ScheduleDialogsTest::namesAreLimitedByTheBytesTheirFieldHolds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("refusal"); // part of the message, empty when everything fits
    // The roster's name box: what the file holds, 24 characters and 24 bytes.
    QTest::newRow("Western accents fit one byte each") << "Núñez Ødegaard Jr"
                                                       << "Núñez Ødegaard Jr"
                                                       << "";
    QTest::newRow("Cyrillic at two bytes each") << "Иван Петров"
                                                << "Иван Петров"
                                                << "";
    // "Александр " is nine Cyrillic letters at 2 bytes each plus a blank, 19 bytes; "Пе" raises it
    // to 23, and the next letter would make 25, so it is refused.
    QTest::newRow("long Cyrillic stops at the bytes") << "Александр Петрович"
                                                      << "Александр Пе"
                                                      << "24 bytes";
    // Eight CJK letters at 3 bytes each fill exactly 24 bytes, so the ninth letter is refused.
    QTest::newRow("CJK at three bytes each") << "大谷翔平大谷翔平大谷"
                                             << "大谷翔平大谷翔平"
                                             << "24 bytes";
    // ASCII letters take one byte each, so the limit reached here is 24 characters, and the
    // message says so.
    QTest::newRow("ASCII stops at 24 characters") << "Bartholomew Fitzgerald-Moore"
                                                  << "Bartholomew Fitzgerald-M"
                                                  << "24 characters";
}

void ScheduleDialogsTest::namesAreLimitedByTheBytesTheirFieldHolds()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, refusal);
    GuiFixture f;
    Team team = makeTeam("Hawks", {"Ann"});
    RosterEdit d(team, false, false);
    // The name box must be a FieldEdit, because lastRefusal holds the message of the last refused
    // letter.
    auto* edit = qobject_cast<FieldEdit*>(d.nameEdit());
    QVERIFY(edit);
    edit->clear();
    // Key events are sent one at a time, so the box refuses each letter as it arrives; setText
    // would not test the key-by-key limit.
    typeText(edit, typed);
    QCOMPARE(edit->text(), kept);
    if (refusal.isEmpty())
        QVERIFY(edit->lastRefusal().isEmpty());
    else
        QVERIFY2(edit->lastRefusal().contains(refusal), qPrintable(edit->lastRefusal()));
    d.updatePlayer();
    QCOMPARE(QString::fromStdString(fieldUtf8(team.players[0].name)), kept);
    // Through the team file and back without a damaged letter.
    const std::string path = f.path(QStringLiteral("t.tem")).toStdString();
    QVERIFY(SaveTeam(team, path).ok);
    Team reread;
    QVERIFY(LoadTeam(reread, path).ok);
    QCOMPARE(QString::fromStdString(fieldUtf8(reread.players[0].name)), kept);
}

// Each single-letter button, found by its object name, must show its mnemonic label, an icon that
// renders at 24 by 24 pixels, and a tooltip containing a word that describes its action.
void ScheduleDialogsTest::oneLetterButtonsShowTheirAction()
{
    GuiFixture f;
    Team team = makeTeam("Hawks", {"Ann"});
    TeamEdit teamDialog(team, nullptr, false);
    RosterEdit roster(team, false, false);
    const struct
    {
        QWidget* dialog;
        int id;
        const char* label;
        const char* tipHas;
    } buttons[] = {{&teamDialog, 115, "&E", "roster"}, {&teamDialog, 151, "&A", "Save"},
                   {&teamDialog, 301, "&P", "Print"},  {&teamDialog, 302, "&S", "Printer"},
                   {&roster, 117, "&A", "Add"},        {&roster, 133, "&U", "Update"},
                   {&roster, 116, "&D", "Delete"}};
    for (const auto& b : buttons) {
        auto* button = b.dialog->findChild<QPushButton*>(QStringLiteral("id%1").arg(b.id));
        // The label is passed as the failure text, so a missing button is reported by its letter.
        QVERIFY2(button, b.label);
        QCOMPARE(button->text(), QString::fromLatin1(b.label));
        QVERIFY2(!button->icon().isNull() && !button->icon().pixmap(24, 24).isNull(), b.label);
        QVERIFY2(button->toolTip().contains(QString::fromLatin1(b.tipHas)), qPrintable(button->toolTip()));
    }
}

// Fills the Schedule dialog and the address list with several events and records, checks that each
// dialog's minimum size is its first size and that the schedule list widens when the dialog grows,
// and saves screenshots when a folder is given.
void ScheduleDialogsTest::dialogsGrowButNeverShrinkBelowTheirFirstSize()
{
    GuiFixture f;
    const std::string home = writeTeam(f, "hawks.tem", "Hawks");
    const std::string visitors = writeTeam(f, "owls.tem", "Club Atlético Owls");
    const std::string game = writeGame(f, "opener.gam", home, visitors, "Riverside Park");
    Schedule schedule;
    SCHEDULE_EVENT opener = makeEvent(2026, 5, 9, "", "Opening day");
    // The game file is named by its bare name, the same lookup the missing-games test relies on,
    // so the opener event shows its game's data.
    setText(opener.gameFile, "opener.gam");
    schedule.addEvent(opener);
    const struct
    {
        int month, day, type;
        // The type numbers are stored in eventType as they are, without the enum.
        const char *home, *visitor, *field, *note;
    } events[] = {{4, 18, 1, "", "", "Riverside Park", "Bring catcher's gear"},
                  {5, 16, 2, "Hawks", "Núñez Tigers", "Estadio Central", ""},
                  {5, 2, 4, "", "", "Clubhouse", "Lineups and the new signs"},
                  {5, 23, 2, "Ødegaard Bears", "Hawks", "Lakeside 2", "Bus leaves 8:15"},
                  {6, 6, 8, "", "", "County Complex", "Two games Saturday"}};
    for (const auto& e : events) {
        SCHEDULE_EVENT event = makeEvent(2026, e.month, e.day, e.home, e.note);
        event.eventType = e.type;
        event.hour = 18;
        event.minute = 30;
        setFieldUtf8(event.visitorName, e.visitor);
        setFieldUtf8(event.field, e.field);
        schedule.addEvent(event);
    }
    ScheduleDialog d(schedule, nullptr);
    // The rows are sorted by date before the size is taken, so the first size is measured with the
    // rows in their final order.
    d.sortByColumn(0);
    d.selectRow(2);
    const QSize first = d.size();
    QCOMPARE(d.minimumSize(), first);
    d.show();
    // Asking for a size below the first one is held at the minimum, so both dimensions stay at
    // least as large as the first size.
    d.resize(200, 150);
    QApplication::processEvents();
    QVERIFY(d.width() >= first.width() && d.height() >= first.height());
    const int listWidth = d.list()->width();
    d.resize(first.width() + 200, first.height() + 100);
    QApplication::processEvents();
    // Growing the dialog by 200 pixels widens the list, so the extra width goes to the list.
    QVERIFY(d.list()->width() > listWidth);
    d.resize(first);
    QApplication::processEvents();

    Team team = makeTeam("Hawks", {"Ann Ray", "Bo Díaz", "Иван Петров", "Flo Baird"});
    const char* phones[] = {"555-0101", "555-0102", "555-0199", "555-0144"};
    const char* mails[] = {"ann@example.org", "bo@example.org", "ivan@example.org", ""};
    for (std::size_t i = 0; i < team.players.size(); ++i) {
        setFieldUtf8(team.personalInfo[i].phone, phones[i]);
        setFieldUtf8(team.personalInfo[i].email, mails[i]);
        setFieldUtf8(team.personalInfo[i].city, i == 1 ? "San Martín" : "Riverside");
        setFieldUtf8(team.personalInfo[i].address, std::to_string(12 + 7 * i) + " Elm Street");
        // The birth years alternate between 2010 and 2011, and month and day rise with the index,
        // so every row shows a different birthday.
        team.personalInfo[i].birthYear = 2010 + static_cast<int32_t>(i % 2);
        team.personalInfo[i].birthMonth = static_cast<uint8_t>(3 + i);
        team.personalInfo[i].birthDay = static_cast<uint8_t>(10 + i);
    }
    AddressListDialog addresses(team, nullptr);
    addresses.selectRow(1);
    QCOMPARE(addresses.minimumSize(), addresses.size());
    addresses.show();
    QApplication::processEvents();

    // The pictures of the manual, when asked for.
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QVERIFY(d.grab().save(QDir(folder).filePath(QStringLiteral("schedule-dialog.png"))));
        QVERIFY(addresses.grab().save(QDir(folder).filePath(QStringLiteral("address-list.png"))));
    }
}

QTEST_MAIN(ScheduleDialogsTest)
#include "ScheduleDialogsTest.moc"

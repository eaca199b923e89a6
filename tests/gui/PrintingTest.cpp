// Printing from the windows: Print > Game while scoring and from a file, the Print Game dialog's options, blank
// sheets and the roster, each printed to a PDF file through the one print service.

#include "GuiTestSupport.h"
#include "PrintToFile.h"
#include "ScoringWindowFixture.h"

#include "common/CommandIds.h"
#include "common/FileDialog.h"
#include "common/PrintService.h"
#include "files/GameFile.h"
#include "printing/PrintDialogs.h"
#include "shell/AddressListDialog.h"
#include "shell/ScheduleDialog.h"
#include "shell/TeamEdit.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QtTest>

#include <cstring>

using namespace tallyvane;
using namespace tallyvane::testing;

namespace {

// Clicks the dialog's child push button named id301, which the tests then treat as Print: after
// this click a job is counted. findChild returns null when the dialog has no such button, and the
// call would then go through null, so every dialog passed in must carry one.
void clickPrint(QDialog* dialog)
{
    dialog->findChild<QPushButton*>(QStringLiteral("id301"))->click();
}

} // namespace

// Qt Test runs each private slot as its own test case, in the order declared. Each case builds its
// own GuiFixture, so no window, file or print service carries over from one case to the next.
class PrintingTest : public QObject
{
    Q_OBJECT
private slots:
    void printGameWhileScoringPrintsACopyWithTheWorkingAtBat();
    void printGameOfAFileKeepsTheOptionsAndRefusesAnUnreadableFile();
    void blankSheetsRosterAddressesAndSchedule();
    void screenshots();
};

void PrintingTest::printGameWhileScoringPrintsACopyWithTheWorkingAtBat()
{
    GuiFixture f;
    ScoringWindow scoring(f);
    GameDocument& doc = scoring.document();
    // Four balls: the first batter's walk is the working at-bat, not yet in the game's lists.
    for (int ball = 0; ball < 4; ++ball)
        doc.run(PanelCommand::Ball);
    // After four balls the walk exists only as the working at-bat, so the first inning's top half
    // still has no at-bats. The checks at the end compare against this state.
    QVERIFY(doc.game().innings[0].top.atBats.empty());
    // The game's bytes and a copy of the working at-bat are taken before printing, so the end of
    // the test can show that printing changed neither of them.
    const std::string before = gameBytes(doc.game());
    const AT_BAT working = doc.workingAtBat();

    // The window's client owns this print service, and every print command of that window goes
    // through it. printToFile turns off the ask-before-printing step and points the service's
    // printer at a PDF path, so the job lands in a file.
    PrintService& service = *scoring.window.client()->printer();
    const QString pdf = f.path(QStringLiteral("card.pdf"));
    printToFile(service, pdf);
    bool notesEnabled = true;
    // The handler is armed before runCommand opens the dialog. It records whether the notes box is
    // enabled, checks that Visitors is the side picked when the dialog opens, then prints.
    whenDialogOpens<PrintGameDialog>(&f.context, [&](PrintGameDialog* dialog) {
        notesEnabled = dialog->notesBox()->isEnabled();
        QVERIFY(dialog->sideButton(PrintSide::Visitors)->isChecked());
        clickPrint(dialog);
    });
    scoring.window.client()->runCommand(cmd::PrintGame);
    // A count of exactly one shows that the handler's click reached the printer and that nothing
    // else printed.
    QCOMPARE(service.printedJobs(), 1);
    QVERIFY(!notesEnabled); // the game has no notes
    // pdfText folds line ends into single blanks, so substring checks hold across the PDF's line
    // breaks. "BB" shows that the walk, still only the working at-bat, made it onto the printed
    // card.
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("BB")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Inning 1")));
    // The game and the working at-bat are as they were.
    QVERIFY(gameBytes(doc.game()) == before);
    // The working at-bat is compared byte by byte with the copy taken before printing.
    QVERIFY(std::memcmp(&doc.workingAtBat(), &working, sizeof working) == 0);
}

void PrintingTest::printGameOfAFileKeepsTheOptionsAndRefusesAnUnreadableFile()
{
    GuiFixture f;
    MainWindow window(*f.shell);
    PrintService& service = *window.client()->printer();
    const QString pdf = f.path(QStringLiteral("file.pdf"));
    printToFile(service, pdf);

    // A file that is no game: the reader's message, and nothing printed.
    const QString broken = f.path(QStringLiteral("broken.gam"));
    // Writes text that the game reader cannot take as a game.
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a game");
    file.close();
    // The next file prompt is answered with this path, so PrintGame reads the broken file without
    // asking.
    FileDialog::setNextFileName(broken);
    window.client()->runCommand(cmd::PrintGame);
    // No job was counted, and the last message names the file: the read failure is reported and
    // nothing is sent to the printer.
    QCOMPARE(service.printedJobs(), 0);
    QVERIFY(!f.messageTexts().empty());
    QVERIFY2(QString::fromStdString(f.messageTexts().back()).contains(QStringLiteral("broken.gam")),
             f.messageTexts().back().c_str());

    // A game file: Cancel keeps the options for the run; the next Print uses them.
    Game game = simulatedGameSetup(3);
    setText(game.visitors.logoFile, "C:\\Logos\\missing.bmp"); // a logo that does not load
    const QString path = f.path(QStringLiteral("night.gam"));
    // The saved bytes are kept so the last check can show that printing left the file untouched.
    QVERIFY(SaveGame(game, path.toStdString()));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    saved.close();
    FileDialog::setNextFileName(path);
    // The first dialog changes the side to Home, the columns to 5 and turns empty fields off, then
    // cancels through reject. No job may follow.
    whenDialogOpens<PrintGameDialog>(&f.context, [](PrintGameDialog* dialog) {
        dialog->sideButton(PrintSide::Home)->click();
        dialog->columnsBox()->setValue(5);
        dialog->emptyFieldsBox()->setChecked(false);
        dialog->reject();
    });
    window.client()->runCommand(cmd::PrintGame);
    QCOMPARE(service.printedJobs(), 0);
    // seen takes the options the second dialog opens with. The checks below find the values chosen
    // before Cancel, so a cancelled dialog's choices last for the run.
    ScorecardPrintOptions seen;
    FileDialog::setNextFileName(path);
    whenDialogOpens<PrintGameDialog>(&f.context, [&](PrintGameDialog* dialog) {
        seen = dialog->options();
        // Fit starts unchecked, and clicking it disables the columns spin box before the print.
        QVERIFY(!dialog->fitButton()->isChecked());
        dialog->fitButton()->click();
        QVERIFY(!dialog->columnsBox()->isEnabled());
        clickPrint(dialog);
    });
    window.client()->runCommand(cmd::PrintGame);
    QCOMPARE(seen.side, PrintSide::Home);
    QCOMPARE(seen.columns, 5);
    QVERIFY(!seen.printEmptyFields);
    QCOMPARE(service.printedJobs(), 1);
    // ": Home" in the text shows that the Home side chosen in the cancelled dialog is the one that
    // printed.
    QVERIFY(pdfText(pdf).contains(QStringLiteral(": Home")));
    // Printing read the file and changed nothing in it, the logo path that did not load included.
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll() == bytes);
}

void PrintingTest::blankSheetsRosterAddressesAndSchedule()
{
    GuiFixture f;
    MainWindow window(*f.shell);
    PrintService& service = *window.client()->printer();
    const QString sheets = f.path(QStringLiteral("sheets.pdf"));
    printToFile(service, sheets);
    whenDialogOpens<BlankSheetsDialog>(&f.context, [](BlankSheetsDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Select Print Options"));
        // Three pages of twelve positions each. pdfPages reads the "Pages:" count that pdfinfo
        // reports and gives 0 when it finds none, so 3 shows the pages box set the page count.
        dialog->pagesBox()->setValue(3);
        dialog->positionsBox()->setValue(12);
        clickPrint(dialog);
    });
    window.client()->runCommand(cmd::PrintBlanks);
    QCOMPARE(pdfPages(sheets), 3);

    // The team dialog prints the roster as edited, names typed in the boxes included.
    Team team;
    setText(team.name, "Printed Club");
    AddRosterPlayer(team, defaultPlayer(), PERSONAL_INFO{});
    const QString roster = f.path(QStringLiteral("roster.pdf"));
    // The same service is pointed at a new PDF before each document, so each check reads only its
    // own output.
    printToFile(service, roster);
    TeamEdit dialog(team, &service, false);
    // The manager is typed only into the dialog's box and never set on the team, so finding it in
    // the PDF shows the roster prints from the boxes as they stand.
    dialog.managerEdit()->setText(QStringLiteral("Pat Manager"));
    auto* print = dialog.findChild<QPushButton*>(QStringLiteral("id301"));
    QVERIFY(print && print->isEnabled());
    print->click();
    const QString text = pdfText(roster);
    QVERIFY2(text.contains(QStringLiteral("Manager: Pat Manager")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Printed Club")));

    // The address list and the schedule print what their dialogs hold.
    setText(team.players[0].name, "Ann Lee");
    setText(team.personalInfo[0].city, "Dayton");
    const QString addresses = f.path(QStringLiteral("addresses.pdf"));
    printToFile(service, addresses);
    AddressListDialog list(team, &service);
    list.findChild<QPushButton*>(QStringLiteral("id301"))->click();
    QVERIFY2(pdfText(addresses).contains(QStringLiteral("Printed Club Address List")), qPrintable(pdfText(addresses)));
    // The check keeps the comma that follows the city in the printed address line.
    QVERIFY(pdfText(addresses).contains(QStringLiteral("Dayton,")));

    Schedule schedule;
    // Only a date is given to NewScheduleEvent, yet the expected line shows 12:00, which is the
    // time the schedule prints for such an event.
    SCHEDULE_EVENT event = NewScheduleEvent({2026, 7, 4});
    // eventType is held as an int32_t, so the enum is cast to store it.
    event.eventType = static_cast<int32_t>(EventType::Practice);
    setText(event.homeName, "Printed Club");
    schedule.addEvent(event);
    const QString events = f.path(QStringLiteral("schedule.pdf"));
    printToFile(service, events);
    ScheduleDialog scheduleDialog(schedule, &service);
    scheduleDialog.findChild<QPushButton*>(QStringLiteral("id301"))->click();
    QVERIFY2(pdfText(events).contains(QStringLiteral("07/04/2026 12:00 Practice - Printed Club")),
             qPrintable(pdfText(events)));
}

void PrintingTest::screenshots()
{
    // Without TV_SCREENSHOT_DIR the case is skipped, not failed, so ordinary runs write no images.
    const QString dir = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        QSKIP("TV_SCREENSHOT_DIR not set");
    GuiFixture f;
    PrintService service;
    ScorecardPrintOptions options;
    options.side = PrintSide::Both;
    // The dialog is built directly with a service of its own and Both preset, with no window
    // behind it.
    PrintGameDialog game(QStringLiteral("River Foxes"), QStringLiteral("Lakeside Herons"), true, options, &service, {});
    game.show();
    // processEvents lets the shown dialog lay out and paint before grab takes its image.
    QCoreApplication::processEvents();
    QVERIFY(game.grab().save(dir + QStringLiteral("/print-game-dialog.png")));
    BlankSheetsDialog blanks(BlankSheetOptions{}, &service);
    blanks.show();
    QCoreApplication::processEvents();
    QVERIFY(blanks.grab().save(dir + QStringLiteral("/print-blank-sheets-dialog.png")));
}

// QTEST_MAIN supplies main and the application object the widgets need. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(PrintingTest)
#include "PrintingTest.moc"

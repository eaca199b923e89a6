// The Box Score window and its Select Game dialog: the choice of a file (an older game refused), the lines as the
// report makes them, the exports, and, while a game is scored, the lines following it with the view kept at the
// end of the play-by-play when it was there, until Stop Game closes the window.

#include "GuiTestSupport.h"
#include "PrintToFile.h"
#include "ScoringWindowFixture.h"

#include "../core/scoring/ScriptedScorer.h"

#include "boxscore/BoxScoreWindow.h"
#include "boxscore/SelectGameDialog.h"
#include "common/CommandIds.h"
#include "common/GameDocument.h"
#include "common/LiveWindows.h"
#include "common/MessageBox.h"
#include "files/GameFile.h"
#include "scoring/CurrentBatterPanel.h"
#include "scoring/GameSimulator.h"
#include "shell/MainWindow.h"
#include "shell/ScorecardSplitter.h"

#include <SyntheticGame.h>

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include <cstring>

using namespace tallyvane;
using namespace tallyvane::testing;

namespace {

// Builds a synthetic game (Larks at Owls, as the report's first line shows) and saves it into the
// fixture's directory. It returns an empty string if SaveGame fails, so callers check isEmpty
// before using the path.
QString saveGame(GuiFixture& f, const QString& name)
{
    Game game = SyntheticGame(3, "Owls", "Larks").build();
    const QString path = f.path(name);
    return SaveGame(game, path.toStdString()) ? path : QString();
}

// Finds a row by exact text with a linear scan and returns -1 when no item matches.
int rowOf(const QListWidget* list, const QString& text)
{
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text() == text)
            return row;
    return -1;
}

// Copies the window's list texts in row order, so one comparison can check the whole report.
QStringList shownLines(const BoxScoreWindow& w)
{
    QStringList lines;
    for (int row = 0; row < w.lines()->count(); ++row)
        lines << w.lines()->item(row)->text();
    return lines;
}

// tallyvane-cli boxscore of the game in one form, on standard output.
QByteArray cliBoxScore(const QString& game, const QString& form)
{
    // Waits up to 60000 ms for the command line tool. A timeout or a nonzero exit gives an empty
    // array, so the comparison that follows fails instead of hanging.
    QProcess cli;
    cli.start(QStringLiteral(TV_CLI_PATH), {QStringLiteral("boxscore"), game, QStringLiteral("--format"), form});
    if (!cli.waitForFinished(60000) || cli.exitCode() != 0)
        return {};
    return cli.readAllStandardOutput();
}

// The page's footer without the moment it was written.
QByteArray withoutDate(const QByteArray& page)
{
    // Removes the " on <digits and slashes> at <digits, spaces and colons>" stamp from the page.
    // Both sides are stripped before comparing, so only the moment of writing may differ between
    // the window's export and the command line's.
    return QString::fromUtf8(page)
        .replace(QRegularExpression(QStringLiteral(" on [0-9/]+ at [ 0-9:]+")), QString())
        .toUtf8();
}

} // namespace

class BoxScoreWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void selectGameTakesOneCurrentGame();
    void theWindowShowsTheReportAndExportsIt();
    void whileScoringTheLinesFollowAndTheViewStaysAtTheEnd();
    void screenshots();
};

void BoxScoreWindowTest::selectGameTakesOneCurrentGame()
{
    GuiFixture f;
    const QString game = saveGame(f, QStringLiteral("a.gam"));
    QVERIFY(!game.isEmpty());
    // Writes a 400-byte file of zeros with two team names at fixed offsets. The dialog lists it as
    // a game in an older format, and its heading at the check below shows the name at offset 150
    // first.
    std::string old(400, '\0');
    std::memcpy(old.data() + 125, "Hawks", 5);
    std::memcpy(old.data() + 150, "Crows", 5);
    QFile oldFile(f.path(QStringLiteral("b.gam")));
    QVERIFY(oldFile.open(QIODevice::WriteOnly));
    oldFile.write(old.data(), static_cast<qint64>(old.size()));
    oldFile.close();

    SelectGameDialog d(f.dir.path());
    QCOMPARE(d.windowTitle(), QStringLiteral("Select Game"));
    // On opening, the first row is current, and the heading shows a.gam's teams on separate lines
    // around "vs".
    QCOMPARE(d.fileList()->currentRow(), 0);
    QCOMPARE(d.heading()->text(), QStringLiteral("Larks\nvs\nOwls"));
    d.fileList()->setCurrentRow(rowOf(d.fileList(), QStringLiteral("b.gam")));
    QCOMPARE(d.heading()->text(), QStringLiteral("Crows\nvs\nHawks\n(Version 1.7 Format)"));
    // Accepting the older file is refused: the result stays 0, and a message box gives the file's
    // path and the conversion notice.
    d.accept();
    QCOMPARE(d.result(), 0);
    QCOMPARE(f.messageTexts().back(), f.path(QStringLiteral("b.gam")).toStdString() +
                                          "\n\nCannot use Game until Converted to 2.0 Format\n(See Help File)");
    QCOMPARE(MessageBox::shownMessages().back().caption, std::string("Incompatible Game Format"));
    // A double click on a file is OK.
    d.fileActivated(d.fileList()->item(0));
    QCOMPARE(d.result(), int(cmd::ResultOk));
    QCOMPARE(d.path(), game);

    SelectGameDialog cancelled(f.dir.path());
    // Cancelling records sound 501 in the fixture's sound log.
    cancelled.reject();
    QCOMPARE(f.sounds().back(), 501);
}

void BoxScoreWindowTest::theWindowShowsTheReportAndExportsIt()
{
    GuiFixture f;
    const QString path = saveGame(f, QStringLiteral("a.gam"));
    BoxScoreWindowSetup setup;
    setup.settings = &f.shell->settings;
    setup.gamePath = path;
    PrintService service;
    setup.printer = &service;
    // Opened from a file rather than from a game being scored, the window is loaded but not live.
    BoxScoreWindow w(setup);
    QVERIFY(w.loaded());
    QVERIFY(!w.live());
    QCOMPARE(w.windowTitle(), QStringLiteral("Box Score"));
    Game game;
    QVERIFY(LoadGame(game, path.toStdString()));
    BoxScoreReport report;
    // Builds the expected lines separately through BoxScoreReport with the same settings, so the
    // window must show the report's lines unchanged.
    report.build(game, f.shell->settings);
    QStringList expected;
    for (const std::string& line : report.lines())
        expected << QString::fromStdString(line);
    QCOMPARE(shownLines(w), expected);
    QCOMPARE(shownLines(w).first(), QStringLiteral("Larks at Owls"));
    // Equal minimum and maximum widths mean the window cannot be resized sideways.
    QCOMPARE(w.minimumWidth(), w.maximumWidth());
    // Print: the lines shown, under the page frame.
    printToFile(service, f.path(QStringLiteral("box.pdf")));
    w.printButton()->click();
    const QString printed = pdfText(f.path(QStringLiteral("box.pdf")));
    QVERIFY2(printed.contains(QStringLiteral("Larks at Owls")), qPrintable(printed));
    QVERIFY(printed.contains(expected.last().simplified()));

    // The lines and the exports are those of the command line, but for the moment written.
    QCOMPARE(shownLines(w).join(u'\n') + u'\n', QString::fromUtf8(cliBoxScore(path, QStringLiteral("text"))));
    // The second argument picks the form: 0 pairs with html and 1 with csv in the loop below.
    QVERIFY(w.exportTo(f.path(QStringLiteral("box.htm")), 0));
    QVERIFY(w.exportTo(f.path(QStringLiteral("box.csv")), 1));
    for (const auto& [file, form] : {std::pair{QStringLiteral("box.htm"), QStringLiteral("html")},
                                     std::pair{QStringLiteral("box.csv"), QStringLiteral("csv")}}) {
        QFile exported(f.path(file));
        QVERIFY(exported.open(QIODevice::ReadOnly));
        const QByteArray page = exported.readAll();
        QVERIFY(page.contains("Larks"));
        QCOMPARE(withoutDate(page), withoutDate(cliBoxScore(path, form)));
    }

    // A file that cannot be read: told, no window.
    BoxScoreWindowSetup missing = setup;
    missing.gamePath = f.path(QStringLiteral("none.gam"));
    BoxScoreWindow none(missing);
    QVERIFY(!none.loaded());
    QCOMPARE(MessageBox::shownMessages().back().caption, std::string("Cannot Open"));
}

void BoxScoreWindowTest::whileScoringTheLinesFollowAndTheViewStaysAtTheEnd()
{
    GuiFixture f;
    ScoringWindow scoring(f);
    MainWindow& window = scoring.window;
    ScriptedScorer* scorer = scoring.scorer;
    GameDocument& doc = window.client()->document();
    // Four Ball commands and then Next At Bat, so each call adds one finished at-bat to the
    // play-by-play.
    const auto walk = [&] {
        for (int ball = 0; ball < 4; ++ball)
            doc.run(PanelCommand::Ball);
        doc.run(PanelCommand::NextAtBat);
    };
    walk();

    // Opening the box score from the client registers it as the live Box Score window. The command
    // stays disabled while that window exists.
    window.client()->runCommand(cmd::BoxScores);
    auto* box = qobject_cast<BoxScoreWindow*>(window.client()->liveWindows().window(LiveWindows::BoxScore));
    QVERIFY(box);
    QVERIFY(box->live());
    QVERIFY(!window.client()->commandEnabled(cmd::BoxScores));
    QListWidget* lines = box->lines();
    const int before = lines->count();
    // After one walk, the report already has more than ten lines.
    QVERIFY(before > 10);

    // At the end: it stays at the end as the play-by-play grows.
    lines->setCurrentRow(lines->count() - 1);
    walk();
    walk();
    QVERIFY(lines->count() > before);
    QCOMPARE(lines->currentRow(), lines->count() - 1);
    // Elsewhere: it stays where it was.
    lines->setCurrentRow(3);
    walk();
    QCOMPARE(lines->currentRow(), 3);

    // The QPointer becomes null once the window is deleted, which shows that Stop Game destroyed
    // it. The scripted answer declines the Save Game question.
    QPointer<BoxScoreWindow> watched(box);
    scorer->script({no("Save Game ?")});
    QVERIFY(doc.stopGame());
    QVERIFY(!watched);
    QVERIFY(window.client()->commandEnabled(cmd::BoxScores));
}

// With TV_SCREENSHOT_DIR set, writes the picture of docs/screenshots.
void BoxScoreWindowTest::screenshots()
{
    // Skipped unless the directory is set. processEvents lets the shown window lay out and paint
    // before grab takes the picture.
    const QString dir = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        QSKIP("TV_SCREENSHOT_DIR not set");
    GuiFixture f;
    BoxScoreWindowSetup setup;
    setup.settings = &f.shell->settings;
    setup.gamePath = saveGame(f, QStringLiteral("a.gam"));
    BoxScoreWindow w(setup);
    w.show();
    QCoreApplication::processEvents();
    QVERIFY(w.grab().save(dir + QStringLiteral("/box-score.png")));
}

QTEST_MAIN(BoxScoreWindowTest)
#include "BoxScoreWindowTest.moc"

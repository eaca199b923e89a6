// The at-bat details editor, the note editor and the courtesy runner and batter dialogs: their lists and
// captions, the refused error-type changes, the note's limit when typed or pasted, and the road from the panel's
// Details and Note buttons and the main window's courtesy commands to the game being scored.

#include "GuiTestSupport.h"

#include "../core/scoring/ScriptedScorer.h"

#include "common/CommandIds.h"
#include "common/CommandTable.h"
#include "common/GameDocument.h"
#include "model/Lineup.h"
#include "model/PlayState.h"
#include "model/Vocabulary.h"
#include "scoring/AtBatDetailsDialog.h"
#include "scoring/CourtesyPlayerDialog.h"
#include "scoring/CurrentBatterPanel.h"
#include "scoring/NoteDialog.h"
#include "scoring/ScoringSession.h"
#include "shell/MainWindow.h"
#include "shell/ScorecardSplitter.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace tallyvane;
using namespace tallyvane::testing;

namespace {

// Players are listed in batting order, with uniform 10 + spot, so the third name wears 13 ("13 -
// Cruz") and the sixth wears 16. personalInfo is resized to one entry per player, and
// battersInLineup is the player count.
Team team(const std::string& name, const std::vector<std::string>& players)
{
    // Batting spot -> position: the pitcher bats ninth, the catcher eighth.
    static const int positionOfSpot[] = {0, 8, 6, 3, 7, 5, 9, 4, 2, 1};
    // positionOfSpot is indexed by spot from 1, so entry 0 goes unused; for example spot 9 takes
    // position 1 and spot 8 takes position 2, as the comment above says.
    Team t;
    setText(t.name, name);
    for (int spot = 1; spot <= static_cast<int>(players.size()); ++spot) {
        PLAYER p;
        setText(p.name, players[static_cast<std::size_t>(spot - 1)]);
        p.uniform = 10 + spot;
        p.battingOrder = spot;
        p.position = positionOfSpot[spot];
        p.active = 1;
        t.players.push_back(p);
    }
    t.personalInfo.resize(t.players.size());
    t.battersInLineup = static_cast<int>(players.size());
    return t;
}

// Visitors bat in the top of the first; the home team fields with Reyes pitching and Quinn catching.
Game game()
{
    Game g;
    g.visitors = team("Visitors", {"Avery", "Baker", "Cruz", "Diaz", "Ellis", "Flynn", "Grant", "Hayes", "Irwin"});
    g.home = team("Home", {"Jones", "King", "Lopez", "Moore", "Nash", "Ortiz", "Price", "Quinn", "Reyes"});
    g.visitors.players[0].uniform = -1; // Avery wears "00"
    CopyInningLineups(g, 1);
    return g;
}

// A working at-bat with a ball, a single and an advance from first to second on a passed ball.
AT_BAT passedBallAtBat(const Game& g)
{
    // Each appended action lands one past lastAction, and the details dialog later reads "Last
    // Action of 3 Total" from these three. base 2 and the advance kind of the first advance slot
    // record the single followed by the passed ball from first to second.
    AT_BAT ab = FetchAtBat(g, 0, true, 0, 1);
    for (int kind : {action::Ball, action::OnBase, action::Advance})
        ab.actions[++ab.lastAction] = kind;
    ab.reachedBase = 1;
    ab.onBaseKind = OnBaseKind::Single;
    ab.base = 2;
    ab.advanceKinds[0] = AdvanceKind::PassedBall;
    return ab;
}

QStringList itemsOf(const QComboBox* box)
{
    // Collects the item texts in list order, so a whole list can be compared at once.
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

struct Scoring
{
    // Pitch data, hit-to data and sound are turned off in the shared settings before the document
    // is built from them. onRefresh is set before open, so every refresh the scorer sends from
    // then on goes to the document.
    explicit Scoring(GuiFixture& f)
    {
        f.shell->settings.recordPitchData = false;
        f.shell->settings.recordHitToData = false;
        f.shell->settings.soundIsOn = false;
        document = std::make_unique<GameDocument>(f.shell->settings);
        scorer.onRefresh = [this](bool moved) { document->sessionRefreshed(moved); };
        document->open(game(), scorer);
        panel = std::make_unique<CurrentBatterPanel>(*document, commands, nullptr);
        panel->show();
    }
    // Re-reads the document's working at-bat on each call, so checks made after a dialog closes
    // see what the dialog wrote.
    const AT_BAT& atBat() { return document->workingAtBat(); }

    // Declared before document and panel, so the scorer and command table are destroyed after
    // them, in reverse order of declaration.
    ScriptedScorer scorer;
    CommandTable commands;
    std::unique_ptr<GameDocument> document;
    std::unique_ptr<CurrentBatterPanel> panel;
};

} // namespace

class AtBatEditorsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void detailsDialogShowsTheCoreLists();
    void errorTypeChanges_data();
    void errorTypeChanges();
    void noteKeepsTo298Characters_data();
    void noteKeepsTo298Characters();
    void courtesyDialogListsTheRosterAndAnswersTheEntry();
    void panelButtonsEditTheWorkingAtBat();
    void courtesyCommandsWhileScoring();
};

// Qt Test runs init before each test function; clearing the queued answers keeps an answer set in
// one test from being used by a dialog in the next.
void AtBatEditorsTest::init()
{
    AtBatDetailsDialog::clearNextAnswers();
    NoteDialog::clearNextAnswers();
    CourtesyPlayerDialog::clearNextAnswers();
}

void AtBatEditorsTest::detailsDialogShowsTheCoreLists()
{
    GuiFixture f;
    Game g = game();
    AT_BAT ab = passedBallAtBat(g);
    // Renames the runner so that no roster entry carries his name.
    setText(ab.runner.name, "Not On The Roster");
    const AtBatDetailsView view = OpenAtBatDetails(g, ab);
    AtBatDetailsDialog dialog(view);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Modify At Bat Details"));
    QCOMPARE(dialog.lastEventLabel()->text(), QStringLiteral("Last Action of 3 Total"));

    // Every control's label is there, each naming its list.
    const QStringList labels = {
        "Batter:",    "Runner:",  "1st Pitcher:", "2nd Pitcher:", "3rd Pitcher:", "Pitcher Responsible For Out:",
        "1st:",       "2nd:",     "3rd:",         "4th:",         "H - 1st:",     "1st - 2nd:",
        "2nd - 3rd:", "3rd - H:", "Error Type"};
    QStringList shown;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        shown << label->text();
    for (const QString& label : labels)
        QVERIFY2(shown.contains(label), qPrintable(label));
    QCOMPARE(dialog.okButton()->text(), QStringLiteral("&OK"));
    QCOMPARE(dialog.cancelButton()->text(), QStringLiteral("&Cancel"));

    const QComboBox* batter = dialog.combo(AtBatDetailsDialog::Batter);
    // The batter list holds the nine visitors plus a trailing blank entry at index 9.
    QCOMPARE(batter->count(), 10);
    QCOMPARE(batter->itemText(9), QStringLiteral(" "));
    QCOMPARE(batter->currentText(), QStringLiteral("Avery"));
    // A runner no entry holds is shown by name with nothing selected.
    const QComboBox* runner = dialog.combo(AtBatDetailsDialog::Runner);
    QCOMPARE(runner->currentIndex(), -1);
    QCOMPARE(runner->placeholderText(), QStringLiteral("Not On The Roster"));
    QCOMPARE(dialog.combo(AtBatDetailsDialog::FirstPitcher)->currentText(), QStringLiteral("Reyes"));
    QCOMPARE(itemsOf(dialog.combo(AtBatDetailsDialog::FirstLastEvent)),
             (QStringList{"1 - Ball", "2 - Single", "3 - Advance on Passed Ball", "No Actions"}));
    QCOMPARE(dialog.combo(AtBatDetailsDialog::FirstLastEvent)->currentText(),
             QStringLiteral("3 - Advance on Passed Ball"));
    // Only the first path has a last event; the next path's list opens with nothing selected.
    QCOMPARE(dialog.combo(AtBatDetailsDialog::FirstLastEvent + 1)->currentIndex(), -1);
    // The passed ball is charged to the catcher as the editor opens.
    QCOMPARE(dialog.combo(AtBatDetailsDialog::FirstErrorFielder + 1)->currentText(), QStringLiteral("Quinn"));
    QCOMPARE(dialog.combo(AtBatDetailsDialog::FirstErrorType + 1)->currentText(), QStringLiteral("Passed Ball"));
    QCOMPARE(dialog.combo(AtBatDetailsDialog::FirstErrorType)->count(), 4);
    QCOMPARE(dialog.combo(AtBatDetailsDialog::FirstErrorType + 3)->count(), 5);

    // OK at once answers the lists as they opened.
    QVERIFY(dialog.answer() == unchangedAnswer(view));
}

void AtBatEditorsTest::errorTypeChanges_data()
{
    // path chooses which error-type list is driven, chosen is the index the scorer tries to reach,
    // message is the warning expected on the way (empty for none), and kept is the index the list
    // must end on.
    QTest::addColumn<int>("path");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("kept");
    // Path 1 carries the passed ball; the others no error.
    QTest::newRow("remove passed ball") << 1 << int(ErrorKind::Fielding)
                                        << QString::fromLatin1(kCannotRemovePassedBallText)
                                        << int(ErrorKind::PassedBall);
    QTest::newRow("select passed ball") << 2 << int(ErrorKind::PassedBall)
                                        << QString::fromLatin1(kCannotSelectPassedBallText) << int(ErrorKind::None);
    // Paths with no error accept a different kind silently, and the answer reports that kind.
    QTest::newRow("another kind") << 3 << int(ErrorKind::Throwing) << QString() << int(ErrorKind::Throwing);
    QTest::newRow("home to first") << 0 << int(ErrorKind::Bobble) << QString() << int(ErrorKind::Bobble);
}

void AtBatEditorsTest::errorTypeChanges()
{
    QFETCH(int, path);
    QFETCH(int, chosen);
    QFETCH(QString, message);
    QFETCH(int, kept);
    GuiFixture f;
    Game g = game();
    AT_BAT ab = passedBallAtBat(g);
    AtBatDetailsDialog dialog(OpenAtBatDetails(g, ab));
    dialog.show();
    QComboBox* kinds = dialog.combo(AtBatDetailsDialog::FirstErrorType + path);
    kinds->setFocus();
    // The scorer moves through the list with the arrow keys to the kind he wants.
    while (kinds->currentIndex() != chosen) {
        const int before = kinds->currentIndex();
        QTest::keyClick(kinds, before < chosen ? Qt::Key_Down : Qt::Key_Up);
        if (kinds->currentIndex() == before || !MessageBox::shownMessages().empty())
            break;
    }
    if (message.isEmpty()) {
        QVERIFY(MessageBox::shownMessages().empty());
    } else {
        QCOMPARE(MessageBox::shownMessages().size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(MessageBox::shownMessages()[0].text), message);
    }
    // List indices are compared with ErrorKind values directly, so the list order must follow
    // ErrorKind.
    QCOMPARE(kinds->currentIndex(), kept);
    QCOMPARE(dialog.answer().errorKinds[static_cast<std::size_t>(path)], kept);
}

void AtBatEditorsTest::noteKeepsTo298Characters_data()
{
    // start is the note as the dialog opens, added is what gets typed or pasted, and kept is the
    // text that must remain.
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("cursorAt"); // -1: the end
    const QString x300(300, u'x');
    const QString a290(290, u'a');
    // Typing or pasting 300 characters into an empty note keeps the first 298.
    QTest::newRow("300 typed") << false << QString() << x300 << QString(298, u'x') << -1;
    QTest::newRow("300 pasted") << true << QString() << x300 << QString(298, u'x') << -1;
    // 290 existing characters leave room for 8 of the 10 pasted, so "01234567" is kept.
    QTest::newRow("pasted onto a note") << true << a290 << QStringLiteral("0123456789")
                                        << a290 + QStringLiteral("01234567") << -1;
    // 295 characters plus a line break counted as two come to 297, which leaves room for "b"
    // alone, for 298 in all.
    QTest::newRow("a line break counts two")
        << true << QString(295, u'a') << QStringLiteral("\nbcd") << QString(295, u'a') + QStringLiteral("\nb") << -1;
    // Inside the note the new text is cut, never the note's own end.
    QTest::newRow("typed inside a full note")
        << false << QString(298, u'a') << QStringLiteral("XYZ") << QString(298, u'a') << 10;
    // With 292 characters and the cursor at 10, only 6 of the 10 pasted fit (292 + 6 = 298). They
    // are inserted at position 10, and the note's own trailing "zz" stays.
    QTest::newRow("pasted inside") << true << a290 + QStringLiteral("zz") << QStringLiteral("0123456789")
                                   << QString(10, u'a') + QStringLiteral("012345") + QString(280, u'a') +
                                          QStringLiteral("zz")
                                   << 10;
}

void AtBatEditorsTest::noteKeepsTo298Characters()
{
    QFETCH(bool, paste);
    QFETCH(QString, start);
    QFETCH(QString, added);
    QFETCH(QString, kept);
    QFETCH(int, cursorAt);
    GuiFixture f;
    NoteDialog dialog(start);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Enter Note"));
    QCOMPARE(dialog.okButton()->text(), QStringLiteral("&Ok"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The cursor goes to the end first, so rows with cursorAt -1 add at the end; others then move
    // it to the given position.
    dialog.edit()->moveCursor(QTextCursor::End);
    if (cursorAt >= 0) {
        QTextCursor cursor = dialog.edit()->textCursor();
        cursor.setPosition(cursorAt);
        dialog.edit()->setTextCursor(cursor);
    }
    // Pasting goes through the system clipboard and the edit's own paste, typing through key
    // clicks, so the limit is checked on both ways in.
    if (paste) {
        QApplication::clipboard()->setText(added);
        dialog.edit()->paste();
    } else {
        QTest::keyClicks(dialog.edit(), added);
    }
    QCOMPARE(dialog.text(), kept);
}

void AtBatEditorsTest::courtesyDialogListsTheRosterAndAnswersTheEntry()
{
    GuiFixture f;
    Game g = game();
    const AT_BAT ab = FetchAtBat(g, 0, true, 0, 1);
    // Both kinds must show the same roster list, with only the caption differing.
    for (CourtesyKind kind : {CourtesyKind::Runner, CourtesyKind::Batter}) {
        const std::string caption = courtesyCaption(kind, ab);
        std::optional<int> answered;
        // The handler is registered before the call that opens the dialog, and inside it picks
        // entry 7 and presses OK.
        whenDialogOpens<CourtesyPlayerDialog>(&f.context, [&](CourtesyPlayerDialog* d) {
            QCOMPARE(d->windowTitle(), QString::fromStdString(caption));
            QCOMPARE(d->combo()->count(), 9);
            // Avery's uniform of -1 is listed as "00" and Baker's 12 as itself, each as uniform,
            // dash, name.
            QCOMPARE(d->combo()->itemText(0), QStringLiteral("00 - Avery"));
            QCOMPARE(d->combo()->itemText(1), QStringLiteral("12 - Baker"));
            QCOMPARE(d->combo()->currentIndex(), -1);
            d->combo()->setCurrentIndex(7);
            d->okButton()->click();
        });
        answered = CourtesyPlayerDialog::ask(nullptr, kind, caption, courtesyLines(g));
        QVERIFY(answered == std::optional<int>(7));
    }
    // OK with nothing chosen answers no entry; Cancel answers nothing.
    whenDialogOpens<CourtesyPlayerDialog>(&f.context, [](CourtesyPlayerDialog* d) { d->okButton()->click(); });
    // OK with no entry chosen answers -1, while Cancel answers an empty optional.
    QVERIFY(CourtesyPlayerDialog::ask(nullptr, CourtesyKind::Runner, "", courtesyLines(g)) == std::optional<int>(-1));
    whenDialogOpens<CourtesyPlayerDialog>(&f.context, [](CourtesyPlayerDialog* d) { d->cancelButton()->click(); });
    QVERIFY(!CourtesyPlayerDialog::ask(nullptr, CourtesyKind::Runner, "", courtesyLines(g)));
}

void AtBatEditorsTest::panelButtonsEditTheWorkingAtBat()
{
    GuiFixture f;
    Scoring s(f);
    QVERIFY(QTest::qWaitForWindowExposed(s.panel.get()));
    QSignalSpy changes(s.document.get(), &GameDocument::changed);

    // Details: the batter's list set to Cruz; the panel's caption follows.
    QAbstractButton* details = s.panel->button(PanelCommand::Details);
    // Index 2 in the batter list is Cruz, the third batter.
    QVERIFY(details->isEnabled());
    // A pitcher responsible for the out of a batter who is not out is refused; the rest is written all the same.
    whenDialogOpens<AtBatDetailsDialog>(&f.context, [](AtBatDetailsDialog* d) {
        d->combo(AtBatDetailsDialog::Batter)->setCurrentIndex(2);
        d->combo(AtBatDetailsDialog::OutPitcher)->setCurrentIndex(8);
        d->okButton()->click();
    });
    details->click();
    // The batter change is kept even though the out pitcher was refused, and the panel caption
    // follows with his uniform, 13.
    QCOMPARE(std::string(textOf(s.atBat().batter.name)), std::string("Cruz"));
    QCOMPARE(s.panel->windowTitle(), QStringLiteral("13 - Cruz"));
    QVERIFY(!changes.isEmpty());
    QCOMPARE(MessageBox::shownMessages().size(), std::size_t(1));
    QCOMPARE(MessageBox::shownMessages()[0],
             (Message{"Pitcher Responsible for Out not Recorded", "Batter Not Out", Icon::Warning, Buttons::Ok}));
    QCOMPARE(std::string(textOf(s.atBat().outPitcher.name)), std::string());

    // By its key; Cancel keeps the lists out of the at-bat.
    bool opened = false;
    whenDialogOpens<AtBatDetailsDialog>(&f.context, [&opened](AtBatDetailsDialog* d) {
        opened = true;
        d->combo(AtBatDetailsDialog::Batter)->setCurrentIndex(3);
        d->cancelButton()->click();
    });
    s.panel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.panel.get()));
    QTest::keyClick(s.panel.get(), 'd');
    QVERIFY(opened);
    QCOMPARE(std::string(textOf(s.atBat().batter.name)), std::string("Cruz"));

    // Note, by its key: typed, stored on Ok, then shown again on the next opening.
    changes.clear();
    whenDialogOpens<NoteDialog>(&f.context, [](NoteDialog* d) {
        QTest::keyClicks(d->edit(), QStringLiteral("Rain delay"));
        d->okButton()->click();
    });
    s.panel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.panel.get()));
    QTest::keyClick(s.panel.get(), 'n');
    const Game& g = s.document->game();
    QCOMPARE(g.notes.size(), std::size_t(1));
    QCOMPARE(std::string(textOf(g.notes[0].text)), std::string("Rain delay"));
    QVERIFY(!changes.isEmpty());
    QString reopened;
    whenDialogOpens<NoteDialog>(&f.context, [&reopened](NoteDialog* d) {
        reopened = d->text();
        d->cancelButton()->click();
    });
    // Opening the note again shows the stored text, and cancelling that second opening adds no
    // second note.
    s.panel->button(PanelCommand::Note)->click();
    QCOMPARE(reopened, QStringLiteral("Rain delay"));
    QCOMPARE(s.document->game().notes.size(), std::size_t(1));
}

void AtBatEditorsTest::courtesyCommandsWhileScoring()
{
    GuiFixture f;
    MainWindow window(*f.shell);
    f.shell->settings.soundIsOn = false;
    f.shell->settings.recordPitchData = false;
    f.shell->settings.recordHitToData = false;
    window.updateCommands();
    // With no game being scored, both courtesy commands are disabled.
    QVERIFY(!window.action(cmd::CourtesyRunner)->isEnabled());
    QVERIFY(!window.action(cmd::CourtesyBatter)->isEnabled());
    // Every scoring session started by the window gets a ScriptedScorer, whose refresh callback is
    // the one the client hands in.
    window.client()->setDialogsFactory([](QWidget*, std::function<void(bool)> refresh) {
        auto made = std::make_unique<ScriptedScorer>();
        made->onRefresh = std::move(refresh);
        return std::unique_ptr<ScorerDialogs>(std::move(made));
    });
    window.show();
    Game g = game();
    // The game gets a file path inside the fixture's folder before scoring starts.
    setText(g.filePath, f.path("courtesy.gam").toStdString());
    window.client()->startScoring(std::move(g), false);
    window.updateCommands();
    QVERIFY(window.action(cmd::CourtesyRunner)->isEnabled());
    QVERIFY(window.action(cmd::CourtesyBatter)->isEnabled());
    // The reference is read again after each command, so each check sees the at-bat as the command
    // left it.
    const AT_BAT& ab = window.client()->document().workingAtBat();

    // A courtesy runner for Avery, then a courtesy batter who also runs; OK without a choice changes nothing.
    CourtesyPlayerDialog::setNextAnswer(7);
    window.action(cmd::CourtesyRunner)->trigger();
    QCOMPARE(std::string(textOf(ab.runner.name)), std::string("Hayes"));
    QCOMPARE(int(ab.runner.position), int(pos::PinchRunner));
    QCOMPARE(std::string(textOf(ab.batter.name)), std::string("Avery"));
    // An answer of -1, OK with no choice, leaves the batter as he was.
    CourtesyPlayerDialog::setNextAnswer(-1);
    window.action(cmd::CourtesyBatter)->trigger();
    QCOMPARE(std::string(textOf(ab.batter.name)), std::string("Avery"));
    // Answer 5 is Flynn, who becomes both batter and runner as a pinch hitter; the panel caption
    // shows his uniform, 10 + 6 = 16.
    CourtesyPlayerDialog::setNextAnswer(5);
    window.action(cmd::CourtesyBatter)->trigger();
    QCOMPARE(std::string(textOf(ab.batter.name)), std::string("Flynn"));
    QCOMPARE(std::string(textOf(ab.runner.name)), std::string("Flynn"));
    QCOMPARE(int(ab.batter.position), int(pos::PinchHitter));
    QCOMPARE(window.client()->panel()->windowTitle(), QStringLiteral("16 - Flynn"));

    // Ctrl+R from the panel reaches the same command.
    bool opened = false;
    // The caption must name Flynn, the runner set by the last command, which shows that Ctrl+R
    // opened the courtesy runner command for the current at-bat.
    whenDialogOpens<CourtesyPlayerDialog>(&f.context, [&opened](CourtesyPlayerDialog* d) {
        opened = d->windowTitle() == QStringLiteral("Select Courtesy Runner For Flynn");
        d->cancelButton()->click();
    });
    CurrentBatterPanel* panel = window.client()->panel();
    panel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(panel));
    QTest::keyClick(panel, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(opened);
    window.client()->document().close();
}

QTEST_MAIN(AtBatEditorsTest)
#include "AtBatEditorsTest.moc"

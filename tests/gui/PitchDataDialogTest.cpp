// The pitch editor window: its controls and accelerators, a new pitch set up by clicks after a Strike, browsing
// with Next, Insert and Delete and a Cancel that puts every record back, deleting the last pitch, the 25-pitch
// refusals, and the test hook that the scripted scoring tests use.

#include "GuiTestSupport.h"

#include "common/CommandTable.h"
#include "common/GameDocument.h"
#include "model/Lineup.h"
#include "model/Vocabulary.h"
#include "scoring/CurrentBatterPanel.h"
#include "scoring/PitchDataDialog.h"
#include "scoring/ScoringDialogs.h"
#include "scoring/ScoringSession.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>

#include <cstring>

using namespace tallyvane;
using namespace tallyvane::testing;

namespace {

// Builds a team whose players fill batting spots 1 to n in order, with uniform 10 + spot and the
// position taken from the table; the table has spots 1 to 9, so at most nine names fit. Reyes,
// ninth, gets uniform 19 and position 1.
Team team(const std::string& name, const std::vector<std::string>& players)
{
    // Batting spot -> position: the pitcher bats ninth, the catcher eighth.
    static const int positionOfSpot[] = {0, 8, 6, 3, 7, 5, 9, 4, 2, 1};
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
    // personalInfo is sized to match players so each player has an entry.
    t.personalInfo.resize(t.players.size());
    t.battersInLineup = static_cast<int>(players.size());
    return t;
}

// Two nine-player teams, with CopyInningLineups applied for inning 1 before the game is returned;
// with this table the home ninth hitter, Reyes, is the pitcher.
Game game()
{
    Game g;
    g.visitors = team("Visitors", {"Avery", "Baker", "Cruz", "Diaz", "Ellis", "Flynn", "Grant", "Hayes", "Irwin"});
    g.home = team("Home", {"Jones", "King", "Lopez", "Moore", "Nash", "Ortiz", "Price", "Quinn", "Reyes"});
    CopyInningLineups(g, 1);
    return g;
}

// A game being scored with the pitch prompt on, through the window's own dialogs.
struct Scoring
{
    // The settings are set before the document opens the game, so scoring starts with the pitch
    // prompt on, hit-to data off, and no inning prompt.
    explicit Scoring(GuiFixture& f) : document(f.shell->settings)
    {
        f.shell->settings.recordPitchData = true;
        f.shell->settings.recordHitToData = false;
        f.shell->settings.promptForInningAdvance = false;
        dialogs.setSettings(&f.shell->settings);
        document.open(game(), dialogs);
        // runState and the queued answers are static, so they would carry over from an earlier
        // test case in the same process unless reset here.
        PitchDataDialog::runState() = PitchEditorRunState{};
        PitchDataDialog::clearNextAnswers();
    }
    // Pitches entered by Foul (never a strike-out: only the pitches matter here), each taken as the editor opens it.
    void fouls(int count)
    {
        // Each Foul opens the editor, and the queued answer returns true on the untouched editor,
        // so one default pitch is stored without any window.
        for (int i = 0; i < count; ++i) {
            PitchDataDialog::setNextAnswer([](PitchEditor&) { return true; });
            document.run(PanelCommand::Foul);
        }
    }
    // Returns a reference to the working at-bat, so it is read again after each command.
    const AT_BAT& atBat() { return document.workingAtBat(); }

    // Declared before document, so it is built first and ready when the constructor body hands it
    // to document.open.
    ScoringDialogs dialogs{nullptr};
    GameDocument document;
};

// Compares the raw bytes of the whole pitches array, unused slots included, so a restored at-bat
// must match exactly and not just by count.
bool samePitches(const AT_BAT& a, const AT_BAT& b)
{
    return std::memcmp(a.pitches, b.pitches, sizeof a.pitches) == 0;
}

// Clicks are given in picture units and scaled by kScale to widget pixels, so picture (60, 90)
// lands at (60 * kScale, 90 * kScale).
QPoint widgetPoint(int pictureX, int pictureY)
{
    return QPoint(pictureX * PitchDataDialog::kScale, pictureY * PitchDataDialog::kScale);
}

} // namespace

class PitchDataDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void controlsCarryTheirLabelsAndAccelerators();
    void newPitchIsSetUpByClicksAndSavedOnOk();
    void browsingChangesAreUndoneByCancel();
    void deletingTheLastPitchClosesWithNoneLeft();
    void twentyFivePitchesAreRefused();
    void testHookAnswersWithoutAWindow();
    void pitchDataButtonOpensTheEditor();
};

// A browse editor on an empty at-bat already shows "1 of 1". Buttons are found by object name so
// their texts, with the & accelerators, can be checked one by one.
void PitchDataDialogTest::controlsCarryTheirLabelsAndAccelerators()
{
    GuiFixture f;
    AT_BAT atBat = emptyAtBat();
    LastPitchMemory memory;
    SilentPrompter prompter;
    PitchEditor editor(atBat, nullptr, {}, memory, prompter);
    editor.openBrowse();
    bool viewAll = false;
    PitchDataDialog dialog(editor, PitchColors{}, viewAll);
    const struct
    {
        const char* id;
        const char* text;
    } labels[] = {
        {"id120", "&Right Handed"},
        {"id121", "&Left Handed"},
        {"id104", "Se&t Location"},
        {"id106", "View &All"},
        {"id112", "Pre&v Pitch"},
        {"id111", "Ne&xt Pitch"},
        {"id116", "&Delete Pitch"},
        {"id117", "&Insert Pitch"},
        {"id160", "&Fast Ball"},
        {"id165", "Scre&w Ball"},
        {"id171", "&Other"},
        {"id114", "Pitch was a strike"},
        {"id115", "Pitch resulted in hit"},
    };
    for (const auto& l : labels) {
        auto* button = dialog.findChild<QAbstractButton*>(QString::fromLatin1(l.id));
        // QVERIFY2 reports the object name when a button is missing.
        QVERIFY2(button, l.id);
        QCOMPARE(button->text(), QString::fromLatin1(l.text));
    }
    for (int kind = 0; kind < kPitchKindCount; ++kind)
        QCOMPARE(dialog.typeButton(kind)->text(), QString::fromStdString(PitchKindLabel(kind)));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Pitch 1 of 1"));
    QCOMPARE(dialog.speedWhole()->maximum(), 999);
    QCOMPARE(dialog.speedTenths()->maximum(), 9);
    QVERIFY(dialog.typeButton(kPitchKindOther)->isChecked());
}

// The hook runs while the Strike command holds the dialog open; the checks inside run before
// control returns to run().
void PitchDataDialogTest::newPitchIsSetUpByClicksAndSavedOnOk()
{
    GuiFixture f;
    Scoring s(f);
    bool checked = false;
    whenDialogOpens<PitchDataDialog>(&f.context, [&](PitchDataDialog* d) {
        // A failing QCOMPARE returns from the lambda early, so the guard rejects a still-visible
        // dialog instead of leaving it blocking the test.
        auto closeAtEnd = qScopeGuard([d] {
            if (d->isVisible())
                d->reject();
        });
        QCOMPARE(d->windowTitle(), QStringLiteral("Edit Pitch 1 of 1"));
        // The strike box comes preset because the editor was opened by a Strike.
        QVERIFY(d->strikeBox()->isChecked());
        QVERIFY(!d->hitBox()->isChecked());
        QVERIFY(d->rightHanded()->isChecked());
        // The home team fields in the top half; its pitcher is the at-bat's.
        QCOMPARE(d->pitcherCombo()->count(), 9);
        QCOMPARE(d->pitcherCombo()->currentText(), QStringLiteral("Reyes"));
        QCOMPARE(d->speedWhole()->value(), 80);
        QCOMPARE(d->speedTenths()->value(), 0);

        d->typeButton(7)->click();
        d->speedWhole()->setValue(87);
        d->speedTenths()->setValue(4);
        d->pitcherCombo()->setCurrentIndex(0);
        // Set Location switches the picture to capture mode, which the title and cross cursor
        // show; the next click on the picture places the ball and leaves the mode.
        QTest::mouseClick(d->setLocationButton(), Qt::LeftButton);
        QCOMPARE(d->windowTitle(), QStringLiteral("Where was ball thrown?"));
        QCOMPARE(d->picture()->cursor().shape(), Qt::CrossCursor);
        QTest::mouseClick(d->picture(), Qt::LeftButton, {}, widgetPoint(30, 40));
        QCOMPARE(d->windowTitle(), QStringLiteral("Edit Pitch 1 of 1"));
        QCOMPARE(d->picture()->cursor().shape(), Qt::ArrowCursor);
        // A click beside the ball does nothing; a click on it starts another capture.
        QTest::mouseClick(d->picture(), Qt::LeftButton, {}, widgetPoint(80, 20));
        QCOMPARE(d->windowTitle(), QStringLiteral("Edit Pitch 1 of 1"));
        QTest::mouseClick(d->picture(), Qt::LeftButton, {}, widgetPoint(30, 40));
        QCOMPARE(d->windowTitle(), QStringLiteral("Where was ball thrown?"));
        QTest::mouseClick(d->picture(), Qt::LeftButton, {}, widgetPoint(60, 90));
        QCOMPARE(d->windowTitle(), QStringLiteral("Edit Pitch 1 of 1"));
        d->leftHanded()->click();
        // Set only after every check passed, so an early failure leaves it false and the check
        // after run() fails too.
        checked = true;
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    s.document.run(PanelCommand::Strike);
    QVERIFY(checked);
    const PITCH& p = s.atBat().pitches[0];
    QCOMPARE(PitchCount(s.atBat()), 1);
    QCOMPARE(int{p.kind}, 7);
    QCOMPARE(float{p.speed}, 87.4f);
    // The stored x and y are the last click moved back by half kPitchBallSize on each axis.
    QCOMPARE(int{p.x}, 60 - kPitchBallSize / 2);
    QCOMPARE(int{p.y}, 90 - kPitchBallSize / 2);
    QCOMPARE(int{p.wasStrike}, 1);
    QCOMPARE(std::string(textOf(p.pitcher.name)), std::string("Jones"));
    // The side chosen for the pitch is the batter's now, in the at-bat and in the lineup.
    QCOMPARE(int{p.batterBatsRight}, 0);
    QCOMPARE(int{s.atBat().batter.batsRight}, 0);
    for (const PLAYER& player : s.document.game().currentHalf().battingLineup)
        if (textOf(player.name) == "Avery")
            QCOMPARE(int{player.batsRight}, 0);
    // OK also records the pitch's kind and speed in the static run state.
    QCOMPARE(PitchDataDialog::runState().lastPitch.kind, 7);
    QCOMPARE(PitchDataDialog::runState().lastPitch.speed, 87.4f);
}

// Browses two existing pitches, adds one with Insert, edits it, deletes another and toggles View
// All, then cancels. The titles trace the path: Next at the end asks "Add Pitch" and, answered No,
// stays put.
void PitchDataDialogTest::browsingChangesAreUndoneByCancel()
{
    GuiFixture f;
    Scoring s(f);
    s.fouls(2);
    const AT_BAT before = s.atBat();
    int changes = 0;
    QObject::connect(&s.document, &GameDocument::changed, &f.context, [&] { ++changes; });
    bool checked = false;
    whenDialogOpens<PitchDataDialog>(&f.context, [&](PitchDataDialog* d) {
        auto closeAtEnd = qScopeGuard([d] {
            if (d->isVisible())
                d->reject();
        });
        QCOMPARE(d->windowTitle(), QStringLiteral("Edit Pitch 1 of 2"));
        QTest::mouseClick(d->nextButton(), Qt::LeftButton);
        QCOMPARE(d->windowTitle(), QStringLiteral("Edit Pitch 2 of 2"));
        MessageBox::clearShown();
        MessageBox::setNextAnswer(Answer::No);
        QTest::mouseClick(d->nextButton(), Qt::LeftButton);
        QCOMPARE(d->windowTitle(), QStringLiteral("Edit Pitch 2 of 2"));
        QCOMPARE(MessageBox::shownMessages().size(), std::size_t{1});
        QCOMPARE(MessageBox::shownMessages()[0].caption, std::string("Add Pitch"));
        QTest::mouseClick(d->insertButton(), Qt::LeftButton);
        QCOMPARE(d->windowTitle(), QStringLiteral("Edit Pitch 2 of 3"));
        d->speedWhole()->setValue(95);
        QTest::mouseClick(d->previousButton(), Qt::LeftButton);
        QCOMPARE(d->windowTitle(), QStringLiteral("Edit Pitch 1 of 3"));
        // After Insert at position 2 and Prev, pitch 1 still has the default speed; deleting it
        // leaves the inserted 95 pitch first.
        QCOMPARE(d->speedWhole()->value(), 80);
        QTest::mouseClick(d->deleteButton(), Qt::LeftButton);
        QCOMPARE(d->windowTitle(), QStringLiteral("Edit Pitch 1 of 2"));
        QCOMPARE(d->speedWhole()->value(), 95);
        QTest::mouseClick(d->viewAllBox(), Qt::LeftButton);
        checked = true;
        QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
    });
    // Opens the editor directly on the document's working at-bat, with no scoring command.
    PitchDataDialog::editWorkingAtBat(s.document, nullptr);
    QVERIFY(checked);
    QVERIFY(samePitches(s.atBat(), before));
    QCOMPARE(changes, 0); // the editor worked on a copy: Cancel leaves nothing to repaint
    // View All stays on for the rest of the run.
    QVERIFY(PitchDataDialog::runState().viewAll);
}

// With one pitch, Delete asks "Delete All Pitches". Answered No, the dialog stays open and the
// pitch is kept; answered Yes, the dialog closes and the at-bat has no pitches.
void PitchDataDialogTest::deletingTheLastPitchClosesWithNoneLeft()
{
    GuiFixture f;
    Scoring s(f);
    s.fouls(1);
    for (Answer answer : {Answer::No, Answer::Yes}) {
        bool open = true;
        whenDialogOpens<PitchDataDialog>(&f.context, [&](PitchDataDialog* d) {
            MessageBox::clearShown();
            MessageBox::setNextAnswer(answer);
            QTest::mouseClick(d->deleteButton(), Qt::LeftButton);
            // Visibility is captured right after the click, before the dialog is rejected below.
            open = d->isVisible();
            QCOMPARE(MessageBox::shownMessages().back().caption, std::string("Delete All Pitches"));
            if (d->isVisible())
                d->reject();
        });
        PitchDataDialog::editWorkingAtBat(s.document, nullptr);
        QCOMPARE(open, answer == Answer::No);
        QCOMPARE(PitchCount(s.atBat()), answer == Answer::No ? 1 : 0);
    }
}

// The at-bat is filled to kMaxPitches and one more Foul is run. The window opens on the last
// pitch, and Insert and Next both leave it there. The messages and warning sounds collected by the
// fixture are checked in order.
void PitchDataDialogTest::twentyFivePitchesAreRefused()
{
    GuiFixture f;
    Scoring s(f);
    s.fouls(kMaxPitches);
    QCOMPARE(PitchCount(s.atBat()), kMaxPitches);
    MessageBox::clearShown();
    bool checked = false;
    whenDialogOpens<PitchDataDialog>(&f.context, [&](PitchDataDialog* d) {
        auto closeAtEnd = qScopeGuard([d] {
            if (d->isVisible())
                d->reject();
        });
        QCOMPARE(d->windowTitle(), QStringLiteral("Edit Pitch 25 of 25"));
        QTest::mouseClick(d->insertButton(), Qt::LeftButton);
        QTest::mouseClick(d->nextButton(), Qt::LeftButton);
        QCOMPARE(d->windowTitle(), QStringLiteral("Edit Pitch 25 of 25"));
        checked = true;
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    s.document.run(PanelCommand::Foul);
    QVERIFY(checked);
    QCOMPARE(PitchCount(s.atBat()), kMaxPitches);
    std::vector<std::string> texts = f.messageTexts();
    QCOMPARE(texts,
             (std::vector<std::string>{"Max number of pitches reached.  Setting pitch index to highest pitch allowed",
                                       "Can't insert anymore pitches"}));
    const std::vector<int> sounds = f.sounds();
    // At least three sounds must exist before end() - 3 is taken.
    QVERIFY(sounds.size() >= 3);
    QCOMPARE(std::vector<int>(sounds.end() - 3, sounds.end()),
             (std::vector<int>{sound::FoulOrReached, sound::Warning, sound::Warning}));
}

// A queued answer replaces the window: returning false keeps the pitch out while the Strike still
// counts, and returning true stores the kind set in the callback. The Ball gives wasStrike 0.
void PitchDataDialogTest::testHookAnswersWithoutAWindow()
{
    GuiFixture f;
    Scoring s(f);
    PitchDataDialog::setNextAnswer([](PitchEditor& editor) {
        editor.setKind(3);
        return false;
    });
    s.document.run(PanelCommand::Strike);
    QCOMPARE(PitchCount(s.atBat()), 0);
    QCOMPARE(s.atBat().strikes, 1);

    PitchDataDialog::setNextAnswer([](PitchEditor& editor) {
        editor.setKind(3);
        return true;
    });
    s.document.run(PanelCommand::Ball);
    QCOMPARE(PitchCount(s.atBat()), 1);
    QCOMPARE(int{s.atBat().pitches[0].kind}, 3);
    QCOMPARE(int{s.atBat().pitches[0].wasStrike}, 0);
}

// The panel's Pitch Data button must open the same editor on the working at-bat. The side picked
// there must show in the panel's batter-side menu.
void PitchDataDialogTest::pitchDataButtonOpensTheEditor()
{
    GuiFixture f;
    Scoring s(f);
    s.fouls(1);
    CommandTable commands;
    CurrentBatterPanel panel(s.document, commands, nullptr);
    QAbstractButton* button = panel.button(PanelCommand::PitchData);
    QVERIFY(button->isEnabled());
    bool opened = false;
    whenDialogOpens<PitchDataDialog>(&f.context, [&](PitchDataDialog* d) {
        opened = true;
        d->typeButton(9)->click();
        d->leftHanded()->click();
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    // Before the editor runs, the menu's first entry is checked.
    QVERIFY(panel.batterSideMenu()->actions().at(0)->isChecked());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(opened);
    QCOMPARE(int{s.atBat().pitches[0].kind}, 9);
    // The side chosen in the editor is checked in the panel's batter-side menu.
    QVERIFY(!panel.batterSideMenu()->actions().at(0)->isChecked());
    QVERIFY(panel.batterSideMenu()->actions().at(1)->isChecked());
}

// Same Qt Test entry point and moc include as the other GUI tests.
QTEST_MAIN(PitchDataDialogTest)
#include "PitchDataDialogTest.moc"

// The result dialogs of scoring: every choice by its button and by its accelerator key, Cancel and Escape, Enter,
// the fielders dialog's list and modes, the runner destination's ignored bases, the multiple-out list that will
// not close empty, the test hooks, and a short scoring sequence driven through ScoringDialogs by key presses.

#include "GuiTestSupport.h"

#include "model/Lineup.h"
#include "model/PlayState.h"
#include "model/Vocabulary.h"
#include "scoring/BatterOutDialog.h"
#include "scoring/ErrorTypeDialog.h"
#include "scoring/FieldersDialog.h"
#include "scoring/MultipleOutDialog.h"
#include "scoring/OnBaseDialog.h"
#include "scoring/PitchDataDialog.h"
#include "scoring/RunnerAdvanceDialog.h"
#include "scoring/RunnerDestinationDialog.h"
#include "scoring/RunnerOutDialog.h"
#include "scoring/ScoringDialogs.h"
#include "scoring/ScoringSession.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <deque>

using namespace tallyvane;
using namespace tallyvane::testing;

namespace {

using AskFn = int (*)(QWidget*);

// The dialog's answer as the stored number of its kind.
template <class Dialog>
int askCode(QWidget* parent)
{
    return code(Dialog::ask(parent));
}
using Choices = const std::vector<RadioChoice>& (*)();

// One row of the radio-dialog table: the class name and caption the dialog should show, its choice
// list, and a call that opens it and returns the chosen value as a number. The data functions
// store a row's index, not the row itself.
struct RadioDialog
{
    const char* className;
    const char* caption;
    Choices choices;
    AskFn ask;
};

// The data functions loop over these five rows, so every entry produces its own set of test rows
// for each choice it lists.
const RadioDialog kRadioDialogs[] = {
    {"tallyvane::OnBaseDialog", "On Base", &OnBaseDialog::choices, &askCode<OnBaseDialog>},
    {"tallyvane::BatterOutDialog", "Batter Out", &BatterOutDialog::choices, &askCode<BatterOutDialog>},
    {"tallyvane::RunnerOutDialog", "Runner Out", &RunnerOutDialog::choices, &askCode<RunnerOutDialog>},
    {"tallyvane::RunnerAdvanceDialog", "Runner Advance", &RunnerAdvanceDialog::choices, &askCode<RunnerAdvanceDialog>},
    {"tallyvane::ErrorTypeDialog", "Error Type", &ErrorTypeDialog::choices, &askCode<ErrorTypeDialog>},
};

// Runs one action on each modal dialog as it opens, in order; each step names the dialog class it expects. A
// dialog of another class, or none, leaves the remaining steps undone (the test's checks then fail).
struct Step
{
    QString dialogClass;
    std::function<void(QDialog*)> act;
};

// Polls every five milliseconds for the active modal dialog. When its class matches the front
// step, it marks the dialog, records its title and runs the step. Each miss spends one of
// turnsLeft, so the default of 400 waits at least about two seconds for a dialog before the
// remaining steps are dropped. A match starts the count afresh for the next step.
void drive(QObject* context, std::shared_ptr<std::deque<Step>> steps, std::shared_ptr<QStringList> seen,
           int turnsLeft = 400)
{
    if (steps->empty() || turnsLeft <= 0)
        return;
    QTimer::singleShot(5, context, [=] {
        // activeModalWidget is null between dialogs, and qobject_cast gives null for a modal
        // widget that is not a QDialog; both count as a miss.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && !dialog->property("tvDriven").toBool() &&
            QString::fromLatin1(dialog->metaObject()->className()) == steps->front().dialogClass) {
            // The mark keeps a dialog from being driven twice if it is still the active modal
            // after its step, for example when the next step names the same class.
            dialog->setProperty("tvDriven", true);
            seen->append(dialog->windowTitle());
            const Step step = steps->front();
            steps->pop_front();
            drive(context, steps, seen); // before acting: the action may open the next dialog
            // The step was copied off the deque before popping, because act may not return until a
            // dialog it opens has closed, and that dialog's poll reads the same shared deque.
            step.act(dialog);
            return;
        }
        drive(context, steps, seen, turnsLeft - 1);
    });
}

// Builds a step action that types text into the dialog one character at a time. A newline becomes
// Return, the escape character becomes Escape, and anything else is sent as typed text, so "63\n"
// sends the keys 6 and 3, then Return.
std::function<void(QDialog*)> keys(QString text)
{
    return [text](QDialog* d) {
        for (QChar c : text) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(d, Qt::Key_Return);
            else if (c == QLatin1Char('\x1b'))
                QTest::keyClick(d, Qt::Key_Escape);
            else
                QTest::keyClicks(d, QString(c));
        }
    };
}

// Builds a team batting in the given order. The player at spot n wears uniform 10 + n and takes
// position positionOfSpot[n]. So the home team's King (spot 2) plays 6 and Lopez (spot 3) plays 3:
// the two fielders the 6-3 ground out below is credited to. Spots start at 1, leaving entry 0 of
// the table unused.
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
    // personalInfo gets one entry per player, so it has the same length as players.
    t.personalInfo.resize(t.players.size());
    t.battersInLineup = static_cast<int>(players.size());
    return t;
}

// Both nine-player teams: the visitors bat Avery through Irwin and the home side fields Jones
// through Reyes. The game is passed through CopyInningLineups with 1 before it is returned.
Game game()
{
    Game g;
    g.visitors = team("Visitors", {"Avery", "Baker", "Cruz", "Diaz", "Ellis", "Flynn", "Grant", "Hayes", "Irwin"});
    g.home = team("Home", {"Jones", "King", "Lopez", "Moore", "Nash", "Ortiz", "Price", "Quinn", "Reyes"});
    CopyInningLineups(g, 1);
    return g;
}

// A runner prompt for Avery, the half's first at-bat, on the given base. The runnerDestination
// test checks this caption as the dialog's window title.
RunnerPrompt prompt(int base)
{
    RunnerPrompt p;
    p.name = "Avery";
    p.base = base;
    p.atBatIndex = 0;
    p.caption = "Avery Goes To ?";
    return p;
}

// Closes a dialog left open when a check inside a dialog action fails and returns early, so the test fails
// instead of waiting forever.
struct CloseAtEnd
{
    QDialog* dialog;
    // Runs when the dialog handler's lambda returns, whether normally or early through a failed
    // QCOMPARE or QVERIFY, since those return from the lambda rather than from the test.
    ~CloseAtEnd()
    {
        if (dialog->isVisible())
            dialog->reject();
    }
};

// Positions 1 through 9 only, with no short fielder and no extra fielders.
const std::vector<int> kNineFielders = {1, 2, 3, 4, 5, 6, 7, 8, 9};

} // namespace

// Each slot builds its own GuiFixture. The dialog tests answer a real modal dialog from a handler
// registered before ask is called. The hooks and session tests either use queued answers that open
// no window, or drive dialogs with timed steps.
class ScoringDialogsTest : public QObject
{
    Q_OBJECT
private slots:
    // Queued hook answers are cleared before and after each test, so an answer one test leaves
    // unused is never taken by the next.
    void init() { ScoringDialogs::clearNextAnswers(); }
    void cleanup() { ScoringDialogs::clearNextAnswers(); }

    void everyChoiceByButtonAndByAccelerator_data();
    void everyChoiceByButtonAndByAccelerator();
    void cancelEscapeAndEnter_data();
    void cancelEscapeAndEnter();
    void acceleratorsAreUniqueAndLabelsExact();

    void fieldersList_data();
    void fieldersList();
    void fieldersShowOnlyThePositionsGiven();
    void fieldersClearButtonsPlayTheirSound();

    void runnerDestination_data();
    void runnerDestination();

    void multipleOutStaysOpenOnAnEmptyOk();
    void multipleOutCancelAndTwoLines();

    void hooksAnswerWithoutAWindow();
    void scoringSequenceByKeyPresses();
    void multipleOutReaskedThroughTheSession();
};

// ---- the radio-button dialogs ----

void ScoringDialogsTest::everyChoiceByButtonAndByAccelerator_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("byKey");
    // For each dialog and choice: a button row, plus a key row and an alt+key row where the label
    // has an accelerator. byKey is true for both key rows; only the data tag's suffix tells them
    // apart.
    for (int d = 0; d < static_cast<int>(std::size(kRadioDialogs)); ++d) {
        const auto& choices = kRadioDialogs[d].choices();
        for (int i = 0; i < static_cast<int>(choices.size()); ++i) {
            const QByteArray name = QByteArray(kRadioDialogs[d].caption) + " / " + choices[i].label;
            QTest::newRow(name + " (button)") << d << i << false;
            if (ChoiceDialog::accelerator(QString::fromUtf8(choices[i].label)).isNull())
                continue; // "Called Out" has no accelerator
            QTest::newRow(name + " (key)") << d << i << true;
            QTest::newRow(name + " (alt+key)") << d << i << true;
        }
    }
}

void ScoringDialogsTest::everyChoiceByButtonAndByAccelerator()
{
    QFETCH(int, dialog);
    QFETCH(int, index);
    QFETCH(bool, byKey);
    GuiFixture f;
    const RadioDialog& d = kRadioDialogs[dialog];
    const RadioChoice& choice = d.choices()[static_cast<std::size_t>(index)];
    // The alt+key row differs from the key row only in its tag, so the modifier is read from the
    // current data tag.
    const bool alt = QByteArray(QTest::currentDataTag()).endsWith("(alt+key)");
    QString title;
    // The handler is registered first because ask returns only once the dialog has been answered.
    // title is captured inside the handler so it can be checked after the dialog has closed.
    whenDialogOpens<RadioChoiceDialog>(&f.context, [&](RadioChoiceDialog* dialog) {
        const CloseAtEnd closer{dialog};
        title = dialog->windowTitle();
        // The buttons must match the choice list one for one, so the row's index picks the button
        // for the same choice.
        QCOMPARE(dialog->choiceButtons().size(), d.choices().size());
        QAbstractButton* button = dialog->choiceButtons()[static_cast<std::size_t>(index)];
        QCOMPARE(button->text(), QString::fromUtf8(choice.label));
        if (!byKey) {
            button->click();
            return;
        }
        const QChar key = ChoiceDialog::accelerator(button->text());
        // accelerator yields a digit or a lower-case letter, mapped to Qt's key code by offset:
        // '2' becomes Key_0 + 2, which is Key_2, and 's' becomes Key_A + 18, which is Key_S.
        const auto qtKey =
            static_cast<Qt::Key>(key.isDigit() ? Qt::Key_0 + key.digitValue() : Qt::Key_A + (key.unicode() - 'a'));
        QTest::keyClick(dialog, qtKey, alt ? Qt::AltModifier : Qt::NoModifier);
        if (alt) // as a shortcut the button clicks itself a moment later
            (void)QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 2000);
        if (dialog->isVisible())
            dialog->reject(); // the key did nothing: fail below instead of hanging
    });
    // Whether picked by button, key or alt+key, the answer must equal the stored value of the
    // row's choice.
    QCOMPARE(d.ask(nullptr), choice.value);
    QCOMPARE(title, QString::fromUtf8(d.caption));
}

void ScoringDialogsTest::cancelEscapeAndEnter_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("how");
    // -2 likewise stands for the second choice's value, reached by one Down arrow from the first.
    QTest::addColumn<int>("expected"); // -1: the first choice's value
    for (int d = 0; d < static_cast<int>(std::size(kRadioDialogs)); ++d) {
        const QByteArray caption(kRadioDialogs[d].caption);
        // Cancel, Escape and closing the window are all expected to return 0.
        QTest::newRow(caption + " Cancel") << d << QStringLiteral("cancel") << 0;
        QTest::newRow(caption + " Escape") << d << QStringLiteral("escape") << 0;
        QTest::newRow(caption + " window closed") << d << QStringLiteral("close") << 0;
        // Focus starts on the first choice; Enter takes it as Space would.
        QTest::newRow(caption + " Enter") << d << QStringLiteral("enter") << -1;
        QTest::newRow(caption + " arrow then Space") << d << QStringLiteral("down space") << -2;
    }
}

void ScoringDialogsTest::cancelEscapeAndEnter()
{
    QFETCH(int, dialog);
    QFETCH(QString, how);
    QFETCH(int, expected);
    GuiFixture f;
    const RadioDialog& d = kRadioDialogs[dialog];
    // The sentinels are resolved here against the row's own dialog, because the data function
    // reads no choice values.
    if (expected == -1)
        expected = d.choices()[0].value;
    if (expected == -2)
        expected = d.choices()[1].value;
    whenDialogOpens<RadioChoiceDialog>(&f.context, [&](RadioChoiceDialog* dialog) {
        const CloseAtEnd closer{dialog};
        if (how == QLatin1String("cancel"))
            dialog->cancelButton()->click();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (how == QLatin1String("close"))
            dialog->close();
        else if (how == QLatin1String("enter"))
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        else {
            // The arrow keys walk the buttons only once the window has the focus.
            (void)QTest::qWaitForWindowActive(dialog);
            // Down moves the focus from the first choice's button to the second; Space then takes
            // that choice.
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Down);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Space);
        }
        if (dialog->isVisible())
            dialog->reject();
    });
    QCOMPARE(d.ask(nullptr), expected);
}

void ScoringDialogsTest::acceleratorsAreUniqueAndLabelsExact()
{
    // Accelerators are checked per dialog, with a fresh set for each. A key may recur across
    // dialogs but not twice within one, and labels without an accelerator are skipped.
    for (const RadioDialog& d : kRadioDialogs) {
        QSet<QChar> used;
        for (const RadioChoice& c : d.choices()) {
            const QChar key = ChoiceDialog::accelerator(QString::fromUtf8(c.label));
            if (key.isNull())
                continue;
            QVERIFY2(!used.contains(key), qPrintable(QStringLiteral("%1: %2").arg(d.caption, c.label)));
            used.insert(key);
        }
    }
    // The one choice whose value repeats another's: the bunted foul records a strike out swinging.
    const auto& out = BatterOutDialog::choices();
    // The label is matched exactly, ampersand included, so a change of wording or accelerator
    // makes find_if miss and the QVERIFY below fail.
    const auto bunt = std::find_if(out.begin(), out.end(), [](const RadioChoice& c) {
        return std::string(c.label) == "Bunt Foul with &2 Strikes";
    });
    QVERIFY(bunt != out.end());
    QCOMPARE(bunt->value, code(OutKind::StrikeOutSwinging));
    // The framed groups.
    int dropped = 0, previously = 0;
    // group is null for a choice outside any frame, hence the test before the string compare; the
    // resulting bool adds as 0 or 1.
    for (const RadioChoice& c : OnBaseDialog::choices())
        dropped += c.group && std::string(c.group) == "Dropped Third Strike";
    for (const RadioChoice& c : RunnerAdvanceDialog::choices())
        previously += c.group && std::string(c.group) == "Previously Assigned";
    QCOMPARE(dropped, 2);
    QCOMPARE(previously, 4);
}

// ---- fielders ----

void ScoringDialogsTest::fieldersList_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("keys"); // digits click positions; c Clear All, l Clear Last, x Extra 2; \n OK
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("answer");
    QTest::addColumn<bool>("closedByItself");
    // Modes are stored as ints in the data table and cast back to FieldersMode in the test.
    const int normal = static_cast<int>(FieldersMode::Normal);
    const int error = static_cast<int>(FieldersMode::Error);
    const int assist = static_cast<int>(FieldersMode::Assist);
    QTest::newRow("6-4-3") << normal << "643\n"
                           << "6-4-3" << QList<int>{6, 4, 3} << false;
    QTest::newRow("clear last") << normal << "643l\n"
                                << "6-4" << QList<int>{6, 4} << false;
    QTest::newRow("clear last on an empty list") << normal << "l6\n"
                                                 << "6" << QList<int>{6} << false;
    QTest::newRow("clear all") << normal << "643c5\n"
                               << "5" << QList<int>{5} << false;
    QTest::newRow("same fielder twice") << normal << "636\n"
                                        << "6-3-6" << QList<int>{6, 3, 6} << false;
    // The list takes at most four fielders: of 1, 5, 4, 3, 6, the fifth click, 6, is dropped.
    QTest::newRow("a fifth click is ignored") << normal << "15436\n"
                                              << "1-5-4-3" << QList<int>{1, 5, 4, 3} << false;
    // The button for pos::ExtraFielder1 + 1 appears as 12 in the text but is answered as position
    // 15; Extra 1, position 14, likewise appears as 11.
    QTest::newRow("extra 2 reads 12") << normal << "x3\n"
                                      << "12-3" << QList<int>{15, 3} << false;
    // In normal mode Escape still returns the fielders clicked so far, or an empty list if none
    // were clicked.
    QTest::newRow("escape keeps the clicks") << normal << "43\x1b"
                                             << "4-3" << QList<int>{4, 3} << false;
    QTest::newRow("closed without a click") << normal << "\x1b"
                                            << "" << QList<int>{} << false;
    // In error mode one click ends the dialog by itself, which closedByItself records.
    QTest::newRow("error: the first click closes") << error << "6"
                                                   << "6" << QList<int>{6} << true;
    QTest::newRow("error: closed without a click") << error << "\x1b"
                                                   << "" << QList<int>{} << false;
    QTest::newRow("assist works as normal") << assist << "46\n"
                                            << "4-6" << QList<int>{4, 6} << false;
}

void ScoringDialogsTest::fieldersList()
{
    QFETCH(int, mode);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QList<int>, answer);
    QFETCH(bool, closedByItself);
    GuiFixture f;
    // The extra fielder's position is added to the nine so the x key has a visible button to
    // click.
    std::vector<int> shown = kNineFielders;
    shown.push_back(pos::ExtraFielder1 + 1);
    const auto fieldersMode = static_cast<FieldersMode>(mode);
    QString shownText, title;
    bool closedAlone = false;
    whenDialogOpens<FieldersDialog>(&f.context, [&](FieldersDialog* d) {
        const CloseAtEnd closer{d};
        title = d->windowTitle();
        // Keys are sent one at a time, stopping once the dialog has closed. The text is read after
        // each digit and just before Return or Escape, so it shows what the field held when the
        // dialog was answered.
        for (QChar c : keys) {
            if (!d->isVisible())
                break;
            if (c == QLatin1Char('x'))
                d->positionButton(pos::ExtraFielder1 + 1)->click();
            else if (c == QLatin1Char('\n')) {
                shownText = d->fieldedByEdit()->text();
                QTest::keyClick(d, Qt::Key_Return);
            } else if (c == QLatin1Char('\x1b')) {
                shownText = d->fieldedByEdit()->text();
                QTest::keyClick(d, Qt::Key_Escape);
            } else {
                QTest::keyClicks(d, QString(c));
                shownText = d->fieldedByEdit()->text();
                // A dialog that is gone right after a digit has closed by itself, which only error
                // mode is expected to do.
                if (!d->isVisible())
                    closedAlone = true;
            }
        }
        if (d->isVisible())
            d->reject();
    });
    // Both the returned positions and the caption are compared; fieldersCaption derives the
    // caption from the mode.
    const std::vector<int> got = FieldersDialog::ask(nullptr, fieldersMode, shown);
    QCOMPARE(QList<int>(got.begin(), got.end()), answer);
    QCOMPARE(shownText, text);
    QCOMPARE(closedAlone, closedByItself);
    QCOMPARE(title, QString::fromStdString(fieldersCaption(fieldersMode)));
}

void ScoringDialogsTest::fieldersShowOnlyThePositionsGiven()
{
    GuiFixture f;
    // No short fielder, one extra fielder (position 14) in the field.
    std::vector<int> shown = kNineFielders;
    shown.push_back(pos::ExtraFielder1);
    // Built directly and shown without ask, so its buttons can be inspected while it stays open.
    FieldersDialog d(FieldersMode::Normal, shown);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    for (int position : {1, 2, 3, 4, 5, 6, 7, 8, 9, 14})
        QVERIFY2(d.positionButton(position)->isVisible(), qPrintable(QString::number(position)));
    // 10 is the short fielder, whose button keeps its "&0" accelerator while hidden; 15, 16 and 22
    // are positions not in the given list.
    for (int position : {10, 15, 16, 22})
        QVERIFY2(!d.positionButton(position)->isVisible(), qPrintable(QString::number(position)));
    QCOMPARE(d.positionButton(10)->text(), QStringLiteral("&0"));
    QCOMPARE(d.positionButton(14)->text(), QStringLiteral("Extra 1"));
    QTest::keyClicks(&d, QStringLiteral("0"));
    QVERIFY(d.positions().empty()); // the hidden short fielder cannot be clicked by his key either
    d.positionButton(14)->click();
    // Extra 1, position 14, appears as 11 in the read-only text.
    QCOMPARE(d.fieldedByEdit()->text(), QStringLiteral("11"));
    QVERIFY(d.fieldedByEdit()->isReadOnly());
}

void ScoringDialogsTest::fieldersClearButtonsPlayTheirSound()
{
    GuiFixture f;
    FieldersDialog d(FieldersMode::Normal, kNineFielders);
    d.show();
    QTest::keyClicks(&d, QStringLiteral("64"));
    QVERIFY(f.sounds().empty()); // the rules play the clicks' sounds for the positions they record
    // Clear Last (l) and Clear All (c) each play sound 501 once.
    QTest::keyClicks(&d, QStringLiteral("l"));
    QTest::keyClicks(&d, QStringLiteral("c"));
    QCOMPARE(f.sounds(), (std::vector<int>{501, 501}));
    // With Sound Is On turned off, the next clear plays nothing, so the count stays at two.
    f.shell->settings.soundIsOn = false;
    d.clearLastButton()->click();
    QCOMPARE(f.sounds().size(), std::size_t{2});
}

// ---- runner destination ----

void ScoringDialogsTest::runnerDestination_data()
{
    // 'h' clicks the out-at-home button where the dialog has one.
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("keys"); // digits click bases, o Out, \x1b Escape, \n Enter
    QTest::addColumn<int>("answer");
    QTest::newRow("first to third") << 1 << "3" << 3;
    QTest::newRow("second home") << 2 << "4" << 4;
    QTest::newRow("his own base: he stays") << 2 << "2" << 2;
    // From second, a click on first is ignored and the dialog stays open; the click on third then
    // answers 3.
    QTest::newRow("a base behind him is ignored") << 2 << "13" << 3;
    QTest::newRow("out") << 3 << "o" << kHighBaseOut;
    // From second, h answers kOutAtBase plus the base clicked, 4, while o answers kHighBaseOut.
    QTest::newRow("out at home from second") << 2 << "h" << kOutAtBase + 4;
    // From third there is no out-at-home button, so h does nothing and Escape closes the dialog
    // with 0.
    QTest::newRow("no out at home from third: Out is the out going home") << 3 << "h\x1b" << 0;
    QTest::newRow("closed without a choice") << 1 << "\x1b" << 0;
    // From third, Enter answers 3 because the runner's own base has the focus when the dialog
    // opens.
    QTest::newRow("Enter on his own base, focused at opening") << 3 << "\n" << 3;
}

void ScoringDialogsTest::runnerDestination()
{
    QFETCH(int, from);
    QFETCH(QString, keys);
    QFETCH(int, answer);
    GuiFixture f;
    QString title;
    // Stays -1 until the first key is sent, then becomes 1 if the dialog survived it. Rows with
    // more than one key require that, since their first key is meant to be ignored.
    int stillOpenAfterFirst = -1;
    whenDialogOpens<RunnerDestinationDialog>(&f.context, [&](RunnerDestinationDialog* d) {
        const CloseAtEnd closer{d};
        title = d->windowTitle();
        for (QChar c : keys) {
            if (!d->isVisible())
                break;
            if (c == QLatin1Char('\x1b'))
                QTest::keyClick(d, Qt::Key_Escape);
            else if (c == QLatin1Char('\n'))
                QTest::keyClick(d->focusWidget(), Qt::Key_Return);
            else
                QTest::keyClicks(d, QString(c));
            if (stillOpenAfterFirst < 0)
                stillOpenAfterFirst = d->isVisible() ? 1 : 0;
        }
        if (d->isVisible())
            d->reject();
    });
    QCOMPARE(RunnerDestinationDialog::ask(nullptr, prompt(from)), answer);
    QCOMPARE(title, QStringLiteral("Avery Goes To ?"));
    if (keys.size() > 1)
        QCOMPARE(stillOpenAfterFirst, 1);

    // The same by clicking the check boxes and the Out button.
    whenDialogOpens<RunnerDestinationDialog>(&f.context, [&](RunnerDestinationDialog* d) {
        const CloseAtEnd closer{d};
        QCOMPARE(d->outButton()->text(), QStringLiteral("Out"));
        for (QChar c : keys) {
            if (!d->isVisible())
                break;
            if (c.isDigit())
                QTest::mouseClick(d->baseBox(c.digitValue()), Qt::LeftButton);
            else if (c == QLatin1Char('o'))
                QTest::mouseClick(d->outButton(), Qt::LeftButton);
            else if (c == QLatin1Char('h') && d->outAtButton(4))
                QTest::mouseClick(d->outAtButton(4), Qt::LeftButton);
            else if (c == QLatin1Char('h'))
                continue;
            else
                d->reject();
            // An ignored base click, such as first from second, must leave its box unchecked while
            // the dialog stays open.
            if (c.isDigit() && d->isVisible())
                QVERIFY(!d->baseBox(c.digitValue())->isChecked()); // an ignored click leaves no mark
        }
        if (d->isVisible())
            d->reject();
    });
    const int byMouse = RunnerDestinationDialog::ask(nullptr, prompt(from));
    // In the Enter row the mouse pass rejects the dialog, which answers 0 rather than 3, so that
    // row is not compared.
    if (!keys.contains(QLatin1Char('\n')))
        QCOMPARE(byMouse, answer);
}

// ---- multiple out ----

void ScoringDialogsTest::multipleOutStaysOpenOnAnEmptyOk()
{
    GuiFixture f;
    bool openAfterEmptyOk = false;
    QString title;
    whenDialogOpens<MultipleOutDialog>(&f.context, [&](MultipleOutDialog* d) {
        const CloseAtEnd closer{d};
        title = d->windowTitle();
        // Three entries in the order given to ask, the third reading exactly as passed.
        QCOMPARE(d->list()->count(), 3);
        QCOMPARE(d->list()->item(2)->text(), QStringLiteral("Cruz from 1st base"));
        // Both Return and a click on OK with nothing selected must leave the dialog open;
        // openAfterEmptyOk is true only if it survived both.
        QTest::keyClick(d->list(), Qt::Key_Return); // OK is the default button
        openAfterEmptyOk = d->isVisible();
        d->okButton()->click();
        openAfterEmptyOk = openAfterEmptyOk && d->isVisible();
        // The keyboard: down to the second line, Space selects it, Enter is OK.
        QTest::keyClick(d->list(), Qt::Key_Down);
        QTest::keyClick(d->list(), Qt::Key_Space);
        QTest::keyClick(d->list(), Qt::Key_Return);
        if (d->isVisible())
            d->reject();
    });
    const auto answer = MultipleOutDialog::ask(nullptr, "Indicate other player that was out",
                                               {"Avery from 3rd base", "Baker from 2nd base", "Cruz from 1st base"});
    QVERIFY(openAfterEmptyOk);
    QCOMPARE(title, QStringLiteral("Indicate other player that was out"));
    QVERIFY(answer.has_value());
    // Space selected the second entry, so the answer holds index 1.
    QCOMPARE(*answer, (std::vector<int>{1}));
}

void ScoringDialogsTest::multipleOutCancelAndTwoLines()
{
    GuiFixture f;
    const std::vector<std::string> lines = {"Avery from 3rd base", "Baker from 2nd base", "Cruz from 1st base"};
    whenDialogOpens<MultipleOutDialog>(&f.context, [](MultipleOutDialog* d) {
        const CloseAtEnd closer{d};
        // Escape returns no value even with an entry selected.
        d->list()->item(0)->setSelected(true);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    QVERIFY(!MultipleOutDialog::ask(nullptr, "Indicate other players that were out", lines).has_value());
    whenDialogOpens<MultipleOutDialog>(&f.context, [](MultipleOutDialog* d) {
        const CloseAtEnd closer{d};
        // A click toggles a line: two lines end selected.
        for (int row : {2, 0, 1, 1}) {
            const QRect r = d->list()->visualItemRect(d->list()->item(row));
            QTest::mouseClick(d->list()->viewport(), Qt::LeftButton, {}, r.center());
        }
        // With the focus on Cancel, a click on OK still answers with the selection.
        d->cancelButton()->setFocus();
        d->okButton()->click();
    });
    const auto answer = MultipleOutDialog::ask(nullptr, "Indicate other players that were out", lines);
    QVERIFY(answer.has_value());
    QCOMPARE(*answer, (std::vector<int>{0, 2}));
}

// ---- hooks and the session ----

void ScoringDialogsTest::hooksAnswerWithoutAWindow()
{
    GuiFixture f;
    bool opened = false;
    // Any dialog that opens at all sets opened and is rejected at once, so a hook that failed to
    // answer shows up in the check below instead of hanging.
    whenDialogOpens<QDialog>(&f.context, [&](QDialog* d) {
        const CloseAtEnd closer{d};
        opened = true;
        d->reject();
    });
    ScoringDialogs dialogs(nullptr);
    OnBaseDialog::setNextAnswer(OnBaseKind::Double);
    BatterOutDialog::setNextAnswer(OutKind::FliedOut);
    RunnerOutDialog::setNextAnswer(OutKind::PickedOff);
    RunnerAdvanceDialog::setNextAnswer(AdvanceKind::Balk);
    ErrorTypeDialog::setNextAnswer(ErrorKind::Bobble);
    RunnerDestinationDialog::setNextAnswer(kHighBaseOut);
    FieldersDialog::setNextAnswer({8});
    // Two answers queued for one dialog are taken in order: the first call gets no value and the
    // second gets index 0.
    MultipleOutDialog::setNextAnswer(std::nullopt);
    MultipleOutDialog::setNextAnswer(std::vector<int>{0});
    const AT_BAT ab;
    QCOMPARE(dialogs.chooseOnBase(ab), OnBaseKind::Double);
    QCOMPARE(dialogs.chooseBatterOut(ab), OutKind::FliedOut);
    QCOMPARE(dialogs.chooseRunnerOut(ab), OutKind::PickedOff);
    QCOMPARE(dialogs.chooseRunnerAdvance(ab), AdvanceKind::Balk);
    QCOMPARE(dialogs.chooseErrorType(), ErrorKind::Bobble);
    QCOMPARE(dialogs.runnerDestination(prompt(1)), kHighBaseOut);
    QCOMPARE(dialogs.enterFielders(FieldersMode::Normal, kNineFielders), (std::vector<int>{8}));
    QVERIFY(!dialogs.chooseOutRunners("c", {"a"}).has_value());
    QCOMPARE(*dialogs.chooseOutRunners("c", {"a"}), (std::vector<int>{0}));
    // The wait gives any dialog that did open time to reach the handler before opened is checked.
    QTest::qWait(30);
    QVERIFY(!opened);

    // Messages go through the message layer as they are; sounds through the player, honouring "Sound Is On".
    MessageBox::setNextAnswer(Answer::Yes);
    QCOMPARE(
        dialogs.show(Message{"Did Batter Strike Out Looking?", "Strike Out Looking?", Icon::Question, Buttons::YesNo}),
        Answer::Yes);
    QCOMPARE(MessageBox::shownMessages().back().caption, std::string("Strike Out Looking?"));
    QVERIFY(f.sounds().empty()); // the rules play 501 before a question themselves
    dialogs.playSound(504);
    // Turning the setting off drops 505, so only 504 is recorded.
    f.shell->settings.soundIsOn = false;
    dialogs.playSound(505);
    QCOMPARE(f.sounds(), (std::vector<int>{504}));

    std::vector<bool> refreshes;
    // The handler receives refresh's flag unchanged, once per call, in call order.
    dialogs.setRefreshHandler([&](bool positionChanged) { refreshes.push_back(positionChanged); });
    dialogs.refresh(false);
    dialogs.refresh(true);
    QCOMPARE(refreshes, (std::vector<bool>{false, true}));

    // The pitch prompt opens the pitch editor on a new pitch: OK keeps it, Cancel leaves no trace of it.
    AT_BAT atBat = emptyAtBat();
    const Game game;
    // The hook is given the pitch editor, and its return value decides OK (true) or Cancel
    // (false).
    PitchDataDialog::setNextAnswer([](PitchEditor&) { return true; });
    QVERIFY(dialogs.pitchData(atBat, game, true, false));
    // OK leaves one new pitch, marked as a strike.
    QCOMPARE(PitchCount(atBat), 1);
    QCOMPARE(int{atBat.pitches[0].wasStrike}, 1);
    PitchDataDialog::setNextAnswer([](PitchEditor&) { return false; });
    QVERIFY(!dialogs.pitchData(atBat, game, false, true));
    // Cancel makes pitchData return false, and the count stays at one.
    QCOMPARE(PitchCount(atBat), 1);
}

void ScoringDialogsTest::scoringSequenceByKeyPresses()
{
    GuiFixture f;
    // Pitch data, hit-to data and the inning-advance prompt are turned off so the session opens
    // only the dialogs queued as steps.
    Settings settings;
    settings.recordPitchData = false;
    settings.recordHitToData = false;
    settings.promptForInningAdvance = false;
    int refreshes = 0;
    ScoringDialogs dialogs(nullptr, [&](bool) { ++refreshes; });
    ScoringSession session(game(), settings, dialogs);
    // steps and seen are shared pointers because the timer callbacks in drive use them after each
    // drive call has returned.
    auto steps = std::make_shared<std::deque<Step>>();
    auto seen = std::make_shared<QStringList>();

    // Avery singles ("s" in On Base).
    steps->push_back({QStringLiteral("tallyvane::OnBaseDialog"), keys(QStringLiteral("s"))});
    // drive is started before session.run, which returns only after the dialogs it opens are
    // answered; the polling timer answers them in the meantime.
    drive(&f.context, steps, seen);
    session.run(PanelCommand::OnBase);
    // A step left over means its dialog never appeared; the failure message lists the titles seen
    // so far.
    QVERIFY2(steps->empty(), qPrintable(seen->join(QLatin1Char('|'))));
    QCOMPARE(code(session.atBat().onBaseKind), code(OnBaseKind::Single));
    QCOMPARE(int{session.atBat().base}, 1);
    QCOMPARE(int{session.atBat().pitchCount}, 1);
    session.run(PanelCommand::NextAtBat);

    // Baker grounds out 6-3 ("g", then 6, 3, Enter in Enter Fielders); Avery, asked where he went, takes second.
    steps->push_back({QStringLiteral("tallyvane::BatterOutDialog"), keys(QStringLiteral("g"))});
    steps->push_back({QStringLiteral("tallyvane::FieldersDialog"), keys(QStringLiteral("63\n"))});
    steps->push_back({QStringLiteral("tallyvane::RunnerDestinationDialog"), keys(QStringLiteral("2"))});
    drive(&f.context, steps, seen);
    session.run(PanelCommand::Out);
    QVERIFY2(steps->empty(), qPrintable(seen->join(QLatin1Char('|'))));
    // seen accumulates across commands, so it begins with the single's On Base dialog.
    QCOMPARE(*seen, (QStringList{"On Base", "Batter Out", "Enter Fielders", "Avery Goes To ?"}));

    // Baker is the half's second at-bat, index 1; Avery is index 0.
    const AT_BAT& baker = session.game().currentHalf().atBats.at(1);
    QVERIFY(baker.isOut);
    QCOMPARE(code(baker.outKind), code(OutKind::GroundOut));
    QCOMPARE(int{baker.outNumber}, 1);
    QCOMPARE(int{baker.outFielderCount}, 2);
    QCOMPARE(int{baker.outFielders[0].position}, pos::ShortStop);
    QCOMPARE(int{baker.outFielders[1].position}, pos::First);
    // The fielders' names come from the home team: King bats second and plays 6, Lopez bats third
    // and plays 3, per positionOfSpot.
    QCOMPARE(QString::fromLatin1(textOf(baker.outFielders[0].name)), QStringLiteral("King"));
    QCOMPARE(QString::fromLatin1(textOf(baker.outFielders[1].name)), QStringLiteral("Lopez"));
    const AT_BAT& avery = session.game().currentHalf().atBats.at(0);
    QCOMPARE(int{avery.base}, 2);
    QCOMPARE(code(avery.advanceKinds[0]), code(AdvanceKind::BattedForward));
    QVERIFY(!avery.isOut);
    // Sounds: the single; the fielders prompt, one per fielder, the out number.
    QCOMPARE(f.sounds(), (std::vector<int>{504, 501, 501, 501, 501}));
    QVERIFY(refreshes > 0);
    session.run(PanelCommand::NextAtBat);

    // Cruz reaches on an error by the short stop, a throwing error; Avery is out at third.
    steps->push_back({QStringLiteral("tallyvane::OnBaseDialog"), keys(QStringLiteral("e"))});
    // The fielders dialog in error mode is titled "Charge Error to ?" and closes on its first
    // click, so "6" needs no Enter.
    steps->push_back({QStringLiteral("tallyvane::FieldersDialog"), keys(QStringLiteral("6"))});
    steps->push_back({QStringLiteral("tallyvane::ErrorTypeDialog"), keys(QStringLiteral("t"))});
    steps->push_back({QStringLiteral("tallyvane::RunnerDestinationDialog"), keys(QStringLiteral("o"))});
    steps->push_back({QStringLiteral("tallyvane::RunnerOutDialog"), keys(QStringLiteral("t"))});
    steps->push_back({QStringLiteral("tallyvane::FieldersDialog"), keys(QStringLiteral("65\n"))});
    drive(&f.context, steps, seen);
    session.run(PanelCommand::OnBase);
    QVERIFY2(steps->empty(), qPrintable(seen->join(QLatin1Char('|'))));
    // mid(4) skips the four titles from the first two at-bats.
    QCOMPARE(seen->mid(4), (QStringList{"On Base", "Charge Error to ?", "Error Type", "Avery Goes To ?", "Runner Out",
                                        "Enter Fielders"}));
    QCOMPARE(code(session.atBat().onBaseKind), code(OnBaseKind::ReachedOnError));
    QCOMPARE(int{session.atBat().errorFielders[0].position}, pos::ShortStop);
    QCOMPARE(code(session.atBat().errorKinds[0]), code(ErrorKind::Throwing));
    QCOMPARE(int{session.atBat().outFielderCount}, 0);
    // avery is read again here, after the runner-out steps of Cruz's at-bat have been applied.
    QVERIFY(avery.isOut);
    QCOMPARE(code(avery.outKind), code(OutKind::TagOut));
    QCOMPARE(int{avery.outFielderCount}, 2);
    // The tag out's second fielder is the one typed as 5, third base.
    QCOMPARE(int{avery.outFielders[1].position}, pos::Third);
}

void ScoringDialogsTest::multipleOutReaskedThroughTheSession()
{
    GuiFixture f;
    Settings settings;
    settings.recordPitchData = false;
    settings.recordHitToData = false;
    settings.promptForInningAdvance = false;
    ScoringDialogs dialogs(nullptr);
    ScoringSession session(game(), settings, dialogs);
    // Three singles load the bases (each runner up one base); then a double play.
    for (int i = 0; i < 3; ++i) {
        OnBaseDialog::setNextAnswer(OnBaseKind::Single);
        for (int r = 0; r < i; ++r)
            RunnerDestinationDialog::setNextAnswer(i - r + 1);
        session.run(PanelCommand::OnBase);
        session.run(PanelCommand::NextAtBat);
    }
    BatterOutDialog::setNextAnswer(OutKind::DoublePlay);
    FieldersDialog::setNextAnswer({6, 4, 3});
    // An empty OK from a hook is asked again, as the dialog itself would stay open.
    MultipleOutDialog::setNextAnswer(std::vector<int>{});
    // This second answer, index 2, is the one the session uses; the checks below find at-bat 2
    // forced out.
    MultipleOutDialog::setNextAnswer(std::vector<int>{2});
    // The two destination answers are taken in order; the checks below expect a run for at-bat 0
    // and third base for at-bat 1.
    RunnerDestinationDialog::setNextAnswer(4);
    RunnerDestinationDialog::setNextAnswer(3);
    session.run(PanelCommand::Out);
    const auto& list = session.game().currentHalf().atBats;
    QVERIFY(list.at(2).isOut);
    QCOMPARE(code(list.at(2).outKind), code(OutKind::ForceOut));
    QVERIFY(list.at(0).scored);
    QCOMPARE(int{list.at(1).base}, 3);
    // The double play's batter, at-bat 3, carries out number 2.
    QCOMPARE(int{session.game().currentHalf().atBats.at(3).outNumber}, 2);
}

QTEST_MAIN(ScoringDialogsTest)
#include "ScoringDialogsTest.moc"

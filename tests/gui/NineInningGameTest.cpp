// A whole nine-inning game scored from the Current Batter panel, once with the keyboard alone and once with the
// mouse alone: the panel's commands of a simulator game pressed as keys or clicked as buttons, every question
// answered by the real result dialogs through their test hooks, then Stop Game with save. The reopened file must
// hold the game the core scored from the same commands and answers, and its box score (the report and the real
// `tallyvane-cli boxscore`) must show the runs, hits and errors that were scored. A core session replaying the same
// answers runs in step, so a fault names the first command at which the window's game parts from it. Pitch data has
// no editor in the window yet: the recorded pitches are dropped on both sides.

#include "GuiTestSupport.h"

#include "common/CommandTable.h"
#include "common/GameDocument.h"
#include "common/MessageBox.h"
#include "files/GameFile.h"
#include "render/CurrentBatterPicture.h"
#include "reports/BoxScoreReport.h"
#include "scoring/BatterOutDialog.h"
#include "scoring/CurrentBatterPanel.h"
#include "scoring/ErrorTypeDialog.h"
#include "scoring/FieldersDialog.h"
#include "scoring/GameSimulator.h"
#include "scoring/MultipleOutDialog.h"
#include "scoring/OnBaseDialog.h"
#include "scoring/PitchDataDialog.h"
#include "scoring/RunnerAdvanceDialog.h"
#include "scoring/RunnerDestinationDialog.h"
#include "scoring/RunnerOutDialog.h"
#include "scoring/ScoringDialogs.h"
#include "scoring/ScoringSession.h"

#include <QAbstractButton>
#include <QProcess>

#include <cmath>

using namespace tallyvane;
using namespace tallyvane::testing;

namespace {

constexpr uint64_t kSeed = 20261214;

// The real dialogs, each question answered with the simulator's recorded answer queued on that dialog's hook.
class RecordedAnswers : public ScoringDialogs
{
public:
    explicit RecordedAnswers(const std::vector<int32_t>& answers) : ScoringDialogs(nullptr), m_answers(answers) {}

    Answer show(const Message& message) override
    {
        if (m_replaying && message.buttons != Buttons::Ok) {
            MessageBox::setNextAnswer(next() ? Answer::Yes : Answer::No);
            ++questionsAsked;
        }
        return ScoringDialogs::show(message);
    }
    OnBaseKind chooseOnBase(const AT_BAT& batter) override
    {
        OnBaseDialog::setNextAnswer(OnBaseKind{next()});
        return ScoringDialogs::chooseOnBase(batter);
    }
    OutKind chooseBatterOut(const AT_BAT& batter) override
    {
        BatterOutDialog::setNextAnswer(OutKind{next()});
        return ScoringDialogs::chooseBatterOut(batter);
    }
    OutKind chooseRunnerOut(const AT_BAT& runner) override
    {
        RunnerOutDialog::setNextAnswer(OutKind{next()});
        return ScoringDialogs::chooseRunnerOut(runner);
    }
    AdvanceKind chooseRunnerAdvance(const AT_BAT& runner) override
    {
        RunnerAdvanceDialog::setNextAnswer(AdvanceKind{next()});
        return ScoringDialogs::chooseRunnerAdvance(runner);
    }
    int runnerDestination(const RunnerPrompt& prompt) override
    {
        RunnerDestinationDialog::setNextAnswer(next());
        return ScoringDialogs::runnerDestination(prompt);
    }
    std::vector<int> enterFielders(FieldersMode mode, const std::vector<int>& positionsShown) override
    {
        FieldersDialog::setNextAnswer(list());
        ++fieldersAsked;
        return ScoringDialogs::enterFielders(mode, positionsShown);
    }
    ErrorKind chooseErrorType() override
    {
        ErrorTypeDialog::setNextAnswer(ErrorKind{next()});
        return ScoringDialogs::chooseErrorType();
    }
    std::optional<std::vector<int>> chooseOutRunners(const std::string& caption,
                                                     const std::vector<std::string>& lines) override
    {
        MultipleOutDialog::setNextAnswer(list());
        return ScoringDialogs::chooseOutRunners(caption, lines);
    }
    bool pitchData(AT_BAT& atBat, const Game& game, bool wasStrike, bool inPlay) override
    {
        // The recorded pitch goes through the pitch editor as a scorer enters it: its type, a click where the ball
        // crossed (the ball centred on it), its speed, then OK or Cancel.
        const int kind = next(), x = next(), y = next(), tenths = next();
        const bool entered = next() != 0;
        PitchDataDialog::setNextAnswer([=](PitchEditor& editor) {
            editor.setKind(kind);
            editor.startLocationCapture();
            editor.click(x + kPitchBallSize / 2, y + kPitchBallSize / 2);
            PitchControls controls = editor.controls();
            const PitchControls speed = PitchEditor::speedControls(60.0f + static_cast<float>(tenths) / 10.0f);
            controls.speedWhole = speed.speedWhole;
            controls.speedTenths = speed.speedTenths;
            editor.setControls(controls);
            return entered;
        });
        return ScoringDialogs::pitchData(atBat, game, wasStrike, inPlay);
    }

    // Stop Game is answered by the test itself.
    void stopReplaying() { m_replaying = false; }

    bool ranOut = false;
    int fieldersAsked = 0;
    int questionsAsked = 0;

private:
    int next()
    {
        if (m_at >= m_answers.size()) {
            ranOut = true;
            return 0;
        }
        return m_answers[m_at++];
    }
    std::vector<int> list()
    {
        const int n = next();
        std::vector<int> out;
        for (int i = 0; i < n; ++i)
            out.push_back(next());
        return out;
    }

    const std::vector<int32_t>& m_answers;
    std::size_t m_at = 0;
    bool m_replaying = true;
};

// The core's own replay of the recorded answers, kept in step with the window to name the first command at which
// the two games part.
class CoreReplay : public ScorerDialogs
{
public:
    explicit CoreReplay(const std::vector<int32_t>& answers) : m_answers(answers) {}
    Answer show(const Message& m) override
    {
        if (m.buttons == Buttons::Ok)
            return Answer::Ok;
        return next() ? Answer::Yes : Answer::No;
    }
    void playSound(int) override {}
    OnBaseKind chooseOnBase(const AT_BAT&) override { return OnBaseKind{next()}; }
    OutKind chooseBatterOut(const AT_BAT&) override { return OutKind{next()}; }
    OutKind chooseRunnerOut(const AT_BAT&) override { return OutKind{next()}; }
    AdvanceKind chooseRunnerAdvance(const AT_BAT&) override { return AdvanceKind{next()}; }
    int runnerDestination(const RunnerPrompt&) override { return next(); }
    std::vector<int> enterFielders(FieldersMode, const std::vector<int>&) override { return list(); }
    ErrorKind chooseErrorType() override { return ErrorKind{next()}; }
    std::optional<std::vector<int>> chooseOutRunners(const std::string&, const std::vector<std::string>&) override
    {
        return list();
    }
    bool pitchData(AT_BAT&, const Game&, bool, bool) override
    {
        for (int i = 0; i < 4; ++i)
            next();
        return next() != 0;
    }
    void gameOver(Game&) override {}
    void refresh(bool) override {}

private:
    int next() { return m_at < m_answers.size() ? m_answers[m_at++] : 0; }
    std::vector<int> list()
    {
        const int n = next();
        std::vector<int> out;
        for (int i = 0; i < n; ++i)
            out.push_back(next());
        return out;
    }
    const std::vector<int32_t>& m_answers;
    std::size_t m_at = 0;
};

// Where play stands and what the working at-bat holds, for comparing two sessions.
std::string stateOf(const Game& game, const AT_BAT& ab)
{
    return QString::asprintf("inning %d %s at-bat %d: base %d out %d kind %d/%d count %d-%d fielders %d",
                             game.currentInning + 1, game.topHalf ? "top" : "bottom", game.currentAtBat, int(ab.base),
                             int(ab.isOut), int(ab.onBaseKind), int(ab.outKind), int(ab.balls), int(ab.strikes),
                             int(ab.outFielderCount))
        .toStdString();
}

// The line-score row as the box score prints it, from the scored game's own half-inning totals.
std::string expectedClubLine(const Game& game, bool visitors, int innings)
{
    std::string name(textOf(visitors ? game.visitors.name : game.home.name));
    std::string line = QString::asprintf("%-25s", name.c_str()).toStdString();
    int runs = 0, hits = 0, errors = 0;
    for (int i = 0; i < innings; ++i) {
        const HALF_INNING& batting = game.half(i, visitors);
        const HALF_INNING& fielding = game.half(i, !visitors);
        runs += batting.runs;
        hits += batting.hits;
        errors += fielding.errors;
        line += QString::asprintf("%2d ", batting.runs).toStdString();
    }
    line += QString::asprintf("-%2d %2d %2d ", runs, hits, errors).toStdString();
    return line;
}

int inningsPlayed(const Game& game)
{
    int n = 0;
    while (n < kMaxInnings && game.innings[n].top.inUse())
        ++n;
    return n;
}

QString runBoxScore(const QString& file, int& exitCode)
{
    QProcess cli;
    cli.start(QStringLiteral(TV_CLI_PATH), {QStringLiteral("boxscore"), file});
    if (!cli.waitForFinished(30000))
        return {};
    exitCode = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    return QString::fromLocal8Bit(cli.readAllStandardOutput());
}

} // namespace

class NineInningGameTest : public QObject
{
    Q_OBJECT
private slots:
    void scoredFromThePanelReopensWithItsBoxScore_data();
    void scoredFromThePanelReopensWithItsBoxScore();
};

void NineInningGameTest::scoredFromThePanelReopensWithItsBoxScore_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::newRow("keyboard alone") << true;
    QTest::newRow("mouse alone") << false;
}

void NineInningGameTest::scoredFromThePanelReopensWithItsBoxScore()
{
    QFETCH(bool, keyboard);
    GuiFixture f;
    f.shell->settings.recordPitchData = false;
    f.shell->settings.recordHitToData = false;
    f.shell->settings.soundIsOn = false;
    f.shell->settings.inningsPerGame = 9;

    // The game the core scores for the seed, saved by its own Stop Game, and the commands and answers it took.
    SimulationScript script;
    const QString corePath = f.path(QStringLiteral("core.gam"));
    const Game scored = SimulateGame(kSeed, f.shell->settings, corePath.toStdString(), nullptr, &script);
    // The simulator records pitch data, hit locations and the next-half prompts; the window scores with its settings.
    f.shell->settings = script.settings;
    // Hit locations are clicked on the diamond: a scorer at the keyboard alone turns their recording off.
    f.shell->settings.recordHitToData = !keyboard;
    f.shell->settings.soundIsOn = false;
    const int innings = inningsPlayed(scored);
    QVERIFY(innings >= 9);
    QVERIFY(scored.visitorRuns != scored.homeRuns);

    // The same game from the window.
    const QString path = f.path(QStringLiteral("window.gam"));
    RecordedAnswers dialogs(script.answers);
    GameDocument document(f.shell->settings);
    dialogs.setRefreshHandler([&document](bool moved) { document.sessionRefreshed(moved); });
    Game setup = simulatedGameSetup(kSeed);
    setText(setup.filePath, path.toStdString());
    document.open(std::move(setup), dialogs);
    CommandTable commands;
    CurrentBatterPanel panel(document, commands, nullptr);
    dialogs.setParent(&panel);
    panel.resize(520, 560);
    panel.show();
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    QWidget* picture = panel.picture();

    auto press = [&](PanelCommand command) {
        QAbstractButton* button = panel.button(command);
        if (keyboard) {
            const QString text = button->text();
            QTest::keyClick(&panel, text.at(text.indexOf(u'&') + 1).toLower().toLatin1());
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
    };
    CoreReplay coreAnswers(script.answers);
    ScoringSession core(simulatedGameSetup(kSeed), f.shell->settings, coreAnswers);
    QVERIFY(f.shell->settings.promptForInningAdvance);
    std::map<int32_t, int> pressed;
    const auto& c = script.commands;
    std::size_t i = 0;
    for (; i + 2 < c.size(); i += 3) {
        const int32_t code = c[i];
        const std::optional<PanelCommand> panelCommand = panelCommandOf(code);
        if (panelCommand == PanelCommand::StopGame)
            break;
        if (code == int32_t(SimCommand::Click) && keyboard)
            continue;
        ++pressed[code];
        if (code == int32_t(SimCommand::GoToAtBat)) {
            // Another batter of this half (a runner to move): Previous and Next At Bat walk there.
            for (int steps = 0; document.game().currentAtBat != c[i + 1] && steps < 30; ++steps)
                press(document.game().currentAtBat > c[i + 1] ? PanelCommand::PreviousAtBat : PanelCommand::NextAtBat);
            QCOMPARE(document.game().currentAtBat, c[i + 1]);
        } else if (code == int32_t(SimCommand::Click)) {
            const QPointF p = panelTransform(picture->rect())
                                  .map(QPointF(c[i + 1], c[i + 2]) + QPointF(0.5, 0.5) + panelDiamondRect().topLeft());
            QTest::mouseClick(picture, Qt::LeftButton, {},
                              QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))));
        } else {
            // Substitutions and courtesy runners come only in games with lineup changes, which this test does not
            // score: every other command is a button of the panel.
            QVERIFY2(panelCommand, qPrintable(QStringLiteral("command %1 is no panel command").arg(code)));
            press(*panelCommand);
        }
        QVERIFY2(!dialogs.ranOut, qPrintable(QStringLiteral("answers ran out at command %1").arg(i / 3)));
        QVERIFY(document.scoring());
        applySimCommand(core, code, c[i + 1], c[i + 2]);
        const std::string window = stateOf(document.game(), document.workingAtBat());
        const std::string expected = stateOf(core.game(), core.atBat());
        QVERIFY2(window == expected,
                 qPrintable(QStringLiteral("command %1 (%2): window %3, core %4")
                                .arg(i / 3)
                                .arg(c[i])
                                .arg(QString::fromStdString(window), QString::fromStdString(expected))));
    }
    QVERIFY2(i + 2 < c.size(), "the script has no Stop Game");
    // A plausible game: pitches, hits, outs with fielders and the next-half prompts all went through the panel.
    for (PanelCommand command : {PanelCommand::Strike, PanelCommand::Ball, PanelCommand::Foul, PanelCommand::OnBase,
                                 PanelCommand::Out, PanelCommand::NextAtBat})
        QVERIFY2(pressed[code(command)] > 10, panelCommandName(command));
    // The next-half prompts among them.
    QVERIFY(dialogs.questionsAsked >= 2 * 9 - 1);
    QVERIFY(dialogs.fieldersAsked > 10);
    QVERIFY(scored.visitorRuns + scored.homeRuns > 0);

    // Stop Game: save it, the game is not over.
    dialogs.stopReplaying();
    Game reopened;
    MessageBox::clearShown();
    MessageBox::setNextAnswer(Answer::Yes);
    MessageBox::setNextAnswer(Answer::No);
    press(PanelCommand::StopGame);
    QVERIFY(!document.scoring());
    QCOMPARE(MessageBox::unansweredQuestions(), 0);
    QVERIFY(!MessageBox::shownMessages().empty());
    QCOMPARE(MessageBox::shownMessages().front().text, std::string("Save Game ?"));
    QVERIFY(LoadGame(reopened, path.toStdString()).ok);

    // Reopened: the score and the line score of the game the core scored.
    QCOMPARE(reopened.visitorRuns, scored.visitorRuns);
    QCOMPARE(reopened.homeRuns, scored.homeRuns);
    QCOMPARE(inningsPlayed(reopened), innings);
    for (int n = 0; n < innings; ++n) {
        for (bool top : {true, false}) {
            const HALF_INNING& want = scored.half(n, top);
            const HALF_INNING& got = reopened.half(n, top);
            const QByteArray where = QStringLiteral("inning %1 %2").arg(n + 1).arg(top ? "top" : "bottom").toLatin1();
            QVERIFY2(got.inUse() == want.inUse(), where.constData());
            QVERIFY2(got.runs == want.runs && got.hits == want.hits && got.errors == want.errors &&
                         got.atBats.size() == want.atBats.size(),
                     where.constData());
            // The pitch data went in through the pitch editor: the pitches the core recorded, where it put them
            // (at the 25-pitch limit the editor changes the last one instead, so those at-bats are left out).
            for (std::size_t k = 0; k < want.atBats.size(); ++k) {
                const AT_BAT& w = want.atBats[k];
                const AT_BAT& g = got.atBats[k];
                QVERIFY2(PitchCount(g) == PitchCount(w), where.constData());
                for (int p = 0; p < PitchCount(w) && PitchCount(w) < kMaxPitches; ++p)
                    QVERIFY2(g.pitches[p].kind == w.pitches[p].kind && g.pitches[p].x == w.pitches[p].x &&
                                 g.pitches[p].y == w.pitches[p].y &&
                                 std::abs(g.pitches[p].speed - w.pitches[p].speed) < 0.01f &&
                                 g.pitches[p].wasStrike == w.pitches[p].wasStrike,
                             where.constData());
            }
        }
    }

    // The box score built from the reopened file shows what was scored.
    BoxScoreReport report;
    report.build(reopened, f.shell->settings);
    QCOMPARE(report.visitorRuns(), scored.visitorRuns);
    QCOMPARE(report.homeRuns(), scored.homeRuns);
    const std::string visitorsLine = expectedClubLine(scored, true, innings);
    const std::string homeLine = expectedClubLine(scored, false, innings);
    const auto& lines = report.lines();
    QVERIFY2(std::find(lines.begin(), lines.end(), visitorsLine) != lines.end(), visitorsLine.c_str());
    QVERIFY2(std::find(lines.begin(), lines.end(), homeLine) != lines.end(), homeLine.c_str());

    // So does the command line, and its page is the one of the game the core scored and saved.
    int exitCode = -2;
    const QString page = runBoxScore(path, exitCode);
    QCOMPARE(exitCode, 0);
    QVERIFY2(page.contains(QString::fromStdString(visitorsLine)), qPrintable(page));
    QVERIFY2(page.contains(QString::fromStdString(homeLine)), qPrintable(page));
    int coreExit = -2;
    const QString corePage = runBoxScore(corePath, coreExit);
    QCOMPARE(coreExit, 0);
    auto body = [](const QString& text) { return text.left(text.indexOf(QStringLiteral("This file was created"))); };
    QCOMPARE(body(page), body(corePage));
}

QTEST_MAIN(NineInningGameTest)
#include "NineInningGameTest.moc"

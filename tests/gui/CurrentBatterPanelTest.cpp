// The Current Batter panel and the game-in-progress main window: buttons, letter keys, double-click boxes, the
// hit-location capture and the batter-side menu reach the scoring session (checked on the working at-bat); the
// enabling rules, save, reload and the refused close while a game is scored.

#include "GuiTestSupport.h"

#include "../core/scoring/ScriptedScorer.h"

#include "common/CommandIds.h"
#include "common/CommandTable.h"
#include "common/GameDocument.h"
#include "files/GameFile.h"
#include "files/TeamFile.h"
#include "model/Lineup.h"
#include "model/PlayState.h"
#include "model/Vocabulary.h"
#include "render/CurrentBatterPicture.h"
#include "scoring/CurrentBatterPanel.h"
#include "scoring/GameSimulator.h"
#include "scoring/ScoringSession.h"
#include "shell/MainWindow.h"
#include "shell/SampleFiles.h"
#include "shell/ScorecardSplitter.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>

#include <cmath>

using namespace tallyvane;
using namespace tallyvane::testing;

namespace {

// A document scoring a simulator game (nine-man lineups, first inning prepared) with a panel on it.
struct Scoring
{
    explicit Scoring(GuiFixture& f, const QString& file = {}, Game game = simulatedGameSetup(7))
    {
        f.shell->settings.recordPitchData = false;
        f.shell->settings.recordHitToData = false;
        f.shell->settings.soundIsOn = false;
        document = std::make_unique<GameDocument>(f.shell->settings);
        scorer.onRefresh = [this](bool moved) { document->sessionRefreshed(moved); };
        if (!file.isEmpty())
            setText(game.filePath, file.toStdString());
        document->open(std::move(game), scorer);
        panel = std::make_unique<CurrentBatterPanel>(*document, commands, nullptr);
        panel->show();
    }
    const AT_BAT& atBat() const { return document->workingAtBat(); }
    // The widget point of a point of the panel's own 231 x 152 picture.
    QPoint at(QPointF logical) const { return panelTransform(panel->picture()->rect()).map(logical).toPoint(); }
    // The widget pixel holding the middle of a diamond picture pixel.
    QPoint atDiamond(QPointF diamond) const
    {
        const QPointF p =
            panelTransform(panel->picture()->rect()).map(diamond + QPointF(0.5, 0.5) + panelDiamondRect().topLeft());
        return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
    }

    ScriptedScorer scorer;
    CommandTable commands;
    std::unique_ptr<GameDocument> document;
    std::unique_ptr<CurrentBatterPanel> panel;
};

int actionsOf(const AT_BAT& ab, int kind)
{
    int n = 0;
    for (int i = 0; i <= ab.lastAction; ++i)
        n += ab.actions[i] == kind ? 1 : 0;
    return n;
}

} // namespace

class CurrentBatterPanelTest : public QObject
{
    Q_OBJECT
private slots:
    void buttonsAndLettersReachTheSession_data();
    void buttonsAndLettersReachTheSession();
    void everyControlHasItsLabelAndLetter();
    void resultButtonsAskTheirDialogs();
    void onlyTheLiveCountBoxesTakeADoubleClick();
    void hitLocationClickIsStoredInDiamondPixels();
    void batterSideMenuFlipsTheBatterAndTheLineup();
    void enterAndEscapeStopTheGame();
    void finishedAtBatsExtraOutsAndMovesAreCaught();
    void oneSignalPerCommandAndNoneForARefusal();
    void mainWindowWhileScoring();
    void saveAndReloadWhileScoring();
    void firstStartWritesASampleGameReadyToScore();
};

void CurrentBatterPanelTest::buttonsAndLettersReachTheSession_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<int>("strikes");
    QTest::addColumn<int>("balls");
    QTest::addColumn<int>("currentAtBat");
    for (bool key : {false, true}) {
        const char* how = key ? "key" : "click";
        QTest::addRow("Strike %s", how) << int(PanelCommand::Strike) << key << 1 << 0 << 0;
        QTest::addRow("Ball %s", how) << int(PanelCommand::Ball) << key << 0 << 1 << 0;
        // With no strike yet a foul counts as a strike.
        QTest::addRow("Foul %s", how) << int(PanelCommand::Foul) << key << 1 << 0 << 0;
        QTest::addRow("Next At Bat %s", how) << int(PanelCommand::NextAtBat) << key << 0 << 0 << 1;
    }
}

void CurrentBatterPanelTest::buttonsAndLettersReachTheSession()
{
    QFETCH(int, control);
    QFETCH(bool, byKey);
    QFETCH(int, strikes);
    QFETCH(int, balls);
    QFETCH(int, currentAtBat);
    GuiFixture f;
    Scoring s(f);
    QVERIFY(QTest::qWaitForWindowExposed(s.panel.get()));
    QAbstractButton* button = s.panel->button(PanelCommand{control});
    QVERIFY(button);
    if (byKey) {
        const QString text = button->text();
        const QChar letter = text.at(text.indexOf(u'&') + 1);
        QTest::keyClick(s.panel.get(), letter.toLower().toLatin1());
        QTRY_COMPARE(s.document->game().currentAtBat * 100 + s.atBat().strikes * 10 + s.atBat().balls,
                     currentAtBat * 100 + strikes * 10 + balls);
    } else {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(s.atBat().strikes, strikes);
    QCOMPARE(s.atBat().balls, balls);
    QCOMPARE(s.document->game().currentAtBat, currentAtBat);
}

void CurrentBatterPanelTest::everyControlHasItsLabelAndLetter()
{
    GuiFixture f;
    Scoring s(f);
    const struct
    {
        int id;
        const char* text;
    } expected[] = {
        {100, "Stri&ke"},
        {101, "&Ball"},
        {110, "&Foul"},
        {113, "&On Base"},
        {111, "Ou&t"},
        {112, "&Advance"},
        {102, "&Previous At Bat"},
        {103, "Ne&xt At Bat"},
        {118, "P&revious Inning"},
        {119, "Next Innin&g"},
        {127, "Award RB&I"},
        {148, "&Earned Run"},
        {149, "&Details"},
        {126, "&Clear Last"},
        {132, "C&lear All"},
        {153, "&Note"},
        {157, "Pitc&h Data"},
        {125, "&Stop Game"},
        {180, "&View Fielders"},
        {181, "R&unners"},
    };
    for (const auto& e : expected) {
        QAbstractButton* b = s.panel->button(PanelCommand{e.id});
        QVERIFY2(b, qPrintable(QString::number(e.id)));
        QCOMPARE(b->text(), QString::fromLatin1(e.text));
    }
    QVERIFY(s.panel->button(PanelCommand::OutNumberUp) && s.panel->button(PanelCommand::OutNumberDown));
    // The check boxes take their letters alone too.
    QVERIFY(QTest::qWaitForWindowActive(s.panel.get()));
    QTest::keyClick(s.panel.get(), 'v');
    QTest::keyClick(s.panel.get(), 'u');
    QVERIFY(s.panel->showFielders() && s.panel->showRunners());
    // The caption shows the batter: "%2d - %s".
    const PLAYER& batter = s.atBat().batter;
    QCOMPARE(s.panel->windowTitle(),
             QString::asprintf("%2d - %s", static_cast<int>(batter.uniform), std::string(textOf(batter.name)).c_str()));
}

void CurrentBatterPanelTest::resultButtonsAskTheirDialogs()
{
    GuiFixture f;
    Scoring s(f);
    QVERIFY(QTest::qWaitForWindowExposed(s.panel.get()));
    // A single: the batter is on first.
    s.scorer.script({onBaseChoice(OnBaseKind::Single)});
    QTest::keyClick(s.panel.get(), 'o');
    QTRY_VERIFY(s.atBat().reachedBase);
    QCOMPARE(s.atBat().base, 1);
    QCOMPARE(int(s.atBat().onBaseKind), int(OnBaseKind::Single));
    QTest::keyClick(s.panel.get(), 'x');
    QTRY_COMPARE(s.document->game().currentAtBat, 1);
    // A ground out with fielders, the runner moving up to second on it.
    s.scorer.script({batterOutChoice(OutKind::GroundOut), fielders({6, 3}), goesTo(2)});
    QTest::keyClick(s.panel.get(), 't');
    QTRY_VERIFY(s.atBat().isOut);
    QCOMPARE(s.atBat().outFielderCount, 2);
    QCOMPARE(s.document->game().currentHalf().atBats.at(0).base, 2);
    QVERIFY(s.scorer.scriptUsedUp());
}

void CurrentBatterPanelTest::onlyTheLiveCountBoxesTakeADoubleClick()
{
    GuiFixture f;
    Scoring s(f);
    QVERIFY(QTest::qWaitForWindowExposed(s.panel.get()));
    QWidget* picture = s.panel->picture();
    // The second strike box is not live while no strike is counted; the first is.
    QTest::mouseDClick(picture, Qt::LeftButton, {}, s.at(panelStrikeBox(1).center()));
    QCOMPARE(s.atBat().strikes, 0);
    QTest::mouseDClick(picture, Qt::LeftButton, {}, s.at(panelStrikeBox(0).center()));
    QCOMPARE(s.atBat().strikes, 1);
    QTest::mouseDClick(picture, Qt::LeftButton, {}, s.at(panelStrikeBox(1).center()));
    QCOMPARE(s.atBat().strikes, 2);
    QTest::mouseDClick(picture, Qt::LeftButton, {}, s.at(panelBallBox(2).center()));
    QCOMPARE(s.atBat().balls, 0);
    QTest::mouseDClick(picture, Qt::LeftButton, {}, s.at(panelBallBox(0).center()));
    QCOMPARE(s.atBat().balls, 1);
    // With two strikes a foul is a foul, and the count stays.
    QTest::mouseDClick(picture, Qt::LeftButton, {}, s.at(panelFoulArea().center()));
    QCOMPARE(actionsOf(s.atBat(), action::Foul), 1);
    QCOMPARE(s.atBat().strikes, 2);
    QCOMPARE(s.atBat().pitchCount, 4);
}

void CurrentBatterPanelTest::hitLocationClickIsStoredInDiamondPixels()
{
    GuiFixture f;
    Scoring s(f);
    f.shell->settings.recordHitToData = true; // read live: no copy in the session
    s.panel->resize(520, 560);
    QVERIFY(QTest::qWaitForWindowExposed(s.panel.get()));
    s.scorer.script({onBaseChoice(OnBaseKind::Double)});
    s.panel->runControl(PanelCommand::OnBase);
    QVERIFY(s.document->awaitingHitLocation());
    QCOMPARE(s.panel->windowTitle(), QStringLiteral("Where was ball hit?"));
    QCOMPARE(s.panel->picture()->cursor().shape(), Qt::CrossCursor);
    // A click far from the stored point is where the ball went, in the unscaled picture's pixels.
    QTest::mouseClick(s.panel->picture(), Qt::LeftButton, {}, s.atDiamond({131, 29}));
    QCOMPARE(s.atBat().hitX, 131);
    QCOMPARE(s.atBat().hitY, 29);
    QVERIFY(!s.document->awaitingHitLocation());
    QVERIFY(s.panel->windowTitle() != QStringLiteral("Where was ball hit?"));
    // A click near the stored point starts a new capture; one elsewhere does nothing.
    QTest::mouseClick(s.panel->picture(), Qt::LeftButton, {}, s.atDiamond({40, 120}));
    QVERIFY(!s.document->awaitingHitLocation());
    QTest::mouseClick(s.panel->picture(), Qt::LeftButton, {}, s.atDiamond({133, 31}));
    QVERIFY(s.document->awaitingHitLocation());
    QTest::mouseClick(s.panel->picture(), Qt::LeftButton, {}, s.atDiamond({20, 40}));
    QCOMPARE(s.atBat().hitX, 20);
    QCOMPARE(s.atBat().hitY, 40);
}

void CurrentBatterPanelTest::batterSideMenuFlipsTheBatterAndTheLineup()
{
    GuiFixture f;
    Scoring s(f);
    QMenu* menu = s.panel->batterSideMenu();
    const auto actions = menu->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[0]->text(), QStringLiteral("Batting from &RH side"));
    QCOMPARE(actions[1]->text(), QStringLiteral("Batting from &LH side"));
    QCOMPARE(actions[0]->data().toInt(), cmd::BatsRight);
    const bool right = s.atBat().batter.batsRight != 0;
    QCOMPARE(actions[0]->isChecked(), right);
    QCOMPARE(actions[1]->isChecked(), !right);
    QSignalSpy spy(s.document.get(), &GameDocument::changed);
    actions[right ? 1 : 0]->trigger();
    QCOMPARE(s.atBat().batter.batsRight != 0, !right);
    QCOMPARE(actions[0]->isChecked(), !right);
    const PLAYER& inLineup = s.document->game().currentHalf().battingLineup.at(0);
    QCOMPARE(inLineup.batsRight != 0, !right);
    QVERIFY(!spy.isEmpty());
    // The side already marked does nothing.
    spy.clear();
    actions[right ? 1 : 0]->trigger();
    QCOMPARE(s.atBat().batter.batsRight != 0, !right);
    QVERIFY(spy.isEmpty());
}

void CurrentBatterPanelTest::enterAndEscapeStopTheGame()
{
    GuiFixture f;
    Scoring s(f, f.path("stop.gam"));
    QVERIFY(QTest::qWaitForWindowExposed(s.panel.get()));
    s.scorer.script({cancelAnswer()});
    QTest::keyClick(s.panel.get(), Qt::Key_Escape);
    QVERIFY(s.document->scoring());
    QSignalSpy changed(s.document.get(), &GameDocument::changed);
    s.scorer.script({yes("Save Game ?"), no()});
    QTest::keyClick(s.panel.get(), Qt::Key_Return);
    QVERIFY(!s.document->scoring());
    // The one Closed is heard when the document no longer holds a game.
    QCOMPARE(changed.size(), 1);
    QVERIFY(changed.at(0).at(0).value<GameDocument::Changes>() & GameDocument::Closed);
    QVERIFY(QFile::exists(f.path("stop.gam")));
}

// Three faults a scorer met at the panel: pitches taken after the at-bat was over, a fourth out passing unseen, and
// a question whose Enter moved an at-bat into the wrong inning.
void CurrentBatterPanelTest::finishedAtBatsExtraOutsAndMovesAreCaught()
{
    GuiFixture f;
    {
        Scoring s(f);
        QVERIFY(QTest::qWaitForWindowActive(s.panel.get()));
        s.scorer.script({batterOutChoice(OutKind::GroundOut), fielders({6, 3})});
        QTest::keyClick(s.panel.get(), 't');
        QVERIFY(s.atBat().isOut);
        const int pitches = s.atBat().pitchCount;
        s.scorer.take();
        for (char key : {'k', 'b', 'f'})
            QTest::keyClick(s.panel.get(), key);
        QCOMPARE(s.atBat().pitchCount, pitches);
        const std::string refused =
            "warning [Batter Already Out?] This batter is already out: no more pitches can be recorded for him.";
        QCOMPARE(s.scorer.take(), (std::vector<std::string>{refused, refused, refused}));
    }
    {
        Scoring s(f);
        QVERIFY(QTest::qWaitForWindowActive(s.panel.get()));
        for (int batter = 0; batter < 4; ++batter) {
            s.scorer.script({no()});
            if (batter == 3)
                s.scorer.script({no("This half inning now has 4 outs; it ends after 3.\n\nGo to the next half "
                                    "inning?")});
            for (int pitch = 0; pitch < 3; ++pitch)
                QTest::keyClick(s.panel.get(), 'k');
            QVERIFY(s.atBat().isOut);
            if (batter < 3)
                QTest::keyClick(s.panel.get(), 'x');
        }
        QVERIFY(s.scorer.scriptUsedUp());
        QVERIFY(s.document->game().topHalf); // the scorer chose to go on
    }
    {
        Game game = simulatedGameSetup(7);
        CopyInningLineups(game, 2);
        for (int spot = 1; spot <= 4; ++spot) {
            AT_BAT ab = FetchAtBat(game, spot <= 3 ? 0 : 1, true, 5, spot);
            ab.actions[++ab.lastAction] = spot <= 3 ? action::Out : action::Ball;
            ab.isOut = spot <= 3 ? 1 : 0;
            ab.outNumber = spot <= 3 ? spot : 0;
            StoreAtBat(game, ab, spot <= 3 ? 0 : 1, true, 5);
        }
        game.currentAtBat = 2;
        game.currentBattingSpot = 3;
        Scoring s(f, {}, game);
        QVERIFY(QTest::qWaitForWindowActive(s.panel.get()));
        s.scorer.script({no()});
        QTest::keyClick(s.panel.get(), 'x');
        const std::vector<std::string> asked = s.scorer.take();
        QVERIFY(!asked.empty());
        QVERIFY2(asked.back().find("Move data to this inning ? (yes/NO) -> no") != std::string::npos,
                 asked.back().c_str());
        QCOMPARE(s.document->game().currentAtBat, 2);
        QCOMPARE(s.document->game().innings[1].top.atBats.size(), std::size_t(1));
        // The box itself: Enter answers No.
        const auto box =
            MessageBox::create(nullptr, Message{"Move?", "Question", Icon::Question, Buttons::YesNo, true});
        QCOMPARE(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::No));
        const auto plain = MessageBox::create(nullptr, Message{"Go on?", "Question", Icon::Question, Buttons::YesNo});
        QVERIFY(static_cast<QAbstractButton*>(plain->defaultButton()) != plain->button(QMessageBox::No));
    }
}

void CurrentBatterPanelTest::oneSignalPerCommandAndNoneForARefusal()
{
    GuiFixture f;
    Scoring s(f);
    QSignalSpy spy(s.document.get(), &GameDocument::changed);
    s.document->run(PanelCommand::Strike);
    QCOMPARE(spy.size(), 1);
    const auto what = spy.at(0).at(0).value<GameDocument::Changes>();
    QVERIFY(what & GameDocument::AtBat);
    QVERIFY(!(what & GameDocument::Position));
    spy.clear();
    s.document->run(PanelCommand::NextAtBat);
    QCOMPARE(spy.size(), 1);
    QVERIFY(spy.at(0).at(0).value<GameDocument::Changes>() & GameDocument::Position);
    // On Base for a batter already on base is refused: a warning, no change, no signal.
    s.scorer.script({onBaseChoice(OnBaseKind::Single)});
    s.document->run(PanelCommand::OnBase);
    spy.clear();
    s.document->run(PanelCommand::OnBase);
    QCOMPARE(spy.size(), 0);
    QVERIFY(s.scorer.take().back().find("This player is already on base!") != std::string::npos);
}

void CurrentBatterPanelTest::mainWindowWhileScoring()
{
    GuiFixture f;
    MainWindow window(*f.shell);
    // The window has read the settings file (none): the defaults, then no prompts and no sounds.
    f.shell->settings.soundIsOn = false;
    f.shell->settings.recordPitchData = false;
    ScriptedScorer* scorer = nullptr;
    window.client()->setDialogsFactory([&scorer](QWidget*, std::function<void(bool)> refresh) {
        auto made = std::make_unique<ScriptedScorer>();
        made->onRefresh = std::move(refresh);
        scorer = made.get();
        return std::unique_ptr<ScorerDialogs>(std::move(made));
    });
    window.show();
    Game game = simulatedGameSetup(3);
    const std::string visitors(textOf(game.visitors.name));
    setText(game.filePath, f.path("inplay.gam").toStdString());
    window.client()->startScoring(std::move(game), false);
    QVERIFY(window.client()->gameInProgress());
    QVERIFY(window.client()->panel());
    QCOMPARE(window.windowTitle(), QString::fromStdString(visitors + " (Visitors)"));

    window.updateCommands();
    for (int id : {cmd::GameSave, cmd::GameSaveAs, cmd::GameAutoSave, cmd::ReloadGame})
        QVERIFY2(window.action(id)->isEnabled(), qPrintable(QString::number(id)));
    for (int id : {cmd::GameNew, cmd::GameEdit, cmd::Exit, cmd::InningMarkForward, cmd::InningMarkBackward,
                   cmd::DeleteLastInning})
        QVERIFY2(!window.action(id)->isEnabled(), qPrintable(QString::number(id)));
    // Auto Save flips the one settings object the session reads.
    QVERIFY(!window.action(cmd::GameAutoSave)->isChecked());
    window.action(cmd::GameAutoSave)->trigger();
    QVERIFY(f.shell->settings.autoSave);
    QVERIFY(window.client()->document().settings().autoSave);

    // The close box and Exit are refused while scoring.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    window.client()->runCommand(cmd::Exit);
    QVERIFY(window.isVisible());

    // The next half inning names the home side in the caption.
    window.client()->document().run(PanelCommand::NextInning);
    QVERIFY(window.windowTitle().endsWith(QStringLiteral(" (Home)")));

    scorer->script({no("Save Game ?")});
    window.client()->panel()->runControl(PanelCommand::StopGame);
    QVERIFY(!window.client()->gameInProgress());
    QCOMPARE(window.windowTitle(), QStringLiteral("Quarnel Tallyvane"));
    window.updateCommands();
    QVERIFY(window.action(cmd::GameNew)->isEnabled());
    QVERIFY(!window.action(cmd::GameSave)->isEnabled());
    QVERIFY(window.close());
}

void CurrentBatterPanelTest::saveAndReloadWhileScoring()
{
    GuiFixture f;
    MainWindow window(*f.shell);
    // The window has read the settings file (none): the defaults, then no prompts and no sounds.
    f.shell->settings.soundIsOn = false;
    f.shell->settings.recordPitchData = false;
    window.client()->setClock([] { return QTime(14, 5, 9); });
    window.client()->setDialogsFactory([](QWidget*, std::function<void(bool)> refresh) {
        auto made = std::make_unique<ScriptedScorer>();
        made->onRefresh = std::move(refresh);
        return std::unique_ptr<ScorerDialogs>(std::move(made));
    });
    window.show();
    Game game = simulatedGameSetup(5);
    const QString path = f.path("saved.gam");
    setText(game.filePath, path.toStdString());
    window.client()->startScoring(std::move(game), false);
    GameDocument& doc = window.client()->document();

    CurrentBatterPanel* panel = window.client()->panel();
    QVERIFY(QTest::qWaitForWindowActive(panel));
    // The panel's letters work with the main window as its parent too.
    QTest::keyClick(panel, 'b');
    QTRY_COMPARE(doc.workingAtBat().balls, 1);
    doc.run(PanelCommand::Ball);
    // The panel passes the main window's keys on while it has the focus.
    QTest::keyClick(panel, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(window.windowTitle().endsWith(QStringLiteral(" -- Last saved at 14:05:09")));
    Game saved;
    QVERIFY(LoadGame(saved, path.toStdString()).ok);
    QCOMPARE(int(saved.currentHalf().atBats.at(0).balls), 2);

    // Reload throws away what came after the save, asking nothing.
    doc.run(PanelCommand::Strike);
    doc.run(PanelCommand::Strike);
    QCOMPARE(doc.workingAtBat().strikes, 2);
    QTest::keyClick(panel, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(doc.workingAtBat().strikes, 0);
    QCOMPARE(doc.workingAtBat().balls, 2);
    QVERIFY(MessageBox::shownMessages().empty());

    // Save As moves the game to the new name, which later saves use.
    FileDialog::setNextFileName(f.path("copy"));
    window.client()->runCommand(cmd::GameSaveAs);
    QCOMPARE(doc.filePath(), f.path("copy.gam"));
    QVERIFY(QFile::exists(f.path("copy.gam")));

    // A reload that cannot read the file says so and keeps the game as it is.
    doc.run(PanelCommand::Strike);
    QVERIFY(QFile::remove(f.path("copy.gam")));
    window.client()->runCommand(cmd::ReloadGame);
    QCOMPARE(doc.workingAtBat().strikes, 1);
    QVERIFY(doc.scoring());
    QCOMPARE(MessageBox::shownMessages().size(), std::size_t(1));
    QCOMPARE(MessageBox::shownMessages().back().caption, std::string("Cannot Reload"));
    doc.close();
}

void CurrentBatterPanelTest::firstStartWritesASampleGameReadyToScore()
{
    GuiFixture f;
    const QStringList written = createSampleFilesIfFirstRun(f.dir.path());
    QCOMPARE(written.size(), 3);
    // Only the very first start: never again once anything is there.
    QVERIFY(createSampleFilesIfFirstRun(f.dir.path()).isEmpty());
    QTemporaryDir withSettings;
    QFile ini(QDir(withSettings.path()).filePath(QStringLiteral("plavo.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.close();
    QVERIFY(createSampleFilesIfFirstRun(withSettings.path()).isEmpty());

    Game game;
    QVERIFY(LoadGame(game, f.path(QString::fromLatin1(kSampleGameFile)).toStdString()).ok);
    QCOMPARE(std::string(textOf(game.header.homeTeamName)), std::string(textOf(game.home.name)));
    QVERIFY(game.home.battersInLineup >= 9 && game.visitors.battersInLineup >= 9);
    Team visitors;
    QVERIFY(LoadTeam(visitors, f.path(QStringLiteral("Sample Visitors.tem")).toStdString()).ok);
    QCOMPARE(std::string(textOf(visitors.name)), std::string(textOf(game.visitors.name)));

    // Started as Game > Edit would: the first batter of the visitors is up.
    MainWindow window(*f.shell);
    f.shell->settings.recordPitchData = false;
    window.client()->setDialogsFactory([](QWidget*, std::function<void(bool)> refresh) {
        auto made = std::make_unique<ScriptedScorer>();
        made->onRefresh = std::move(refresh);
        return std::unique_ptr<ScorerDialogs>(std::move(made));
    });
    window.client()->startScoring(std::move(game), false);
    const GameDocument& doc = window.client()->document();
    QCOMPARE(doc.workingAtBat().batter.battingOrder, 1);
    QVERIFY(doc.workingAtBat().batter.name[0] != 0);
    window.client()->document().run(PanelCommand::Strike);
    QCOMPARE(doc.workingAtBat().strikes, 1);
    window.client()->document().close();
}

QTEST_MAIN(CurrentBatterPanelTest)
#include "CurrentBatterPanelTest.moc"

// The Lineup Changes and Undo Substitution dialogs: their rows and lists, the refusals of OK, the roster button's
// question, the commands of the main window, and Team > Edit while a game is scored.

#include "GuiTestSupport.h"

#include "../core/model/ModelBuilders.h"
#include "../core/scoring/ScriptedScorer.h"

#include "common/CommandIds.h"
#include "common/GameDocument.h"
#include "common/HelpBrowser.h"
#include "common/PictureLabel.h"
#include "files/GameFile.h"
#include "model/Lineup.h"
#include "model/PlayState.h"
#include "model/Substitutions.h"
#include "render/ScorecardLayout.h"
#include "reports/BoxScoreReport.h"
#include "reports/PlayByPlay.h"
#include "scoring/AtBatDetails.h"
#include "scoring/AtBatDetailsDialog.h"
#include "scoring/AtBatEditors.h"
#include "scoring/CourtesyPlayerDialog.h"
#include "scoring/CurrentBatterPanel.h"
#include "scoring/LineupChangesDialog.h"
#include "scoring/NoteDialog.h"
#include "scoring/PitchDataDialog.h"
#include "scoring/PitchEditor.h"
#include "scoring/ScoringSession.h"
#include "scoring/UndoSubstitutionDialog.h"
#include "shell/MainWindow.h"
#include "shell/PickTeamDialog.h"
#include "shell/RosterEdit.h"
#include "shell/ScorecardSplitter.h"
#include "shell/TeamEdit.h"
#include "stats/Stat.h"
#include "views/LineupPane.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBrowser>

#include <cstring>

using namespace tallyvane;
using namespace tallyvane::testing;

namespace {

// Visitors V1..V9 (V9 pitches) and home H1..H9 (H9 pitches), each with a bench player, first inning seeded; the
// home team has two relievers more.
Game twoTeams()
{
    Game game;
    game.visitors = makeTeam("Visitors", "V");
    game.home = makeTeam("Home", "H");
    for (const char* name : {"HRelief", "HWrong"}) {
        PLAYER p = makePlayer(name, 0, pos::Pitcher);
        p.uniform = -1;
        AddRosterPlayer(game.home, p, {});
    }
    CopyInningLineups(game, 1);
    return game;
}

// The visitors bat with a designated hitter (V9) for their pitcher VP, who has no batting spot.
Game visitorsWithDesignatedHitter()
{
    Game game;
    game.visitors = makeTeam("Visitors", "V");
    game.visitors.players[8].position = pos::DesignatedHitter;
    PLAYER pitcher = makePlayer("VP", 0, pos::Pitcher);
    AddRosterPlayer(game.visitors, pitcher, {});
    game.visitors.usesDH = 1;
    game.visitors.designatedHitter = game.visitors.players[8];
    game.visitors.dhBatsFor = pitcher;
    game.home = makeTeam("Home", "H");
    CopyInningLineups(game, 1);
    return game;
}

QStringList items(QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

std::vector<std::string> names(const std::vector<PLAYER>& players)
{
    std::vector<std::string> out;
    for (const PLAYER& p : players)
        out.push_back(nameOf(p));
    return out;
}

const PLAYER* activeAt(const std::vector<PLAYER>& lineup, const std::string& name)
{
    for (const PLAYER& p : lineup)
        if (p.active && nameOf(p) == name)
            return &p;
    return nullptr;
}

// A game being scored by a document, its questions answered by a script.
struct ScoredGame
{
    explicit ScoredGame(GuiFixture& f, Game game) : document(f.shell->settings)
    {
        document.open(std::move(game), scorer);
    }
    ~ScoredGame()
    {
        if (document.scoring())
            document.close();
    }
    ScriptedScorer scorer;
    GameDocument document;
};

} // namespace

class LineupChangesTest : public QObject
{
    Q_OBJECT
private slots:
    void opensOnTheTeamAtBatWithEveryRow();
    void fielderOutsideTheBattingOrderHasARowOfHisOwn();
    void spotWithoutAnActivePlayerIsReported();
    void okChecksBothTeamsAndStaysOpenOnAFault();
    void rosterButtonAsksBeforeCarryingTheEditIntoTheGame();
    void holderMissingFromTheRosterStaysChosenAfterARosterEdit();
    void substitutionsCommandAppliesTheRowsThroughTheDocument();
    void undoDialogListsSubstitutesAndUndoesTheChosenOnes();
    void teamEditWhileScoringRenamesThroughTheGame();
    void pinchHitterSwitchAndReliefAgreeEverywhere();
    void aGameWithEveryKindOfChangeTellsOneStory();
};

void LineupChangesTest::opensOnTheTeamAtBatWithEveryRow()
{
    GuiFixture f;
    Game game = twoTeams();
    // A logo for the visitors, who bat in the top half.
    QImage logo(40, 30, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    QVERIFY(logo.save(f.path(QStringLiteral("visitors.bmp"))));
    setText(game.visitors.logoFile, f.path(QStringLiteral("visitors.bmp")).toStdString());
    setText(game.home.logoFile, "nowhere.bmp");

    LineupChangesDialog d(game, {});
    QCOMPARE(d.windowTitle(), QStringLiteral("Lineup Changes"));
    QCOMPARE(d.tabs()->tabText(0), QStringLiteral("Home"));
    QCOMPARE(d.tabs()->tabText(1), QStringLiteral("Visitors"));
    QCOMPARE(d.tabs()->currentIndex(), 1);
    QVERIFY(d.logo()->hasPicture());
    QVERIFY(MessageBox::shownMessages().empty());

    QCOMPARE(d.rowCount(false), 9);
    QCOMPARE(d.rowLabel(false, 0)->text(), QStringLiteral("1"));
    QCOMPARE(d.rowLabel(false, 8)->text(), QStringLiteral("9"));
    QVERIFY(!d.rowLabel(false, 9)->isVisibleTo(&d));
    QVERIFY(!d.playerList(false, 9)->isVisibleTo(&d));
    // The roster, "*" after each player not in the field; uniform -1 is "00".
    QCOMPARE(items(d.playerList(false, 0)), (QStringList{" 1 - V1", " 2 - V2", " 3 - V3", " 4 - V4", " 5 - V5",
                                                         " 6 - V6", " 7 - V7", " 8 - V8", " 9 - V9", " 0 - VBench*"}));
    QCOMPARE(items(d.playerList(true, 4)).mid(9), (QStringList{" 0 - HBench*", "00 - HRelief*", "00 - HWrong*"}));
    // Each row shows its holder at his position.
    for (int row = 0; row < 9; ++row) {
        const PLAYER& holder = game.visitors.players[static_cast<std::size_t>(row)];
        QCOMPARE(d.playerList(false, row)->currentIndex(), row);
        QCOMPARE(d.positionList(false, row)->currentIndex(), static_cast<int>(holder.position));
    }
    QCOMPARE(d.positionList(true, 0)->count(), 32);
    QCOMPARE(d.positionList(true, 0)->itemText(pos::ShortStop), QStringLiteral("Short Stop"));

    // In a bottom half the home team is at bat.
    game.topHalf = 0;
    LineupChangesDialog bottom(game, {});
    QCOMPARE(bottom.tabs()->currentIndex(), 0);
    QVERIFY(!bottom.logo()->hasPicture());
}

void LineupChangesTest::fielderOutsideTheBattingOrderHasARowOfHisOwn()
{
    GuiFixture f;
    const Game game = visitorsWithDesignatedHitter();
    LineupChangesDialog d(game, {});
    QCOMPARE(d.rowCount(false), 10);
    QCOMPARE(d.rowLabel(false, 8)->text(), QStringLiteral("9"));
    QCOMPARE(d.positionList(false, 8)->currentIndex(), pos::DesignatedHitter);
    QCOMPARE(d.rowLabel(false, 9)->text(), QStringLiteral("P"));
    QCOMPARE(d.playerList(false, 9)->currentText(), QStringLiteral(" 0 - VP"));
    QCOMPARE(d.positionList(false, 9)->currentIndex(), pos::Pitcher);

    // In the bottom half the visitors field: a reliever in that row goes to the mound and to the working at-bat,
    // and the batting order stays as it was.
    Game fielding = game;
    fielding.topHalf = 0;
    ScoredGame scored(f, fielding);
    LineupChangesDialog relief(scored.document.game(), {});
    QVERIFY(relief.choosePlayer(false, 9, QStringLiteral("VBench")));
    relief.accept();
    QCOMPARE(relief.result(), cmd::ResultOk);
    scored.document.applyLineupChanges(relief.homeRows(), relief.visitorRows(), nullptr);
    const Game& after = scored.document.game();
    QCOMPARE(nameOf(scored.document.workingAtBat().pitchers[0].pitcher), std::string("VBench"));
    QCOMPARE(nameOf(FielderAtPosition(after.innings[0].bottom, pos::Pitcher)), std::string("VBench"));
    QVERIFY(!activeAt(after.innings[0].bottom.fieldingLineup, "VP"));
    QCOMPARE(names(after.innings[0].top.battingLineup), names(game.innings[0].top.battingLineup));
}

void LineupChangesTest::spotWithoutAnActivePlayerIsReported()
{
    GuiFixture f;
    Game game = twoTeams();
    for (PLAYER& p : game.innings[0].top.battingLineup)
        if (p.battingOrder == 3)
            p.active = 0;
    LineupChangesDialog d(game, {});
    QCOMPARE(MessageBox::shownMessages().size(), std::size_t(1));
    QCOMPARE(MessageBox::shownMessages()[0].text, std::string());
    QCOMPARE(MessageBox::shownMessages()[0].caption, std::string("Can't Find Player"));
    QCOMPARE(f.sounds(), std::vector<int>{503});
    QCOMPARE(d.playerList(false, 2)->currentIndex(), -1);
    QCOMPARE(d.playerList(false, 3)->currentIndex(), 3);
}

void LineupChangesTest::okChecksBothTeamsAndStaysOpenOnAFault()
{
    struct Case
    {
        const char* name;
        bool designatedHitter;
        std::function<void(LineupChangesDialog&)> choose;
        const char* message; // nullptr: accepted
        const char* caption;
    };
    const auto position = [](LineupChangesDialog& d, bool home, int row, int code) {
        d.positionList(home, row)->setCurrentIndex(code);
    };
    const Case cases[] = {
        {"unchanged rows", false, [](LineupChangesDialog&) {}, nullptr, ""},
        {"same player twice", false, [](LineupChangesDialog& d) { QVERIFY(d.choosePlayer(false, 1, "V1")); },
         "Error, V1 is now in the lineup 2 times", "Visitors"},
        {"designated hitter and another row", true,
         [position](LineupChangesDialog& d) {
             QVERIFY(d.choosePlayer(false, 8, "V1"));
             position(d, false, 8, pos::DesignatedHitter);
         },
         nullptr, ""},
        {"two short stops", false, [position](LineupChangesDialog& d) { position(d, true, 0, pos::ShortStop); },
         "Error, Short Stop is now selected 2 times", "Home"},
        {"two pinch runners", false,
         [position](LineupChangesDialog& d) {
             position(d, false, 0, pos::PinchRunner);
             position(d, false, 1, pos::PinchRunner);
         },
         nullptr, ""},
        {"two extra fielders 9", false,
         [position](LineupChangesDialog& d) {
             position(d, false, 0, pos::ExtraFielder1 + 8);
             position(d, false, 1, pos::ExtraFielder1 + 8);
         },
         "Error, Extra Fielder 9 is now selected 2 times", "Visitors"},
        {"no pitcher", false, [position](LineupChangesDialog& d) { position(d, true, 8, pos::Bench); },
         "Error, you have not selected a pitcher", "Home"},
        {"visitors first", false,
         [position](LineupChangesDialog& d) {
             position(d, true, 8, pos::Bench);
             QVERIFY(d.choosePlayer(false, 2, "V4"));
         },
         "Error, V4 is now in the lineup 2 times", "Visitors"},
    };
    for (const Case& c : cases) {
        GuiFixture f;
        const Game game = c.designatedHitter ? visitorsWithDesignatedHitter() : twoTeams();
        LineupChangesDialog d(game, {});
        c.choose(d);
        d.accept();
        if (!c.message) {
            QVERIFY2(d.result() == cmd::ResultOk, c.name);
            QVERIFY2(MessageBox::shownMessages().empty(), c.name);
            QCOMPARE(d.visitorRows().size(), std::size_t(d.rowCount(false)));
            QCOMPARE(d.homeRows().size(), std::size_t(9));
            continue;
        }
        QVERIFY2(d.result() == 0, c.name);
        QVERIFY2(d.homeRows().empty() && d.visitorRows().empty(), c.name);
        QCOMPARE(f.messageTexts(), std::vector<std::string>{c.message});
        QCOMPARE(MessageBox::shownMessages()[0].caption, std::string(c.caption));
        QVERIFY2(MessageBox::shownMessages()[0].icon == Icon::Warning, c.name);
        QCOMPARE(f.sounds(), std::vector<int>{503});
    }
}

void LineupChangesTest::rosterButtonAsksBeforeCarryingTheEditIntoTheGame()
{
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        GuiFixture f;
        ScoredGame scored(f, twoTeams());
        GameDocument& document = scored.document;
        int lineupRepaints = 0;
        QObject::connect(&document, &GameDocument::changed, &f.context, [&](GameDocument::Changes what) {
            lineupRepaints += what.testFlag(GameDocument::Lineup) ? 1 : 0;
        });
        LineupChangesDialog d(
            document.game(), [&document](bool home, const Team& edited) { document.replaceTeam(home, edited); },
            nullptr, &RosterEdit::editDuringGame);
        // The scorer's choice in another row survives the roster edit.
        d.positionList(false, 4)->setCurrentIndex(pos::PinchRunner);
        whenDialogOpens<RosterEdit>(&f.context, [](RosterEdit* editor) {
            editor->selectRosterEntry(0);
            editor->nameEdit()->setText(QStringLiteral("Vance"));
            editor->uniformEdit()->setText(QStringLiteral("42"));
            editor->accept();
        });
        MessageBox::setNextAnswer(answer);
        d.tabs()->setCurrentIndex(1);
        d.rosterButton()->click();

        QCOMPARE(f.messageTexts(), std::vector<std::string>{
                                       "The changes you've made to the team roster cannot be reverted via the Lineup "
                                       "Change's 'Cancel' button.\n\nIs it ok to continue ?"});
        QCOMPARE(MessageBox::shownMessages()[0].buttons, Buttons::YesNo);
        // The roster editor's OK, then the question.
        QCOMPARE(f.sounds(), (std::vector<int>{501, 501}));
        const Game& game = document.game();
        const std::string expected = answer == Answer::Yes ? "Vance" : "V1";
        QCOMPARE(nameOf(game.visitors.players[0]), expected);
        QCOMPARE(nameOf(game.innings[0].top.battingLineup[0]), expected);
        QCOMPARE(nameOf(document.workingAtBat().batter), expected);
        QCOMPARE(d.playerList(false, 0)->currentText(),
                 answer == Answer::Yes ? QStringLiteral("42 - Vance") : QStringLiteral(" 1 - V1"));
        QCOMPARE(d.positionList(false, 4)->currentIndex(), pos::PinchRunner);
        QCOMPARE(lineupRepaints, answer == Answer::Yes ? 1 : 0);
    }
}

// An older game's lineup may hold a player its roster no longer has: he is offered after the roster and keeps his
// row when a player is added to the roster.
void LineupChangesTest::holderMissingFromTheRosterStaysChosenAfterARosterEdit()
{
    GuiFixture f;
    Game game = twoTeams();
    for (PLAYER& p : game.innings[0].top.battingLineup)
        if (p.battingOrder == 5)
            setText(p.name, "Ghost");
    ScoredGame scored(f, game);
    GameDocument& document = scored.document;
    LineupChangesDialog d(
        document.game(), [&document](bool home, const Team& edited) { document.replaceTeam(home, edited); }, nullptr,
        &RosterEdit::editDuringGame);
    QCOMPARE(d.playerList(false, 4)->currentText(), QStringLiteral(" 5 - Ghost*"));
    QCOMPARE(d.playerList(false, 4)->currentIndex(), 10);
    whenDialogOpens<RosterEdit>(&f.context, [](RosterEdit* editor) {
        editor->clearAll();
        editor->nameEdit()->setText(QStringLiteral("Newman"));
        editor->addPlayer();
        editor->accept();
    });
    MessageBox::setNextAnswer(Answer::Yes);
    d.rosterButton()->click();
    QCOMPARE(document.game().visitors.players.size(), std::size_t(11));
    QCOMPARE(d.playerList(false, 4)->currentText(), QStringLiteral(" 5 - Ghost*"));
    QCOMPARE(d.playerList(false, 0)->itemText(10), QStringLiteral("00 - Newman*"));
    d.accept();
    QCOMPARE(d.result(), cmd::ResultOk);
    QCOMPARE(nameOf(*d.visitorRows()[4].chosen), std::string("Ghost"));
}

void LineupChangesTest::substitutionsCommandAppliesTheRowsThroughTheDocument()
{
    GuiFixture f;
    MainWindow window(*f.shell);
    ScorecardSplitter& client = *window.client();
    client.setDialogsFactory([](QWidget*, std::function<void(bool)>) -> std::unique_ptr<ScorerDialogs> {
        return std::make_unique<ScriptedScorer>();
    });
    window.updateCommands();
    QVERIFY(!client.commandEnabled(cmd::Substitutions));
    QVERIFY(!client.commandEnabled(cmd::UndoSubstitution));
    client.startScoring(twoTeams(), false);
    QVERIFY(client.commandEnabled(cmd::Substitutions));
    QVERIFY(client.commandEnabled(cmd::UndoSubstitution));
    int lineupRepaints = 0;
    QObject::connect(&client.document(), &GameDocument::changed, &f.context, [&](GameDocument::Changes what) {
        lineupRepaints += what.testFlag(GameDocument::Lineup) ? 1 : 0;
    });

    // Cancel changes nothing.
    const Game before = client.document().game();
    whenDialogOpens<LineupChangesDialog>(&f.context, [](LineupChangesDialog* d) {
        QVERIFY(d->choosePlayer(false, 0, "VBench"));
        d->reject();
    });
    client.runCommand(cmd::Substitutions);
    QCOMPARE(names(client.document().game().innings[0].top.battingLineup), names(before.innings[0].top.battingLineup));
    QCOMPARE(lineupRepaints, 0);

    // A pinch hitter for the batter due up, and the home team's relief pitcher.
    whenDialogOpens<LineupChangesDialog>(&f.context, [](LineupChangesDialog* d) {
        QVERIFY(d->choosePlayer(false, 0, "VBench"));
        d->positionList(false, 0)->setCurrentIndex(pos::PinchHitter);
        QVERIFY(d->choosePlayer(true, 8, "HRelief"));
        d->accept();
    });
    client.runCommand(cmd::Substitutions);
    const GameDocument& document = client.document();
    QCOMPARE(nameOf(document.workingAtBat().batter), std::string("VBench"));
    QCOMPARE(nameOf(document.workingAtBat().pitchers[0].pitcher), std::string("HRelief"));
    QVERIFY(activeAt(document.game().innings[0].top.battingLineup, "VBench"));
    QVERIFY(!activeAt(document.game().innings[0].top.battingLineup, "V1"));
    QVERIFY(activeAt(document.game().innings[0].top.fieldingLineup, "HRelief"));
    QCOMPARE(lineupRepaints, 1);

    // The keyboard reaches the same command.
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    bool opened = false;
    whenDialogOpens<LineupChangesDialog>(&f.context, [&opened](LineupChangesDialog* d) {
        opened = true;
        d->reject();
    });
    QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
    QVERIFY(opened);
    // And from the Current Batter panel, which passes the key on.
    opened = false;
    client.panel()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(client.panel()));
    whenDialogOpens<LineupChangesDialog>(&f.context, [&opened](LineupChangesDialog* d) {
        opened = true;
        d->reject();
    });
    QTest::keyClick(client.panel(), Qt::Key_W, Qt::ControlModifier);
    QVERIFY(opened);
    client.document().close();
}

void LineupChangesTest::undoDialogListsSubstitutesAndUndoesTheChosenOnes()
{
    GuiFixture f;
    Game game = twoTeams();
    game.currentInning = 0;
    game.topHalf = 1;
    game.currentAtBat = 2;
    SubstituteAtSpot(game, false, 3, makePlayer("VBench", 0, pos::Third));
    SubstituteAtSpot(game, true, 9, makePlayer("HRelief", 0, pos::Pitcher));
    game.currentAtBat = 3;
    SubstituteAtSpot(game, true, 9, makePlayer("HWrong", 0, pos::Pitcher));
    game.currentAtBat = 0;
    ScoredGame scored(f, game);

    UndoSubstitutionDialog d(scored.document.game());
    QCOMPARE(d.windowTitle(), QStringLiteral("Undo Substitution"));
    QCOMPARE(d.caption(false)->text(), QStringLiteral("Visitor Subs: Visitors"));
    QCOMPARE(d.caption(true)->text(), QStringLiteral("Home Subs: Home"));
    const auto labels = d.findChildren<QLabel*>();
    const auto hasLabel = [&labels](const QString& text) {
        return std::count_if(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == text; });
    };
    QCOMPARE(hasLabel(QStringLiteral("Name                      BO Position  Started")), 2);
    QCOMPARE(hasLabel(QStringLiteral("Multi-select substitutions to undo then select 'OK'")), 1);
    QCOMPARE(d.list(false)->count(), 1);
    QCOMPARE(d.list(false)->item(0)->text(), QString::fromStdString(undoSubstitutionLine(
                                                 UndoSubstitutionCandidates(scored.document.game(), false)[0])));
    QCOMPARE(d.list(false)->item(0)->text(),
             QStringLiteral("VBench") + QString(19, u' ') + QStringLiteral("  3 Third        T-1"));
    QCOMPARE(d.list(true)->count(), 2);
    QVERIFY(d.list(true)->item(0)->text().startsWith(QStringLiteral("HRelief")));
    QVERIFY(d.list(true)->item(1)->text().startsWith(QStringLiteral("HWrong")));
    QCOMPARE(d.list(true)->selectionMode(), QAbstractItemView::MultiSelection);
    QVERIFY(QFontInfo(d.list(true)->font()).fixedPitch());

    d.helpButton()->click();
    auto* help = d.findChild<HelpBrowser*>();
    QVERIFY(help);
    QCOMPARE(help->browser()->source().fileName(), QStringLiteral("scoring.html"));
    QCOMPARE(help->browser()->source().fragment(), QStringLiteral("substitutions"));
    QFile page(QStringLiteral(":/help/scoring.html"));
    QVERIFY(page.open(QIODevice::ReadOnly) && page.readAll().contains("id=\"substitutions\""));
    help->close();

    // Both of the home team's relievers and the pinch hitter: every spot and the mound go back to the starters.
    d.list(true)->item(0)->setSelected(true);
    d.list(true)->item(1)->setSelected(true);
    d.list(false)->item(0)->setSelected(true);
    QCOMPARE(names(d.selected(true)), (std::vector<std::string>{"HRelief", "HWrong"}));
    d.accept();
    QCOMPARE(d.result(), cmd::ResultOk);
    scored.document.undoSubstitutions(d.selected(false), d.selected(true));
    const Game& after = scored.document.game();
    QVERIFY(activeAt(after.innings[0].top.battingLineup, "V3"));
    QVERIFY(activeAt(after.innings[0].top.fieldingLineup, "H9"));
    QVERIFY(activeAt(after.innings[0].bottom.fieldingLineup, "V3"));
    for (const char* gone : {"VBench", "HRelief", "HWrong"}) {
        QVERIFY2(!activeAt(after.innings[0].top.battingLineup, gone), gone);
        QVERIFY2(!activeAt(after.innings[0].top.fieldingLineup, gone), gone);
    }
    QVERIFY(UndoSubstitutionCandidates(after, true).empty());
    QVERIFY(UndoSubstitutionCandidates(after, false).empty());
}

void LineupChangesTest::teamEditWhileScoringRenamesThroughTheGame()
{
    GuiFixture f;
    MainWindow window(*f.shell);
    ScorecardSplitter& client = *window.client();
    client.setDialogsFactory([](QWidget*, std::function<void(bool)>) -> std::unique_ptr<ScorerDialogs> {
        return std::make_unique<ScriptedScorer>();
    });
    client.startScoring(twoTeams(), false);
    int lineupRepaints = 0;
    QObject::connect(&client.document(), &GameDocument::changed, &f.context, [&](GameDocument::Changes what) {
        lineupRepaints += what.testFlag(GameDocument::Lineup) ? 1 : 0;
    });
    // The visitors' leadoff man is at bat; his name and hand are corrected, the home team's starter gets a new
    // number, each through Team > Edit: which team, the Team Dialog and its roster editor.
    const auto editRoster = [&f](int row, const QString& name, const QString& uniform, bool batsLeft) {
        whenDialogOpens<TeamEdit>(&f.context, [=, &f](TeamEdit* team) {
            whenDialogOpens<RosterEdit>(&f.context, [=](RosterEdit* roster) {
                roster->selectRosterEntry(row);
                roster->nameEdit()->setText(name);
                roster->uniformEdit()->setText(uniform);
                (batsLeft ? roster->batsLeft() : roster->batsRight())->setChecked(true);
                roster->accept();
            });
            team->editRoster();
            team->accept();
        });
    };
    whenDialogOpens<PickTeamDialog>(&f.context, [](PickTeamDialog* pick) {
        QCOMPARE(pick->windowTitle(), QStringLiteral("Which Team?"));
        QVERIFY(pick->firstButton()->isChecked());
        pick->secondButton()->setChecked(true);
        pick->accept();
    });
    editRoster(0, QStringLiteral("Valdez"), QStringLiteral("11"), true);
    client.runCommand(cmd::TeamEdit);
    const GameDocument& document = client.document();
    const Game& game = document.game();
    QCOMPARE(nameOf(game.visitors.players[0]), std::string("Valdez"));
    QCOMPARE(nameOf(game.innings[0].top.battingLineup[0]), std::string("Valdez"));
    QCOMPARE(game.innings[0].top.battingLineup[0].uniform, 11);
    QCOMPARE(game.innings[0].top.battingLineup[0].batsRight, uint8_t(0));
    QCOMPARE(nameOf(document.workingAtBat().batter), std::string("Valdez"));
    QCOMPARE(document.workingAtBat().batter.batsRight, uint8_t(0));
    QCOMPARE(lineupRepaints, 1);

    // The home pitcher: the working at-bat's pitcher slot takes his new number.
    whenDialogOpens<PickTeamDialog>(&f.context, [](PickTeamDialog* pick) { pick->accept(); });
    editRoster(8, QStringLiteral("H9"), QStringLiteral("27"), false);
    client.runCommand(cmd::TeamEdit);
    QCOMPARE(game.home.players[8].uniform, 27);
    QCOMPARE(FielderAtPosition(game.innings[0].top, pos::Pitcher).uniform, 27);
    QCOMPARE(document.workingAtBat().pitchers[0].pitcher.uniform, 27);

    // Cancel in the Team Dialog leaves the game as it was.
    whenDialogOpens<PickTeamDialog>(&f.context, [](PickTeamDialog* pick) { pick->accept(); });
    whenDialogOpens<TeamEdit>(&f.context, [](TeamEdit* team) {
        team->nameEdit()->setText(QStringLiteral("Renamed"));
        team->reject();
    });
    client.runCommand(cmd::TeamEdit);
    QCOMPARE(nameOf(game.home.players[8]), std::string("H9"));
    QCOMPARE(std::string(textOf(game.home.name)), std::string("Home"));
    QCOMPARE(lineupRepaints, 2);
    client.document().close();
}

namespace {

// The scorer at the main window: the Current Batter panel's commands on the document, lineup changes and undo
// through the real dialogs opened by the menu commands.
struct Scorer
{
    GuiFixture& f;
    ScorecardSplitter& client;

    GameDocument& doc() { return client.document(); }
    void pitches(int balls, int strikes)
    {
        for (int i = 0; i < balls; ++i)
            doc().run(PanelCommand::Ball);
        for (int i = 0; i < strikes; ++i)
            doc().run(PanelCommand::Strike);
    }
    void walks() { pitches(4, 0); }
    void strikesOut() { pitches(0, 3); }
    void nextBatter() { doc().run(PanelCommand::NextAtBat); }
    void nextHalf() { doc().run(PanelCommand::NextInning); }
    // In the Lineup Changes dialog: on a team's page, each row (0-based) gets a player (empty: as it is) and a
    // position.
    struct Change
    {
        int row;
        const char* player;
        int position;
    };
    void changes(bool homeTeam, std::vector<Change> rows)
    {
        bool done = false;
        whenDialogOpens<LineupChangesDialog>(&f.context, [=, &done](LineupChangesDialog* d) {
            for (const Change& c : rows) {
                if (*c.player)
                    QVERIFY(d->choosePlayer(homeTeam, c.row, QString::fromLatin1(c.player)));
                d->positionList(homeTeam, c.row)->setCurrentIndex(c.position);
            }
            d->accept();
            done = d->result() == cmd::ResultOk;
        });
        client.runCommand(cmd::Substitutions);
        QVERIFY(done);
    }
    void undoes(bool homeTeam, const QString& name)
    {
        bool found = false;
        whenDialogOpens<UndoSubstitutionDialog>(&f.context, [=, &found](UndoSubstitutionDialog* d) {
            for (int i = 0; i < d->list(homeTeam)->count(); ++i) {
                if (d->list(homeTeam)->item(i)->text().startsWith(name + u' ')) {
                    d->list(homeTeam)->item(i)->setSelected(true);
                    found = true;
                }
            }
            d->accept();
        });
        client.runCommand(cmd::UndoSubstitution);
        QVERIFY(found);
    }
};

const PITCHER_STATS* pitcherNamed(const Stat& stat, const std::string& name)
{
    for (const PITCHER_STATS& p : stat.pitchers)
        if (std::string(textOf(p.name)) == name)
            return &p;
    return nullptr;
}

} // namespace

// A pinch hitter walks, stays in the game in the field in a defensive switch, and a relief pitcher comes in with a
// count on the batter: first the wrong man, whom the scorer takes back at once. The lineups, the box score, the
// play-by-play and the pitching statistics then tell the same story.
void LineupChangesTest::pinchHitterSwitchAndReliefAgreeEverywhere()
{
    GuiFixture f;
    f.shell->settings.recordPitchData = false;
    f.shell->settings.recordHitToData = false;
    f.shell->settings.promptForInningAdvance = false;
    MainWindow window(*f.shell);
    ScorecardSplitter& client = *window.client();
    client.startScoring(twoTeams(), false);
    Scorer scorer{f, client};

    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The lineup pane's line of a batting spot (1-based), upper and lower half, as drawn.
    const auto spotLines = [&client](int spot) {
        QCoreApplication::processEvents();
        const int rowHeight = 48;
        return client.lineupPane()->grab().toImage().copy(0, kScorecardHeaderHeight + (spot - 1) * rowHeight,
                                                          client.lineupPane()->width() - 20, rowHeight);
    };
    const QImage spot1Before = spotLines(1);
    const QImage spot5Before = spotLines(5);

    // Top of the 1st: VBench bats for V1 and walks; the next three strike out.
    scorer.changes(false, {{0, "VBench", pos::PinchHitter}});
    // The pane draws V1 above VBench at spot 1; other spots stay as they were.
    QVERIFY(spotLines(1) != spot1Before);
    QCOMPARE(spotLines(5), spot5Before);
    QCOMPARE(nameOf(client.document().workingAtBat().batter), std::string("VBench"));
    scorer.walks();
    for (int i = 0; i < 3; ++i) {
        scorer.nextBatter();
        scorer.strikesOut();
    }
    scorer.nextHalf();
    // Bottom of the 1st: VBench stays in at first base, V2 and V3 trade second and third.
    scorer.changes(false, {{0, "", pos::First}, {1, "", pos::Third}, {2, "", pos::Second}});
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            scorer.nextBatter();
        scorer.strikesOut();
    }
    scorer.nextHalf();
    // Top of the 2nd: two balls to V5, then the wrong reliever, taken back, and the right one.
    scorer.pitches(2, 0);
    scorer.changes(true, {{8, "HWrong", pos::Pitcher}});
    QCOMPARE(nameOf(client.document().workingAtBat().pitchers[1].pitcher), std::string("HWrong"));
    scorer.undoes(true, QStringLiteral("HWrong"));
    QCOMPARE(nameOf(client.document().workingAtBat().pitchers[1].pitcher), std::string());
    scorer.changes(true, {{8, "HRelief", pos::Pitcher}});
    scorer.pitches(0, 3);
    scorer.nextBatter();
    scorer.walks();
    scorer.nextBatter();
    scorer.strikesOut();
    // Nothing was refused on the way: the only messages are the strike-out questions.
    for (const Message& m : MessageBox::shownMessages())
        QCOMPARE(m.text, std::string("Did Batter Strike Out Looking?"));

    // The lineups: the visitors' spots as switched, the home team's reliever on the mound and the wrong man gone.
    const Game& game = client.document().game();
    const struct
    {
        int spot;
        const char* holder;
        int position;
    } spots[] = {{1, "VBench", pos::First}, {2, "V2", pos::Third}, {3, "V3", pos::Second}, {5, "V5", pos::LeftField}};
    for (const auto& s : spots) {
        const PLAYER* holder = CurrentHolderOfSpot(game, s.spot);
        QVERIFY(holder);
        QCOMPARE(nameOf(*holder), std::string(s.holder));
        QCOMPARE(static_cast<int>(holder->position), s.position);
    }
    // What the lineup pane shows at spot 1 in this top half: above the holder, the pinch-hitting entry he replaced,
    // and before that V1.
    const EarlierHolders earlier = EarlierHoldersOfSpot(game, 1);
    QVERIFY(earlier.moreThanOneHolder && earlier.first && earlier.second);
    QCOMPARE(nameOf(*earlier.first), std::string("VBench"));
    QCOMPARE(static_cast<int>(earlier.first->position), pos::PinchHitter);
    QCOMPARE(nameOf(*earlier.second), std::string("V1"));
    QVERIFY(!EarlierHoldersOfSpot(game, 4).moreThanOneHolder);
    QCOMPARE(nameOf(FielderAtPosition(game.innings[1].top, pos::Pitcher)), std::string("HRelief"));
    for (const PLAYER& p : game.innings[1].top.fieldingLineup)
        QVERIFY(nameOf(p) != "HWrong");

    // The box score and the play-by-play, from a copy of the game with the working at-bat in it.
    const Game copy = WithWorkingAtBat(game, client.document().workingAtBat());
    BoxScoreReport box;
    box.build(copy, f.shell->settings);
    std::string text = boxScoreText(box);
    for (const char* line : {"VBench ph-1b ", "V2 2b-3b ", "V3 3b-2b ", "HRelief p "})
        QVERIFY2(text.find(line) != std::string::npos, line);
    QVERIFY(text.find("HRelief") != std::string::npos);
    QVERIFY(text.find("HWrong") == std::string::npos);
    Game forPlays = game;
    std::vector<std::string> plays;
    WritePlayByPlay(forPlays, 2, plays);
    std::string narrative;
    for (const std::string& line : plays)
        narrative += line + '\n';
    QVERIFY2(narrative.find("VBench walked") != std::string::npos, narrative.c_str());
    QVERIFY2(narrative.find("V1 ") == std::string::npos, narrative.c_str());
    QVERIFY2(narrative.find("V5 struck out") != std::string::npos, narrative.c_str());

    // The pitching: H9 faced the first four batters and threw V5's two balls; HRelief is charged from there on.
    const Stat& home = box.homeStat();
    const PITCHER_STATS* starter = pitcherNamed(home, "H9");
    const PITCHER_STATS* reliever = pitcherNamed(home, "HRelief");
    QVERIFY(starter && reliever);
    QVERIFY(!pitcherNamed(home, "HWrong"));
    QCOMPARE(starter->battersFaced, 4);
    QCOMPARE(starter->walks, 1);
    QCOMPARE(starter->strikeouts, 3);
    QCOMPARE(starter->outs, 3);
    QCOMPARE(starter->totalBalls, 6);
    QCOMPARE(starter->totalStrikes, 9);
    QCOMPARE(reliever->battersFaced, 3);
    QCOMPARE(reliever->walks, 1);
    QCOMPARE(reliever->strikeouts, 2);
    QCOMPARE(reliever->outs, 2);
    QCOMPARE(reliever->totalBalls, 4);
    QCOMPARE(reliever->totalStrikes, 6);
    QCOMPARE(starter->gamesStarted, 1);
    QCOMPARE(reliever->gamesStarted, 0);

    // Saved and read back, the game keeps every lineup entry with its stamp and state.
    QVERIFY(client.document().saveAs(f.path(QStringLiteral("subs.gam"))));
    Game reread;
    QVERIFY(LoadGame(reread, f.path(QStringLiteral("subs.gam")).toStdString()).ok);
    const Game& kept = client.document().game();
    for (int inning = 0; inning < 2; ++inning) {
        for (const bool top : {true, false}) {
            const HALF_INNING& a = top ? kept.innings[inning].top : kept.innings[inning].bottom;
            const HALF_INNING& b = top ? reread.innings[inning].top : reread.innings[inning].bottom;
            for (const auto lists : {&HALF_INNING::battingLineup, &HALF_INNING::fieldingLineup}) {
                const auto& x = a.*lists;
                const auto& y = b.*lists;
                QCOMPARE(y.size(), x.size());
                for (std::size_t i = 0; i < x.size(); ++i)
                    QVERIFY(std::memcmp(&x[i], &y[i], sizeof(PLAYER)) == 0);
            }
        }
    }
    client.document().close();
}

// A scorer's game with everything at once: a pitch located in the pitch editor, a courtesy runner and a note, a
// pinch hitter, a relief pitcher in the middle of his at-bat, a defensive switch, and afterwards a correction
// through the details editor (the reliever came in one pitch earlier). The saved game, the lineups, the box score,
// the play-by-play and the pitching statistics all tell the same story.
void LineupChangesTest::aGameWithEveryKindOfChangeTellsOneStory()
{
    GuiFixture f;
    f.shell->settings.recordPitchData = false;
    f.shell->settings.recordHitToData = false;
    f.shell->settings.promptForInningAdvance = false;
    MainWindow window(*f.shell);
    ScorecardSplitter& client = *window.client();
    client.startScoring(twoTeams(), false);
    Scorer scorer{f, client};
    GameDocument& doc = client.document();
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Top of the 1st. V1's first pitch is located in the pitch editor (a slider, low and inside), then he walks.
    f.shell->settings.recordPitchData = true;
    bool located = false;
    PitchDataDialog::setNextAnswer([&located](PitchEditor& editor) {
        editor.setKind(3);
        editor.startLocationCapture();
        located = editor.click(70, 110);
        return true;
    });
    doc.run(PanelCommand::Ball);
    f.shell->settings.recordPitchData = false;
    QVERIFY(located);
    scorer.pitches(3, 0);
    // V9 runs for him, and the scorer notes why.
    CourtesyPlayerDialog::setNextAnswer(8);
    client.runCommand(cmd::CourtesyRunner);
    QCOMPARE(nameOf(doc.workingAtBat().runner), std::string("V9"));
    NoteDialog::setNextAnswer(QStringLiteral("V1 twisted an ankle."));
    QVERIFY(AtBatEditors::editNote(doc, &window));

    // VBench bats for V2; two strikes from H9, HRelief comes in and finishes him; V3 and V4 strike out too.
    scorer.nextBatter();
    scorer.changes(false, {{1, "VBench", pos::PinchHitter}});
    scorer.pitches(0, 2);
    scorer.changes(true, {{8, "HRelief", pos::Pitcher}});
    doc.run(PanelCommand::Strike);
    for (int i = 0; i < 2; ++i) {
        scorer.nextBatter();
        scorer.strikesOut();
    }
    scorer.nextHalf();

    // Bottom of the 1st: VBench stays in at second; V1 and V3 trade first and third. Three strike-outs.
    scorer.changes(false, {{1, "", pos::Second}, {0, "", pos::Third}, {2, "", pos::First}});
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            scorer.nextBatter();
        scorer.strikesOut();
    }
    scorer.nextHalf();

    // Top of the 2nd: back to VBench's at-bat. HRelief came in one pitch earlier than entered.
    doc.goToAtBat(0, 1);
    QCOMPARE(nameOf(doc.workingAtBat().batter), std::string("VBench"));
    AT_BAT preview = doc.workingAtBat();
    const AtBatDetailsView view = OpenAtBatDetails(doc.game(), preview);
    QCOMPARE(view.lastEvents[0], 1); // H9 threw the first two strikes
    AtBatDetailsAnswer correction = unchangedAnswer(view);
    correction.lastEvents[0] = 0;
    AtBatDetailsDialog::setNextAnswer(correction);
    QVERIFY(AtBatEditors::editDetails(doc, &window));
    QCOMPARE(static_cast<int>(doc.workingAtBat().pitchers[0].lastAction), 0);

    QVERIFY(doc.saveAs(f.path(QStringLiteral("story.gam"))));
    Game game;
    QVERIFY(LoadGame(game, f.path(QStringLiteral("story.gam")).toStdString()).ok);

    // The record itself.
    const AT_BAT& first = game.innings[0].top.atBats[0];
    QCOMPARE(PitchCount(first), 1);
    QCOMPARE(static_cast<int>(first.pitches[0].kind), 3);
    QCOMPARE(static_cast<int>(first.pitches[0].x), 70 - kPitchBallSize / 2);
    QCOMPARE(static_cast<int>(first.pitches[0].y), 110 - kPitchBallSize / 2);
    QCOMPARE(nameOf(first.runner), std::string("V9"));
    QCOMPARE(static_cast<int>(first.runner.position), pos::PinchRunner);

    // The lineups, as the lineup pane draws them.
    const struct
    {
        int spot;
        const char* holder;
        int position;
    } spots[] = {{1, "V1", pos::Third}, {2, "VBench", pos::Second}, {3, "V3", pos::First}, {4, "V4", pos::ShortStop}};
    for (const auto& s : spots) {
        const PLAYER* holder = CurrentHolderOfSpot(game, s.spot);
        QVERIFY(holder);
        QCOMPARE(nameOf(*holder), std::string(s.holder));
        QCOMPARE(static_cast<int>(holder->position), s.position);
    }
    QCOMPARE(nameOf(FielderAtPosition(game.innings[1].top, pos::Pitcher)), std::string("HRelief"));

    // The box score and the play-by-play.
    BoxScoreReport box;
    box.build(game, f.shell->settings);
    const std::string text = boxScoreText(box);
    for (const char* line : {"VBench ph-2b ", "V1 1b-3b ", "V3 3b-1b ", "HRelief p "})
        QVERIFY2(text.find(line) != std::string::npos, line);
    std::vector<std::string> plays;
    WritePlayByPlay(game, 2, plays);
    std::string narrative;
    for (const std::string& line : plays)
        narrative += line + '\n';
    for (const char* piece : {"V1 walked, V9 ran for batter.", "V1 twisted an ankle.", "VBench struck out"})
        QVERIFY2(narrative.find(piece) != std::string::npos, piece);

    // The pitching: after the correction H9 threw V1's four balls and one strike to VBench; HRelief the rest.
    for (const Stat* home : {&box.homeStat()}) {
        const PITCHER_STATS* starter = pitcherNamed(*home, "H9");
        const PITCHER_STATS* reliever = pitcherNamed(*home, "HRelief");
        QVERIFY(starter && reliever);
        QCOMPARE(starter->battersFaced, 1);
        QCOMPARE(starter->walks, 1);
        QCOMPARE(starter->totalBalls, 4);
        QCOMPARE(starter->totalStrikes, 1);
        QCOMPARE(reliever->battersFaced, 3);
        QCOMPARE(reliever->strikeouts, 3);
        QCOMPARE(reliever->totalStrikes, 8);
    }
    // The statistics of the game in memory say the same as those of the file.
    const Stat fromMemory =
        ComputeClubStats(WithWorkingAtBat(doc.game(), doc.workingAtBat()), "Home", f.shell->settings);
    QCOMPARE(pitcherNamed(fromMemory, "HRelief")->totalStrikes, 8);
    QCOMPARE(pitcherNamed(fromMemory, "H9")->totalStrikes, 1);
    doc.close();
}

QTEST_MAIN(LineupChangesTest)
#include "LineupChangesTest.moc"

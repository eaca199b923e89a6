// The Team Dialog and the roster editor: fields, lists, the checks of OK with their messages and sounds, the
// designated hitter, and saving or exporting the team.

#include "GuiTestSupport.h"

#include "files/TeamFile.h"
#include "model/Lineup.h"
#include "model/Vocabulary.h"
#include "shell/RosterEdit.h"
#include "shell/SelectPositionDialog.h"
#include "shell/TeamEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace tallyvane;
using namespace tallyvane::testing;

namespace {

// Builds a roster player whose batting order is also used as the uniform number. Any order other
// than 0 makes the player active, and 0 leaves them on the bench. For example, player("Bo", 0,
// pos::Pitcher) gives uniform 0 and active false.
PLAYER player(const char* name, int order, int position)
{
    PLAYER p;
    setText(p.name, name);
    p.battingOrder = order;
    p.position = position;
    p.active = order != 0;
    p.uniform = order;
    return p;
}

// Every team is named "Hawks". Players are added in the order given, each through AddRosterPlayer
// with an empty second argument, so roster indexes in the tests match the list written here.
Team teamOf(std::initializer_list<PLAYER> players)
{
    Team team;
    setText(team.name, "Hawks");
    for (const PLAYER& p : players)
        AddRosterPlayer(team, p, {});
    return team;
}

// Collects the texts of a list widget in row order, so a whole list can be compared with one
// QStringList.
QStringList items(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Reads a file as raw bytes. A file that cannot be opened gives an empty array, so the startsWith
// checks fail instead of throwing.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each slot builds its own GuiFixture. Messages, captions and sounds checked in one test therefore
// never come from another.
class TeamEditorTest : public QObject
{
    Q_OBJECT
private slots:
    void opensOnTheFirstPlayerWithBothLists();
    void duplicateBattingOrdersKeepTheEditorOpen();
    void doubleClicksMoveThePlayerInAndOutOfTheLineup();
    void addWithEmptyUniformGivesDoubleZero();
    void updateAndDeleteWorkOnTheCurrentPlayer();
    void clearAllLeavesNoPlayerSelected();
    void selfAtLeftFieldMakesTheDesignatedHitterField();
    void designatedHitterMissingFromRosterIsRefused();
    void teamDialogWorksOnACopy();
    void exportsByTypeAndName();
    void exportAppendsOrOverwritesOnlyWhenAsked();
    void editsDuringAGameReachTheGameButNotPositions();
};

// The roster keeps insertion order, marks bench players with "*" and the designated hitter with
// "(dh)". The lineup is sorted by batting order with two-digit numbers, so Cy (1) comes before Ann
// (2), and Bo (order 0) is left out.
void TeamEditorTest::opensOnTheFirstPlayerWithBothLists()
{
    GuiFixture f;
    Team team = teamOf({player("Ann", 2, pos::Catcher), player("Bo", 0, pos::Pitcher), player("Cy", 1, pos::Pitcher),
                        player("Dee", 3, pos::DesignatedHitter)});
    RosterEdit d(team, false, false);
    QCOMPARE(items(d.rosterList()), (QStringList{"Ann", "Bo*", "Cy", "Dee(dh)"}));
    QCOMPARE(items(d.lineupList()), (QStringList{"01, Cy", "02, Ann", "03, Dee"}));
    // Ann is the first roster entry, so she is current on opening, and the lineup selection
    // follows her to "02, Ann".
    QCOMPARE(d.currentPlayer(), 0);
    QCOMPARE(d.windowTitle(), QStringLiteral("Player 1 out of 4"));
    QCOMPARE(d.nameEdit()->text(), QStringLiteral("Ann"));
    QCOMPARE(d.positionList()->currentText(), QStringLiteral("Catcher"));
    QCOMPARE(d.uniformEdit()->text(), QStringLiteral("2"));
    QCOMPARE(d.battingOrderEdit()->text(), QStringLiteral("2"));
    QCOMPARE(d.lineupList()->currentItem()->text(), QStringLiteral("02, Ann"));
    // Catcher and pitcher are checked because Ann and Cy hold those positions; nobody is in left
    // field.
    QVERIFY(d.positionBox(pos::Catcher)->isChecked());
    QVERIFY(d.positionBox(pos::Pitcher)->isChecked());
    QVERIFY(!d.positionBox(pos::LeftField)->isChecked());
    // The uniform list has 101 entries with "00" first, the batting-order list has 21 and the
    // position list has 32.
    QCOMPARE(d.uniformList()->itemText(0), QStringLiteral("00"));
    QCOMPARE(d.uniformList()->count(), 101);
    QCOMPARE(d.battingOrderList()->count(), 21);
    QCOMPARE(d.positionList()->count(), 32);
    // The DH list starts with "No DH" and then names Dee, the player at pos::DesignatedHitter. The
    // bats-for list ends with the self option, which a later test picks by the last index.
    QCOMPARE(d.dhList()->itemText(0), QStringLiteral("No DH"));
    QCOMPARE(d.dhList()->itemText(1), QStringLiteral("Dee"));
    QCOMPARE(d.batsForList()->itemText(0), QStringLiteral("Bo"));
    QCOMPARE(d.batsForList()->itemText(1), QStringLiteral("Self at position ..."));
}

// Bo and Cy share order 2, so OK is refused and result() stays 0. The message names the duplicated
// place as "2nd", and sounds 501 and 503 play in that order.
void TeamEditorTest::duplicateBattingOrdersKeepTheEditorOpen()
{
    GuiFixture f;
    Team team = teamOf({player("Ann", 1, pos::Catcher), player("Bo", 2, pos::Pitcher), player("Cy", 2, pos::First)});
    RosterEdit d(team, false, false);
    d.accept();
    QCOMPARE(d.result(), 0);
    QCOMPARE(f.messageTexts(),
             std::vector<std::string>{"Can't save lineup.  2nd position in batting order is duplicated."});
    QCOMPARE(MessageBox::shownMessages()[0].caption, std::string("Duplicate Batting Orders Assigned"));
    QCOMPARE(f.sounds(), (std::vector<int>{501, 503}));
    // Fixing the number lets OK through and counts the batters.
    d.selectRosterEntry(2);
    // Entry 2 is Cy; moving her to 3 leaves orders 1, 2 and 3, so OK succeeds and battersInLineup
    // becomes 3.
    d.battingOrderEdit()->setText(QStringLiteral("3"));
    d.accept();
    QCOMPARE(d.result(), 1);
    QCOMPARE(team.battersInLineup, 3);
}

void TeamEditorTest::doubleClicksMoveThePlayerInAndOutOfTheLineup()
{
    GuiFixture f;
    // Four lineup players hold orders 1 to 4, and Eve sits on the bench at left field.
    Team team = teamOf(
        {player("A", 1, 2), player("B", 2, 3), player("C", 3, 4), player("D", 4, 5), player("Eve", 0, pos::LeftField)});
    RosterEdit d(team, false, false);
    d.selectRosterEntry(4);
    // A double-click on a bench player puts her after the last batter: 4 + 1 = 5. Her position box
    // is checked as well.
    d.rosterDoubleClicked();
    QCOMPARE(team.players[4].battingOrder, 5);
    QCOMPARE(items(d.lineupList()).last(), QStringLiteral("05, Eve"));
    QVERIFY(d.positionBox(pos::LeftField)->isChecked());
    // Selecting a lineup row makes the matching roster player current, so the double-click that
    // follows acts on A.
    d.selectLineupEntry(0);
    QCOMPARE(d.currentPlayer(), 0);
    // Taking A out sets her order to 0. She leaves the lineup and gets the bench "*" in the
    // roster.
    d.lineupDoubleClicked();
    QCOMPARE(team.players[0].battingOrder, 0);
    QVERIFY(!items(d.lineupList()).contains(QStringLiteral("01, A")));
    QCOMPARE(items(d.rosterList()).first(), QStringLiteral("A*"));
}

void TeamEditorTest::addWithEmptyUniformGivesDoubleZero()
{
    GuiFixture f;
    Team team = teamOf({player("Ann", 1, pos::Catcher)});
    RosterEdit d(team, false, false);
    // clearAll empties the fields, so addPlayer takes only what is typed afterwards.
    d.clearAll();
    d.nameEdit()->setText(QStringLiteral("Newcomer"));
    d.battingOrderEdit()->setText(QStringLiteral("2"));
    d.throwsLeft()->setChecked(true);
    // The uniform field is empty and no position is chosen. The new player gets uniform -1, shown
    // as "00", and pos::Pitcher. Throws-left stores throwsRight 0, and order 2 makes him active.
    d.addPlayer();
    QCOMPARE(team.players.size(), std::size_t(2));
    // personalInfo grows with players, one entry for each roster player.
    QCOMPARE(team.personalInfo.size(), std::size_t(2));
    QCOMPARE(team.players[1].uniform, -1);
    QCOMPARE(team.players[1].position, pos::Pitcher);
    QCOMPARE(team.players[1].throwsRight, 0);
    QCOMPARE(team.players[1].active, 1);
    // The added player becomes current, at index 1.
    QCOMPARE(d.currentPlayer(), 1);
    QCOMPARE(d.uniformEdit()->text(), QStringLiteral("00"));
    QCOMPARE(items(d.lineupList()), (QStringList{"01, Ann", "02, Newcomer"}));
    // An empty name adds nothing.
    d.clearAll();
    d.addPlayer();
    QCOMPARE(team.players.size(), std::size_t(2));
}

void TeamEditorTest::updateAndDeleteWorkOnTheCurrentPlayer()
{
    GuiFixture f;
    Team team = teamOf({player("Ann", 1, pos::Catcher), player("Bo", 2, pos::Pitcher), player("Cy", 0, pos::First)});
    RosterEdit d(team, false, false);
    // Entry 1 is Bo. Typing "00" stores -1, the same as an empty uniform, and bats-left stores
    // batsRight 0.
    d.selectRosterEntry(1);
    d.nameEdit()->setText(QStringLiteral("Bob"));
    d.uniformEdit()->setText(QStringLiteral("00"));
    d.batsLeft()->setChecked(true);
    d.updatePlayer();
    QCOMPARE(std::string(textOf(team.players[1].name)), std::string("Bob"));
    QCOMPARE(team.players[1].uniform, -1);
    QCOMPARE(team.players[1].batsRight, 0);
    // The roster row and the lineup row are both rebuilt from the updated record.
    QCOMPARE(items(d.rosterList())[1], QStringLiteral("Bob"));
    QCOMPARE(items(d.lineupList())[1], QStringLiteral("02, Bob"));

    // Deleting the current player shrinks players and personalInfo together. Ann at index 0 then
    // becomes current.
    d.deletePlayer();
    QCOMPARE(team.players.size(), std::size_t(2));
    QCOMPARE(team.personalInfo.size(), std::size_t(2));
    QCOMPARE(d.currentPlayer(), 0);
    QCOMPARE(d.nameEdit()->text(), QStringLiteral("Ann"));
    // Ann is removed next. Cy slides to index 0 and becomes current, so the index stays 0 while
    // the name changes.
    d.deletePlayer();
    QCOMPARE(d.currentPlayer(), 0);
    QCOMPARE(d.nameEdit()->text(), QStringLiteral("Cy"));
}

void TeamEditorTest::clearAllLeavesNoPlayerSelected()
{
    GuiFixture f;
    PLAYER lefty = player("Ann", 1, pos::Catcher);
    // Both hand flags are cleared, so selecting her checks the left-hand radio buttons.
    lefty.batsRight = lefty.throwsRight = 0;
    Team team = teamOf({lefty});
    RosterEdit d(team, false, false);
    d.selectRosterEntry(0);
    QVERIFY(d.batsLeft()->isChecked() && d.throwsLeft()->isChecked());
    d.clearAll();
    // The next player entered is right-handed unless the scorer says otherwise.
    QVERIFY(d.batsRight()->isChecked() && d.throwsRight()->isChecked());
    // With no player current, currentPlayer() is -1 and the position list has no selection (-1).
    QCOMPARE(d.windowTitle(), QStringLiteral("No Player Selected"));
    QCOMPARE(d.currentPlayer(), -1);
    QVERIFY(d.nameEdit()->text().isEmpty());
    QVERIFY(d.battingOrderEdit()->text().isEmpty());
    QCOMPARE(d.positionList()->currentIndex(), -1);
    // Deleting with nobody current removes nobody.
    d.deletePlayer();
    // The roster still holds Ann.
    QCOMPARE(team.players.size(), std::size_t(1));

    // While a game is scored the roster keeps its players, with the message and the warning sound.
    RosterEdit inGame(team, true, true);
    // Clearing earlier messages leaves exactly one, the refusal.
    MessageBox::clearShown();
    inGame.deletePlayer();
    QCOMPARE(team.players.size(), std::size_t(1));
    QCOMPARE(f.messageTexts().size(), std::size_t(1));
    QVERIFY(f.messageTexts()[0].rfind("Can't delete players once game has started.", 0) == 0);
    QCOMPARE(f.sounds().back(), 503);
}

void TeamEditorTest::selfAtLeftFieldMakesTheDesignatedHitterField()
{
    GuiFixture f;
    Team team = teamOf(
        {player("Ann", 1, pos::Catcher), player("Dee", 2, pos::DesignatedHitter), player("Bo", 0, pos::Pitcher)});
    RosterEdit d(team, false, false);
    // Index 1 is Dee, the first name after "No DH". Choosing her sets usesDH and copies her name
    // into designatedHitter straight away.
    d.designatedHitterChosen(1);
    QCOMPARE(team.usesDH, 1);
    QCOMPARE(std::string(textOf(team.designatedHitter.name)), std::string("Dee"));
    // The answer is queued before batsForChosen, because that call opens the position dialog. The
    // callback picks left field and accepts.
    whenDialogOpens<SelectPositionDialog>(&f.context, [](SelectPositionDialog* s) {
        s->list()->setCurrentIndex(pos::LeftField);
        s->accept();
    });
    // The last bats-for entry is the self option. Once a position is chosen, its text becomes
    // "Self at Left Field" and dhBatsFor records Dee at that position.
    d.batsForChosen(d.batsForList()->count() - 1);
    QCOMPARE(d.batsForList()->currentText(), QStringLiteral("Self at Left Field"));
    QCOMPARE(std::string(textOf(team.dhBatsFor.name)), std::string("Dee"));
    QCOMPARE(team.dhBatsFor.position, pos::LeftField);
    QVERIFY(d.positionBox(pos::LeftField)->isChecked());
    d.accept();
    QCOMPARE(d.result(), 1);
    QCOMPARE(team.dhBatsFor.position, pos::LeftField);

    // Choosing No DH again empties both records on OK.
    RosterEdit again(team, false, false);
    QCOMPARE(again.dhList()->currentText(), QStringLiteral("Dee"));
    QCOMPARE(again.batsForList()->currentText(), QStringLiteral("Self at Left Field"));
    again.designatedHitterChosen(0);
    // Going back to No DH unchecks left field at once, but the two records are emptied only on OK.
    QVERIFY(!again.positionBox(pos::LeftField)->isChecked());
    again.accept();
    QCOMPARE(team.usesDH, 0);
    QVERIFY(textIsEmpty(team.designatedHitter.name));
    QVERIFY(textIsEmpty(team.dhBatsFor.name));
}

void TeamEditorTest::designatedHitterMissingFromRosterIsRefused()
{
    GuiFixture f;
    Team team = teamOf({player("Ann", 1, pos::Catcher)});
    // usesDH is set with a name that no roster player has, so OK must fail.
    team.usesDH = 1;
    setText(team.designatedHitter.name, "Gone");
    RosterEdit d(team, false, false);
    d.accept();
    // result() 0 means OK was refused and the dialog stays open.
    QCOMPARE(d.result(), 0);
    QCOMPARE(f.messageTexts(), std::vector<std::string>{"DH not in Roster. Reselect DH or select No DH"});
    QCOMPARE(MessageBox::shownMessages()[0].caption, std::string("Problem with DH"));
}

void TeamEditorTest::teamDialogWorksOnACopy()
{
    GuiFixture f;
    Team team = teamOf({player("Ann", 1, pos::Catcher)});
    {
        // The dialog edits a working copy. Cancel returns 2 and leaves the team named "Hawks".
        TeamEdit d(team, nullptr, false);
        QCOMPARE(d.windowTitle(), QStringLiteral("Edit Team"));
        // The team name field takes at most 24 characters.
        QCOMPARE(d.nameEdit()->maxLength(), 24);
        d.nameEdit()->setText(QStringLiteral("Falcons"));
        d.reject();
        QCOMPARE(d.result(), 2);
    }
    QCOMPARE(std::string(textOf(team.name)), std::string("Hawks"));
    {
        TeamEdit d(team, nullptr, false);
        d.nameEdit()->setText(QStringLiteral("Falcons"));
        d.managerEdit()->setText(QStringLiteral("Kim"));
        // The roster editor opened from the team dialog is answered by the callback, which renames
        // Ann and presses OK.
        whenDialogOpens<RosterEdit>(&f.context, [](RosterEdit* r) {
            r->nameEdit()->setText(QStringLiteral("Annie"));
            r->accept();
        });
        d.editRoster();
        // The roster change reaches only the working copy. The team itself changes when the team
        // dialog's OK copies everything back, along with the lineup count.
        QCOMPARE(std::string(textOf(team.players[0].name)), std::string("Ann"));
        d.accept();
    }
    QCOMPARE(std::string(textOf(team.name)), std::string("Falcons"));
    QCOMPARE(std::string(textOf(team.manager)), std::string("Kim"));
    QCOMPARE(std::string(textOf(team.players[0].name)), std::string("Annie"));
    QCOMPARE(team.battersInLineup, 1);
}

void TeamEditorTest::exportsByTypeAndName()
{
    GuiFixture f;
    Team team = teamOf({player("Ann", 1, pos::Catcher)});
    TeamEdit d(team, nullptr, false);
    // setNextFileName queues the name and the type index that the next file dialog returns. Type 0
    // with an ".html" name gives the HTML page.
    FileDialog::setNextFileName(f.path(QStringLiteral("roster.html")), 0);
    d.saveOrExport();
    QVERIFY(fileBytes(f.path(QStringLiteral("roster.html"))).startsWith("<HTML><HEAD><TITLE>Quarnel Tallyvane Hawks"));

    // Type 1 is CSV; ".csv" is added to a bare name.
    FileDialog::setNextFileName(f.path(QStringLiteral("roster")), 1);
    d.saveOrExport();
    QVERIFY(fileBytes(f.path(QStringLiteral("roster.csv"))).startsWith("\xEF\xBB\xBFHawks\nManager,,Coach,\n"));

    // Type 0 with no extension saves a team file, "hawks.tem". It loads back, becomes the working
    // copy's filePath, and raises no message because no file existed.
    FileDialog::setNextFileName(f.path(QStringLiteral("hawks")), 0);
    d.saveOrExport();
    Team loaded;
    QVERIFY(LoadTeam(loaded, f.path(QStringLiteral("hawks.tem")).toStdString()).ok);
    QCOMPARE(std::string(textOf(loaded.name)), std::string("Hawks"));
    QCOMPARE(std::string(textOf(d.workingCopy().filePath)), f.path(QStringLiteral("hawks.tem")).toStdString());
    QVERIFY(MessageBox::shownMessages().empty());
}

void TeamEditorTest::exportAppendsOrOverwritesOnlyWhenAsked()
{
    GuiFixture f;
    Team team = teamOf({player("Ann", 1, pos::Catcher)});
    TeamEdit d(team, nullptr, false);
    const QString csv = f.path(QStringLiteral("list.csv"));
    {
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("before");
    }
    // Answers are used in the order queued. Here the one Yes accepts appending, so the new rows
    // follow the old bytes after a newline.
    MessageBox::setNextAnswer(Answer::Yes);
    FileDialog::setNextFileName(csv, 1);
    d.saveOrExport();
    QVERIFY(fileBytes(csv).startsWith("before\nHawks\n"));
    QCOMPARE(f.messageTexts(), std::vector<std::string>{"This file already exists.  Would you like to append to it?"});
    // The question's caption is the file name alone, shown with the question icon.
    QCOMPARE(MessageBox::shownMessages()[0].caption, std::string("list.csv"));
    QCOMPARE(MessageBox::shownMessages()[0].icon, Icon::Question);

    // No, then No: the file stays as it was.
    MessageBox::clearShown();
    const QByteArray kept = fileBytes(csv);
    MessageBox::setNextAnswer(Answer::No);
    MessageBox::setNextAnswer(Answer::No);
    FileDialog::setNextFileName(csv, 1);
    d.saveOrExport();
    QCOMPARE(fileBytes(csv), kept);
    QCOMPARE(f.messageTexts(), (std::vector<std::string>{"This file already exists.  Would you like to append to it?",
                                                         "Overwrite Existing File?"}));

    // No, then Yes: replaced.
    MessageBox::setNextAnswer(Answer::No);
    MessageBox::setNextAnswer(Answer::Yes);
    FileDialog::setNextFileName(csv, 1);
    d.saveOrExport();
    // A fresh CSV starts with the UTF-8 byte order mark so spreadsheets read the names right.
    QVERIFY(fileBytes(csv).startsWith("\xEF\xBB\xBFHawks\n"));

    // An existing team file is overwritten only on Yes; each question comes after sound 501.
    const QString tem = f.path(QStringLiteral("t.tem"));
    {
        QFile file(tem);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    MessageBox::clearShown();
    // A fresh SoundPlayer on the "null" device clears earlier sounds, so the check below sees only
    // what this save plays.
    f.shell->sounds = SoundPlayer();
    f.shell->sounds.setDevice("null");
    MessageBox::setNextAnswer(Answer::No);
    FileDialog::setNextFileName(tem, 0);
    // A team file gets no append question, only the overwrite one, and No leaves "old" in place.
    d.saveOrExport();
    QCOMPARE(fileBytes(tem), QByteArray("old"));
    QCOMPARE(f.messageTexts(), std::vector<std::string>{"Overwrite Existing File?"});
    QCOMPARE(f.sounds(), std::vector<int>{501});
    // No queued answer is left over, so exactly one question was asked.
    QVERIFY(MessageBox::unansweredQuestions() == 0);
}

void TeamEditorTest::editsDuringAGameReachTheGameButNotPositions()
{
    GuiFixture f;
    Game game;
    game.home = teamOf({player("Ann", 1, pos::Pitcher), player("Bo", 2, pos::Catcher)});
    game.visitors = teamOf({player("Vic", 1, pos::Pitcher)});
    // The inning lineups are copied from the teams, so the checks below can find the home players
    // there.
    CopyInningLineups(game, 1);
    Team copy = game.home;
    RosterEdit d(copy, true, true);
    // Edits made on the copy are carried into the game's innings.
    d.carryIntoGame(&game, true);
    d.selectRosterEntry(1);
    d.nameEdit()->setText(QStringLiteral("Bob"));
    d.uniformEdit()->setText(QStringLiteral("44"));
    d.positionList()->setCurrentIndex(pos::LeftField);
    d.battingOrderEdit()->setText(QStringLiteral("9"));
    // During a game the name and uniform change, but the position and batting order stay at
    // Catcher and 2.
    d.updatePlayer();
    QCOMPARE(std::string(textOf(copy.players[1].name)), std::string("Bob"));
    QCOMPARE(copy.players[1].position, pos::Catcher);
    QCOMPARE(copy.players[1].battingOrder, 2);
    // Home bats in the bottom half and fields in the top half.
    bool batting = false, fielding = false;
    for (const PLAYER& p : game.innings[0].bottom.battingLineup)
        batting |= std::string(textOf(p.name)) == "Bob" && p.uniform == 44;
    for (const PLAYER& p : game.innings[0].top.fieldingLineup)
        fielding |= std::string(textOf(p.name)) == "Bob" && p.uniform == 44;
    QVERIFY(batting);
    QVERIFY(fielding);
    // Players added during a game go to the bench.
    d.clearAll();
    d.nameEdit()->setText(QStringLiteral("Late"));
    d.battingOrderEdit()->setText(QStringLiteral("3"));
    d.addPlayer();
    // The typed order 3 is ignored, and the new player gets order 0.
    QCOMPARE(copy.players.back().battingOrder, 0);
}

QTEST_MAIN(TeamEditorTest)
#include "TeamEditorTest.moc"

// The game information dialog, the game over dialog and the Select Date calendar: defaults, minute boxes,
// refusals with their messages and sounds, lineup validity on Start, and the pitchers offered at the end.

#include "GuiTestSupport.h"

#include "files/TeamFile.h"
#include "model/Lineup.h"
#include "model/Vocabulary.h"
#include "scoring/GameOver.h"
#include "scoring/MinuteSpinBox.h"
#include "shell/CalendarDialog.h"
#include "shell/GameEdit.h"
#include "shell/RosterEdit.h"
#include "shell/TeamEdit.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace tallyvane;
using namespace tallyvane::testing;

namespace {

// A player with batting order 0 counts as bench and is made inactive. Any other order makes the
// player active.
PLAYER player(const std::string& name, int order, int position)
{
    PLAYER p;
    setText(p.name, name);
    p.battingOrder = order;
    p.position = position;
    p.active = order != 0;
    return p;
}

// Players are named after the team with a running number ("Hawks1", "Hawks2", …). The first is the
// pitcher; player n gets pos::Catcher + n % 8, e.g. n = 2 gives Catcher + 2 and n = 8 gives
// Catcher + 0. battersInLineup counts every order given, duplicates included, so {1,2,3,3} gives
// 4.
Team lineupTeam(const std::string& name, std::vector<int> orders)
{
    Team team;
    setText(team.name, name);
    int n = 0;
    for (int order : orders) {
        ++n;
        AddRosterPlayer(team, player(name + std::to_string(n), order, n == 1 ? pos::Pitcher : pos::Catcher + n % 8),
                        {});
    }
    team.battersInLineup = static_cast<int>(orders.size());
    return team;
}

// Writes the team to a file in the fixture's folder and returns its path. SaveTeam is handed a
// copy, so the caller's const team is not passed to it.
QString saveTeam(GuiFixture& f, const Team& team, const QString& file)
{
    Team copy = team;
    const QString path = f.path(file);
    SaveTeam(copy, path.toStdString());
    return path;
}

// Each file name is queued just before the selectTeam call that opens the file dialog, so the home
// file answers the first call and the visitors file answers the second.
void chooseTeams(GuiFixture& f, GameEdit& d, const Team& home, const Team& visitors)
{
    FileDialog::setNextFileName(saveTeam(f, home, QStringLiteral("home.tem")));
    d.selectTeam(true);
    FileDialog::setNextFileName(saveTeam(f, visitors, QStringLiteral("visitors.tem")));
    d.selectTeam(false);
}

} // namespace

class GameDialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void newGameOpensOnTodayAndNewGameValues();
    void minuteBoxGetsItsLeadingZero();
    void okAndEditTeamNeedChosenTeams();
    void selectTeamShowsTheSummaries();
    void chosenTeamsKeepTheGamesDesignatedHitterFlags_data();
    void chosenTeamsKeepTheGamesDesignatedHitterFlags();
    void startChecksTheLineupsOfANewGame();
    void startAndOkStoreTheControls();
    void cancelStoresNothing();
    void existingGameSkipsTheLineupChecks();
    void gameOverListsEachSidesPitchers();
    void gameOverOnATieCreditsNobody();
    void calendarShowsMonthsAndChoosesDays();
};

void GameDialogsTest::newGameOpensOnTodayAndNewGameValues()
{
    GuiFixture f;
    Game game;
    GameEdit d(game, nullptr);
    const QDate today = QDate::currentDate();
    QCOMPARE(d.windowTitle(), QStringLiteral("Edit Game Information"));
    // The date is month/day/year with no leading zeros.
    QCOMPARE(d.dateEdit()->text(), QStringLiteral("%1/%2/%3").arg(today.month()).arg(today.day()).arg(today.year()));
    QCOMPARE(d.startHourSpin()->value(), 12);
    QCOMPARE(d.startMinuteSpin()->text(), QStringLiteral("00"));
    QCOMPARE(d.durationHoursSpin()->value(), 3);
    QCOMPARE(d.durationMinutesSpin()->text(), QStringLiteral("00"));
    QCOMPARE(d.seasonSpin()->value(), today.year());
    QCOMPARE(d.attendanceEdit()->text(), QStringLiteral("0"));
    // A new game's field box starts as a single blank, not as empty text.
    QCOMPARE(d.fieldEdit()->text(), QStringLiteral(" "));
    QCOMPARE(d.dateEdit()->maxLength(), 10);
    QCOMPARE(d.fieldEdit()->maxLength(), 24);
    QCOMPARE(d.umpireEdit(3)->maxLength(), 24);
    QCOMPARE(d.attendanceEdit()->maxLength(), 14);
    QVERIFY(!d.homeChosen());
    QVERIFY(d.homeSummary()->text().isEmpty());
}

// Checks both ways the two-digit pad is applied: typing 5 into a selected minute box gives "05",
// and text set directly on the inner line edit is padded to "07" once the pointer enters the box.
void GameDialogsTest::minuteBoxGetsItsLeadingZero()
{
    GuiFixture f;
    Game game;
    GameEdit d(game, nullptr);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    MinuteSpinBox* minutes = d.startMinuteSpin();
    minutes->setFocus();
    minutes->selectAll();
    QTest::keyClick(minutes, Qt::Key_5);
    QCOMPARE(minutes->text(), QStringLiteral("05"));
    d.durationMinutesSpin()->selectAll();
    d.durationMinutesSpin()->findChild<QLineEdit*>()->setText(QStringLiteral("7"));
    QTest::mouseMove(d.durationMinutesSpin());
    // A synthetic enter event is sent directly, so the check does not depend on where the
    // offscreen pointer really is.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(d.durationMinutesSpin(), &enter);
    QCOMPARE(d.durationMinutesSpin()->text(), QStringLiteral("07"));
    d.reject();
}

// With no team chosen, OK, Edit Team and Start each refuse, and the dialog never closes (result
// stays 0). The three refusals leave three messages but four sounds.
void GameDialogsTest::okAndEditTeamNeedChosenTeams()
{
    GuiFixture f;
    Game game;
    GameEdit d(game, nullptr);
    d.accept();
    QCOMPARE(d.result(), 0);
    d.editTeam(true);
    d.start();
    QCOMPARE(f.messageTexts(), (std::vector<std::string>{"Teams Not Selected.", "You must first select a team.",
                                                         "You must first select teams."}));
    QCOMPARE(MessageBox::shownMessages()[0].caption, std::string("Cannot Save"));
    QCOMPARE(MessageBox::shownMessages()[1].caption, std::string("Team Not Selected"));
    QCOMPARE(MessageBox::shownMessages()[2].caption, std::string("Team Not Selected"));
    // The sound list holds one more entry than the message list.
    QCOMPARE(f.sounds(), (std::vector<int>{503, 501, 503, 503}));
    QCOMPARE(d.result(), 0);
}

void GameDialogsTest::selectTeamShowsTheSummaries()
{
    GuiFixture f;
    Game game;
    GameEdit d(game, nullptr);
    Team home = lineupTeam("Hawks", {1, 2, 3});
    setText(home.coach, "Lee");
    setText(home.manager, "Kim");
    chooseTeams(f, d, home, lineupTeam("Owls", {1, 2}));
    QCOMPARE(d.homeSummary()->text(), QStringLiteral("Name: Hawks\nCoach: Lee\nManager: Kim\nBatters: 3"));
    // The visitors summary ends with a newline and the home summary does not; both exact texts are
    // checked.
    QCOMPARE(d.visitorsSummary()->text(), QStringLiteral("Name: Owls\nCoach: \nManager: \nBatters: 2\n"));
    QCOMPARE(std::string(textOf(d.workingHeader().homeTeamName)), std::string("Hawks"));
    // Choosing a team writes it into the game at once, before the dialog is accepted.
    QCOMPARE(game.home.players.size(), std::size_t(3));

    // A file that cannot be read leaves the side as it was.
    const QString broken = f.path(QStringLiteral("broken.tem"));
    {
        // Two bytes of "xx" make a file that the team loader cannot read.
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("xx");
    }
    FileDialog::setNextFileName(broken);
    d.selectTeam(true);
    QCOMPARE(std::string(textOf(game.home.name)), std::string("Hawks"));
    QVERIFY(d.homeChosen());

    // Edit Team replaces the game's team on OK.
    whenDialogOpens<TeamEdit>(&f.context, [](TeamEdit* t) {
        t->nameEdit()->setText(QStringLiteral("Falcons"));
        t->accept();
    });
    d.editTeam(true);
    QCOMPARE(std::string(textOf(game.home.name)), std::string("Falcons"));
    QCOMPARE(std::string(textOf(d.workingHeader().homeTeamName)), std::string("Falcons"));
    QVERIFY(d.homeSummary()->text().startsWith(QStringLiteral("Name: Falcons\n")));
}

// Four rows: each side, with and without a designated hitter on the chosen team.
void GameDialogsTest::chosenTeamsKeepTheGamesDesignatedHitterFlags_data()
{
    QTest::addColumn<bool>("home");
    QTest::addColumn<bool>("teamUsesDH");
    QTest::newRow("home team with a DH") << true << true;
    QTest::newRow("home team without") << true << false;
    QTest::newRow("visitors with a DH") << false << true;
    QTest::newRow("visitors without") << false << false;
}

// The game file stores each team's designated-hitter flag a second time; choosing a team and switching its DH in
// the roster editor must keep that copy equal to the team's.
void GameDialogsTest::chosenTeamsKeepTheGamesDesignatedHitterFlags()
{
    QFETCH(bool, home);
    QFETCH(bool, teamUsesDH);
    GuiFixture f;
    Game game;
    // A stale flag from an earlier team on this side, and one on the other side that must stay.
    game.homeUsesDH = teamUsesDH ? 0 : 1;
    game.visitorsUsesDH = teamUsesDH ? 0 : 1;
    // The other side's flag is captured before the dialog exists, to show later that nothing
    // changed it.
    const uint8_t otherSide = game.visitorsUsesDH;
    GameEdit d(game, nullptr);
    Team team = lineupTeam("Hawks", {1, 2, 3, 4});
    // The fourth player is always placed at DH, but usesDH and designatedHitter are set only in
    // the rows with a DH.
    team.players[3].position = pos::DesignatedHitter;
    if (teamUsesDH) {
        team.usesDH = 1;
        team.designatedHitter = team.players[3];
    }
    FileDialog::setNextFileName(saveTeam(f, team, QStringLiteral("chosen.tem")));
    d.selectTeam(home);
    // A lambda, so the flag is read again after the roster edit further down.
    const auto gameFlag = [&] { return int(home ? game.homeUsesDH : game.visitorsUsesDH); };
    QCOMPARE(gameFlag(), teamUsesDH ? 1 : 0);
    QCOMPARE(int((home ? game.home : game.visitors).usesDH), teamUsesDH ? 1 : 0);
    QCOMPARE(int(home ? game.visitorsUsesDH : game.homeUsesDH), int(otherSide));

    // Edit Team > Edit Roster: switch the DH on (the fourth player) or off.
    whenDialogOpens<TeamEdit>(&f.context, [&f, teamUsesDH](TeamEdit* t) {
        whenDialogOpens<RosterEdit>(&f.context, [teamUsesDH](RosterEdit* r) {
            // Picks index 0 when the team had a DH. Otherwise it picks the "Hawks4" entry, which
            // flips the flag either way.
            r->designatedHitterChosen(teamUsesDH ? 0 : r->dhList()->findText(QStringLiteral("Hawks4")));
            r->accept();
        });
        t->editRoster();
        t->accept();
    });
    d.editTeam(home);
    QCOMPARE(int((home ? game.home : game.visitors).usesDH), teamUsesDH ? 0 : 1);
    QCOMPARE(gameFlag(), teamUsesDH ? 0 : 1);
}

void GameDialogsTest::startChecksTheLineupsOfANewGame()
{
    GuiFixture f;
    Game game;
    GameEdit d(game, nullptr);
    // The visitors list batting spot 3 twice, which Start must refuse.
    chooseTeams(f, d, lineupTeam("Hawks", {1, 2, 3}), lineupTeam("Owls", {1, 2, 3, 3}));
    // Clears the messages and sounds left by choosing the teams, so only what Start produces is
    // compared.
    MessageBox::clearShown();
    f.shell->sounds = SoundPlayer();
    f.shell->sounds.setDevice("null");
    d.start();
    // A result of 0 means Start refused and the dialog stayed open.
    QCOMPARE(d.result(), 0);
    QCOMPARE(f.messageTexts(), std::vector<std::string>{"Duplicates in batting order at 3!"});
    QCOMPARE(f.sounds(), std::vector<int>{503});
}

void GameDialogsTest::startAndOkStoreTheControls()
{
    GuiFixture f;
    Game game;
    GameEdit d(game, nullptr);
    chooseTeams(f, d, lineupTeam("Hawks", {1, 2, 3}), lineupTeam("Owls", {1, 2, 3}));
    d.dateEdit()->setText(QStringLiteral("7/4/2026"));
    d.fieldEdit()->setText(QStringLiteral("Riverside"));
    d.umpireEdit(0)->setText(QStringLiteral("Ump One"));
    // Typed after the new game's blank, as a click into the box leaves the cursor there.
    d.umpireEdit(1)->setText(QStringLiteral(" Ump Two "));
    d.startHourSpin()->setValue(18);
    d.startMinuteSpin()->setValue(5);
    d.seasonSpin()->setValue(2026);
    d.attendanceEdit()->setText(QStringLiteral("1234"));
    d.start();
    // Start closes with 1001, while OK closes with 1 (checked below).
    QCOMPARE(d.result(), 1001);
    QCOMPARE(f.sounds().back(), 502);
    QCOMPARE(int(game.header.month), 7);
    QCOMPARE(int(game.header.day), 4);
    QCOMPARE(game.header.year, 2026);
    QCOMPARE(std::string(textOf(game.header.field)), std::string("Riverside"));
    QCOMPARE(std::string(textOf(game.header.umpire1)), std::string("Ump One"));
    QCOMPARE(std::string(textOf(game.header.umpire2)), std::string("Ump Two"));
    // The untouched third umpire keeps the new game's single blank.
    QCOMPARE(std::string(textOf(game.header.umpire3)), std::string(" "));
    QCOMPARE(game.header.startHour, 18);
    QCOMPARE(game.header.startMinute, 5);
    QCOMPARE(game.header.attendance, 1234);
    QCOMPARE(std::string(textOf(game.header.visitingTeamName)), std::string("Owls"));

    Game other;
    GameEdit ok(other, nullptr);
    // The visitors repeat batting spot 1, yet OK still closes with 1, so only Start checks the
    // lineups.
    chooseTeams(f, ok, lineupTeam("Hawks", {1, 2, 3}), lineupTeam("Owls", {1, 1}));
    ok.accept();
    QCOMPARE(ok.result(), 1);
}

// For an existing game (isNew 0) the boxes are filled from the header. Cancel closes with 2 and
// leaves the header unchanged.
void GameDialogsTest::cancelStoresNothing()
{
    GuiFixture f;
    Game game;
    setText(game.header.field, "Old Field");
    game.isNew = 0;
    GameEdit d(game, nullptr);
    QCOMPARE(d.fieldEdit()->text(), QStringLiteral("Old Field"));
    d.fieldEdit()->setText(QStringLiteral("New Field"));
    d.reject();
    QCOMPARE(d.result(), 2);
    QCOMPARE(std::string(textOf(game.header.field)), std::string("Old Field"));
    QCOMPARE(f.sounds(), std::vector<int>{501});
}

// An existing game starts without any lineup check, even with a repeated home batting order and an
// empty visitors roster.
void GameDialogsTest::existingGameSkipsTheLineupChecks()
{
    GuiFixture f;
    Game game;
    game.isNew = 0;
    game.home = lineupTeam("Hawks", {1, 1});
    game.visitors = lineupTeam("Owls", {});
    GameEdit d(game, nullptr);
    QVERIFY(d.homeChosen() && d.visitorsChosen());
    d.start();
    QCOMPARE(d.result(), 1001);
    QVERIFY(MessageBox::shownMessages().empty());
}

void GameDialogsTest::gameOverListsEachSidesPitchers()
{
    GuiFixture f;
    Game game;
    game.home = lineupTeam("H", {1, 2, 3});
    game.visitors = lineupTeam("V", {1, 2, 3});
    CopyInningLineups(game, 1);
    // In the top half the home team fields. Its first fielder, the pitcher H1, is marked inactive,
    // and a relief pitcher is appended.
    auto& homeField = game.innings[0].top.fieldingLineup;
    homeField.front().active = 0;
    homeField.push_back(player("HRelief", 1, pos::Pitcher));
    game.homeRuns = 5;
    game.visitorRuns = 3;
    game.winningPitcher = player("HRelief", 1, pos::Pitcher);
    game.header.durationHours = 2;
    game.header.durationMinutes = 7;
    GameOver d(game);
    QCOMPARE(d.windowTitle(), QStringLiteral("Game Over"));
    auto texts = [](QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    };
    // With the home team ahead 5–3, the winning and saving lists offer the home pitchers: the
    // inactive starter, the reliever and "None".
    QCOMPARE(texts(d.winningList()), (QStringList{"H1", "HRelief", "None"}));
    QCOMPARE(texts(d.savingList()), (QStringList{"H1", "HRelief", "None"}));
    QCOMPARE(texts(d.losingList()), (QStringList{"V1", "None"}));
    // The winner is preselected from game.winningPitcher.
    QCOMPARE(d.winningList()->currentText(), QStringLiteral("HRelief"));
    QCOMPARE(d.durationMinutesSpin()->text(), QStringLiteral("07"));
    // Index 0 saves with H1, and losing index 1 picks "None" after the single visiting pitcher.
    d.savingList()->setCurrentIndex(0);
    d.losingList()->setCurrentIndex(1);
    d.attendanceEdit()->setText(QStringLiteral("321"));
    d.accept();
    QCOMPARE(d.result(), 1);
    QCOMPARE(std::string(textOf(game.winningPitcher.name)), std::string("HRelief"));
    QCOMPARE(std::string(textOf(game.savingPitcher.name)), std::string("H1"));
    QCOMPARE(std::string(textOf(game.losingPitcher.name)), std::string("None"));
    QCOMPARE(game.header.attendance, 321);
}

// On a tie, exec returns 2 without showing the dialog, and all three pitchers become "None",
// overwriting the winner set earlier.
void GameDialogsTest::gameOverOnATieCreditsNobody()
{
    GuiFixture f;
    Game game;
    game.homeRuns = game.visitorRuns = 2;
    game.winningPitcher = player("Somebody", 1, pos::Pitcher);
    GameOver d(game);
    QCOMPARE(d.exec(), 2);
    QVERIFY(!d.isVisible());
    QCOMPARE(f.messageTexts(), std::vector<std::string>{"Can't select Winner and Losing Pitchers."});
    QCOMPARE(MessageBox::shownMessages()[0].caption, std::string("The Teams Tied!"));
    QCOMPARE(f.sounds(), std::vector<int>{503});
    QCOMPARE(std::string(textOf(game.winningPitcher.name)), std::string("None"));
    QCOMPARE(std::string(textOf(game.savingPitcher.name)), std::string("None"));
    QCOMPARE(std::string(textOf(game.losingPitcher.name)), std::string("None"));
}

void GameDialogsTest::calendarShowsMonthsAndChoosesDays()
{
    GuiFixture f;
    // The last two arguments are the year limits, checked on the year box at the end.
    CalendarDialog d({2001, 3, 31}, 0, 3000);
    QCOMPARE(d.windowTitle(), QStringLiteral("Select Date"));
    QCOMPARE(d.title(), QStringLiteral("Saturday, March 31, 2001"));
    // March 2001 starts on a Thursday: the fifth cell of the first row.
    QCOMPARE(d.dayInCell(3), 0);
    QCOMPARE(d.dayInCell(4), 1);
    QCOMPARE(d.cell(4)->text(), QStringLiteral("1"));
    QCOMPARE(d.cell(34)->text(), QStringLiteral("31"));
    QCOMPARE(d.cell(35)->text(), QString());
    // A shorter month keeps the day inside it.
    d.setMonth(4);
    // Changing the month clamps the 31st to that month's last day: 30 in April, 28 in February
    // 2001.
    QCOMPARE(d.date(), (CalendarDate{2001, 4, 30}));
    d.setMonth(2);
    QCOMPARE(d.date(), (CalendarDate{2001, 2, 28}));
    d.setYear(1900);
    // February 1900 starts on a Thursday and has 28 days (1900 is no leap year).
    QCOMPARE(d.cell(4 + 27)->text(), QStringLiteral("28"));
    QCOMPARE(d.cell(4 + 28)->text(), QString());
    // Moving to 2004 keeps February, where the 29th exists, so chooseDay(29) is accepted.
    d.setYear(2004);
    d.chooseDay(29);
    QCOMPARE(d.title(), QStringLiteral("Sunday, February 29, 2004"));
    // February 2004 starts on a Sunday: the eleventh cell is the 11th.
    QTest::mouseClick(d.cell(10), Qt::LeftButton);
    QCOMPARE(d.date(), (CalendarDate{2004, 2, 11}));
    // Cell 40 falls after February 29 (cell 28), so clicking the blank cell leaves the date
    // unchanged.
    QTest::mouseClick(d.cell(40), Qt::LeftButton);
    QCOMPARE(d.date(), (CalendarDate{2004, 2, 11}));
    QCOMPARE(d.yearSpin()->minimum(), 0);
    QCOMPARE(d.yearSpin()->maximum(), 3000);
}

QTEST_MAIN(GameDialogsTest)
#include "GameDialogsTest.moc"

// Writes a picture of each result dialog of scoring, with its caption drawn in a title bar above it, into the
// folder given: tv_dialog_screenshots docs/screenshots (run with QT_QPA_PLATFORM=offscreen).

#include "model/Lineup.h"
#include "model/PlayState.h"
#include "model/Team.h"
#include "model/Vocabulary.h"
#include "scoring/AtBatDetailsDialog.h"
#include "scoring/BatterOutDialog.h"
#include "scoring/ErrorTypeDialog.h"
#include "scoring/FieldersDialog.h"
#include "scoring/LineupChangesDialog.h"
#include "scoring/MultipleOutDialog.h"
#include "scoring/OnBaseDialog.h"
#include "scoring/PitchDataDialog.h"
#include "scoring/RunnerAdvanceDialog.h"
#include "scoring/RunnerDestinationDialog.h"
#include "scoring/RunnerOutDialog.h"
#include "shell/ShellContext.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTextStream>

#include <memory>

using namespace tallyvane;

namespace {

// Shows the dialog and runs pending events so its layout and painting are settled before grab()
// copies it. The picture gets a one-pixel frame, a 26-pixel bar with the window title, and the
// grabbed dialog below the bar. Returns what QImage::save reports, so a missing or unwritable
// folder gives false. Example: a 300×200 dialog yields a 302×227 image.
bool save(QDialog& dialog, const QString& path)
{
    dialog.show();
    dialog.adjustSize();
    QApplication::processEvents();
    const QPixmap body = dialog.grab();
    const int bar = 26;
    // Adds two columns for the left and right frame, and the bar plus one row for the bottom
    // frame. The dialog is drawn from row 26, directly under the bar, which covers rows 1 to 25.
    QImage out(body.width() + 2, body.height() + bar + 1, QImage::Format_RGB32);
    out.fill(QColor(0x5a, 0x5a, 0x5a));
    QPainter painter(&out);
    // The bar is inset one pixel on every side, so the fill colour from the line above stays
    // visible as a frame around it.
    painter.fillRect(QRect(1, 1, out.width() - 2, bar - 1), QColor(0x3b, 0x4a, 0x63));
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    // The caption is inset ten pixels at each end and centred vertically in the bar's 25 rows.
    painter.drawText(QRect(10, 1, out.width() - 20, bar - 1), Qt::AlignVCenter | Qt::AlignLeft, dialog.windowTitle());
    painter.drawPixmap(1, bar, body);
    painter.end();
    dialog.hide();
    return out.save(path);
}

// Two nine-man teams with the first inning's lineups, for the editors that list rosters.
Game screenshotGame()
{
    // Batting spot i plays positionOfSpot[i], and both teams use the same fielding layout.
    const char* visitors[] = {"Avery", "Baker", "Cruz", "Diaz", "Ellis", "Flynn", "Grant", "Hayes", "Irwin"};
    const char* home[] = {"Jones", "King", "Lopez", "Moore", "Nash", "Ortiz", "Price", "Quinn", "Reyes"};
    const int positionOfSpot[] = {8, 6, 3, 7, 5, 9, 4, 2, 1};
    Game game;
    for (Team* team : {&game.visitors, &game.home}) {
        // Picks the name array by comparing addresses, since the loop goes over team pointers and
        // not over a side index.
        const char* const* names = team == &game.visitors ? visitors : home;
        for (int i = 0; i < 9; ++i) {
            PLAYER p;
            setText(p.name, names[i]);
            // Visitors wear odd numbers 3 to 19 (2*8+3 = 19), and the home team wears even numbers
            // 20 to 36.
            p.uniform = 2 * i + (team == &game.visitors ? 3 : 20);
            p.battingOrder = i + 1;
            p.position = positionOfSpot[i];
            p.active = 1;
            team->players.push_back(p);
        }
        // Players are pushed straight into the vector, so personalInfo is resized to keep one
        // entry per player.
        team->personalInfo.resize(team->players.size());
        team->battersInLineup = 9;
    }
    // Builds inning 1 from the rosters, so it has to run after both teams are filled.
    CopyInningLineups(game, 1);
    return game;
}

// Two nine-man teams and a bench player each, with the first inning's lineups, for the Lineup Changes dialog.
Game lineupScreenshotGame()
{
    // The tenth name on each side is the bench player.
    const char* names[2][10] = {
        {"Avery", "Baker", "Cruz", "Diaz", "Ellis", "Flynn", "Grant", "Hayes", "Irwin", "Wells"},
        {"Jones", "King", "Lopez", "Moore", "Nash", "Ortiz", "Price", "Quinn", "Reyes", "Stone"}};
    const int positionOfSpot[] = {8, 6, 3, 7, 5, 9, 4, 2, 1};
    Game game;
    setText(game.visitors.name, "Owls");
    setText(game.home.name, "Hawks");
    for (int side = 0; side < 2; ++side) {
        Team& team = side == 0 ? game.visitors : game.home;
        for (int i = 0; i < 10; ++i) {
            PLAYER p;
            setText(p.name, names[side][i]);
            p.uniform = 2 * i + (side == 0 ? 3 : 20);
            // Index 9 is the bench player: batting order 0, position 0 and inactive. That player's
            // uniform is 21 for the visitors and 38 for the home team.
            p.battingOrder = i < 9 ? i + 1 : 0;
            p.position = i < 9 ? positionOfSpot[i] : 0;
            p.active = i < 9 ? 1 : 0;
            AddRosterPlayer(team, p, {});
        }
        // The lineup stays at nine batters even though each roster holds ten players.
        team.battersInLineup = 9;
    }
    CopyInningLineups(game, 1);
    return game;
}

} // namespace

int main(int argc, char** argv)
{
    // Created first, because every dialog below is a widget and needs the application object.
    QApplication app(argc, argv);
    initGuiResources();
    ShellContext shell;
    // The shell's settings are read again further down for the pitch colours.
    shell.settings.soundIsOn = false;
    // Exits with 2 on a usage error, 1 when any picture fails to save, and 0 otherwise.
    if (argc < 2) {
        QTextStream(stderr) << "usage: tv_dialog_screenshots <folder>\n";
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // Each save result is combined with &=, so one failure marks the run as failed but later
    // pictures are still written.
    bool ok = true;

    OnBaseDialog onBase;
    ok &= save(onBase, dir.filePath(QStringLiteral("dialog-on-base.png")));
    BatterOutDialog batterOut;
    ok &= save(batterOut, dir.filePath(QStringLiteral("dialog-batter-out.png")));
    RunnerOutDialog runnerOut;
    ok &= save(runnerOut, dir.filePath(QStringLiteral("dialog-runner-out.png")));
    RunnerAdvanceDialog advance;
    ok &= save(advance, dir.filePath(QStringLiteral("dialog-runner-advance.png")));
    ErrorTypeDialog errorType;
    ok &= save(errorType, dir.filePath(QStringLiteral("dialog-error-type.png")));

    MultipleOutDialog multipleOut("Indicate other player that was out",
                                  {"Avery from 3rd base", "Baker from 2nd base", "Cruz from 1st base"});
    // Selects the third entry ("Cruz from 1st base"), so the picture shows a chosen row.
    multipleOut.list()->item(2)->setSelected(true);
    ok &= save(multipleOut, dir.filePath(QStringLiteral("dialog-multiple-out.png")));

    // The fielders of a 6-4-3 double play, with one extra fielder in the field.
    FieldersDialog fielders(FieldersMode::Normal, {1, 2, 3, 4, 5, 6, 7, 8, 9, 14});
    // The clicks follow the order in which the ball was played.
    for (int position : {6, 4, 3})
        fielders.positionButton(position)->click();
    ok &= save(fielders, dir.filePath(QStringLiteral("dialog-fielders.png")));

    RunnerPrompt prompt;
    prompt.name = "Avery";
    prompt.base = 2;
    prompt.caption = "Avery Goes To ?";
    RunnerDestinationDialog destination(prompt);
    ok &= save(destination, dir.filePath(QStringLiteral("dialog-runner-destination.png")));

    // The details of a batter who singled and went to second on a passed ball, a relief pitcher finishing.
    Game game = screenshotGame();
    AT_BAT atBat = FetchAtBat(game, 0, true, 0, 1);
    // The pre-increment puts each kind in the slot after the current last action, so lastAction
    // ends on the Advance.
    for (int kind : {action::Ball, action::Strike, action::Ball, action::OnBase, action::Advance})
        atBat.actions[++atBat.lastAction] = kind;
    atBat.reachedBase = 1;
    atBat.onBaseKind = OnBaseKind::Single;
    atBat.base = 2;
    atBat.advanceKinds[0] = AdvanceKind::PassedBall;
    // The first pitcher's record ends at action index 2. Home player 6 ("Price") is set as the
    // second pitcher.
    atBat.pitchers[0].lastAction = 2;
    atBat.pitchers[1].pitcher = game.home.players[6];
    AtBatDetailsDialog details(OpenAtBatDetails(game, atBat));
    ok &= save(details, dir.filePath(QStringLiteral("dialog-at-bat-details.png")));

    // Lineup Changes on the page of the visitors at bat, a pinch hitter chosen for the leadoff spot.
    const Game lineupGame = lineupScreenshotGame();
    LineupChangesDialog lineup(lineupGame, {});
    // Both calls address batting spot 0 of the side chosen by false: the first puts Wells there,
    // the second marks him as a pinch hitter.
    lineup.choosePlayer(false, 0, QStringLiteral("Wells"));
    lineup.positionList(false, 0)->setCurrentIndex(pos::PinchHitter);
    ok &= save(lineup, dir.filePath(QStringLiteral("dialog-lineup-changes.png")));

    // The pitch editor on the third pitch to Baker, the first two shown with View All.
    AT_BAT pitched = emptyAtBat();
    pitched.batter = game.visitors.players[1];
    pitched.pitchers[0].pitcher = game.home.players[8];
    LastPitchMemory lastPitch;
    SilentPrompter quiet;
    PitchEditor editor(pitched, nullptr, game.home.players, lastPitch, quiet);
    const struct
    {
        int kind, x, y, speedWhole, speedTenths;
        bool strike;
    } thrown[] = {{0, 52, 68, 91, 2, true}, {4, 64, 117, 78, 5, false}, {7, 73, 86, 84, 7, true}};
    for (const auto& t : thrown) {
        editor.openNewPitch(t.strike, false);
        editor.setKind(t.kind);
        editor.startLocationCapture();
        // Offsets by half the ball size, so x and y act as the ball's top-left corner and the
        // click lands on its centre.
        editor.click(t.x + kPitchBallSize / 2, t.y + kPitchBallSize / 2);
        // Reads the current controls, changes only the speed and writes them back, so the other
        // control values are kept.
        PitchControls controls = editor.controls();
        controls.speedWhole = t.speedWhole;
        controls.speedTenths = t.speedTenths;
        editor.setControls(controls);
        // Commits the pitch. After the loop there are three pitches, and the last is the one shown
        // as current.
        editor.ok();
    }
    bool viewAll = true;
    const Settings& s = shell.settings;
    // The four colours come from the shell's settings, in the order current, strike, not strike
    // and hit.
    PitchDataDialog pitchData(
        editor,
        {pitchSettingColor(s.pitchDataCurrentBallColor), pitchSettingColor(s.pitchDataStrikeBallColor),
         pitchSettingColor(s.pitchDataNotStrikeBallColor), pitchSettingColor(s.pitchDataHitBallColor)},
        viewAll);
    ok &= save(pitchData, dir.filePath(QStringLiteral("dialog-pitch-data.png")));
    return ok ? 0 : 1;
}

// The lineup and at-bats panes on a document being scored, offscreen: rows that stay together when scrolled or
// zoomed, a double-click that makes an at-bat current, and repaints driven by the document's change signal.

#include "GuiTestSupport.h"

#include "../core/scoring/ScriptedScorer.h"
#include "../render/ScorecardFixtures.h"

#include "common/GameDocument.h"
#include "common/MessageBox.h"
#include "render/ScoreboardPicture.h"
#include "render/ScorecardLayout.h"
#include "render/ScorecardPainter.h"
#include "stats/ScoreboardCounts.h"
#include "views/AtBatsPane.h"
#include "views/InningStatsWindow.h"
#include "views/LineupPane.h"
#include "views/PitchersPane.h"
#include "views/ScoreboardWindow.h"
#include "views/ScorecardViewState.h"

#include <QHBoxLayout>
#include <QRegion>
#include <QPainter>
#include <QScrollBar>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>

using namespace tallyvane;
using namespace tallyvane::testing;

namespace {

// Records the paint events a widget receives.
class PaintLog : public QObject
{
public:
    // The log has no parent; each test makes it after its panes, so it is destroyed first and its
    // filter goes with it.
    explicit PaintLog(QWidget* widget) { widget->installEventFilter(this); }
    // One rect per paint event, in widget coordinates and in the order received.
    std::vector<QRect> rects;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            rects.push_back(static_cast<QPaintEvent*>(event)->rect());
        // Returning false lets the paint event still reach the widget: the log only watches.
        return false;
    }
};

// Both panes side by side, as the main window holds them, on a document scoring the scorecard test game (top of
// the 7th, all earlier innings stored).
struct Panes
{
    // newBatter: play stands at a batter after the stored ones of the half, not at a finished at-bat.
    explicit Panes(GuiFixture& f, bool newBatter = false)
    {
        // These are set before the GameDocument is built from the same settings, so the document
        // has them from its first use.
        f.shell->settings.recordPitchData = false;
        f.shell->settings.recordHitToData = false;
        f.shell->settings.soundIsOn = false;
        document = std::make_unique<GameDocument>(f.shell->settings);
        // The callback captures this; scorer is declared before document, so members are destroyed
        // window, then document, then scorer, and the panes go before the document they show.
        scorer.onRefresh = [this](bool moved) { document->sessionRefreshed(moved); };
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        lineup = new LineupPane(&window);
        atBats = new AtBatsPane(&window);
        layout->addWidget(lineup);
        layout->addWidget(atBats);
        lineup->setFixedWidth(300);
        // Both panes share the lineup's view state, which is why scrolling or zooming one moves
        // the other; the zoom is set after sharing so both see it.
        atBats->setViewState(lineup->viewState());
        lineup->viewState()->setZoom(1.0);
        lineup->setSettings(&f.shell->settings);
        atBats->setSettings(&f.shell->settings);
        lineup->setDocument(document.get());
        atBats->setDocument(document.get());
        // The window is sized and shown before the game opens, so the panes lay out their rows and
        // scroll ranges at real sizes; a failed QVERIFY here returns from the constructor.
        window.resize(700, 320);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto game = scorecardGame();
        // newBatter puts play one past the last stored at-bat of the half, on the next spot in the
        // order: a last batter in spot 9 gives 9 % 9 + 1 = 1, and spot 4 gives 5.
        if (newBatter) {
            const auto& stored = game->currentHalf().atBats;
            game->currentAtBat = static_cast<int>(stored.size());
            game->currentBattingSpot = stored.back().batter.battingOrder % 9 + 1;
        }
        document->open(*game, scorer);
        // Lets the layout and repaints queued by open() run before a test reads any geometry or
        // pixels.
        QCoreApplication::processEvents();
    }
    ~Panes()
    {
        // Tests may close the document themselves, so close() is called only while it is still
        // scoring.
        if (document->scoring())
            document->close();
    }
    const Game& game() const { return document->game(); }

    ScriptedScorer scorer;
    std::unique_ptr<GameDocument> document;
    QWidget window;
    LineupPane* lineup;
    AtBatsPane* atBats;
};

// Converting to RGB32 makes the images compare by colour alone, whatever format grab() gives.
QImage grabbed(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Each slot builds its own GuiFixture and panes, so no slot sees another's game, scroll position
// or zoom.
class ScorecardPanesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void scrollingTheLineupMovesBothPanesByWholeRows();
    void zoomScalesBothPanesAndTheirScrollRanges();
    void doubleClickMakesTheAtBatCurrent_data();
    void doubleClickMakesTheAtBatCurrent();
    void doubleClickOnNothingDoesNothing();
    void aPitchRepaintsOnlyTheCurrentCell();
    void nextBatterRepaintsBothPanesAndKeepsTheCellInView();
    void closingTheGameLeavesBlankPanes();
    void floatingWindowsFollowTheGame();
    void stoppedGameLeavesBlankPanes();
    void pitchersPaneFollowsTheGame();
    void pitchAlertWarnsAndTellsOnce();
    void screenshots();

private:
    // Lives as long as the test object, so the settings written by every slot land in the same
    // temporary folder.
    QTemporaryDir m_config;
};

void ScorecardPanesTest::initTestCase()
{
    // The zoom is kept in the program's own settings file: keep the user's out of the tests.
    QStandardPaths::setTestModeEnabled(true);
    // XDG_CONFIG_HOME moves the settings file into the temporary folder.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
}

void ScorecardPanesTest::scrollingTheLineupMovesBothPanesByWholeRows()
{
    GuiFixture f;
    Panes p(f);
    QScrollBar* bar = p.lineup->verticalBar();
    QVERIFY(bar->isVisible());
    // The lineup scrolls by rows: nine batting spots against the pane's height less the totals
    // band.
    QCOMPARE(bar->maximum(), verticalScrollRange(9, p.lineup->height() - kTotalsBandHeight));
    const QImage lineup0 = grabbed(p.lineup);
    const QImage grid0 = grabbed(p.atBats);
    // One step of the bar is one row; the shared offset becomes 48 pixels, one row at 100%.
    bar->setValue(1);
    QCoreApplication::processEvents();
    QCOMPARE(p.atBats->viewState()->verticalOffset(), 48);
    const QImage lineup1 = grabbed(p.lineup);
    const QImage grid1 = grabbed(p.atBats);
    // Above the innings' totals and the at-bats pane's scroll bar.
    const int usable = p.atBats->height() - 65 - 15 - static_cast<int>(std::ceil(kTotalsBandHeight));
    const int lineupWidth = p.lineup->width() - bar->width();
    // Scrolled by one row, what sat at y 65 now sits at y 17, the 48 pixels between them; the
    // lineup is compared left of its own scroll bar.
    QCOMPARE(lineup1.copy(0, 17, lineupWidth, usable), lineup0.copy(0, 65, lineupWidth, usable));
    QCOMPARE(grid1.copy(0, 17, p.atBats->width(), usable), grid0.copy(0, 65, p.atBats->width(), usable));
    // The wheel over the at-bats pane moves the lineup's bar too.
    QWheelEvent wheel(QPointF(50, 100), p.atBats->mapToGlobal(QPointF(50, 100)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // A delta of -120 is one notch down; sent to the at-bats pane, it is checked on the lineup's
    // bar, which moves from 1 to 2.
    QCoreApplication::sendEvent(p.atBats, &wheel);
    QCOMPARE(bar->value(), 2);
}

void ScorecardPanesTest::zoomScalesBothPanesAndTheirScrollRanges()
{
    GuiFixture f;
    Panes p(f);
    ScorecardViewState* state = p.lineup->viewState();
    state->setZoom(1.0);
    // The horizontal range at 100% is the baseline that the wider range at 200% is checked
    // against.
    const int columnsAt100 = p.atBats->horizontalBar()->maximum();
    state->setZoom(2.0);
    QCOMPARE(p.atBats->viewState()->zoom(), 2.0);
    // At 200% the pane's height covers half as many unzoomed pixels, so the range is taken from
    // height / 2.
    QCOMPARE(p.lineup->verticalBar()->maximum(), verticalScrollRange(9, p.lineup->height() / 2.0 - kTotalsBandHeight));
    QVERIFY(p.atBats->horizontalBar()->maximum() > columnsAt100);
    // A cell is twice its size and still level with its lineup row.
    const CellPlace* current = p.atBats->layout().currentCell();
    QVERIFY(current);
    const QRect cell = p.atBats->widgetRectOf(*current);
    // The 50-pixel cell width doubled gives 100; the rect is expected 4 wider, and its top 4 above
    // twice the cell's unzoomed top.
    QCOMPARE(cell.width(), 2 * 50 + 4);
    QCOMPARE(cell.top() + 4, 2 * cellTop(current->row, state->verticalOffset()));
    // Ctrl+wheel zooms out again; the range stays within 100% to 400%.
    QWheelEvent wheel(QPointF(50, 100), p.atBats->mapToGlobal(QPointF(50, 100)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(p.atBats, &wheel);
    // One notch of Ctrl+wheel downward takes 2.0 to 1.75, a step of 0.25.
    QCOMPARE(state->zoom(), 1.75);
    // Out-of-range zooms are clamped: 9 becomes 4.0 and 0.5 becomes 1.0.
    state->setZoom(9);
    QCOMPARE(state->zoom(), 4.0);
    state->setZoom(0.5);
    QCOMPARE(state->zoom(), 1.0);
}

void ScorecardPanesTest::doubleClickMakesTheAtBatCurrent_data()
{
    QTest::addColumn<int>("inning");
    QTest::addColumn<int>("slot");
    // Innings and slots count from zero: inning 0 slot 0 is the game's first at-bat, and inning 6
    // is the current top of the 7th.
    QTest::newRow("an earlier inning") << 1 << 2;
    QTest::newRow("the first at-bat of the game") << 0 << 0;
    QTest::newRow("earlier in the current inning") << 6 << 0;
}

void ScorecardPanesTest::doubleClickMakesTheAtBatCurrent()
{
    QFETCH(int, inning);
    QFETCH(int, slot);
    GuiFixture f;
    Panes p(f);
    p.lineup->viewState()->setZoom(1.0);
    const CellPlace* target = nullptr;
    // The cell is looked up in the layout by inning and slot rather than by pixel position; if two
    // matched, the last would win.
    for (const CellPlace& cell : p.atBats->layout().cells)
        if (cell.inning == inning && cell.slot == slot)
            target = &cell;
    QVERIFY(target);
    const CellPlace place = *target;
    // The cell's column is put one from the left and its row two from the top (clamped at 0), so
    // its centre lies inside the pane, as checked below.
    p.atBats->horizontalBar()->setValue(std::max(0, place.column - 1));
    p.lineup->verticalBar()->setValue(std::max(0, place.row - 2));
    QCoreApplication::processEvents();
    const QPoint centre = p.atBats->widgetRectOf(place).center();
    QVERIFY(p.atBats->rect().contains(centre));
    // The spy must exist before the click to count the one activation.
    QSignalSpy activated(p.atBats, &AtBatsPane::atBatActivated);
    QTest::mouseDClick(p.atBats, Qt::LeftButton, {}, centre);
    QCOMPARE(activated.count(), 1);
    QCOMPARE(p.game().currentInning, inning);
    QCOMPARE(p.game().currentAtBat, slot);
    // Every data row lies in a top half, the only halves the stored game has filled up to the
    // current inning.
    const AT_BAT& stored = p.game().innings[inning].top.atBats[slot];
    QCOMPARE(p.game().currentBattingSpot, stored.batter.battingOrder);
    // The names are compared as byte strings, so their contents are compared, not their addresses.
    QCOMPARE(QByteArray(p.document->workingAtBat().batter.name), QByteArray(stored.batter.name));
    // The cell clicked is now the highlighted current cell.
    const CellPlace* current = p.atBats->layout().currentCell();
    QVERIFY(current);
    QCOMPARE(current->inning, inning);
    QCOMPARE(current->slot, slot);
}

void ScorecardPanesTest::doubleClickOnNothingDoesNothing()
{
    GuiFixture f;
    Panes p(f);
    p.lineup->viewState()->setZoom(1.0);
    const int inning = p.game().currentInning;
    const int atBat = p.game().currentAtBat;
    // Any change the clicks caused would show as a changed signal caught by this spy.
    QSignalSpy changed(p.document.get(), &GameDocument::changed);
    // The heading band, and a cell of an inning's column that nobody batted in.
    p.atBats->horizontalBar()->setValue(0);
    p.lineup->verticalBar()->setValue(0);
    QTest::mouseDClick(p.atBats, Qt::LeftButton, {}, QPoint(25, 5));
    const ScorecardLayout& layout = p.atBats->layout();
    // Finds the first row with no cell in inning column 0 and clicks 24 pixels below its top, half
    // of a 48-pixel row.
    for (int row = 0; row < layout.rows; ++row)
        if (!layout.cellAt(row, 0)) {
            QTest::mouseDClick(p.atBats, Qt::LeftButton, {}, QPoint(25, cellTop(row, 0) + 24));
            break;
        }
    QCOMPARE(changed.count(), 0);
    QCOMPARE(p.game().currentInning, inning);
    QCOMPARE(p.game().currentAtBat, atBat);
    // Without a game nothing answers at all.
    p.document->close();
    // After close() the same kind of click must not bring scoring back.
    QTest::mouseDClick(p.atBats, Qt::LeftButton, {}, QPoint(25, 17 + 24));
    QVERIFY(!p.document->scoring());
}

void ScorecardPanesTest::aPitchRepaintsOnlyTheCurrentCell()
{
    GuiFixture f;
    // A fresh batter, so the Strike goes into an empty current cell.
    Panes p(f, true);
    p.lineup->viewState()->setZoom(1.0);
    QCoreApplication::processEvents();
    const CellPlace* current = p.atBats->layout().currentCell();
    QVERIFY(current);
    const QRect cell = p.atBats->widgetRectOf(*current);
    const QImage before = grabbed(p.atBats).copy(cell);
    // The logs are installed only now, so they hold the paints caused by the pitch alone.
    PaintLog atBatsPaints(p.atBats);
    PaintLog lineupPaints(p.lineup);
    p.document->run(PanelCommand::Strike);
    QCoreApplication::processEvents();
    QVERIFY(!atBatsPaints.rects.empty());
    for (const QRect& r : atBatsPaints.rects)
        QVERIFY2(cell.contains(r), "a pitch repaints the current cell only");
    QVERIFY(lineupPaints.rects.empty());
    // The cell's pixels differ from before, so the repaint really drew the pitch.
    QVERIFY(grabbed(p.atBats).copy(cell) != before);
}

void ScorecardPanesTest::nextBatterRepaintsBothPanesAndKeepsTheCellInView()
{
    GuiFixture f;
    Panes p(f);
    // At 200% a few columns show; scrolled back to the first inning, the current one is out of view.
    p.lineup->viewState()->setZoom(2.0);
    QScrollBar* bar = p.atBats->horizontalBar();
    bar->setValue(0);
    QCoreApplication::processEvents();
    // The bar's value is read back once events have run, as the baseline the scroll after
    // NextAtBat must pass.
    const int scrolledTo = bar->value();
    PaintLog atBatsPaints(p.atBats);
    PaintLog lineupPaints(p.lineup);
    const int spot = p.game().currentBattingSpot;
    p.document->run(PanelCommand::NextAtBat);
    QCoreApplication::processEvents();
    // The batting spot moves on one and wraps 9 to 1.
    QCOMPARE(p.game().currentBattingSpot, spot % 9 + 1);
    QVERIFY(!lineupPaints.rects.empty());
    QVERIFY(!atBatsPaints.rects.empty());
    // The pane scrolled right to the current inning's column.
    const CellPlace* current = p.atBats->layout().currentCell();
    QVERIFY(current);
    QVERIFY(bar->value() > scrolledTo);
    const QRect cell = p.atBats->widgetRectOf(*current);
    // Up to 2 pixels of slack are allowed at each edge of the pane.
    QVERIFY(cell.left() >= -2 && cell.right() <= p.atBats->width() + 2);
}

void ScorecardPanesTest::closingTheGameLeavesBlankPanes()
{
    GuiFixture f;
    Panes p(f);
    // Snapshot of the playing panes, which the idle picture must differ from.
    const QImage playing = grabbed(p.atBats);
    p.document->close();
    QCoreApplication::processEvents();
    QVERIFY(!p.lineup->verticalBar()->isVisible());
    QVERIFY(!p.atBats->horizontalBar()->isVisible());
    QVERIFY(p.atBats->layout().cells.empty());
    const QImage idle = grabbed(p.atBats);
    QVERIFY(idle != playing);
    // Blank cells only: the middle of each is the idle grey.
    for (int column = 0; column < 6; ++column)
        QCOMPARE(idle.pixelColor(column * 50 + 6, 17 + 44), QColor(224, 224, 224));
}

void ScorecardPanesTest::floatingWindowsFollowTheGame()
{
    GuiFixture f;
    f.shell->settings.soundIsOn = false;
    f.shell->settings.recordPitchData = false;
    f.shell->settings.recordHitToData = false;
    // A standalone document without panes, so the windows are tested as following the document
    // alone.
    GameDocument document(f.shell->settings);
    ScriptedScorer scorer;
    scorer.onRefresh = [&document](bool moved) { document.sessionRefreshed(moved); };
    ScoreboardWindow scoreboard(document);
    InningStatsWindow stats(document, f.shell->settings);
    // The windows stay hidden until a game opens and show themselves on open().
    QVERIFY(!scoreboard.isVisible() && !stats.isVisible());
    auto game = scorecardGame();
    // Play is put one past the stored at-bats of the top of the 7th (innings[6]).
    game->currentAtBat = static_cast<int>(game->innings[6].top.atBats.size());
    document.open(*game, scorer);
    QVERIFY(scoreboard.isVisible() && stats.isVisible());
    QCOMPARE(stats.windowTitle(), QStringLiteral("Current Pitcher/Inning Stats"));
    // The line score is taken before the Strike, and the title after it must match it, so the
    // pitch leaves the totals as they were.
    const LineScore score = lineScoreOf(document.game(), document.workingAtBat());
    document.run(PanelCommand::Strike);
    QCOMPARE(scoreboard.windowTitle(), QStringLiteral("V: %1 H: %2").arg(score.visitorTotal).arg(score.homeTotal));
    // Placed by their owner: with no panel, side by side at the bottom right, the statistics left of the scoreboard.
    ScoreboardWindow::placeFloatingPair(&scoreboard, &stats, nullptr, nullptr);
    const QRect desktop = scoreboard.screen()->availableGeometry();
    QCOMPARE(scoreboard.frameGeometry().bottomRight(), desktop.bottomRight());
    QVERIFY(stats.frameGeometry().right() <= scoreboard.frameGeometry().left());
    QCOMPARE(stats.frameGeometry().bottom(), scoreboard.frameGeometry().bottom());
    // The windows show the drawing layer's pictures of the game, and follow it.
    const auto shown = [](QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // Every picture is drawn at the scoreboard's size, so the statistics comparison also expects
    // that window to be the scoreboard's size.
    const auto drawn = [&](auto paint) {
        QImage image(scoreboard.size(), QImage::Format_RGB32);
        QPainter painter(&image);
        paint(painter, QRectF(image.rect()));
        return image;
    };
    const QImage before = shown(scoreboard);
    QCOMPARE(before, drawn([&](QPainter& p, const QRectF& r) {
                 paintScoreboard(p, r, scoreboardView(document.game(), document.workingAtBat()));
             }));
    QCOMPARE(shown(stats), drawn([&](QPainter& p, const QRectF& r) {
                 paintInningStats(p, r, inningStatsView(document.game(), document.workingAtBat(), f.shell->settings));
             }));
    document.run(PanelCommand::NextAtBat);
    QVERIFY(shown(scoreboard) != before); // the next batter's line
    document.close();
    // Closing the game hides both windows again.
    QVERIFY(!scoreboard.isVisible() && !stats.isVisible());
}

// Under the panes, the fielding club's pitchers follow every pitch, and go with the game.
// Stop Game leaves both panes blank: no stopped game's cells beside an empty lineup.
void ScorecardPanesTest::stoppedGameLeavesBlankPanes()
{
    GuiFixture f;
    // A first set of panes, sized like the second and closed at once, gives the blank pictures to
    // compare against.
    Panes idle(f);
    idle.window.resize(1500, 800);
    idle.document->close();
    QCoreApplication::processEvents();
    const QImage blankCells = grabbed(idle.atBats);
    const QImage blankLineup = grabbed(idle.lineup);

    Panes p(f);
    // Room for every row and column: closing changes no scroll bar that would repaint on its own.
    p.window.resize(1500, 800);
    QCoreApplication::processEvents();
    // With no horizontal bar, the close can change no scroll bar, so any repaint must come from
    // the document's change.
    QVERIFY(!p.atBats->horizontalBar()->isVisible());
    QVERIFY(grabbed(p.atBats) != blankCells);
    PaintLog atBatsPaints(p.atBats);
    p.document->close();
    QCoreApplication::processEvents();
    // Repainted on screen as a whole, not only when asked for a picture.
    QRegion repainted;
    // The union of every paint rect must cover the whole pane, not just the cells that held
    // at-bats.
    for (const QRect& r : atBatsPaints.rects)
        repainted += r;
    QVERIFY(repainted.contains(p.atBats->rect()));
    // After closing, the panes match the blank pictures pixel for pixel.
    QCOMPARE(grabbed(p.atBats), blankCells);
    QCOMPARE(grabbed(p.lineup), blankLineup);
}

void ScorecardPanesTest::pitchersPaneFollowsTheGame()
{
    GuiFixture f;
    Panes p(f, true);
    // Built after the game opened, the pane shows at once.
    PitchersPane pitchers(*p.document, f.shell->settings);
    QVERIFY(!pitchers.isHidden());
    // In the top half the home club fields, so its pitchers are listed.
    QCOMPARE(pitchers.title(), QStringLiteral("Owls pitching"));
    QVERIFY(pitchers.lines().size() >= 2); // the starter and his reliever, in that order
    QCOMPARE(pitchers.lines()[0].name, std::string("Owl P"));
    // The last line is the current pitcher; one Ball adds one pitch to it.
    const int before = pitchers.lines().back().pitches;
    p.document->run(PanelCommand::Ball);
    QCOMPARE(pitchers.lines().back().pitches, before + 1);
    p.document->close();
    // Closing hides the pane and empties its lines.
    QVERIFY(pitchers.isHidden());
    QVERIFY(pitchers.lines().empty());
}

void ScorecardPanesTest::pitchAlertWarnsAndTellsOnce()
{
    GuiFixture f;
    f.shell->settings.recordPitchData = false;
    f.shell->settings.recordHitToData = false;
    GameDocument document(f.shell->settings);
    ScriptedScorer scorer;
    scorer.onRefresh = [&document](bool moved) { document.sessionRefreshed(moved); };
    InningStatsWindow stats(document, f.shell->settings);
    auto game = scorecardGame();
    game->currentAtBat = static_cast<int>(game->innings[6].top.atBats.size());
    document.open(*game, scorer);
    // The current pitcher's count at open, the base for the alert levels below.
    const int pitches = currentPitcherCounts(document.game(), document.workingAtBat(), f.shell->settings).pitches;
    QVERIFY(pitches > 10);
    // Off by default: nothing at any count.
    QVERIFY(!stats.warning());
    QSignalSpy told(&stats, &InningStatsWindow::pitchLimitReached);
    PitchAlerts alerts;
    alerts.enabled = true;
    // With the warning at pitches + 1 and the limit at pitches + 2, the first Ball warns only, the
    // second reaches the limit and signals, and the third signals nothing more.
    alerts.warningLevel = pitches + 1;
    alerts.dailyLimit = pitches + 2;
    stats.setPitchAlerts(alerts);
    document.run(PanelCommand::Ball);
    QVERIFY(stats.warning());
    QCOMPARE(told.count(), 0);
    document.run(PanelCommand::Ball);
    QCOMPARE(told.count(), 1);
    document.run(PanelCommand::Ball);
    QCOMPARE(told.count(), 1);
    // QTRY_COMPARE polls while running events, since the message may be shown only after the
    // signal is handled.
    QTRY_COMPARE(MessageBox::shownMessages().size(), std::size_t(1));
    QVERIFY(MessageBox::shownMessages()[0].text.find("daily limit") != std::string::npos);
    QCOMPARE(MessageBox::shownMessages()[0].icon, Icon::Warning);
    document.close();
}

// With TV_SCREENSHOT_DIR set, writes the pictures of docs/screenshots (the panes at 100% and 200%, the two
// floating windows).
void ScorecardPanesTest::screenshots()
{
    const QString dir = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    // Without the folder the slot is skipped rather than failed.
    if (dir.isEmpty())
        QSKIP("TV_SCREENSHOT_DIR not set");
    GuiFixture f;
    Panes p(f);
    p.window.resize(1280, 560);
    // A wider lineup and window for the 100% picture than the tests use.
    p.lineup->setFixedWidth(330);
    QCoreApplication::processEvents();
    QVERIFY(p.window.grab().save(dir + QStringLiteral("/scorecard-panes-100.png")));
    p.lineup->viewState()->setZoom(2.0);
    // At 200% the lineup is widened and the window made taller, so the zoomed rows still show.
    p.lineup->setFixedWidth(560);
    p.window.resize(1280, 700);
    QCoreApplication::processEvents();
    QVERIFY(p.window.grab().save(dir + QStringLiteral("/scorecard-panes-200.png")));
    p.lineup->viewState()->setZoom(1.0);
    // The windows are made before the game reopens, since they show themselves on open().
    ScoreboardWindow scoreboard(*p.document);
    InningStatsWindow stats(*p.document, f.shell->settings);
    p.document->close();
    // The reopened game is the stored one with no new batter.
    p.document->open(*scorecardGame(), p.scorer);
    // A Ball so the windows draw a game in progress.
    p.document->run(PanelCommand::Ball);
    QVERIFY(scoreboard.grab().save(dir + QStringLiteral("/scoreboard.png")));
    QVERIFY(stats.grab().save(dir + QStringLiteral("/inning-stats.png")));
}

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this file.
QTEST_MAIN(ScorecardPanesTest)
#include "ScorecardPanesTest.moc"

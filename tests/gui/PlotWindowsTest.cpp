// The spray chart and pitching plot windows: their lists and choices over game files, the points and figures they
// show, and, while a game is scored, the lists and marks following it until Stop Game closes both.

#include "GuiTestSupport.h"
#include "ScoringWindowFixture.h"

#include "../core/scoring/ScriptedScorer.h"

#include "common/CommandIds.h"
#include "common/GameDocument.h"
#include "common/LiveWindows.h"
#include "files/GameFile.h"
#include "files/GameFileSource.h"
#include "model/TextCodec.h"
#include "plots/PitchingPlotsWindow.h"
#include "plots/SprayChartWindow.h"
#include "print/PlotPages.h"
#include "scoring/CurrentBatterPanel.h"
#include "scoring/GameSimulator.h"
#include "shell/MainWindow.h"
#include "shell/ScorecardSplitter.h"
#include "stats/GameSelectionDialog.h"

#include <SyntheticGame.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>

using namespace tallyvane;
using namespace tallyvane::testing;

namespace {

PITCH pitchOf(const PLAYER& pitcher, bool strike, bool hit, int kind, float speed, bool right)
{
    PITCH p;
    p.pitcher = pitcher;
    p.wasStrike = strike;
    p.resultedInHit = hit;
    p.kind = kind;
    p.speed = speed;
    p.inUse = 1;
    p.batterBatsRight = right;
    p.x = 60;
    p.y = 90;
    return p;
}

// Two games of the Owls and the Larks; every at-bat of the first inning gets a strike (fast ball, 90) and a ball
// (slider, 70) from its pitcher.
std::vector<std::string> saveGames(GuiFixture& f)
{
    std::vector<std::string> paths;
    for (uint32_t seed = 1; seed <= 2; ++seed) {
        Game game = SyntheticGame(seed, "Owls", "Larks").build();
        for (HALF_INNING* half : {&game.innings[0].top, &game.innings[0].bottom})
            for (AT_BAT& ab : half->atBats) {
                ab.pitches[0] = pitchOf(ab.pitchers[0].pitcher, true, false, 0, 90, true);
                ab.pitches[1] = pitchOf(ab.pitchers[0].pitcher, false, false, 7, 70, false);
            }
        const std::string path = f.path(QStringLiteral("game%1.gam").arg(seed)).toStdString();
        if (!SaveGame(game, path))
            return {};
        paths.push_back(path);
    }
    return paths;
}

PlotWindowSetup setupOf(GuiFixture& f, std::vector<std::string> games)
{
    PlotWindowSetup setup;
    setup.settings = &f.shell->settings;
    setup.games = std::move(games);
    return setup;
}

QStringList items(const QComboBox* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

} // namespace

class PlotWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void sprayChartListsChoicesAndPoints();
    void pitchingPlotsChoicesAndFigures();
    void whileScoringBothFollowTheGameAndStopGameClosesThem();
    void bothPagesPrintAsOnePageWithTheirCrossesAndFigures();
    void screenshots();
};

void PlotWindowsTest::sprayChartListsChoicesAndPoints()
{
    GuiFixture f;
    const auto games = saveGames(f);
    QVERIFY(!games.empty());
    SprayChartWindow w(setupOf(f, games));
    QCOMPARE(w.windowTitle(), QStringLiteral("Scatter Plots"));
    QCOMPARE(w.batterList()->currentText(), QStringLiteral("ALL BATTERS"));
    QCOMPARE(w.pitcherList()->currentText(), QStringLiteral("ALL PITCHERS"));
    QCOMPARE(w.title(), QStringLiteral("ALL BATTERS vs. ALL PITCHERS"));
    QCOMPARE(items(w.batterList()).back(), QStringLiteral("ALL BATTERS"));
    QVERIFY(w.batterList()->count() > 10);

    GameFileSource source(games);
    const SprayPoints all = collectSprayPoints(source, {});
    QVERIFY(!all.hits.empty() && !all.outs.empty());
    QCOMPARE(w.points().hits, all.hits);
    QCOMPARE(w.points().outs, all.outs);

    // One batter: only his balls, and the title names him.
    w.batterList()->setCurrentIndex(0);
    const std::string batter = encodeText(w.batterList()->currentText().toStdString());
    QCOMPARE(w.filter().batter, batter);
    const SprayPoints his = collectSprayPoints(source, {batter, std::string(kAllPitchers)});
    QCOMPARE(w.points().hits, his.hits);
    QVERIFY(w.points().hits.size() + w.points().outs.size() < all.hits.size() + all.outs.size());
    QVERIFY(w.title().startsWith(w.batterList()->currentText() + QStringLiteral(" vs. ")));
}

void PlotWindowsTest::pitchingPlotsChoicesAndFigures()
{
    GuiFixture f;
    PitchingPlotsWindow w(setupOf(f, saveGames(f)));
    QCOMPARE(w.windowTitle(), QStringLiteral("Pitching Plots"));
    QCOMPARE(w.pitchTypeList()->currentText(), QStringLiteral("All Pitches"));
    QCOMPARE(w.batterList()->currentText(), QStringLiteral("ALL BATTERS"));
    QCOMPARE(w.pitcherList()->currentIndex(), 0);
    QCOMPARE(items(w.pitcherList()).back(), QStringLiteral("ALL PITCHERS"));
    QVERIFY(w.strikesBox()->isChecked() && w.ballsBox()->isChecked() && w.hitsBox()->isChecked());

    w.pitcherList()->setCurrentIndex(w.pitcherList()->count() - 1);
    QVERIFY(w.marks().figures.pitches > 0);
    QCOMPARE(w.figureTexts(), (QStringList{QStringLiteral("80.00"), QStringLiteral("50.00"), QStringLiteral("50.00"),
                                           QStringLiteral(" 0.00")}));
    w.strikesBox()->setChecked(false);
    QCOMPARE(w.figureTexts(), (QStringList{QStringLiteral("70.00"), QStringLiteral(" 0.00"), QStringLiteral("100.00"),
                                           QStringLiteral(" 0.00")}));
    w.strikesBox()->setChecked(true);
    w.pitchTypeList()->setCurrentIndex(7); // "Slider"
    QCOMPARE(w.pitchTypeList()->currentText(), QStringLiteral("Slider"));
    QCOMPARE(w.filter().pitchKind, 7);
    for (const PitchMark& mark : w.marks().marks)
        QVERIFY(mark.category == PitchCategory::Ball && !mark.batterBatsRight);
    w.ballsBox()->setChecked(false);
    QCOMPARE(w.figureTexts(), (QStringList(4, QStringLiteral(" 0.00"))));
}

void PlotWindowsTest::whileScoringBothFollowTheGameAndStopGameClosesThem()
{
    GuiFixture f;
    ScoringWindow scoring(f, true);
    MainWindow& window = scoring.window;
    ScriptedScorer* scorer = scoring.scorer;
    GameDocument& doc = window.client()->document();

    window.client()->runCommand(cmd::ScatterPlots);
    window.client()->runCommand(cmd::PitchingPlots);
    auto* spray = qobject_cast<SprayChartWindow*>(window.client()->liveWindows().window(LiveWindows::SprayChart));
    auto* plots = qobject_cast<PitchingPlotsWindow*>(window.client()->liveWindows().window(LiveWindows::PitchingPlot));
    QVERIFY(spray && plots);
    QVERIFY(!window.client()->commandEnabled(cmd::ScatterPlots));
    QVERIFY(!window.client()->commandEnabled(cmd::PitchingPlots));
    // The batter at the plate and the pitcher in the field are chosen where the lists hold them: the pitching
    // plots list only pitchers who threw a pitch, so there the first entry stays chosen.
    const QString batter = QString::fromStdString(fieldUtf8(doc.workingAtBat().batter.name));
    const QString pitcher = QString::fromStdString(decodeText(pitcherInTheField(doc.game())));
    QVERIFY(!pitcher.isEmpty());
    QCOMPARE(spray->batterList()->currentText(), batter);
    QCOMPARE(spray->pitcherList()->currentText(), pitcher);
    QCOMPARE(plots->batterList()->currentText(), batter);
    QCOMPARE(items(plots->pitcherList()), QStringList{QStringLiteral("ALL PITCHERS")});
    QCOMPARE(plots->marks().figures.pitches, 0);

    // Two balls and a strike to the first batter: the working at-bat's pitches are counted once each.
    scorer->script({pitch(), pitch(), pitch()});
    doc.run(PanelCommand::Ball);
    doc.run(PanelCommand::Ball);
    doc.run(PanelCommand::Strike);
    QCOMPARE(plots->marks().figures.pitches, 3);
    QCOMPARE(plots->figureTexts().at(2), QStringLiteral("66.67"));
    // A walk and the next batter: he joins both batter lists, the choices stay.
    scorer->script({pitch(), pitch()});
    doc.run(PanelCommand::Ball);
    doc.run(PanelCommand::Ball);
    doc.run(PanelCommand::NextAtBat);
    const QString next = QString::fromStdString(fieldUtf8(doc.workingAtBat().batter.name));
    QVERIFY(items(spray->batterList()).contains(next));
    QVERIFY(items(plots->batterList()).contains(next));
    QCOMPARE(spray->batterList()->currentText(), batter);
    QCOMPARE(plots->marks().figures.pitches, 5);

    QPointer<QDialog> watchedSpray(spray);
    QPointer<QDialog> watchedPlots(plots);
    scorer->script({no("Save Game ?")});
    QVERIFY(doc.stopGame());
    QVERIFY(!watchedSpray && !watchedPlots);
    QVERIFY(window.client()->commandEnabled(cmd::ScatterPlots));
    QVERIFY(window.client()->commandEnabled(cmd::PitchingPlots));

    // With no game: the selection in its plot form first.
    bool asked = false;
    whenDialogOpens<GameSelectionDialog>(&f.context, [&asked](GameSelectionDialog* d) {
        asked = true;
        QVERIFY(!d->clubList()->isVisibleTo(d));
        d->reject();
    });
    window.client()->runCommand(cmd::PitchingPlots);
    QVERIFY(asked);
    QVERIFY(!window.client()->liveWindows().anyOpen());
}

void PlotWindowsTest::bothPagesPrintAsOnePageWithTheirCrossesAndFigures()
{
    GuiFixture f;
    const auto games = saveGames(f);
    SprayChartWindow spray(setupOf(f, games));
    PitchingPlotsWindow plots(setupOf(f, games));
    plots.pitcherList()->setCurrentIndex(plots.pitcherList()->count() - 1);
    QCOMPARE(pitchSummaryLine(QStringLiteral("All Pitches"), plots.marks().figures),
             QStringLiteral("For All Pitches, %1 pitches, 80.00 avg speed, 50.00% strikes, 50.00% balls,  0.00% hits.")
                 .arg(plots.marks().figures.pitches));
    QCOMPARE(
        pitchSummaryLine(QStringLiteral("Slider"), PitchFigures{}),
        QStringLiteral("For Slider pitches, 0 pitches,  0.00 avg speed,  0.00% strikes,  0.00% balls,  0.00% hits."));

    // Each job is one page on a PDF writer; written where TV_SCREENSHOT_DIR says, to be looked at.
    const QString dir = qEnvironmentVariable("TV_SCREENSHOT_DIR", f.dir.path());
    for (const auto& [job, name] : {std::pair{spray.printJobOf(), QStringLiteral("spray-chart-page.pdf")},
                                    std::pair{plots.printJobOf(), QStringLiteral("pitching-plots-page.pdf")}}) {
        QPdfWriter pdf(dir + u'/' + name);
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        pdf.setResolution(150);
        QString error;
        QVERIFY(printJob(*job, pdf, error));
        QCOMPARE(job->pageCount(QSizeF(1000, 1300)), 1);
    }

    // On a letter page at 100 dots an inch, the first hit is a red cross on the first and the third pictures.
    QImage page(816, 1056, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        spray.printJobOf()->paintPage(painter, QRectF(0, 0, page.width(), page.height()), 0);
    }
    const auto reddish = [&](int x, int y) {
        for (int dx = -3; dx <= 3; ++dx) {
            const QColor c = page.pixelColor(std::clamp(x + dx, 0, page.width() - 1), y);
            if (c.red() > 200 && c.green() < 90 && c.blue() < 90)
                return true;
        }
        return false;
    };
    // Red anywhere in each third of the page: hits on the first and the combined picture, none on the outs one.
    QVERIFY(!spray.points().hits.empty());
    int redPictures = 0;
    for (int picture = 0; picture < 3; ++picture) {
        bool found = false;
        for (int x = picture * page.width() / 3; x < (picture + 1) * page.width() / 3 && !found; x += 3)
            for (int y = 0; y < page.height() && !found; ++y)
                found = reddish(x, y);
        redPictures += found ? 1 : 0;
    }
    QCOMPARE(redPictures, 2);
}

// With TV_SCREENSHOT_DIR set, writes the pictures of docs/screenshots.
void PlotWindowsTest::screenshots()
{
    const QString dir = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        QSKIP("TV_SCREENSHOT_DIR not set");
    GuiFixture f;
    const auto games = saveGames(f);
    SprayChartWindow spray(setupOf(f, games));
    spray.resize(900, 420);
    spray.show();
    QCoreApplication::processEvents();
    QVERIFY(spray.grab().save(dir + QStringLiteral("/spray-chart.png")));
    PitchingPlotsWindow plots(setupOf(f, games));
    plots.pitcherList()->setCurrentIndex(plots.pitcherList()->count() - 1);
    plots.resize(620, 480);
    plots.show();
    QCoreApplication::processEvents();
    QVERIFY(plots.grab().save(dir + QStringLiteral("/pitching-plots.png")));
}

QTEST_MAIN(PlotWindowsTest)
#include "PlotWindowsTest.moc"

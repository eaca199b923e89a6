/*
 * Builds the "Scatter Plots" window: a picture view that paints the spray chart from m_points
 * under the title made from m_filter, a batter list and a pitcher list, and the OK, Print and
 * Printer Setup buttons. readGames reads the games once for both the name lists and the points,
 * and gameChanged rereads everything. choose runs whenever either list's index changes; it copies
 * the lists' stored names into m_filter, and only when one of them differs does collect read the
 * points again. Each reading ends with an update of the chart.
 */
#include "plots/SprayChartWindow.h"

#include "common/PictureLabel.h"
#include "model/TextCodec.h"
#include "print/PlotPages.h"
#include "render/PlotPictures.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tallyvane {

SprayChartWindow::SprayChartWindow(PlotWindowSetup setup, QWidget* parent)
    : PlotWindow(std::move(setup), parent), m_batters(new QComboBox(this)), m_pitchers(new QComboBox(this))
{
    setObjectName(QStringLiteral("SprayChartWindow"));
    setWindowTitle(tr("Scatter Plots"));
    setSizeGripEnabled(true);
    // The paint lambda reads title() and m_points only when the view paints, so changing m_filter
    // and m_points and then calling update() is all a redraw needs.
    m_chart = new PlotPictureView(this, sprayChartSize(), [this](QPainter& painter, const QRectF& target) {
        paintSprayChart(painter, target, title(), m_points);
    });
    m_chart->setObjectName(QStringLiteral("sprayChart"));
    m_batters->setObjectName(QStringLiteral("id133"));
    m_pitchers->setObjectName(QStringLiteral("id134"));
    auto* players = new QGroupBox(tr("Select Players"), this);
    auto* grid = new QGridLayout(players);
    grid->addWidget(new QLabel(tr("Batter :"), players), 0, 0);
    grid->addWidget(m_batters, 0, 1);
    grid->addWidget(new QLabel(tr("Pitcher :"), players), 1, 0);
    grid->addWidget(m_pitchers, 1, 1);
    grid->setColumnStretch(1, 1);

    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("id1"));
    QPushButton* print = printButton();
    QPushButton* printerSetup = printerSetupButton(tr("&S"));
    auto* picture = new PictureLabel(this);
    picture->setObjectName(QStringLiteral("id135"));
    picture->setResource(501);
    picture->setToolTip(tr("Baseball"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {ok, print, printerSetup})
        buttons->addWidget(b);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(picture, 0, Qt::AlignBottom);
    bottom->addStretch();
    bottom->addWidget(players, 2);
    bottom->addLayout(buttons);
    bottom->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_chart, 1);
    layout->addLayout(bottom);
    connect(ok, &QPushButton::clicked, this, [this] { done(Accepted); });
    // choose compares the lists against m_filter first, so an index change that leaves both stored
    // names as they were does not read the games again.
    connect(m_batters, &QComboBox::currentIndexChanged, this, [this] { choose(); });
    connect(m_pitchers, &QComboBox::currentIndexChanged, this, [this] { choose(); });

    // The game's own players while it is scored, else everyone; lists and points in one reading of the games. A
    // name the lists do not hold matches no at-bat, and stays empty until one is chosen.
    if (live())
        m_filter = PlotFilter{workingBatter(), fieldPitcher()};
    // The points are collected here with the filter set just above, so the constructor needs no
    // separate call to collect.
    readGames();
    for (auto [list, name] : {std::pair{m_batters, &m_filter.batter}, std::pair{m_pitchers, &m_filter.pitcher}}) {
        if (!chooseName(list, *name)) {
            // The blocker keeps setCurrentIndex(-1) from running choose(), which would read the
            // games again for a name that is being cleared anyway.
            const QSignalBlocker quiet(list);
            list->setCurrentIndex(-1);
            name->clear();
        }
    }
}

QString SprayChartWindow::title() const
{
    // With batter "A" and pitcher "B" stored, the title reads "A vs. B"; both names are decoded
    // from their stored bytes first.
    return QStringLiteral("%1 vs. %2")
        .arg(QString::fromStdString(decodeText(m_filter.batter)), QString::fromStdString(decodeText(m_filter.pitcher)));
}

std::unique_ptr<PrintJob> SprayChartWindow::printJobOf() const
{
    SprayChartPage page;
    page.batter = QString::fromStdString(decodeText(m_filter.batter));
    page.pitcher = QString::fromStdString(decodeText(m_filter.pitcher));
    // The page gets a copy of the points as they are now; a later choice does not change a job
    // already made.
    page.points = m_points;
    page.games = gamePaths();
    page.date = QDate::currentDate();
    return std::make_unique<SprayChartPrintJob>(std::move(page));
}

void SprayChartWindow::gameChanged()
{
    readGames();
}

void SprayChartWindow::readGames()
{
    PlotPlayers players;
    withGames([&](GameSource& games) {
        players = sprayPlayers(games);
        m_points = collectSprayPoints(games, m_filter);
    });
    fillNames(m_batters, players.batters);
    fillNames(m_pitchers, players.pitchers);
    tellUnread(players.errors);
    m_chart->update();
}

void SprayChartWindow::choose()
{
    // Both names are taken before either is compared, so one reading covers a change in both
    // lists.
    const std::string batter = chosenName(m_batters);
    const std::string pitcher = chosenName(m_pitchers);
    if (batter == m_filter.batter && pitcher == m_filter.pitcher)
        return;
    m_filter.batter = batter;
    m_filter.pitcher = pitcher;
    collect();
}

void SprayChartWindow::collect()
{
    // Only the points are read again; the name lists stay as they are.
    withGames([this](GameSource& games) { m_points = collectSprayPoints(games, m_filter); });
    m_chart->update();
}

} // namespace tallyvane

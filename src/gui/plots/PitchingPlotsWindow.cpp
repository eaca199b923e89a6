/*
 * Every change to the pitcher, batter or pitch type list or to a result box goes through choose(),
 * which rebuilds m_filter from the controls, collects the marks from the games through withGames
 * and shows the four figures and the plot. The plot view paints m_marks with m_colors on each
 * paint, so showing new marks only needs an update. When the scored game changes, gameChanged()
 * refills the lists, keeping the names still there, and recollects with the filter as it stands,
 * both from one reading. Printing copies the names, filter, marks and colours into a page.
 */
#include "plots/PitchingPlotsWindow.h"

#include "files/Settings.h"
#include "model/TextCodec.h"
#include "print/PlotPages.h"
#include "render/PlotPictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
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

namespace {

QString figure(double value)
{
    // Five wide with two decimals, so 5.5 shows as " 5.50" and the figures line up in the
    // monospace labels.
    return QString::asprintf("%5.2f", value);
}

} // namespace

PitchingPlotsWindow::PitchingPlotsWindow(PlotWindowSetup setup, QWidget* parent)
    : PlotWindow(std::move(setup), parent), m_pitchers(new QComboBox(this)), m_batters(new QComboBox(this)),
      m_types(new QComboBox(this)), m_strikes(new QCheckBox(tr("Stri&kes"), this)),
      m_balls(new QCheckBox(tr("&Balls"), this)), m_hits(new QCheckBox(tr("&Hit"), this)),
      m_colors(pitchColorsOf(*m_setup.settings))
{
    setObjectName(QStringLiteral("PitchingPlotsWindow"));
    setWindowTitle(tr("Pitching Plots"));
    setSizeGripEnabled(true);
    // The callback reads m_marks and m_colors at each paint, so it always draws the latest
    // collection.
    m_plot = new PlotPictureView(this, pitchPlotSize(), [this](QPainter& painter, const QRectF& target) {
        paintPitchPlots(painter, target, m_marks, m_colors);
    });
    m_plot->setObjectName(QStringLiteral("pitchPlots"));
    m_pitchers->setObjectName(QStringLiteral("id113"));
    m_batters->setObjectName(QStringLiteral("id101"));
    m_types->setObjectName(QStringLiteral("id102"));
    m_strikes->setObjectName(QStringLiteral("id104"));
    m_balls->setObjectName(QStringLiteral("id106"));
    m_hits->setObjectName(QStringLiteral("id105"));
    for (const std::string& name : pitchTypeNames())
        m_types->addItem(QString::fromStdString(name));
    // The last entry is chosen; choose() maps it to pitchKind -1 rather than to a pitch kind.
    m_types->setCurrentIndex(m_types->count() - 1);

    auto* lists = new QFormLayout;
    lists->addRow(tr("Pitcher"), m_pitchers);
    lists->addRow(tr("Batter"), m_batters);
    lists->addRow(tr("Pitch Types"), m_types);
    auto* shown = new QGroupBox(tr("Show pitches that were"), this);
    auto* boxes = new QHBoxLayout(shown);
    for (QCheckBox* box : {m_strikes, m_balls, m_hits}) {
        box->setChecked(true);
        boxes->addWidget(box);
    }
    auto* figures = new QFormLayout;
    const char* const names[4] = {"Avg Speed", "Strike %", "Ball %", "Hit %"};
    const int ids[4] = {103, 107, 108, 109};
    for (int i = 0; i < 4; ++i) {
        m_figures[i] = new QLabel(this);
        m_figures[i]->setObjectName(QStringLiteral("id%1").arg(ids[i]));
        m_figures[i]->setFont(QFont(QStringLiteral("Liberation Mono")));
        figures->addRow(tr(names[i]), m_figures[i]);
    }
    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("id1"));
    QPushButton* print = printButton();
    QPushButton* printerSetup = printerSetupButton(tr("&s"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {ok, print, printerSetup})
        buttons->addWidget(b);
    buttons->addStretch();

    auto* controls = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addLayout(lists);
    left->addWidget(shown);
    controls->addLayout(left, 2);
    controls->addLayout(figures, 1);
    controls->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_plot, 1);
    layout->addLayout(controls);

    connect(ok, &QPushButton::clicked, this, [this] { done(Accepted); });
    for (QComboBox* list : {m_pitchers, m_batters, m_types})
        connect(list, &QComboBox::currentIndexChanged, this, [this] { choose(); });
    for (QCheckBox* box : {m_strikes, m_balls, m_hits})
        connect(box, &QCheckBox::toggled, this, [this] { choose(); });

    // The players first (the first pitcher is chosen), then the marks of the choice.
    fillLists();
    // Chosen before the pitcher; chooseName leaves the list as it is when the name is absent.
    chooseName(m_batters, std::string(kAllBatters));
    if (m_pitchers->count() > 0) {
        // Blocked like the other selections, so choose() does not run for a half-made choice.
        const QSignalBlocker quiet(m_pitchers);
        m_pitchers->setCurrentIndex(0);
    }
    // While live, the pitcher in the field and the batter at the plate replace the defaults where
    // their names are in the lists.
    if (live()) {
        chooseName(m_pitchers, fieldPitcher());
        chooseName(m_batters, workingBatter());
    }
    choose();
}

QStringList PitchingPlotsWindow::figureTexts() const
{
    QStringList texts;
    for (const QLabel* label : m_figures)
        texts << label->text();
    return texts;
}

std::unique_ptr<PrintJob> PitchingPlotsWindow::printJobOf() const
{
    PitchPlotPage page;
    // The filter holds the names as stored bytes; decodeText gives the text the lists show.
    page.pitcher = QString::fromStdString(decodeText(m_filter.players.pitcher));
    page.batter = QString::fromStdString(decodeText(m_filter.players.batter));
    page.pitchType = m_types->currentText();
    page.filter = m_filter;
    page.marks = m_marks;
    page.colors = m_colors;
    // Only a live window's page carries the game's line.
    if (live())
        page.gameLine = pitchPlotGameLine(m_setup.document->game());
    page.games = gamePaths();
    page.date = QDate::currentDate();
    return std::make_unique<PitchPlotPrintJob>(std::move(page));
}

void PitchingPlotsWindow::gameChanged()
{
    // The lists and the marks of the kept choice, in one reading of the game.
    PlotPlayers players;
    withGames([&](GameSource& games) {
        players = pitchPlayers(games);
        // Uses m_filter as last built, not the lists: if refilling dropped a chosen name, the
        // filter keeps it until choose() runs again.
        m_marks = collectPitchMarks(games, m_filter);
    });
    showPlayers(players);
    showMarks();
}

void PitchingPlotsWindow::fillLists()
{
    PlotPlayers players;
    withGames([&players](GameSource& games) { players = pitchPlayers(games); });
    showPlayers(players);
}

void PitchingPlotsWindow::showPlayers(const PlotPlayers& players)
{
    // fillNames keeps each list's choice when that name is still among the players.
    fillNames(m_pitchers, players.pitchers);
    fillNames(m_batters, players.batters);
    tellUnread(players.errors);
}

void PitchingPlotsWindow::choose()
{
    // A list with no choice gives an empty name.
    m_filter.players.pitcher = chosenName(m_pitchers);
    m_filter.players.batter = chosenName(m_batters);
    const int type = m_types->currentIndex();
    // Every entry but the last is a pitch kind by its index; the last and no choice give -1. With
    // five entries, index 4 gives -1 and index 2 gives 2.
    m_filter.pitchKind = type >= 0 && type < m_types->count() - 1 ? type : -1;
    m_filter.strikes = m_strikes->isChecked();
    m_filter.balls = m_balls->isChecked();
    m_filter.hits = m_hits->isChecked();
    collect();
}

void PitchingPlotsWindow::collect()
{
    withGames([this](GameSource& games) { m_marks = collectPitchMarks(games, m_filter); });
    showMarks();
}

void PitchingPlotsWindow::showMarks()
{
    const PitchFigures& f = m_marks.figures;
    // In the order of the labels in m_figures.
    const double values[4] = {f.averageSpeed, f.strikePercent, f.ballPercent, f.hitPercent};
    for (int i = 0; i < 4; ++i)
        m_figures[i]->setText(figure(values[i]));
    m_plot->update();
}

} // namespace tallyvane

/*
 * Keeps the fielding side's pitcher lines and their heading in step with the game document and
 * paints them as a fixed-height table. documentChanged does all the work: it rebuilds the lines
 * and title, sizes the widget to the table and shows it, or clears everything and hides the widget
 * while no game is scored. The constructor calls it once, so the pane starts in the right state.
 * paintEvent only draws what documentChanged stored.
 */
#include "views/PitchersPane.h"

#include "common/GameDocument.h"
#include "files/Settings.h"
#include "model/TextCodec.h"
#include "render/ScorecardPainter.h"
#include "reports/ScorecardFacts.h"

#include <QPainter>

namespace tallyvane {

PitchersPane::PitchersPane(GameDocument& document, const Settings& settings, QWidget* parent)
    : QWidget(parent), m_document(document), m_settings(settings)
{
    setObjectName(QStringLiteral("PitchersPane"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(&m_document, &GameDocument::changed, this, &PitchersPane::documentChanged);
    documentChanged();
}

const std::vector<PitcherLine>& PitchersPane::lines() const
{
    return m_lines;
}

QString PitchersPane::title() const
{
    return m_title;
}

void PitchersPane::documentChanged()
{
    if (!m_document.scoring()) {
        m_lines.clear();
        m_title.clear();
        hide();
        return;
    }
    const Game& game = m_document.game();
    // In the top half the home club fields, so its name heads the table; in the bottom half it is
    // the visitors'.
    const bool top = game.topHalf != 0;
    m_lines = PitchersTable(game, top, m_settings, &m_document.workingAtBat());
    m_title = QString::fromStdString(fieldUtf8((top ? game.home : game.visitors).name)) + tr(" pitching");
    // The table height is rounded up and 4 pixels are added, which leaves the 2-pixel margin above
    // and below that paintEvent's offset of (2, 2) expects.
    setFixedHeight(static_cast<int>(std::ceil(pitchersTableSize(m_lines.size()).height())) + 4);
    show();
    update();
}

void PitchersPane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // A hidden or cleared pane paints only its background.
    if (m_lines.empty() && m_title.isEmpty())
        return;
    const ScorecardStyle style = scorecardStyle(m_settings);
    paintPitchersTable(painter, QRectF(QPointF(2, 2), pitchersTableSize(m_lines.size())), m_title, m_lines, style);
}

} // namespace tallyvane

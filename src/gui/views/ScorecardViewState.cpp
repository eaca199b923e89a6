/*
 * Holds the shared scroll row and zoom, and emits a signal only for a real change; this is what
 * stops the two panes' updates of each other from looping. Zoom changes are also written to the
 * settings file.
 */
#include "views/ScorecardViewState.h"

#include "render/ScorecardLayout.h"
#include "views/ViewPreferences.h"

#include <algorithm>
#include <cmath>

namespace tallyvane {

ScorecardViewState::ScorecardViewState(QObject* parent) : QObject(parent), m_zoom(readScorecardZoom()) {}

int ScorecardViewState::verticalOffset() const
{
    return m_verticalRow * kScorecardCellHeight;
}

void ScorecardViewState::setVerticalRow(int row)
{
    // Negative rows become 0; there is no upper bound here, because the lineup pane clamps the row
    // to its own range.
    row = std::max(row, 0);
    if (row == m_verticalRow)
        return;
    m_verticalRow = row;
    emit verticalRowChanged(row);
}

void ScorecardViewState::setZoom(double zoom)
{
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    // The tolerance keeps floating-point noise from writing the settings file or emitting a
    // signal.
    if (std::abs(zoom - m_zoom) < 1e-9)
        return;
    m_zoom = zoom;
    writeScorecardZoom(zoom);
    emit zoomChanged(zoom);
}

void ScorecardViewState::zoomIn()
{
    // The result snaps to a multiple of kZoomStep: from 1.1, (1.1 + 0.25) / 0.25 = 5.4 rounds to
    // 5, giving 1.25; zoomOut from 1.1 gives 0.75, which setZoom raises to 1.0.
    setZoom(std::round((m_zoom + kZoomStep) / kZoomStep) * kZoomStep);
}

void ScorecardViewState::zoomOut()
{
    setZoom(std::round((m_zoom - kZoomStep) / kZoomStep) * kZoomStep);
}

} // namespace tallyvane

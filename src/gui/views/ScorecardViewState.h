#pragma once

// What the lineup pane and the at-bats pane share so that their rows stay together: the vertical scroll position
// (in rows, owned by the lineup pane's scroll bar) and the zoom of both. Neither pane reads the other's widgets.

#include <QObject>

namespace tallyvane {

class ScorecardViewState : public QObject
{
    Q_OBJECT
public:
    // Starts at the zoom kept in the program's settings file.
    explicit ScorecardViewState(QObject* parent = nullptr);

    int verticalRow() const { return m_verticalRow; }
    // Pixels (at 100%) the rows are moved up: the scroll position times the row height.
    int verticalOffset() const;
    void setVerticalRow(int row);

    double zoom() const { return m_zoom; }
    // Kept within 100% and 400% and written to the settings file.
    void setZoom(double zoom);
    void zoomIn();
    void zoomOut();

signals:
    void verticalRowChanged(int row);
    void zoomChanged(double zoom);

private:
    int m_verticalRow = 0;
    double m_zoom = 1.0;
};

} // namespace tallyvane

#pragma once

// "Scatter Plots": where the chosen batter hit the ball against the chosen pitcher, on three pictures of the field
// (hits and times on base, ground and fly outs, both).

#include "plots/PlotWindow.h"
#include "stats/Plots.h"

class QComboBox;

namespace tallyvane {

class SprayChartWindow : public PlotWindow
{
    Q_OBJECT
public:
    explicit SprayChartWindow(PlotWindowSetup setup, QWidget* parent = nullptr);

    QComboBox* batterList() const { return m_batters; }
    QComboBox* pitcherList() const { return m_pitchers; }
    const PlotFilter& filter() const { return m_filter; }
    const SprayPoints& points() const { return m_points; }
    QString title() const;
    QWidget* chart() const { return m_chart; }
    std::unique_ptr<PrintJob> printJobOf() const override;

protected:
    void gameChanged() override;

private:
    // The lists and the points, in one reading of the games.
    void readGames();
    void choose();
    void collect();

    QComboBox* m_batters;
    QComboBox* m_pitchers;
    QWidget* m_chart;
    PlotFilter m_filter;
    SprayPoints m_points;
};

} // namespace tallyvane

#pragma once

// "Pitching Plots": where the chosen pitcher's pitches to the chosen batter crossed the plate, on a left-handed
// and a right-handed batter's picture, with the average speed and the shares of strikes, balls and hits of the
// pitches shown.

#include "plots/PlotWindow.h"
#include "render/PitchPicture.h"
#include "stats/Plots.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace tallyvane {

class PitchingPlotsWindow : public PlotWindow
{
    Q_OBJECT
public:
    explicit PitchingPlotsWindow(PlotWindowSetup setup, QWidget* parent = nullptr);

    QComboBox* pitcherList() const { return m_pitchers; }
    QComboBox* batterList() const { return m_batters; }
    QComboBox* pitchTypeList() const { return m_types; }
    QCheckBox* strikesBox() const { return m_strikes; }
    QCheckBox* ballsBox() const { return m_balls; }
    QCheckBox* hitsBox() const { return m_hits; }
    // "Avg Speed", "Strike %", "Ball %", "Hit %" as shown.
    QStringList figureTexts() const;
    const PitchFilter& filter() const { return m_filter; }
    const PitchMarks& marks() const { return m_marks; }
    const PitchColors& colors() const { return m_colors; }
    QWidget* plot() const { return m_plot; }
    std::unique_ptr<PrintJob> printJobOf() const override;

protected:
    void gameChanged() override;

private:
    void fillLists();
    void showPlayers(const PlotPlayers& players);
    void choose();
    void collect();
    void showMarks();

    QComboBox* m_pitchers;
    QComboBox* m_batters;
    QComboBox* m_types;
    QCheckBox* m_strikes;
    QCheckBox* m_balls;
    QCheckBox* m_hits;
    QLabel* m_figures[4];
    QWidget* m_plot;
    PitchColors m_colors;
    PitchFilter m_filter;
    PitchMarks m_marks;
};

} // namespace tallyvane

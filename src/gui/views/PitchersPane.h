#pragma once

// Under the scorecard panes while a game is scored: the lines of the fielding club's pitchers (IP, H, R, ER, BB,
// SO, pitches, W/L/S) in the order they pitched, as on the bottom of a paper card. It observes the game document
// and is hidden while no game is scored.

#include "reports/ScorecardFacts.h"

#include <QWidget>

#include <vector>

namespace tallyvane {

class GameDocument;
struct Settings;

class PitchersPane : public QWidget
{
    Q_OBJECT
public:
    PitchersPane(GameDocument& document, const Settings& settings, QWidget* parent = nullptr);

    // The lines shown now (empty while no game is scored) and their heading.
    const std::vector<PitcherLine>& lines() const;
    QString title() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void documentChanged();

    GameDocument& m_document;
    const Settings& m_settings;
    std::vector<PitcherLine> m_lines;
    QString m_title;
};

} // namespace tallyvane

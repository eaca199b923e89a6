#pragma once

// The at-bats scorecard pane, right of the splitter. Until a game is being scored it shows its idle state: an
// empty scorecard grid.

#include <QWidget>

namespace tallyvane {

class TMyAtBatsWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TMyAtBatsWindow(QWidget* parent = nullptr);

    void setIdle() { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tallyvane

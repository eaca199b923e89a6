#pragma once

// The lineup pane, left of the splitter. Until a game is being scored it shows its idle state: the lineup
// colours of the settings and a line saying that no game is open.

#include <QWidget>

namespace tallyvane {

class TMyLineUpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TMyLineUpWindow(QWidget* parent = nullptr);

    void setIdle() { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tallyvane

#pragma once

// The floating scoreboard: the line score with the situation and a line about the current batter or runner. It
// observes the game document: shown when scoring starts (its owner places it), repainted on every
// change, hidden when scoring stops. The user may close or minimize it.

#include <QWidget>

namespace tallyvane {

class GameDocument;

class ScoreboardWindow : public QWidget
{
    Q_OBJECT
public:
    ScoreboardWindow(GameDocument& document, QWidget* parent = nullptr);

    // The client size of both floating windows (the scoreboard picture's).
    static QSize clientSize();
    // Places the scoreboard and the inning statistics window at the bottom right of the desktop of the main window,
    // or where they leave the Current Batter panel (null when none is shown) uncovered.
    static void placeFloatingPair(QWidget* scoreboard, QWidget* inningStats, const QWidget* mainWindow,
                                  const QWidget* panel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void documentChanged(int what);

    GameDocument& m_document;
};

} // namespace tallyvane

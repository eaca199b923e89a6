#pragma once

// The floating scoreboard: the line score with the situation and a line about the current batter or runner. It
// observes the game document: shown at the bottom right of the desktop when scoring starts, repainted on every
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
    static QSize clientSize() { return QSize(266, 152); }
    // Puts a window's frame with its bottom-right corner offset windows-widths left of the desktop's.
    static void placeAtBottomRight(QWidget* window, int widthsFromRight);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void documentChanged(int what);

    GameDocument& m_document;
    bool m_open = false;
};

} // namespace tallyvane

#pragma once

// The live windows (statistics, spray chart, pitching plots, box score): at most one of each kind is open, the
// command that opens a kind is grey while it is, all of them close together (before scoring starts, when it
// stops, at Exit), and the main window may not close while one is open. Each window follows the game itself
// through the document's change signal.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>

namespace tallyvane {

class LiveWindows : public QObject
{
    Q_OBJECT
public:
    enum Kind
    {
        Statistics,
        SprayChart,
        PitchingPlot,
        BoxScore,
        KindCount
    };

    explicit LiveWindows(QObject* parent = nullptr) : QObject(parent) {}

    // Takes the window as the open one of its kind; it is deleted once it closes.
    void add(Kind kind, QWidget* window);
    bool isOpen(Kind kind) const { return m_windows[kind] != nullptr; }
    bool anyOpen() const;
    QWidget* window(Kind kind) const { return m_windows[kind]; }
    // Tells every open window to close (each as by its OK).
    void closeAll();

signals:
    // A window opened or closed: the commands' enabling changed.
    void openChanged();

private:
    std::array<QPointer<QWidget>, KindCount> m_windows;
};

} // namespace tallyvane

#pragma once

// The main window's client: the lineup pane and the at-bats pane side by side, the shared printer, the state of
// the shell (game in progress, live windows, Auto Save) and every menu command.

#include <QSplitter>
#include <QTime>

#include <array>
#include <functional>
#include <memory>

class QPrinter;

namespace tallyvane {

class Game;
class ShellContext;
class LineupPane;
class AtBatsPane;

class ScorecardSplitter : public QSplitter
{
    Q_OBJECT
public:
    explicit ScorecardSplitter(ShellContext& shell, QWidget* parent = nullptr);
    // Writes the settings file: the end of the run.
    ~ScorecardSplitter() override;

    void runCommand(int id);
    bool commandEnabled(int id) const;
    // Commands whose windows or dialogs the program does not have yet: shown grayed with this hint.
    static QString pendingHint(int id);

    // The main window may close only while no game is being scored and no live window is open.
    bool canClose() const;
    bool gameInProgress() const { return m_gameInProgress; }
    bool autoSave() const { return m_autoSave; }

    enum LiveWindow
    {
        Statistics,
        SprayChart,
        PitchingPlot,
        BoxScore,
        LiveWindowCount
    };
    void setLiveWindowOpen(LiveWindow kind, bool open);
    bool liveWindowOpen(LiveWindow kind) const { return m_liveOpen[kind]; }

    LineupPane* lineupPane() const { return m_lineup; }
    AtBatsPane* atBatsPane() const { return m_atBats; }
    QPrinter* printer() const { return m_printer.get(); }
    // Test hook: the time of day used for the caption after a save (the real clock when unset).
    void setClock(std::function<QTime()> clock) { m_clock = std::move(clock); }

signals:
    void exitRequested();
    void statusText(const QString& text);
    void commandStateChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void teamNew();
    void teamEdit();
    void gameNew();
    void gameEdit();
    void startScoring(Game& game, bool justCreated);
    void printerSetup();
    void options();
    void closeLiveWindows();
    void exitCommand();
    void about();
    void helpIndex();
    bool saveGameReporting(Game& game, const std::string& path);

    ShellContext& m_shell;
    LineupPane* m_lineup;
    AtBatsPane* m_atBats;
    std::unique_ptr<QPrinter> m_printer;
    bool m_gameInProgress = false;
    bool m_autoSave = false;
    bool m_split = false;
    std::array<bool, LiveWindowCount> m_liveOpen{};
    std::function<QTime()> m_clock;
};

} // namespace tallyvane

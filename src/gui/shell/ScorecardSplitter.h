#pragma once

// The main window's client: the lineup pane and the at-bats pane side by side, the shared printer, the state of
// the shell (game in progress, live windows, Auto Save) and the command table with every menu command. While a
// game is scored it owns the game's document and the Current Batter panel.

#include "common/CommandTable.h"
#include "common/GameDocument.h"
#include "common/LiveWindows.h"
#include "reports/ScorecardPrintPages.h"

#include <QPointer>
#include <QSplitter>
#include <QTime>

#include <functional>
#include <memory>

namespace tallyvane {

class PrintService;
class Game;
class ShellContext;
class LineupPane;
class AtBatsPane;
class CurrentBatterPanel;
class ScoreboardWindow;
class InningStatsWindow;
class ScorerDialogs;

class ScorecardSplitter : public QSplitter
{
    Q_OBJECT
public:
    explicit ScorecardSplitter(ShellContext& shell, QWidget* parent = nullptr);
    // Writes the settings file: the end of the run.
    ~ScorecardSplitter() override;

    const CommandTable& commands() const { return m_commands; }
    // Replaces a row (the schedule and statistics commands join the table this way).
    void setCommand(Command command);
    void runCommand(int id);
    bool commandEnabled(int id) const { return m_commands.isEnabled(id); }

    // The main window may close only while no game is being scored and no live window is open.
    bool canClose() const;
    bool gameInProgress() const { return m_document.scoring(); }
    bool autoSave() const;

    // The game being scored; observers connect to its changed() signal.
    GameDocument& document() { return m_document; }
    CurrentBatterPanel* panel() const { return m_panel; }
    // Starts scoring a game (Game > New and Edit with Start, the schedule's start results): the first inning's
    // lineups are seeded when the game was just created or has none yet, then the panel opens.
    void startScoring(Game game, bool justCreated);

    // How the scoring questions are answered: the real dialogs unless a test installs a script.
    using DialogsFactory =
        std::function<std::unique_ptr<ScorerDialogs>(QWidget* parent, std::function<void(bool)> refresh)>;
    void setDialogsFactory(DialogsFactory factory) { m_dialogsFactory = std::move(factory); }

    // The statistics, plot and box score windows.
    LiveWindows& liveWindows() { return m_live; }

    LineupPane* lineupPane() const { return m_lineup; }
    AtBatsPane* atBatsPane() const { return m_atBats; }
    PrintService* printer() const { return m_printer.get(); }
    // Test hook: the time of day used for the caption after a save (the real clock when unset).
    void setClock(std::function<QTime()> clock) { m_clock = std::move(clock); }

signals:
    void exitRequested();
    void statusText(const QString& text);
    void commandStateChanged();
    // The frame's caption while scoring ("%s (%s)", then the time of the last save) and back to the title.
    void captionChanged(const QString& caption);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildCommands();
    void pending(int id, const QString& text, const QKeySequence& keys, const QString& hint,
                 std::function<bool()> enabled = {});
    void teamNew();
    void teamEdit();
    void gameNew();
    void gameEdit();
    void saveGame();
    void saveGameAs();
    void reloadGame();
    void inningMark(int id);
    void printerSetup();
    void printGame();
    void printBlankSheets();
    void options();
    void teamPlayerStats();
    // The spray chart or the pitching plots, on the game being scored or on chosen games.
    void openPlots(LiveWindows::Kind kind);
    // The box score of the game being scored or of a chosen game file.
    void boxScores();
    void closeLiveWindows();
    void exitCommand();
    void about();
    void helpIndex();
    bool saveGameReporting(Game& game, const std::string& path, bool lockedHere = false);
    void captionAfterSave();
    void documentChanged(GameDocument::Changes what);

    ShellContext& m_shell;
    CommandTable m_commands;
    GameDocument m_document;
    std::unique_ptr<ScorerDialogs> m_dialogs;
    DialogsFactory m_dialogsFactory;
    QPointer<CurrentBatterPanel> m_panel;
    LineupPane* m_lineup;
    AtBatsPane* m_atBats;
    ScoreboardWindow* m_scoreboard = nullptr;
    InningStatsWindow* m_inningStats = nullptr;
    std::unique_ptr<PrintService> m_printer;
    ScorecardPrintOptions m_printOptions; // kept for the run
    bool m_split = false;
    int m_captionHalf = -1;
    LiveWindows m_live;
    std::function<QTime()> m_clock;
};

} // namespace tallyvane

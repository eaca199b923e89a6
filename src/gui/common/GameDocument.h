#pragma once

// The game being scored, for the whole windowed program: it owns the scoring session (the game and the working
// at-bat) and is the only thing that changes them: every edit is one of its verbs, and dialogs only hand it their
// answers. Everything that shows the game (the Current Batter panel, the scorecard panes, the scoreboard and
// inning statistics windows, the live windows) reads it through the const accessors and repaints on the one
// changed() signal, sent once the change is complete, whose flags say what changed.

#include "files/DocumentLock.h"
#include "model/Game.h"
#include "model/Records.h"
#include "scoring/AtBatDetails.h"
#include "scoring/CourtesyPlayers.h"
#include "scoring/PanelCommand.h"

#include <QFlags>
#include <QObject>
#include <QPoint>
#include <QString>

#include <memory>
#include <vector>

namespace tallyvane {

class Prompter;
class ScorerDialogs;
class ScoringSession;
class Team;
struct LineupChangeRow;
struct Settings;

class GameDocument : public QObject
{
    Q_OBJECT
public:
    enum Change
    {
        AtBat = 0x01,           // the working at-bat (counts, results, diagram, captions)
        Position = 0x02,        // another at-bat or half inning became current
        Lineup = 0x04,          // a lineup of the current half changed (substitution, batter side, reload)
        Totals = 0x08,          // runs, hits, errors, outs: what the scoreboard and inning statistics show
        Saved = 0x10,           // the game was written to its file
        Opened = 0x20,          // scoring started: everything is new
        Closed = 0x40,          // scoring stopped: scoring() is false already, and observers go back to idle
        SettingsChanged = 0x80, // the program's settings changed (colours, league rules)
        Everything = AtBat | Position | Lineup | Totals
    };
    Q_DECLARE_FLAGS(Changes, Change)
    Q_FLAG(Changes)

    // The settings are the program's one set in memory; the session reads them live, so Options changed while
    // scoring take effect at once.
    explicit GameDocument(Settings& settings, QObject* parent = nullptr);
    ~GameDocument() override;

    // Starts scoring the game (its first inning's lineups already prepared) at its stored position of play. The
    // dialogs answer the session's questions; they must outlive the document's scoring. The game file is locked
    // while it is scored: false, and nothing opened, when another program holds it (heldBy, when given, says who).
    bool open(Game game, ScorerDialogs& dialogs, QString* heldBy = nullptr);
    bool scoring() const { return m_session != nullptr; }

    // Read-only views for observers; valid only while scoring().
    const Game& game() const;
    const AT_BAT& workingAtBat() const;
    const Settings& settings() const { return m_settings; }
    QString filePath() const;
    // Panel caption ("%2d - %s", or "Where was ball hit?") and main window caption ("%s (%s)").
    QString panelCaption() const;
    QString windowCaption() const;
    bool awaitingHitLocation() const;

    // The panel's session commands (see isSessionCommand); the others are the panel's own.
    void run(PanelCommand command);
    void goToAtBat(int index);
    // A stored at-bat of the batting side in another inning (0-based), double-clicked on the scorecard.
    void goToAtBat(int inning, int index);
    // A left click on the diamond, in the diamond picture's own coordinates.
    void clickDiamond(QPoint diamondPoint);
    void startHitLocationCapture();
    void setBatterSide(bool batsRight);

    // The editors of the working at-bat. Opening the details editor already charges passed balls and closes the
    // last pitcher's actions (kept whatever the editor ends with); OK hands its answer back.
    AtBatDetailsView openDetails();
    void applyDetails(const AtBatDetailsAnswer& answer, Prompter* prompter);
    // The current at-bat's note as the note editor shows it (an empty one is added); OK stores the editor's text.
    std::string openNote();
    bool storeNote(const std::string& editorText);
    // A courtesy runner or batter: the batting team's roster entry index. false when nothing was recorded.
    bool applyCourtesyPlayer(CourtesyKind kind, int rosterIndex);
    // The pitch editor's OK on a copy of the working at-bat: its pitches and the batter side chosen there.
    void setPitches(const AT_BAT& edited);
    // Edit > Inning Mark and Delete Last Inning. false when there was nothing to move or delete.
    bool moveInningMark(bool forward);
    bool deleteLastInning();
    // The settings were changed (Options): the session reads them live; observers repaint.
    void settingsChanged();

    // The main window's game commands.
    bool save();
    // Writes the game under another name, which becomes its own (and the file locked). false when it cannot be
    // written or another program scores the game of that name (heldBy says who).
    bool saveAs(const QString& path, QString* heldBy = nullptr);
    // Back to the file as last saved, asking nothing (prompter, when given, is told of an old game's conversion);
    // false (and nothing changed) when it cannot be read.
    bool reload(Prompter* prompter = nullptr);
    // Stop Game: the session's questions; true when scoring has ended (the document is closed then).
    bool stopGame();
    // Ends scoring without any question (tests, and a program that must go down).
    void close();

    // Lineup changes. The rows of the Lineup Changes dialog, checked already: each changed row becomes a
    // substitution, home team first, and the working at-bat follows each (pinch hitter, runner, relief pitcher).
    void applyLineupChanges(const std::vector<LineupChangeRow>& homeRows,
                            const std::vector<LineupChangeRow>& visitorRows, Prompter* prompter);
    // Undoes the chosen substitution entries, visitors first; one made at the working at-bat leaves it again.
    void undoSubstitutions(const std::vector<PLAYER>& visitorEntries, const std::vector<PLAYER>& homeEntries);
    // An edited copy of one of the game's teams replaces it: every player whose name, uniform number or hands
    // changed is renamed through the game's lineups, at-bats and the working at-bat first.
    void replaceTeam(bool homeTeam, const Team& edited);

    // Called by the dialogs' refresh: the session changed the working at-bat or the position of play. Sent at
    // once, so that the panel is up to date behind a question the command asks next.
    void sessionRefreshed(bool positionChanged);

signals:
    void changed(GameDocument::Changes what);

private:
    const ScoringSession& session() const;
    template <typename Command>
    void perform(Command command);

    Settings& m_settings;
    std::unique_ptr<ScoringSession> m_session;
    DocumentLock m_lock;
};

} // namespace tallyvane

Q_DECLARE_OPERATORS_FOR_FLAGS(tallyvane::GameDocument::Changes)

#pragma once

// The scoring model behind the Current Batter panel: it owns the game being scored and the working copy of the
// current at-bat, reads the program's one settings object live, and offers every command of the panel. Runners of the
// current half are moved in their stored at-bats in place. All questions go through ScorerDialogs; a refused command
// (sound 503 and a warning) leaves the game and the working at-bat exactly as they were.

#include "files/DocumentLock.h"
#include "files/Settings.h"
#include "model/Game.h"
#include "scoring/PanelCommand.h"
#include "scoring/ScorerDialogs.h"

#include <string>
#include <vector>

namespace tallyvane {

class ScoringSession
{
public:
    // Starts on the game's current position of play (its first inning's lineups must be prepared). The settings
    // are read where they live, so a change made while scoring counts from the next command on.
    ScoringSession(Game game, const Settings& settings, ScorerDialogs& dialogs);
    ScoringSession(Game game, Settings&& settings, ScorerDialogs& dialogs) = delete;

    Game& game() { return m_game; }
    const Game& game() const { return m_game; }
    // The working at-bat; editors (details, pitch data) change it in place and call refresh themselves.
    AT_BAT& atBat() { return m_atBat; }
    const AT_BAT& atBat() const { return m_atBat; }
    const Settings& settings() const { return m_settings; }
    bool awaitingHitLocation() const { return m_awaitingHitLocation; }
    bool stopped() const { return m_stopped; }
    // Panel caption: "%2d - %s" of the batter (of the runner while he is on base), "Where was ball hit?" while
    // a hit location is awaited.
    std::string caption() const;
    // Main window caption while scoring: "%s (%s)" with the batting team's name and "Visitors" or "Home".
    std::string windowCaption() const;

    // Carries out one of the panel's session commands (see isSessionCommand); the others do nothing here.
    void run(PanelCommand command);

    // Pitches and results. A pitch to a batter who is already out, on base or home is refused.
    void strike();
    void ball();
    void foul();
    void onBase();
    void out();
    void advance();
    void awardRbi();
    void earnedRun();
    void outNumberUp();
    void outNumberDown();
    void clearLast();
    void clearAll();

    // Moving through the game.
    void nextAtBat();
    void previousAtBat();
    void nextInning();
    void previousInning();
    // A stored at-bat of the current half made current (double-click on its scorecard cell).
    void goToAtBat(int index);
    // The same for a stored at-bat of the batting side in another inning (0-based): the half left keeps no empty
    // at-bat at its end.
    void goToAtBat(int inning, int index);

    // A left click on the panel's diamond (coordinates relative to the diamond picture): records the awaited
    // hit location, or near the stored one starts a new capture.
    void click(int x, int y);
    void startHitLocationCapture();
    // The batter-side menu.
    void setBatterSide(bool batsRight);
    // The pitch editor's OK on a copy of the working at-bat: its pitch records, and the batter side chosen there.
    void setPitches(const AT_BAT& edited);

    // Stop Game: save question, game-over question, recompute and save. true when scoring has stopped.
    bool stopGame();
    // Stores the working at-bat, recomputes totals and score and writes the game file. A failure is reported;
    // a file another program changed since it was read or last saved is written over only when the scorer says so.
    bool save();
    // The game file as it is on disk now is the one this session read (after a reload or a save under a new name).
    void fileWasRead();
    // The store step of the store-and-load cycle, and the load step (after a reload of the game).
    void storeAtBat();
    void fetchAtBat();

private:
    // Talking to the scorer.
    void play(int soundId);
    Answer ask(const std::string& text, const std::string& caption, Buttons buttons = Buttons::YesNo,
               bool noIsDefault = false);
    void warn(const std::string& text, const std::string& caption);
    void inform(const std::string& text, const std::string& caption);
    void refresh(bool positionChanged = false);
    // Writes the game file; false (reported) when it failed or the scorer kept a changed file.
    bool writeGameFile();

    // The outs of the current half before a command, to renumber them after it.
    struct OutsBefore
    {
        int inning = 0;
        bool top = true;
        std::vector<char> out; // per stored at-bat, the working at-bat in its slot
    };
    OutsBefore outsBefore() const;
    void settleOutNumbers(const OutsBefore& before);
    template <typename Body>
    void withOutsSettled(Body body);

    // The commands' shared steps.
    // pitch: the action entry (Strike, Ball, Foul) the scorer asked for.
    bool pitchRefused(int pitch);
    void strikeCommand();
    void onBaseCommand();
    void outCommand();
    void advanceCommand();
    void clearLastCommand();
    void clearAllCommand();
    void pitchPrompt(bool wasStrike, bool inPlay);
    void nextHalfPrompt();
    void extraOutWarning(int outs);
    void raiseOutNumber();
    void afterMove(bool autoSave);
    void walkForcing();
    int storedOutsExcept(int index) const;
    std::vector<int> runnersOnBaseExceptCurrent() const;
    int battersInLineup() const;

    // The result dialogs' rules.
    bool onBaseDialog();
    bool batterOutDialog();
    bool runnerOutDialog(AT_BAT& runner);
    bool runnerAdvanceDialog();
    void multipleOut(OutKind outKind, const std::vector<int>& runners);
    void runnersAfterDoublePlay();
    bool enterFielders(AT_BAT& atBat, FieldersMode mode);
    bool chargeError(AT_BAT& atBat, int path);
    void chooseErrorType(AT_BAT& atBat, int path);
    void multipleOutWarnings(OutKind outKind);

    std::vector<int> runnerList(bool soundOnWarning);
    // Asks each runner of the list where he went. A run scored is credited to the working at-bat when
    // creditRbi; scoring applies the earned-run rule.
    void promptRunners(const std::vector<int>& runners, AdvanceKind defaultKind, bool creditRbi);
    void forceRunners(const std::vector<int>& runners);
    void allRunnersScore(const std::vector<int>& runners);
    PLAYER fielderAt(int position) const;
    std::vector<int> positionsInField() const;

    Game m_game;
    const Settings& m_settings;
    ScorerDialogs& m_ui;
    AT_BAT m_atBat;
    bool m_awaitingHitLocation = false;
    bool m_stopped = false;
    FileStamp m_fileRead; // the game file as read or last written
    std::string m_fileReadPath;
    int m_extraOutWarnedHalf = -1; // the half (inning * 2 + bottom) already warned of an out past the last
};

} // namespace tallyvane

#pragma once

// Every question the scoring rules put to the scorer. The windowed program answers with its dialogs, the tests
// from a script, the simulator at random. The rules stay in the core: an implementation only reports what the
// scorer clicked and plays no sound of its own (the core plays them, honouring "Sound Is On").

#include "model/Prompter.h"
#include "model/Records.h"

#include <optional>
#include <string>
#include <vector>

namespace tallyvane {

class Game;

// Sounds of the scoring workflow.
namespace sound {
inline constexpr int Ball = 500;
inline constexpr int GameStart = 502;
inline constexpr int FoulOrReached = 504;
inline constexpr int StrikeOut = 505;
inline constexpr int HomeRun = 506;
inline constexpr int Strike = 507;
inline constexpr int Walk = 508;
inline constexpr int HomeRunLast = 511;
} // namespace sound

enum class FieldersMode
{
    Normal, // "Enter Fielders": the fielders in the order they handled the ball
    Error,  // "Charge Error to ?": the first click charges that fielder and closes
    Assist  // "Select fielders that get an assist"
};

std::string fieldersCaption(FieldersMode mode);
// "Fielded By:" text: positions joined by "-", positions above 10 shown minus 3 (extra fielders read 11 to 19).
std::string fieldedByText(const std::vector<int>& positions);

// The runner destination prompt (HighBaseClass) for one runner of the current half.
struct RunnerPrompt
{
    std::string name;
    int base = 0;        // current base, 1 to 3
    int atBatIndex = -1; // his at-bat in the current half
    std::string caption; // "%s Goes To ?"
};

inline constexpr int kHighBaseOut = 111; // the Out button of the destination prompt: out going to the next base
// Put out at a base beyond the next one (a runner from second thrown out at home): kOutAtBase + that base.
inline constexpr int kOutAtBase = 120;

class ScorerDialogs : public Prompter
{
public:
    // On Base dialog: the kind chosen, None for Cancel.
    virtual OnBaseKind chooseOnBase(const AT_BAT& batter) = 0;
    // Batter Out dialog: the kind chosen, None for Cancel. "Bunt Foul with 2 Strikes" answers StrikeOutSwinging,
    // as it records.
    virtual OutKind chooseBatterOut(const AT_BAT& batter) = 0;
    // Runner Out dialog: the kind chosen, None for Cancel.
    virtual OutKind chooseRunnerOut(const AT_BAT& runner) = 0;
    // Runner Advance dialog: the kind chosen, None for Cancel.
    virtual AdvanceKind chooseRunnerAdvance(const AT_BAT& runner) = 0;
    // Runner destination: a base 1 to 4 clicked, kHighBaseOut, kOutAtBase + a base two or three bases ahead, or 0
    // when closed without a choice (he stays).
    // A base behind the runner is ignored and the question is asked again.
    virtual int runnerDestination(const RunnerPrompt& prompt) = 0;
    // Fielders dialog: the positions clicked, in order, after the scorer's own Clear All / Clear Last. Only the
    // positions shown can be clicked; the core applies the limits of the mode.
    virtual std::vector<int> enterFielders(FieldersMode mode, const std::vector<int>& positionsShown) = 0;
    // Error type dialog: fielding, throwing or bobble; None for Cancel.
    virtual ErrorKind chooseErrorType() = 0;
    // Multiple-out dialog: the lines selected ("%s from %d%s base"); nullopt for Cancel. OK with nothing
    // selected keeps the dialog open: the question is asked again.
    virtual std::optional<std::vector<int>> chooseOutRunners(const std::string& caption,
                                                             const std::vector<std::string>& lines) = 0;
    // Pitch prompt after a pitch or result (the pitch editor in its new-pitch mode) on a copy of the working
    // at-bat of game. true for OK: the core then takes the copy's pitch records and batter side.
    virtual bool pitchData(AT_BAT& atBat, const Game& game, bool wasStrike, bool inPlay) = 0;
    // The Game Over dialog (winning, losing and saving pitchers) at the end of a saved game.
    virtual void gameOver(Game& game) { (void)game; }
    // The working at-bat or the position of play changed: repaint.
    virtual void refresh(bool positionChanged) { (void)positionChanged; }
};

} // namespace tallyvane

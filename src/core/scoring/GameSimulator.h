#pragma once

// Scores random but legal games through ScoringSession, with a scorer that picks random legal answers weighted
// like real games, and checks the scoring invariants after every command. A game is deterministic for its seed.

#include "files/Settings.h"
#include "model/Game.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallyvane {

// An invariant broke: what() names the seed, the inning and half, the command and the invariant.
class SimulationError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct SimulationStats
{
    long commands = 0;
    long plateAppearances = 0;
};

// A small, portable generator (splitmix64): the same seed gives the same game on every platform.
class SimRandom
{
public:
    explicit SimRandom(uint64_t seed) : m_state(seed) {}
    uint64_t next();
    // 0 to n-1.
    int below(int n);
    // true with the given chance in percent.
    bool chance(double percent);

private:
    uint64_t m_state;
};

// The panel commands the simulator issues.
enum class SimCommand : int32_t
{
    Strike,
    Ball,
    Foul,
    OnBase,
    Out,
    Advance,
    NextAtBat,
    NextInning,
    GoToAtBat, // argument: at-bat index
    Click,     // arguments: x, y
    StopGame,
    ClearLast,
    AwardRbi,
    EarnedRun,
    PreviousInning
};

class ScoringSession;

// Runs one recorded command on a session (the replay of a script, in the simulator and in tests).
void applySimCommand(ScoringSession& session, SimCommand code, int a, int b);

// A simulated game as the commands and the scorer's answers that scored it, for replaying it without the random
// scorer and the checks (benchmarks, tests).
struct SimulationScript
{
    uint64_t seed = 0;
    Settings settings;
    std::vector<int32_t> commands; // triples: command, argument, argument
    std::vector<int32_t> answers;  // every answer the scorer gave, in order

    std::size_t commandCount() const { return commands.size() / 3; }
};

// Two teams with nine-man lineups and bench players, first inning prepared; names vary with the seed.
Game simulatedGameSetup(uint64_t seed);

// Scores one complete game for the seed: the regulation innings of settings.inningsPerGame (extra innings while
// tied, no bottom of the last inning when the home side leads, a walk-off ends it). When filePath is not empty
// the game is saved there by Stop Game. Throws SimulationError when an invariant breaks.
Game SimulateGame(uint64_t seed, const Settings& settings, const std::string& filePath = {},
                  SimulationStats* stats = nullptr, SimulationScript* script = nullptr);

// Scores a recorded game again through a fresh ScoringSession, answering from the script. The game is not saved.
Game ReplayGame(const SimulationScript& script);

// Checks a finished game: totals and score after recomputing, runs equal to scored at-bats. Throws
// SimulationError naming the seed.
void CheckFinishedGame(Game& game, uint64_t seed);

} // namespace tallyvane

#pragma once

// Scores random but legal games through ScoringSession, with a scorer that picks random legal answers weighted
// like real games, and checks the scoring invariants after every command. A game is deterministic for its seed.

#include "files/Settings.h"
#include "model/Game.h"
#include "scoring/PanelCommand.h"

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
    long substitutions = 0; // lineup changes, pitching changes among them
    long pitchingChanges = 0;
};

// What the simulator adds to the pitches and plays of a plain game. A plain game is the default, so recorded
// seeds keep giving the games they gave; realGames() turns everything on.
struct SimulationOptions
{
    // Pinch hitters and pinch runners late in the game, the defensive switches that follow them, relief pitchers
    // (some coming in during an at-bat) and now and then two outfielders trading places. Gives both clubs a
    // longer bench.
    bool substitutions = false;
    // The home club bats a designated hitter for its pitcher, whose changes are then fielder substitutions.
    bool designatedHitter = false;
    // A courtesy runner on the working at-bat now and then (no lineup change).
    bool courtesyRunners = false;
    // A scorer's note now and then.
    bool notes = false;

    static SimulationOptions realGames() { return {true, true, true, true}; }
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

// What the simulator does besides the panel's commands (whose PanelCommand codes are 100 and up).
enum class SimCommand : int32_t
{
    GoToAtBat = 1, // argument: at-bat index
    Click,         // arguments: x, y
    // A lineup change through SubstituteAtSpot or SubstituteFielder, then the working at-bat brought up to date.
    // a: (home club ? 10000 : 0) + position * 100 + roster index; b: batting spot, 0 for a fielder outside the
    // batting order.
    Substitute,
    CourtesyRunner, // a: roster index of the batting club's player who runs
    Note            // a: which of the simulator's note texts
};

class ScoringSession;

// Runs one recorded command, a PanelCommand or a SimCommand code, on a session (the replay of a script, in the
// simulator and in tests).
void applySimCommand(ScoringSession& session, int32_t code, int a, int b);

// A simulated game as the commands and the scorer's answers that scored it, for replaying it without the random
// scorer and the checks (benchmarks, tests).
struct SimulationScript
{
    uint64_t seed = 0;
    Settings settings;
    SimulationOptions options;
    std::vector<int32_t> commands; // triples: command code, argument, argument
    std::vector<int32_t> answers;  // every answer the scorer gave, in order

    std::size_t commandCount() const { return commands.size() / 3; }
};

// Two teams with nine-man lineups and bench players, first inning prepared; names vary with the seed. With
// substitutions each club has relief pitchers (roster position Pitcher, out of the lineup) and more bench players.
Game simulatedGameSetup(uint64_t seed, const SimulationOptions& options = {});

// Scores one complete game for the seed: the regulation innings of settings.inningsPerGame (extra innings while
// tied, no bottom of the last inning when the home side leads, a walk-off ends it). When filePath is not empty
// the game is saved there by Stop Game. Throws SimulationError when an invariant breaks.
Game SimulateGame(uint64_t seed, const Settings& settings, const std::string& filePath = {},
                  SimulationStats* stats = nullptr, SimulationScript* script = nullptr);
Game SimulateGame(uint64_t seed, const Settings& settings, const SimulationOptions& options,
                  const std::string& filePath = {}, SimulationStats* stats = nullptr,
                  SimulationScript* script = nullptr);

// Scores a recorded game again through a fresh ScoringSession, answering from the script. The game is not saved.
Game ReplayGame(const SimulationScript& script);

// Checks a finished game: totals and score after recomputing, runs equal to scored at-bats, the records of every
// half (CheckGameRecords). Throws SimulationError naming the seed.
void CheckFinishedGame(Game& game, uint64_t seed);

// The records of a game that every scored game keeps, substitutions or not; the first fault, or an empty text:
// - lineups: in every inning in use each batting spot has exactly one active entry in the batting lineup and in
//   the fielding lineup, entries of one spot are in the order of their stamps, and no position on the field has
//   two active players;
// - nobody bats out of turn: the spots of a half follow one another from the spot its leadoff was due, and each
//   batter is a player who held his spot at that moment;
// - pitchers: every at-bat's pitcher slots are filled from the first, its last pitcher is the one who held the
//   position at that at-bat (PlayerAtPositionAt), and every pitch is charged to one of the at-bat's pitchers in
//   the order they came in.
std::string CheckGameRecords(const Game& game);
// What a finished game keeps besides: every pitcher who took the mound pitched to a batter, and every lineup change
// was made at a moment of play that came (an at-bat of its half in the book). Then CheckGameRecords.
std::string CheckFinishedGameRecords(const Game& game);

} // namespace tallyvane

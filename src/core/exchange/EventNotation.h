#pragma once

// The play notation of event files ("S8/G.2-H;1-3", "64(1)3/GDP", "K+SB2", "CS2(26)") read into what happened:
// the kind of play, its fielders, and where every runner and the batter went. What the notation leaves implied
// (the batter on first after a single, the runner a steal moves, the runner out in "64(1)3") is made explicit,
// so the reader and the writer agree on one meaning.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane {

enum class PlayKind
{
    None,
    // The batter's own results.
    Single,
    Double,
    Triple,
    HomeRun,
    GroundRuleDouble,
    Error, // reached on an error
    FieldersChoice,
    Walk,
    IntentionalWalk,
    HitByPitch,
    Interference, // catcher's interference: the batter is awarded first
    StrikeOut,
    FieldedOut, // a fielding sequence: "8", "63", "64(1)3"
    // Plays while he bats; the turn goes on.
    FoulError,
    StolenBase,
    CaughtStealing,
    PickedOff,
    WildPitch,
    PassedBall,
    Balk,
    DefensiveIndifference,
    OtherAdvance,
    NoPlay
};

// The play ends the batter's turn (a result), rather than happening while he bats.
bool endsTurn(PlayKind kind);

// Where one runner (or the batter) went on the play. Bases are 1 to 3 and 4 for home; the batter starts at 0.
struct RunnerMove
{
    int from = 0;
    int to = 0;
    bool out = false;
    std::vector<int> fielders; // who put him out
    int errorFielder = 0;      // an error that let him move (or undid the out)
    bool throwingError = false;
    bool unearned = false; // (UR)
    int rbiMark = 0;       // +1 for (RBI), -1 for (NR)
    bool stated = true;    // written in the advances (false: implied by the basic play)
};

struct PlayNotation
{
    PlayKind kind = PlayKind::None;
    PlayKind extra = PlayKind::None; // the play after "+" (K+SB2, W+WP)
    std::vector<int> fielders;       // the whole fielding sequence of an out, the hit's or error's fielder
    std::vector<std::string> modifiers;
    std::vector<RunnerMove> moves; // every runner who moved or was out, lead runner first, the batter last

    bool hasModifier(std::string_view modifier) const;
    const RunnerMove* moveFrom(int base) const;
};

// Reads a play. Returns false with a reason ("unknown event code \"Q7\"") when the text is not a play.
bool parsePlay(std::string_view text, PlayNotation& play, std::string& reason);

// The program's positions as the notation numbers them (1 to 9, 10 the designated hitter, 11 a pinch hitter, 12 a
// pinch runner); 0 for a position the notation has no number for. And back: nullopt for a number it does not use.
int notationPosition(int position);
std::optional<int> positionOfNotation(int number);

// Runs batted in on the play as the notation counts them: every run scored except on an error (in the play or
// the runner's own advance), a double play or a play while the batter bats, with (RBI) and (NR) deciding.
int runsBattedIn(const PlayNotation& play);

} // namespace tallyvane

#pragma once

// Lineup changes during a game. Every change is kept in the half-innings' lineups, stamped with the moment it
// was made (enteredInning one-based, enteredAtBat, enteredTop), so earlier innings keep showing who played then.

#include "model/Game.h"
#include "model/Prompter.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane {

struct Substitution
{
    PLAYER entry;                   // the new lineup entry as stamped
    std::optional<PLAYER> replaced; // the current inning's active holder it replaced, if there was one
};

// A new player at a batting spot, from the current inning on through every inning in use, in the team's batting
// and fielding lineups; both lists are re-sorted.
Substitution SubstituteAtSpot(Game& game, bool homeTeam, int battingSpot, PLAYER newPlayer);
// A new player at a position outside the batting order (the pitcher under a designated hitter), in the team's
// fielding lineups from the current inning on. The entries are appended, not sorted.
Substitution SubstituteFielder(Game& game, bool homeTeam, int position, PLAYER newPlayer);
// Brings the Current Batter panel's working at-bat up to date after a substitution: a pinch hitter or runner
// takes the batter's or runner's place; a new pitcher of the fielding team is added to its pitchers.
void UpdateWorkingAtBat(const Game& game, bool homeTeam, const Substitution& sub, AT_BAT& working,
                        Prompter* prompter = nullptr);

// The player who held a position at a moment (one-based inning, at-bat index), from a half's fielding lineup.
PLAYER PlayerAtPositionAt(const HALF_INNING& half, int position, int inning, int atBat);

// Undoes one substitution entry of a team, from the last inning in use back to the inning it was made in.
void UndoSubstitution(Game& game, bool homeTeam, const PLAYER& entry);
// After UndoSubstitution: a substitute who came in at the working at-bat itself leaves it again. A relief pitcher's
// slot is freed (the pitcher before him pitches on), a pinch hitter or runner gives his place back to the spot's
// holder. Substitutes of earlier at-bats stay: they are part of what was played.
void UndoSubstitutionInAtBat(const Game& game, bool homeTeam, const PLAYER& entry, AT_BAT& working);
// The Undo Substitution dialog's OK: every chosen entry undone, the visitors' first, in the game and the working
// at-bat.
void UndoSubstitutions(Game& game, const std::vector<PLAYER>& visitorEntries, const std::vector<PLAYER>& homeEntries,
                       AT_BAT& working);
// The entries the Undo Substitution dialog offers: substitutes in the team's fielding lineup of the last inning
// in use that share their position with a neighbour; at most 200.
std::vector<PLAYER> UndoSubstitutionCandidates(const Game& game, bool homeTeam);
// "%-25s %2d %-12s %c-%d": name, batting order, position ("DH" for the designated hitter), T or B, inning.
std::string undoSubstitutionLine(const PLAYER& entry);

// A roster player's new name, uniform number or hands carried through the game's lineups and at-bats.
void ChangePlayerIdentity(Game& game, bool homeTeam, const PLAYER& oldPlayer, const PLAYER& newPlayer);
// The same for one at-bat seen both as the batting and as the fielding side (the panel's working at-bat).
void ChangePlayerIdentityInAtBat(AT_BAT& atBat, const PLAYER& oldPlayer, const PLAYER& newPlayer);
// The team edited while its game is scored: every roster player whose name, uniform number or hands changed is
// carried through the game and the working at-bat, then the edited team replaces the game's copy.
void ReplaceTeamDuringGame(Game& game, bool homeTeam, const Team& edited, AT_BAT& working);

// One row of the Lineup Changes dialog.
struct LineupChangeRow
{
    int spot = 0;                 // batting spot, 0 for a fielder outside the batting order
    std::optional<PLAYER> holder; // the current inning's active holder; none: "Can't Find Player"
    // The scorer's choice; preset to the holder.
    std::optional<PLAYER> chosen;
    int chosenPosition = 0;
};

// Batting spots 1 to battersInLineup, then the active fielders without a batting order, of the current inning.
std::vector<LineupChangeRow> LineupChangeRows(const Game& game, bool homeTeam);
// The roster entry as listed: "%2d - %s" ("00 - %s" for -1), with "*" when he holds no active place in the
// team's fielding lineup of the current inning.
std::string lineupChoiceText(const PLAYER& player, bool notFielding);
// Reads a listed entry back: "00" is uniform -1, else the number in the first two characters; the name from the
// sixth character on, without a trailing "*".
bool parseLineupChoice(std::string_view text, int32_t& uniform, std::string& name);
bool isFieldingInCurrentInning(const Game& game, bool homeTeam, std::string_view name);

// The first fault of one team's rows; nullopt when they are acceptable.
std::optional<Message> CheckLineupChangeRows(const Team& team, const std::vector<LineupChangeRow>& rows);
// Visitors first. A fault is shown after sound 503; false then, and nothing is applied.
bool ValidateLineupChanges(const Game& game, const std::vector<LineupChangeRow>& homeRows,
                           const std::vector<LineupChangeRow>& visitorRows, Prompter* prompter);
// Applies every changed row, home team first, each team's rows from the last to the first, bringing working
// (when given) up to date after each.
void ApplyLineupChanges(Game& game, const std::vector<LineupChangeRow>& homeRows,
                        const std::vector<LineupChangeRow>& visitorRows, AT_BAT* working, Prompter* prompter);

} // namespace tallyvane

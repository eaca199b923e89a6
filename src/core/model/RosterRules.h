#pragma once

// Rules of the roster editor: the texts of its two lists, the batting-order and designated-hitter checks made on
// OK, and the entries that Add and Update build from the fields. The dialog only collects the fields.

#include "model/Prompter.h"
#include "model/Team.h"

#include <optional>
#include <string>
#include <string_view>

namespace tallyvane {

inline constexpr int kMaxBattingOrder = 20;

// Roster list: the name, "(dh)" appended for a designated hitter in the batting order, "*" for a player out of
// the batting order who is not a designated hitter.
std::string RosterListEntry(const PLAYER& player);
// Lineup list: "%d, %s", with a leading 0 below 10 so that the sorted list sorts by number.
std::string LineupListEntry(const PLAYER& player);

// The smallest batting-order number from 1 to 20 that no roster player holds; 0 when all are taken.
int FirstFreeBattingSpot(const Team& team);
int HighestBattingOrder(const Team& team);
// A position box is checked when a player in the batting order holds the position, or the designated hitter's
// fielding stand-in (dhBatsFor) plays it.
bool PositionFilled(const Team& team, int position);

// The fields of a player as the dialog reads them; numbers are texts as typed.
struct PlayerFields
{
    std::string name;
    int position = -1; // selected position, -1 for none
    std::string uniform;
    std::string battingOrder;
    int battingOrderSelection = -1; // the batting-order list's selection, used when the edit is empty
    bool batsRight = true;
    bool throwsRight = true;
};

// Add: nullopt when the name is empty. Pitcher when no position is chosen, uniform -1 when empty, batting order 0
// while a game is in progress, active when it bats.
std::optional<PLAYER> NewRosterEntry(const PlayerFields& fields, bool gameInProgress);
// Update: the entry as edited ("00" is -1, an empty uniform 0); while a game is in progress the stored position and
// batting order remain.
PLAYER EditedRosterEntry(const PLAYER& stored, const PlayerFields& fields, bool gameInProgress);
// An entry counts as changed when name, uniform, position, batting order or either hand differs.
bool RosterEntryChanged(const PLAYER& a, const PLAYER& b);
// Whether the roster list must be rebuilt: the name, the batting order or the designated-hitter state changed.
bool RosterListChanged(const PLAYER& before, const PLAYER& after);

// The first batting-order number held by more than one player, with its message; nullopt when none is.
std::optional<Message> CheckDuplicateBattingOrders(const Team& team);
// The designated-hitter check of OK: with usesDH set the designated hitter must be on the roster (else the
// message); without it the two DH records are emptied.
std::optional<Message> CheckDesignatedHitter(Team& team);
// Both checks in order; on success battersInLineup becomes the highest batting order.
std::optional<Message> FinishRoster(Team& team);

// The uniform box takes digits only, at most two: "00" (stored as -1), "0" to "99", or nothing.
bool UniformTextAllowed(std::string_view text);
// When another roster player wears the same number as the player at index, the warning naming both; else nullopt.
std::optional<Message> SharedUniformWarning(const Team& team, std::size_t index);
// A team about to be saved without a name (empty or blanks): the Yes/No question to ask first; else nullopt.
std::optional<Message> TeamNameQuestion(const Team& team);

// "Self at %s" with a position name, or "Self at position ..." while none is chosen.
std::string SelfAtEntry(int position);

} // namespace tallyvane

#pragma once

// Lineup validity, the first inning's lineups and the lineup lookups of the panes and dialogs.

#include "model/Game.h"
#include "model/Prompter.h"

#include <optional>
#include <string>
#include <vector>

namespace tallyvane {

// The first fault of one team's batting order, as the game information dialog shows it; nullopt when valid.
std::optional<Message> CheckLineup(const Team& team);
// Visitors first, then home.
std::optional<Message> CheckLineups(const Game& game);

// Prepares the lineups of inning n-1 (n >= 1): from the rosters for n = 1, else copied from inning n-2.
void CopyInningLineups(Game& game, int n);
// Highest inning index whose top half has a batting lineup; 0 when none.
int LastInningInUse(const Game& game);

// 1. The first active entry with that batting order in the current half's batting lineup.
const PLAYER* CurrentHolderOfSpot(const Game& game, int battingOrder);
// 2. Searching halves of the current kind from the current inning back, each lineup from its end: the first
// inactive entry with that batting order.
const PLAYER* LastReplacedAtSpot(const Game& game, int battingOrder);
// 3. Earlier holders of a spot in the current half (inactive, from the end of the lineup, skipping those that
// entered in a bottom half of the current inning).
struct EarlierHolders
{
    const PLAYER* first = nullptr;
    const PLAYER* second = nullptr;
    bool moreThanOneHolder = false;
};
EarlierHolders EarlierHoldersOfSpot(const Game& game, int battingOrder);
// Every player who has held a spot in the current half, in the order they came in (the batting lineup keeps its
// entries of one spot in the order of their stamps). In a top half one who came in while his side fielded in the
// bottom of this inning has not batted yet and is left out.
std::vector<const PLAYER*> HoldersOfSpot(const Game& game, int battingOrder);
// 4. In a fielding lineup: the first active entry at the position, else the last listed one, else a default.
PLAYER FielderAtPosition(const HALF_INNING& half, int position);

// A team's half of an inning: it bats in the top half when visiting, in the bottom half at home, and fields in the
// other one.
HALF_INNING& battingHalfOf(Game& game, bool homeTeam, int inning);
HALF_INNING& fieldingHalfOf(Game& game, bool homeTeam, int inning);
const HALF_INNING& battingHalfOf(const Game& game, bool homeTeam, int inning);
const HALF_INNING& fieldingHalfOf(const Game& game, bool homeTeam, int inning);

} // namespace tallyvane

#pragma once

// Who may be credited with the win, the save and the loss when a game ends.

#include "model/Game.h"
#include "model/Prompter.h"

#include <optional>
#include <vector>

namespace tallyvane {

inline constexpr int kMaxPitcherChoices = 50;
inline constexpr const char* kNoPitcher = "None";

struct PitcherChoices
{
    std::vector<PLAYER> winning; // for the win and the save
    std::vector<PLAYER> losing;
};

// The message shown when the score is tied; nullopt when there is a winner.
std::optional<Message> TiedGameMessage(const Game& game);
// Every pitcher (replaced ones included, in lineup order, at most 50) of the fielding lineup of each side, taken
// from the last inning in use or, when that half's fielding lineup is empty, the inning before. Empty when tied.
PitcherChoices GameOverPitchers(const Game& game);
// A player record named "None": no credit.
PLAYER NoPitcher();
// Sets all three credits to "None".
void ClearPitcherCredits(Game& game);

} // namespace tallyvane

/*
 * Runs the courtesy runner and batter pick: builds the pick list's caption and lines from the
 * batting team's roster, then writes the chosen roster entry into the working at-bat's runner or
 * batter.
 */
#include "scoring/CourtesyPlayers.h"

#include "model/TextCodec.h"
#include "model/Vocabulary.h"

#include <cstdio>

namespace tallyvane {

std::string courtesyCaption(CourtesyKind kind, const AT_BAT& atBat)
{
    return std::string(kind == CourtesyKind::Runner ? "Select Courtesy Runner For " : "Select Courtesy Batter For ") +
           fieldUtf8(atBat.batter.name);
}

std::vector<std::string> courtesyLines(const Game& game)
{
    std::vector<std::string> lines;
    // The batting team follows topHalf, so the lines are in the same roster order that
    // ApplyCourtesyPlayer indexes.
    for (const PLAYER& player : game.battingTeam(game.topHalf != 0).players) {
        char number[16];
        if (player.uniform < 0)
            std::snprintf(number, sizeof number, "00");
        else
            std::snprintf(number, sizeof number, "%2d", static_cast<int>(player.uniform));
        lines.push_back(std::string(number) + " - " + fieldUtf8(player.name));
    }
    return lines;
}

bool ApplyCourtesyPlayer(CourtesyKind kind, const Game& game, AT_BAT& atBat, int index)
{
    const std::vector<PLAYER>& roster = game.battingTeam(game.topHalf != 0).players;
    // A negative index arrives when nothing is selected.
    if (index < 0 || static_cast<std::size_t>(index) >= roster.size())
        return false;
    const PLAYER& chosen = roster[static_cast<std::size_t>(index)];
    PLAYER& target = kind == CourtesyKind::Runner ? atBat.runner : atBat.batter;
    setText(target.name, textOf(chosen.name));
    target.uniform = chosen.uniform;
    if (kind == CourtesyKind::Runner) {
        target.position = pos::PinchRunner;
    } else {
        target.position = pos::PinchHitter;
        // Copied after the batter is rewritten, so the runner also carries the Pinch Hitter
        // position.
        atBat.runner = atBat.batter;
    }
    return true;
}

} // namespace tallyvane

/*
 * Builds the read-only view the analyses use from a stored game, and serves such views by index
 * from a list of in-memory games.
 */
#include "model/GameView.h"

namespace tallyvane {

GameView viewOf(const Game& game)
{
    GameView view;
    view.homeName = textOf(game.home.name);
    view.visitorsName = textOf(game.visitors.name);
    view.winningPitcher = game.winningPitcher;
    view.savingPitcher = game.savingPitcher;
    view.losingPitcher = game.losingPitcher;
    for (int m = 0; m < kMaxInnings; ++m) {
        const INNING& inning = game.innings[m];
        // Stops at the first inning with no at-bats in either half, so later innings stay empty in
        // the view.
        if (inning.top.atBats.empty() && inning.bottom.atBats.empty())
            break;
        int h = 0;
        for (const HALF_INNING* half : {&inning.top, &inning.bottom})
            view.halves[m][h++] = {half->atBats, half->battingLineup, half->fieldingLineup};
        view.innings = m + 1;
    }
    return view;
}

bool GamesInMemory::read(std::size_t index, GameView& view, std::string& error)
{
    // A null entry counts as unreadable; the message numbers games from 1, so index 0 reads "no
    // game 1".
    if (index >= m_games.size() || !m_games[index]) {
        error = "no game " + std::to_string(index + 1);
        return false;
    }
    view = viewOf(*m_games[index]);
    return true;
}

} // namespace tallyvane

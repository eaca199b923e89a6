/*
 * Sets up a game: the constructor fills a fresh header dated today and marks both teams as part of
 * a game, and ClearGame empties an existing game back to that starting position. setUsesDH keeps
 * each team's designated-hitter flag and the game's second copy of it in step.
 */
#include "model/Game.h"

#include <chrono>

namespace tallyvane {

namespace {

void setNewGameHeader(GAME_HEADER& header)
{
    header = GAME_HEADER{};
    // The field and the four umpires start as a single space, and the season is the current year.
    setText(header.field, " ");
    setText(header.umpire1, " ");
    setText(header.umpire2, " ");
    setText(header.umpire3, " ");
    setText(header.umpire4, " ");
    // system_clock floored to days gives the UTC date, which can differ from the local date near
    // midnight.
    const auto today =
        std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    header.year = static_cast<int>(today.year());
    header.month = static_cast<uint8_t>(static_cast<unsigned>(today.month()));
    header.day = static_cast<uint8_t>(static_cast<unsigned>(today.day()));
    header.season = header.year;
}

} // namespace

Game::Game()
{
    setNewGameHeader(header);
    setText(filePath, "*.gam");
    home.inGame = true;
    visitors.inGame = true;
}

void Game::setUsesDH(bool homeTeam, bool uses)
{
    const uint8_t flag = uses ? 1 : 0;
    (homeTeam ? home : visitors).usesDH = flag;
    (homeTeam ? homeUsesDH : visitorsUsesDH) = flag;
}

void ClearGame(Game& game)
{
    game.home.clear();
    game.visitors.clear();
    // Set after clearing so both teams stay marked as game copies, which read and write without
    // personal information.
    game.home.inGame = true;
    game.visitors.inGame = true;
    for (auto& inning : game.innings)
        inning = INNING{};
    game.notes.clear();
    game.homeRuns = 0;
    game.visitorRuns = 0;
    game.homeUsesDH = 0;
    game.visitorsUsesDH = 0;
    game.currentInning = 0;
    game.topHalf = 1;
    game.currentAtBat = 0;
    // Play restarts at inning 0, in the top half, with batting spot 1.
    game.currentBattingSpot = 1;
    game.isNew = 1;
}

} // namespace tallyvane

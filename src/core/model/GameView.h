#pragma once

// One game as the analyses read it (statistics, spray chart, pitching plots): the two clubs' names, the decisions,
// and per inning the two halves' at-bats and lineups, as views into storage owned elsewhere. A GameSource hands
// out the games of an analysis one after another, from files or from memory, so that the analyses never read a
// file themselves.

#include "model/Game.h"
#include "model/Records.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane {

struct HalfView
{
    std::span<const AT_BAT> atBats;
    std::span<const PLAYER> batting;
    std::span<const PLAYER> fielding;
};

struct GameView
{
    std::string_view homeName;
    std::string_view visitorsName;
    PLAYER winningPitcher{};
    PLAYER savingPitcher{};
    PLAYER losingPitcher{};
    int innings = 0; // halves [0, innings) hold the innings in play; the rest are empty
    std::array<std::array<HalfView, 2>, kMaxInnings> halves{}; // [inning][0 top, 1 bottom]
};

// The game's innings up to the first with no at-bat in either half. The view lives as long as the game.
GameView viewOf(const Game& game);

class GameSource
{
public:
    virtual ~GameSource() = default;
    virtual std::size_t size() const = 0;
    // Reads game index (0-based) into view, valid until the next read. False, with a message naming the game in
    // error, when it cannot be read.
    virtual bool read(std::size_t index, GameView& view, std::string& error) = 0;
};

// Games held in memory (the game being scored, with its working at-bat; games of a test). The games must outlive
// the source.
class GamesInMemory : public GameSource
{
public:
    GamesInMemory() = default;
    explicit GamesInMemory(const Game& game) : m_games{&game} {}
    explicit GamesInMemory(std::vector<const Game*> games) : m_games(std::move(games)) {}

    std::size_t size() const override { return m_games.size(); }
    bool read(std::size_t index, GameView& view, std::string& error) override;

private:
    std::vector<const Game*> m_games;
};

} // namespace tallyvane

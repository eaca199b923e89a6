#pragma once

// Small builders for model tests: players, teams with a numbered lineup, a started game, and at-bats in a given
// state of play.

#include "KindCode.h"
#include "model/Game.h"
#include "model/Lineup.h"
#include "model/Vocabulary.h"

#include <string>

namespace tallyvane::testing {

// Packed record fields cannot bind to the const references of the test macros: compare copies.
template <typename T>
T cp(T value)
{
    return value;
}

inline PLAYER makePlayer(const std::string& name, int battingOrder = 0, int position = pos::Bench, bool active = false)
{
    PLAYER p;
    setText(p.name, name);
    p.battingOrder = battingOrder;
    p.position = position;
    p.active = active ? 1 : 0;
    p.uniform = battingOrder;
    return p;
}

inline PLAYER stamped(PLAYER p, int enteredInning, int enteredAtBat, bool enteredTop, bool active)
{
    p.enteredInning = enteredInning;
    p.enteredAtBat = enteredAtBat;
    p.enteredTop = enteredTop ? 1 : 0;
    p.active = active ? 1 : 0;
    return p;
}

// A team whose batters are prefix1..prefixN at spots 1..N, the pitcher batting ninth (or last), and one bench
// player prefix + "Bench".
inline Team makeTeam(const std::string& name, const std::string& prefix, int batters = 9)
{
    Team team;
    setText(team.name, name);
    for (int spot = 1; spot <= batters; ++spot) {
        const int position = spot == batters ? pos::Pitcher : (spot % 8) + 2;
        team.players.push_back(makePlayer(prefix + std::to_string(spot), spot, position, true));
    }
    team.players.push_back(makePlayer(prefix + "Bench", 0, pos::Bench, false));
    team.personalInfo.resize(team.players.size());
    team.battersInLineup = batters;
    return team;
}

// Visitors "V1".."V9" against home "H1".."H9", first inning seeded.
inline Game startedGame(int batters = 9)
{
    Game game;
    game.visitors = makeTeam("Visitors", "V", batters);
    game.home = makeTeam("Home", "H", batters);
    CopyInningLineups(game, 1);
    return game;
}

inline AT_BAT atBatFor(const PLAYER& batter)
{
    AT_BAT ab = emptyAtBat();
    ab.batter = batter;
    ab.runner = batter;
    return ab;
}

inline void addAction(AT_BAT& ab, int kind)
{
    ab.actions[++ab.lastAction] = kind;
}

inline AT_BAT outAt(const PLAYER& batter, KindCode<OutKind> outKind = OutKind::GroundOut)
{
    AT_BAT ab = atBatFor(batter);
    ab.isOut = 1;
    ab.outKind = outKind;
    addAction(ab, action::Out);
    return ab;
}

inline AT_BAT onBaseAt(const PLAYER& batter, int base, KindCode<OnBaseKind> onBaseKind = OnBaseKind::Single)
{
    AT_BAT ab = atBatFor(batter);
    ab.reachedBase = 1;
    ab.onBaseKind = onBaseKind;
    ab.base = base;
    addAction(ab, action::OnBase);
    return ab;
}

inline AT_BAT scoredAt(const PLAYER& batter, KindCode<OnBaseKind> onBaseKind = OnBaseKind::HomeRun)
{
    AT_BAT ab = onBaseAt(batter, 4, onBaseKind);
    ab.scored = 1;
    return ab;
}

inline bool sameBytes(const AT_BAT& a, const AT_BAT& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

inline std::string nameOf(const PLAYER& p)
{
    return std::string(textOf(p.name));
}

} // namespace tallyvane::testing

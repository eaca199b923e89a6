#pragma once

// The order of a half's plays, worked out again from the book. The book keeps each runner's whole path in his own
// at-bat (the bases he took, how, and his out with its number) but not during which later turn each base was
// taken. The order chosen is the likeliest one the book allows: nobody shares or passes a base, outs come in
// their numbers and while the pitcher they are charged to pitches, steals and the like happen while a batter bats,
// and runs scoring on a batter's play match his runs batted in.

#include "model/Records.h"

#include <utility>
#include <vector>

namespace tallyvane {

inline constexpr int kOutsInHalf = 3;

// One base a runner ran, or his out.
struct Step
{
    int from = 0;
    int to = 0;
    bool out = false;
    AdvanceKind kind = AdvanceKind::None;
    int outNumber = 0;
};

// One batter's turn: his result and his later path as a runner.
struct Turn
{
    const AT_BAT* atBat = nullptr;
    bool result = false; // reached or out at his own turn
    bool reached = false;
    int firstBase = 0;
    bool outAtTurn = false;
    int outNumber = 0;
    int ownRbi = 0;   // runs batted in on his own play
    int laterRbi = 0; // credited to him for runs on his own later moves
    std::vector<Step> steps;
};

Turn turnOf(const AT_BAT& atBat);

// The moves of one moment: during turn `batter` (before his result) or on his play.
struct Moment
{
    int batter = 0;
    bool play = false;
    std::vector<std::pair<int, int>> moves; // runner (turn index), steps taken
};

// The moments of a half in order, each with the steps its runners took (a moment after the last turn is turn
// index turns.size()); false when no order fits the book.
bool orderHalf(const std::vector<Turn>& turns, std::vector<Moment>& moments);

} // namespace tallyvane

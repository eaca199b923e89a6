#pragma once

// Readable builders for small scored games: players, lineups and at-bats written the way a scorer enters them.

#include "KindCode.h"
#include "model/Game.h"
#include "model/Records.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tallyvane::testing {

PLAYER player(const char* name, int position, int battingOrder = 0);

struct Club
{
    const char* name;
    std::vector<PLAYER> lineup; // active starters
};

// Both clubs with their lineups copied into both halves of the first `innings` innings.
Game makeGame(const Club& visitors, const Club& home, int innings);

// One at-bat, entered event by event. The batter runs for himself unless runner() says otherwise; each run
// scored is earned unless unearned() says otherwise.
class AtBatBuilder
{
public:
    AtBatBuilder(const PLAYER& batter, const PLAYER& pitcher);

    // 'S' strike, 'B' ball, 'F' foul.
    AtBatBuilder& pitches(std::string_view sequence);
    // Reaches base by the on-base kind; the bases passed on the way are recorded as batted forward.
    AtBatBuilder& onBase(KindCode<OnBaseKind> kind);
    // One more base, by the advance kind.
    AtBatBuilder& advance(KindCode<AdvanceKind> kind);
    AtBatBuilder& out(KindCode<OutKind> kind, std::vector<std::pair<int, const char*>> fielders = {});
    // The third strike is already among the pitches: out without an out entry, the catcher credited.
    AtBatBuilder& strikeOut(bool looking, const PLAYER& catcher);
    AtBatBuilder& rbi(int count);
    AtBatBuilder& error(int path, KindCode<ErrorKind> kind, const PLAYER& fielder);
    AtBatBuilder& runner(const PLAYER& runner);
    AtBatBuilder& unearned();
    // A new pitcher takes over after the actions entered so far.
    AtBatBuilder& reliever(const PLAYER& pitcher);
    AtBatBuilder& set(void (*change)(AT_BAT&));

    AT_BAT build() const { return m_atBat; }
    operator AT_BAT() const { return m_atBat; }

private:
    void act(int kind);

    AT_BAT m_atBat;
    int m_slot = 0;
};

inline AtBatBuilder atBat(const PLAYER& batter, const PLAYER& pitcher)
{
    return AtBatBuilder(batter, pitcher);
}

void addNote(Game& game, int inning, int atBat, bool top, std::string_view text);

// Line-by-line comparison with a readable difference: the first differing line of each side, with its number.
std::string lineDifference(const std::string& expected, const std::string& actual);
std::string readTestFile(const std::string& path);

} // namespace tallyvane::testing

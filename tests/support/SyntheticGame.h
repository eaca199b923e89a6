/*
 * Simulates a game of any number of innings, nine by default, pitch by pitch from one seeded
 * std::mt19937 and writes the records straight into a Game. The constructor names both clubs and
 * gives each a fixed nine-man lineup, catcher to right fielder in spots 1 to 8 and the pitcher
 * ninth, plus one reliever copied from that pitcher with the other throwing arm. build walks the
 * halves in order, top before bottom, and may bring in a reliever; playHalf draws the pitches, and
 * inPlay, force and advanceRunner settle batted balls and runners on the at-bats already in the
 * half. Each club's batting spot, whether its reliever is in and the players' active flags carry
 * from half to half, and build plays into the object's own game, so a second call adds to what the
 * first left. After the last half it recomputes totals and score and names the winning and losing
 * pitchers.
 */
#pragma once

// A plausible nine-inning game built directly from records, from a seed: pitch sequences, hits, walks, outs with
// their fielders, double plays, errors, steals, wild pitches, passed balls, runners forced and driven in, a
// pitching change (sometimes within an at-bat) and the decisions. For statistics tests and benchmarks that need
// realistic volume before a scoring engine exists to play games; it follows the record invariants, not every
// rule of scoring.

#include "model/Game.h"
#include "model/Innings.h"
#include "model/Vocabulary.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tallyvane::testing {

class SyntheticGame
{
public:
    SyntheticGame(uint32_t seed, const std::string& homeName, const std::string& visitorsName) : m_rng(seed)
    {
        setText(m_game.home.name, homeName);
        setText(m_game.visitors.name, visitorsName);
        setText(m_game.header.homeTeamName, homeName);
        setText(m_game.header.visitingTeamName, visitorsName);
        for (int club = 0; club < 2; ++club) {
            // The first three characters of the club's name, or the whole name when shorter.
            const std::string prefix = club == 0 ? homeName.substr(0, 3) : visitorsName.substr(0, 3);
            for (int i = 0; i < 9; ++i) {
                PLAYER& p = m_lineup[club][i];
                // Spot i + 1 plays position i + 2, catcher through right fielder, so fielderOf
                // finds position p at index p - 2; spot 9 is the pitcher.
                const int position = i == 8 ? pos::Pitcher : i + 2;
                setText(p.name, prefix + " " + PositionAbbrev(position));
                p.position = position;
                p.battingOrder = i + 1;
                p.active = 1;
                // Spots 1, 4 and 7 bat left, the rest right; home pitchers throw right, the
                // visitors' by the seed's low bit.
                p.batsRight = (i % 3) != 0 ? 1 : 0;
                p.throwsRight = club == 0 ? 1 : ((seed & 1) ? 1 : 0);
            }
            m_reliever[club] = m_lineup[club][8];
            setText(m_reliever[club].name, prefix + " Relief");
            m_reliever[club].throwsRight = 1 - m_lineup[club][8].throwsRight;
        }
    }

    Game build(int innings = 9)
    {
        // Each club's next batter index, 0 to 8, kept across innings so each half starts where
        // that club's last one stopped.
        int spot[2] = {0, 0};
        for (int m = 0; m < innings; ++m) {
            for (bool top : {true, false}) {
                // bat and field index m_lineup and the other per-club arrays.
                const int bat = top ? 1 : 0; // visitors bat in the top half
                const int field = 1 - bat;
                HALF_INNING& half = m_game.half(m, top);
                // From the 6th inning (m = 5) each half has a 40% chance to bring in the fielding
                // club's reliever before its first at-bat, until he has come in.
                if (!m_relieverIn[field] && m >= 5 && chance(0.4))
                    bringInReliever(field, m, top, 0);
                // If none came in by the 7th (m = 6), playHalf may change that half's pitcher
                // within its third at-bat instead.
                const bool changeInAtBat = !m_relieverIn[field] && m == 6;
                fillLineups(half, bat, field);
                playHalf(half, bat, field, spot[bat], changeInAtBat, m, top);
                // fillLineups added the reliever only when he was already in, so a change made
                // during this half is recorded here, after playHalf, with the starter marked
                // inactive.
                if (changeInAtBat && m_relieverIn[field]) {
                    // Entered during this half: its fielding lineup shows the change from then on.
                    half.fieldingLineup[8].active = 0;
                    half.fieldingLineup.push_back(m_reliever[field]);
                }
            }
        }
        // Totals and score come from the finished records; a tie leaves homeWon false and credits
        // the visitors' pitcher with the win.
        RecomputeAllTotals(m_game);
        RecomputeScore(m_game);
        const bool homeWon = m_game.homeRuns > m_game.visitorRuns;
        setText(m_game.winningPitcher.name, textOf(pitcherOf(homeWon ? 0 : 1).name));
        setText(m_game.losingPitcher.name, textOf(pitcherOf(homeWon ? 1 : 0).name));
        setText(m_game.savingPitcher.name, "None");
        // The game is left in the bottom half of the last inning played.
        m_game.currentInning = innings - 1;
        m_game.topHalf = 0;
        return m_game;
    }

private:
    // Both draws advance m_rng, so the order of calls fixes the game a seed produces.
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_rng) < p; }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

    // The reliever once he has come in, otherwise the starter in spot 9.
    const PLAYER& pitcherOf(int club) const { return m_relieverIn[club] ? m_reliever[club] : m_lineup[club][8]; }

    void bringInReliever(int club, int m, bool top, int atBat)
    {
        // atBat is the index in the half where he entered, 0 when he starts it; enteredInning is
        // one-based.
        m_relieverIn[club] = true;
        m_lineup[club][8].active = 0;
        m_reliever[club].active = 1;
        m_reliever[club].enteredInning = m + 1;
        m_reliever[club].enteredTop = top ? 1 : 0;
        m_reliever[club].enteredAtBat = atBat;
    }

    void fillLineups(HALF_INNING& half, int bat, int field)
    {
        // Both lineups are rebuilt from the current player states each half, so active flags
        // changed by a pitching change show from the next half on.
        half.battingLineup.assign(m_lineup[bat], m_lineup[bat] + 9);
        half.fieldingLineup.assign(m_lineup[field], m_lineup[field] + 9);
        if (m_relieverIn[bat])
            half.battingLineup.push_back(m_reliever[bat]);
        if (m_relieverIn[field])
            half.fieldingLineup.push_back(m_reliever[field]);
    }

    static void append(AT_BAT& ab, int action)
    {
        // lastAction indexes the newest action; once the array is full further actions are
        // dropped.
        if (ab.lastAction < kMaxActions - 1)
            ab.actions[++ab.lastAction] = action;
    }

    // Moves the runner of at-bat ab one base with the given advance kind; true when he scored.
    static bool advanceRunner(AT_BAT& ab, AdvanceKind kind)
    {
        // Only a runner on first, second or third moves; the advance kind is stored under the base
        // he leaves, so from first it goes in advanceKinds[0], and reaching 4 marks the run scored
        // and earned.
        if (ab.base < 1 || ab.base > 3)
            return false;
        ab.advanceKinds[ab.base - 1] = kind;
        append(ab, action::Advance);
        ++ab.base;
        if (ab.base == 4) {
            ab.scored = 1;
            ab.earned = 1;
            return true;
        }
        return false;
    }

    void playHalf(HALF_INNING& half, int bat, int field, int& spot, bool changeInAtBat, int m, bool top)
    {
        int outs = 0;
        const PLAYER catcher = m_lineup[field][0];
        // A half ends at three outs, or at 20 at-bats even without them, which bounds the loop.
        while (outs < 3 && half.atBats.size() < 20) {
            AT_BAT ab = emptyAtBat();
            // Spot index 8 takes whoever is pitching now, so a reliever bats in the starter's
            // place.
            ab.batter = spot == 8 ? pitcherOf(bat) : m_lineup[bat][spot];
            ab.runner = ab.batter;
            ab.pitchers[0].pitcher = pitcherOf(field);
            // Advanced before the at-bat is played, so it already points at the next batter.
            spot = (spot + 1) % 9;
            std::vector<AT_BAT>& list = half.atBats;
            // Runners: indices of at-bats on base, in order.
            std::vector<std::size_t> runners;
            for (std::size_t i = 0; i < list.size(); ++i)
                if (list[i].reachedBase && !list[i].isOut && !list[i].scored)
                    runners.push_back(i);

            // A steal, wild pitch or passed ball before the at-bat's result.
            if (!runners.empty() && chance(0.12)) {
                AT_BAT& r = list[runners.back()];
                if (r.base < 3 || runners.size() == 1) {
                    const int roll = pick(4);
                    // Caught stealing only below two outs, so it never ends the half; with two
                    // outs a roll of 0 falls through and counts as a passed ball, like a roll of
                    // 3.
                    if (roll == 0 && outs < 2) {
                        r.isOut = 1;
                        r.outKind = OutKind::CaughtStealing;
                        r.outPitcher = pitcherOf(field);
                        r.outFielders[0] = fielderOf(field, 2);
                        r.outFielders[1] = fielderOf(field, 6);
                        r.outFielderCount = 2;
                        append(r, action::Out);
                        r.outNumber = ++outs;
                    } else {
                        // A runner below third holds when the next base is taken; a runner on
                        // third, who got here only when alone, goes home.
                        const bool blocked = r.base < 3 && std::any_of(runners.begin(), runners.end(), [&](auto i) {
                                                 return list[i].base == r.base + 1;
                                             });
                        if (!blocked)
                            advanceRunner(r, roll == 1   ? AdvanceKind::StolenBase
                                             : roll == 2 ? AdvanceKind::WildPitch
                                                         : AdvanceKind::PassedBall);
                    }
                }
            }
            if (outs >= 3)
                break;
            // Rebuilt because a caught stealing takes a runner off base, and force and inPlay must
            // see only those left.
            runners.clear();
            for (std::size_t i = 0; i < list.size(); ++i)
                if (list[i].reachedBase && !list[i].isOut && !list[i].scored)
                    runners.push_back(i);

            int strikes = 0;
            int balls = 0;
            // The pitching change falls in the half's third at-bat.
            const bool change = changeInAtBat && list.size() == 2;
            for (;;) {
                // Checked before each pitch: when lastAction is 1 the starter's share ends there,
                // recorded in pitchers[0], pitchers[1] gets the reliever, and m_relieverIn stops
                // it repeating.
                if (change && ab.lastAction == 1 && !m_relieverIn[field]) {
                    ab.pitchers[0].lastAction = ab.lastAction;
                    bringInReliever(field, m, top, static_cast<int>(list.size()));
                    ab.pitchers[1].pitcher = m_reliever[field];
                }
                // Per pitch: 0 to 29 a ball, 30 to 49 a strike, 50 to 64 a strike below two
                // strikes and otherwise a foul that never ends the at-bat, 65 to 99 a ball in
                // play.
                const int roll = pick(100);
                if (roll < 30) {
                    append(ab, action::Ball);
                    if (++balls == 4) {
                        ab.reachedBase = 1;
                        ab.onBaseKind = OnBaseKind::BaseOnBalls;
                        ab.base = 1;
                        append(ab, action::OnBase);
                        // Runners move up only as far as the walk forces them.
                        force(list, runners, ab);
                        break;
                    }
                } else if (roll < 50) {
                    append(ab, action::Strike);
                    if (++strikes == 3) {
                        ab.isOut = 1;
                        ab.outKind = chance(0.3) ? OutKind::StrikeOutLooking : OutKind::StrikeOutSwinging;
                        ab.outPitcher = pitcherOf(field);
                        // The catcher is the fielder credited with a strikeout.
                        ab.outFielders[0] = fielderOf(field, 2);
                        ab.outFielderCount = 1;
                        ab.outNumber = ++outs;
                        break;
                    }
                } else if (roll < 65) {
                    if (strikes < 2) {
                        append(ab, action::Strike);
                        ++strikes;
                    } else {
                        append(ab, action::Foul);
                    }
                } else {
                    inPlay(list, runners, ab, field, outs, catcher);
                    break;
                }
            }
            // The at-bat joins the half only when finished, so later at-bats see it among the
            // runners.
            list.push_back(ab);
        }
    }

    FIELDER_ENTRY fielderOf(int club, int position) const
    {
        FIELDER_ENTRY f;
        f.position = position;
        // Position 1 is the pitcher of the moment and 2 to 9 come from the lineup; every caller
        // passes a position in that range.
        const PLAYER& p = position == 1 ? pitcherOf(club) : m_lineup[club][position - 2];
        setText(f.name, textOf(p.name));
        return f;
    }

    // Forces runners up one base after a walk (the batter now on first).
    void force(std::vector<AT_BAT>& list, const std::vector<std::size_t>& runners, AT_BAT& batter)
    {
        // Indexed by base 1 to 4; first starts occupied by the batter.
        bool occupied[5] = {false, true, false, false, false};
        std::vector<std::size_t> sorted = runners;
        // Sorted from first base up so each forced runner marks his new base before the next
        // runner is checked: with the bases loaded, first's runner takes second, second's takes
        // third and third's scores with an RBI; with runners on first and third, the one on third
        // finds third free and stays.
        std::sort(sorted.begin(), sorted.end(), [&](auto a, auto b) { return list[a].base < list[b].base; });
        for (std::size_t i : sorted) {
            AT_BAT& r = list[i];
            if (occupied[r.base]) {
                occupied[r.base] = false;
                if (advanceRunner(r, AdvanceKind::ForcedByWalk)) {
                    ++batter.rbi;
                    append(batter, action::Rbi);
                } else {
                    // A forced runner who did not score now holds the next base.
                    occupied[r.base] = true;
                }
            } else {
                occupied[r.base] = true;
            }
        }
    }

    void inPlay(std::vector<AT_BAT>& list, const std::vector<std::size_t>& runners, AT_BAT& ab, int field, int& outs,
                const PLAYER& catcher)
    {
        (void)catcher;
        const int roll = pick(100);
        // Drawn for every ball in play, outs included: x from 40 to 129, y from 20 to 109.
        ab.hitX = 40 + pick(90);
        ab.hitY = 20 + pick(90);
        int bases = 0;
        // Of 100: 0 to 21 a single or bunt, 22 to 27 a double, 28 a triple, 29 to 31 a home run,
        // 32 to 34 reached on error, 35 and 36 hit by pitch, 37 to 59 a ground out and 60 to 99 a
        // fly out.
        if (roll < 22) {
            ab.onBaseKind = chance(0.05) ? OnBaseKind::Bunt : OnBaseKind::Single;
            bases = 1;
        } else if (roll < 28) {
            ab.onBaseKind = chance(0.1) ? OnBaseKind::GroundRuleDouble : OnBaseKind::Double;
            bases = 2;
        } else if (roll < 29) {
            ab.onBaseKind = OnBaseKind::Triple;
            bases = 3;
        } else if (roll < 32) {
            ab.onBaseKind = OnBaseKind::HomeRun;
            bases = 4;
        } else if (roll < 35) {
            ab.onBaseKind = OnBaseKind::ReachedOnError;
            bases = 1;
            ab.errorFielders[0] = fielderOf(field, 3 + pick(4));
            ab.errorKinds[0] = ErrorKind{1 + pick(3)};
        } else if (roll < 37) {
            ab.onBaseKind = OnBaseKind::HitByPitch;
            bases = 1;
        }
        if (bases > 0) {
            ab.reachedBase = 1;
            ab.base = std::min(bases, 4);
            if (bases == 4)
                ab.scored = ab.earned = 1;
            // The batter's own advance kinds cover the bases he passed beyond first: none for a
            // single, [0] for a double, [0] to [2] for a home run.
            for (int p = 0; p + 1 < bases && p < 3; ++p)
                ab.advanceKinds[p] = AdvanceKind::BattedForward;
            append(ab, action::OnBase);
            // Runners move up as far as the batter did.
            for (std::size_t i : runners) {
                AT_BAT& r = list[i];
                for (int k = 0; k < bases && !r.scored; ++k)
                    if (advanceRunner(r, ab.onBaseKind == OnBaseKind::HitByPitch ? AdvanceKind::ForcedByWalk
                                                                                 : AdvanceKind::BattedForward) &&
                        ab.onBaseKind != OnBaseKind::ReachedOnError) {
                        ++ab.rbi;
                        append(ab, action::Rbi);
                    }
            }
            // A home run also drives in the batter himself.
            if (ab.scored) {
                ++ab.rbi;
                append(ab, action::Rbi);
            }
            return;
        }
        // An out: ground out, fly out, sometimes a double play or a sacrifice fly.
        ab.isOut = 1;
        ab.outPitcher = pitcherOf(field);
        append(ab, action::Out);
        if (roll < 60) {
            // The first out goes from an infielder at 4 to 6 to first base.
            const int first = 4 + pick(3);
            ab.outKind = OutKind::GroundOut;
            ab.outFielders[0] = fielderOf(field, first);
            ab.outFielders[1] = fielderOf(field, 3);
            ab.outFielderCount = 2;
            ab.outNumber = ++outs;
            // Before the third out, 30% of ground balls with runners on also retire the earliest
            // runner still on base and become a 6-4-3 double play, the runner taking the next out
            // number.
            if (outs < 3 && !runners.empty() && chance(0.3)) {
                AT_BAT& r = list[runners.front()];
                r.isOut = 1;
                r.outKind = OutKind::ForceOut;
                r.outPitcher = pitcherOf(field);
                append(r, action::Out);
                r.outNumber = ++outs;
                ab.outKind = OutKind::GroundedIntoDP;
                ab.outFielders[0] = fielderOf(field, 6);
                ab.outFielders[1] = fielderOf(field, 4);
                ab.outFielders[2] = fielderOf(field, 3);
                ab.outFielderCount = 3;
            }
        } else {
            ab.outKind = OutKind::FliedOut;
            ab.outFielders[0] = fielderOf(field, 7 + pick(3));
            ab.outFielderCount = 1;
            ab.outNumber = ++outs;
            // Before the third out, each runner on third scores with 60% and turns the fly into a
            // sacrifice fly, one RBI for each.
            if (outs < 3) {
                for (std::size_t i : runners) {
                    AT_BAT& r = list[i];
                    if (r.base == 3 && !r.isOut && chance(0.6)) {
                        ab.outKind = OutKind::SacrificeFly;
                        advanceRunner(r, AdvanceKind::BattedForward);
                        ++ab.rbi;
                        append(ab, action::Rbi);
                    }
                }
            }
        }
    }

    // Seeded once in the constructor; std uniform distributions may differ between standard
    // libraries, so a seed's game is fixed for one library.
    std::mt19937 m_rng;
    Game m_game;
    PLAYER m_lineup[2][9]{}; // 0 home, 1 visitors
    PLAYER m_reliever[2]{};
    // Set for good when a club's reliever enters; it changes whom pitcherOf returns, who bats in
    // spot 9 and what fillLineups adds.
    bool m_relieverIn[2] = {false, false};
};

} // namespace tallyvane::testing

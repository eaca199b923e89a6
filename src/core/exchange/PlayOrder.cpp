#include "exchange/PlayOrder.h"

#include "model/Vocabulary.h"
#include "scoring/ScoringRules.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <unordered_map>

namespace tallyvane {

namespace {

// The kinds the program gives runners moved on the batter's play.
bool battedKind(AdvanceKind kind)
{
    return kind == AdvanceKind::BattedForward || kind == AdvanceKind::PrevError || kind == AdvanceKind::PrevWildPitch ||
           kind == AdvanceKind::ForcedByWalk;
}

class HalfOrder
{
public:
    HalfOrder(const std::vector<Turn>& turns) : m_turns(turns), m_taken(turns.size(), 0) {}

    // The likeliest order: the one of least cost, searched with every run batted in needing a run still to
    // come, then (for a book whose runs batted in were entered by hand beyond the runs) without; first with
    // steals and the like never on a batter's play, then (for a book that says otherwise) with.
    bool solve(std::vector<Moment>& moments)
    {
        for (const auto& [strict, rbiBound] : {std::pair{true, true}, {true, false}, {false, true}, {false, false}}) {
            m_strictKinds = strict;
            m_rbiBound = rbiBound;
            m_memo.clear();
            if (rest(0) >= kNoOrder)
                continue;
            // Follow the choices made from the start.
            moments.clear();
            std::fill(m_taken.begin(), m_taken.end(), 0);
            m_entered = 0;
            m_outs = 0;
            for (int moment = 0;; ++moment) {
                const auto it = m_memo.find(stateKey(moment));
                if (it == m_memo.end() || it->second.end)
                    break;
                Moment m;
                m.batter = moment / 2;
                m.play = moment % 2 == 1;
                m.moves = it->second.moves;
                apply(m, +1);
                if (!m.moves.empty() || (m.play && m.batter < static_cast<int>(m_turns.size()) &&
                                         m_turns[static_cast<std::size_t>(m.batter)].result))
                    moments.push_back(m);
            }
            return true;
        }
        return false;
    }

private:
    // Runner r's base now: 0 when not on base.
    int baseOf(int r) const
    {
        const Turn& t = m_turns[static_cast<std::size_t>(r)];
        if (r >= m_entered || !t.reached)
            return 0;
        int base = t.firstBase;
        for (int k = 0; k < m_taken[static_cast<std::size_t>(r)]; ++k) {
            const Step& s = t.steps[static_cast<std::size_t>(k)];
            if (s.out)
                return 0;
            base = s.to;
        }
        return base >= 4 ? 0 : base;
    }

    // Whether the pitcher could have been on the mound at the moment: the last of the turn's pitchers on his
    // play, any of them while he bats (a reliever may come in during the turn); anyone after the last turn.
    bool pitchedThen(const PLAYER& pitcher, int turn, bool play) const
    {
        if (textIsEmpty(pitcher.name) || turn >= static_cast<int>(m_turns.size()))
            return true;
        const AT_BAT& ab = *m_turns[static_cast<std::size_t>(turn)].atBat;
        if (play)
            return textOf(lastPitcherOf(ab).name) == textOf(pitcher.name);
        for (const PITCHER_SLOT& slot : ab.pitchers)
            if (!textIsEmpty(slot.pitcher.name) && textOf(slot.pitcher.name) == textOf(pitcher.name))
                return true;
        return textIsEmpty(ab.pitchers[0].pitcher.name);
    }

    int remaining(int r) const
    {
        return static_cast<int>(m_turns[static_cast<std::size_t>(r)].steps.size()) -
               m_taken[static_cast<std::size_t>(r)];
    }

    struct Option
    {
        std::vector<int> counts; // per runner on base
        int cost = 0;
    };

    // Moment index: turn * 2 + (0 during his turn, 1 his play). One more turn than the book has, for moves
    // after the last batter's play.
    std::string stateKey(int moment) const
    {
        std::string key(reinterpret_cast<const char*>(&moment), sizeof moment);
        for (int taken : m_taken)
            key += static_cast<char>(taken);
        return key;
    }

    // Takes (sign +1) or gives back (-1) the moves of a moment.
    void apply(const Moment& m, int sign)
    {
        const Turn* batter =
            m.batter < static_cast<int>(m_turns.size()) ? &m_turns[static_cast<std::size_t>(m.batter)] : nullptr;
        if (sign < 0 && m.play && batter && batter->result) {
            m_entered = m.batter;
            m_outs -= batter->outAtTurn ? 1 : 0;
        }
        for (const auto& [r, count] : m.moves) {
            auto& taken = m_taken[static_cast<std::size_t>(r)];
            if (sign < 0)
                taken -= count;
            for (int k = 0; k < count; ++k)
                if (m_turns[static_cast<std::size_t>(r)].steps[static_cast<std::size_t>(taken + k)].out)
                    m_outs += sign;
            if (sign > 0)
                taken += count;
        }
        if (sign > 0 && m.play && batter && batter->result) {
            m_entered = m.batter + 1;
            m_outs += batter->outAtTurn ? 1 : 0;
        }
    }

    // The least cost of the moments from this one to the end, kNoOrder when none leads to the end; the choice
    // is kept for solve() to follow.
    int rest(int moment)
    {
        const std::string key = stateKey(moment);
        if (const auto it = m_memo.find(key); it != m_memo.end())
            return it->second.cost;
        if (m_memo.size() > 200000)
            return kNoOrder;
        Choice& choice = m_memo[key];
        choice.cost = kNoOrder;
        const int turnCount = static_cast<int>(m_turns.size());
        const int turn = moment / 2;
        const bool play = moment % 2 == 1;
        if (m_rbiBound && turn < turnCount) {
            // Runs still to score must cover the runs batted in still to come.
            int runsToCome = 0, rbiToCome = 0;
            for (int r = 0; r < turnCount; ++r) {
                const Turn& t = m_turns[static_cast<std::size_t>(r)];
                const bool scoredAlready =
                    r < m_entered && t.reached &&
                    (t.firstBase == 4 || (m_taken[static_cast<std::size_t>(r)] == static_cast<int>(t.steps.size()) &&
                                          !t.steps.empty() && !t.steps.back().out));
                runsToCome += t.atBat->scored && !scoredAlready ? 1 : 0;
                rbiToCome += r >= turn ? t.ownRbi : 0;
            }
            if (rbiToCome > runsToCome)
                return m_memo[key].cost;
        }
        if (turn > turnCount || (turn == turnCount && play)) {
            for (int r = 0; r < turnCount; ++r)
                if (remaining(r) > 0)
                    return m_memo[key].cost;
            m_memo[key].cost = 0;
            m_memo[key].end = true;
            return 0;
        }
        const Turn* batter = turn < turnCount ? &m_turns[static_cast<std::size_t>(turn)] : nullptr;
        // No play when he has no result; after a turn the half ended in, nobody else comes up.
        const bool nothing =
            (play && !(batter && batter->result)) || (turn == turnCount && turnCount > 0 && !m_turns.back().result);
        std::vector<int> runners; // on base, lead runner first
        if (!nothing) {
            for (int r = 0; r < std::min(turn, turnCount); ++r)
                if (baseOf(r) > 0)
                    runners.push_back(r);
            std::sort(runners.begin(), runners.end(), [&](int a, int b) { return baseOf(a) > baseOf(b); });
        }
        std::vector<Option> options;
        if (nothing) {
            options.push_back({{}, 0});
        } else {
            std::vector<int> counts(runners.size(), 0);
            enumerate(runners, counts, 0, turn, play, options);
        }
        int best = kNoOrder;
        std::vector<std::pair<int, int>> bestMoves;
        for (const Option& option : options) {
            Moment m;
            m.batter = turn;
            m.play = play && !nothing;
            for (std::size_t i = 0; i < runners.size(); ++i)
                if (option.counts[i] > 0)
                    m.moves.push_back({runners[i], option.counts[i]});
            apply(m, +1);
            const int after = rest(moment + 1);
            apply(m, -1);
            if (after < kNoOrder && option.cost + after < best) {
                best = option.cost + after;
                bestMoves = m.moves;
            }
        }
        Choice& done = m_memo[key];
        done.cost = best;
        done.moves = std::move(bestMoves);
        return best;
    }

    void enumerate(const std::vector<int>& runners, std::vector<int>& counts, std::size_t i, int turn, bool play,
                   std::vector<Option>& options)
    {
        if (i < runners.size()) {
            for (int c = 0; c <= remaining(runners[i]); ++c) {
                counts[i] = c;
                enumerate(runners, counts, i + 1, turn, play, options);
            }
            counts[i] = 0;
            return;
        }
        if (auto cost = check(runners, counts, turn, play))
            options.push_back({counts, *cost});
    }

    // Whether taking counts[i] steps for runners[i] at this moment is possible; its cost (lower is likelier).
    std::optional<int> check(const std::vector<int>& runners, const std::vector<int>& counts, int turn, bool play) const
    {
        const int turnCount = static_cast<int>(m_turns.size());
        const Turn* batter = turn < turnCount ? &m_turns[static_cast<std::size_t>(turn)] : nullptr;
        const AT_BAT* ab = batter ? batter->atBat : nullptr;
        std::vector<int> outNumbers;
        std::vector<std::pair<int, int>> after; // runner, base
        int cost = 0, runs = 0;
        bool any = false;
        for (std::size_t i = 0; i < runners.size(); ++i) {
            const int r = runners[i];
            const Turn& t = m_turns[static_cast<std::size_t>(r)];
            int base = baseOf(r);
            bool gone = false;
            for (int k = 0; k < counts[i]; ++k) {
                const Step& s = t.steps[static_cast<std::size_t>(m_taken[static_cast<std::size_t>(r)] + k)];
                any = true;
                if (s.out) {
                    // Steals and pickoffs happen while a batter bats; other outs mostly on his play.
                    const bool whileBatting = isOneOf(t.atBat->outKind, {OutKind::CaughtStealing, OutKind::PickedOff});
                    cost += play == whileBatting ? 5 : 0;
                    // The out is charged to the pitcher on the mound then.
                    if (!pitchedThen(t.atBat->outPitcher, turn, play)) {
                        if (m_strictKinds)
                            return std::nullopt;
                        cost += 5;
                    }
                    outNumbers.push_back(s.outNumber);
                    gone = true;
                    break;
                }
                // The kind the book gives the base weighs more than where its runs batted in went: the book
                // credits a runner for runs scoring on his steal. Steals, wild pitches and the like never happen
                // on a batter's play.
                if (play && m_strictKinds && !battedKind(s.kind) && s.kind != AdvanceKind::None)
                    return std::nullopt;
                cost += play == battedKind(s.kind) ? 0 : 5;
                base = s.to;
                if (base == 4) {
                    gone = true;
                    ++runs;
                }
            }
            // A move he still owes that fits now is likelier made now than later.
            if (!gone && counts[i] < remaining(r)) {
                const Step& next = t.steps[static_cast<std::size_t>(m_taken[static_cast<std::size_t>(r)] + counts[i])];
                if (!next.out && play == battedKind(next.kind))
                    cost += 1;
            }
            if (!gone)
                after.push_back({r, base});
        }
        // Round by round (each runner's k-th base together, the lead runner first, as the plays are written),
        // nobody shares a base and nobody passes the runner ahead of him. While a batter bats, the out that ends
        // the half comes after the moves beside it.
        const bool outsLast = !play && m_outs + static_cast<int>(outNumbers.size()) >= kOutsInHalf;
        for (const int phase : {0, 1}) {
            if (phase == 1 && !outsLast)
                break;
            std::vector<int> at(runners.size()); // base, 0 gone (scored or out)
            for (std::size_t i = 0; i < runners.size(); ++i)
                at[i] = baseOf(runners[i]);
            std::vector<std::size_t> order(runners.size());
            for (std::size_t i = 0; i < order.size(); ++i)
                order[i] = i;
            std::sort(order.begin(), order.end(),
                      [&](std::size_t a, std::size_t b) { return runners[a] < runners[b]; });
            for (int round = 0;; ++round) {
                bool moved = false;
                for (std::size_t i : order) {
                    if (round >= counts[i] || at[i] == 0)
                        continue;
                    moved = true;
                    const Turn& t = m_turns[static_cast<std::size_t>(runners[i])];
                    const Step& s =
                        t.steps[static_cast<std::size_t>(m_taken[static_cast<std::size_t>(runners[i])] + round)];
                    if (s.out) {
                        // The half's last out waits for the second phase; the others happen in turn.
                        const bool last = outsLast && s.outNumber >= kOutsInHalf;
                        if (last == (phase == 1))
                            at[i] = 0;
                        continue;
                    }
                    if (phase == 1)
                        continue;
                    // Home only when everyone ahead of him is home or out.
                    for (std::size_t j : order) {
                        if (runners[j] >= runners[i])
                            break;
                        if (at[j] != 0 && s.to >= at[j])
                            return std::nullopt;
                    }
                    at[i] = s.to >= 4 ? 0 : s.to;
                }
                if (!moved)
                    break;
            }
        }
        if (m_outs >= kOutsInHalf && (any || play))
            return std::nullopt;
        if (play) {
            const OnBaseKind onBase = ab->onBaseKind;
            const OutKind out = ab->outKind;
            if (batter->outAtTurn)
                outNumbers.push_back(batter->outNumber);
            const bool mayMove = batter->reached || runnersMayAdvance(out) || isMultipleOut(out);
            if (!mayMove && any)
                return std::nullopt;
            if (batter->reached && forcesRunners(onBase)) {
                // Exactly the forced runners move up one base.
                int forcedUpTo = 0;
                std::array<bool, 4> occupied{};
                for (std::size_t i = 0; i < runners.size(); ++i)
                    occupied[static_cast<std::size_t>(baseOf(runners[i]))] = true;
                while (forcedUpTo < 3 && occupied[static_cast<std::size_t>(forcedUpTo + 1)])
                    ++forcedUpTo;
                for (std::size_t i = 0; i < runners.size(); ++i) {
                    const int wanted = baseOf(runners[i]) <= forcedUpTo ? 1 : 0;
                    if (counts[i] != wanted)
                        return std::nullopt;
                    const int r = runners[i];
                    if (wanted && m_turns[static_cast<std::size_t>(r)]
                                      .steps[static_cast<std::size_t>(m_taken[static_cast<std::size_t>(r)])]
                                      .out)
                        return std::nullopt;
                }
            }
            if (batter->reached && scoresEveryRunner(onBase) && (!after.empty() || !outNumbers.empty()))
                return std::nullopt;
            if (batter->reached && batter->firstBase < 4)
                after.push_back({turn, batter->firstBase});
            if (batter->reached && batter->firstBase == 4)
                ++runs;
            const bool rbiPlay = batter->reached
                                     ? (givesRbi(onBase) || forcesRunners(onBase) || scoresEveryRunner(onBase))
                                     : givesRbi(out);
            if (rbiPlay)
                cost += 4 * std::abs(runs - batter->ownRbi);
            else
                cost += 4 * std::max(0, batter->ownRbi - runs) + 2 * runs;
        }
        // The bases after: one runner a base, and nobody passed the runner ahead of him.
        std::sort(after.begin(), after.end());
        for (std::size_t i = 0; i + 1 < after.size(); ++i)
            if (after[i].second <= after[i + 1].second)
                return std::nullopt;
        std::sort(outNumbers.begin(), outNumbers.end());
        for (std::size_t i = 0; i < outNumbers.size(); ++i)
            if (outNumbers[i] != m_outs + 1 + static_cast<int>(i))
                return std::nullopt;
        // An out owed later cannot carry a number already passed.
        const int outsAfter = m_outs + static_cast<int>(outNumbers.size());
        for (std::size_t i = 0; i < runners.size(); ++i) {
            const int r = runners[i];
            const Turn& t = m_turns[static_cast<std::size_t>(r)];
            for (std::size_t k = static_cast<std::size_t>(m_taken[static_cast<std::size_t>(r)] + counts[i]);
                 k < t.steps.size(); ++k)
                if (t.steps[k].out && t.steps[k].outNumber <= outsAfter)
                    return std::nullopt;
        }
        if (outsAfter >= kOutsInHalf && batter && batter->result && !play)
            return std::nullopt;
        return cost;
    }

    const std::vector<Turn>& m_turns;
    std::vector<int> m_taken;
    static constexpr int kNoOrder = 1 << 30;
    struct Choice
    {
        int cost = kNoOrder;
        bool end = false;
        std::vector<std::pair<int, int>> moves;
    };
    bool m_rbiBound = true;
    bool m_strictKinds = true;
    std::unordered_map<std::string, Choice> m_memo;
    int m_entered = 0; // turns whose play is done
    int m_outs = 0;
};

} // namespace

Turn turnOf(const AT_BAT& ab)
{
    Turn t;
    t.atBat = &ab;
    t.reached = ab.reachedBase != 0;
    t.outAtTurn = ab.isOut && !ab.reachedBase;
    t.result = t.reached || t.outAtTurn;
    if (t.outAtTurn)
        t.outNumber = ab.outNumber;
    if (t.reached) {
        t.firstBase = ab.onBaseKind == OnBaseKind::TieBreaker ? 2 : std::clamp(OnBaseBaseReached(ab.onBaseKind), 1, 4);
        const int last = std::clamp<int>(int{ab.base}, t.firstBase, 4);
        for (int b = t.firstBase; b < last; ++b)
            t.steps.push_back({b, b + 1, false, ab.advanceKinds[b - 1], 0});
        if (ab.isOut)
            t.steps.push_back({last, std::min(last + 1, 4), true, AdvanceKind::None, ab.outNumber});
    }
    // Runs batted in on his own play are entered with his result (before an out, right after reaching); those
    // entered later came with his moves as a runner.
    int resultEntry = -1;
    bool ownRun = false;
    for (int i = 0; i <= std::min<int>(int{ab.lastAction}, kMaxActions - 1); ++i) {
        const int entry = ab.actions[i];
        if (resultEntry < 0 && (entry == action::OnBase || entry == action::Out)) {
            resultEntry = i;
            ownRun = true;
        } else if (resultEntry >= 0 && entry == action::Rbi) {
            t.laterRbi += ownRun ? 0 : 1;
        } else if (resultEntry >= 0) {
            ownRun = false;
        }
    }
    t.laterRbi = std::min<int>(t.laterRbi, int{ab.rbi});
    t.ownRbi = ab.rbi - t.laterRbi;
    return t;
}

bool orderHalf(const std::vector<Turn>& turns, std::vector<Moment>& moments)
{
    return HalfOrder(turns).solve(moments);
}

} // namespace tallyvane

/*
 * Turns the stored at-bats of a game into counts in a Stat: for each inning, the half the tallied
 * side bats feeds the batting and running counts, and every at-bat of the other half feeds the
 * pitching and fielding counts, followed by the innings and games each player appeared in. Players
 * are found or created by name through two StatNameIndex hash tables that hold indices into the
 * Stat's record vectors. An index must be updated after every record it covers is appended,
 * because a rebuild reads those vectors. beginPass sets the per-game state that inning,
 * pitchingRules and endPass share, and finish, run once after all games, appends TEAM TOTALS and
 * the derived rates.
 */
#include "stats/StatAccumulator.h"

#include "model/Innings.h"
#include "model/Vocabulary.h"

#include <algorithm>
#include <cstring>

namespace tallyvane {

namespace {

// Names are keyed on their first 24 characters so lookups match what the 25-byte record fields can
// store.
constexpr std::size_t kNameKey = 24; // a record name holds 24 characters and its terminator

std::string_view keyOf(std::string_view name)
{
    return name.substr(0, std::min(name.size(), kNameKey));
}

// 32-bit FNV-1a over the name's bytes; the index masks it down to its power-of-two table size.
std::size_t hashOf(std::string_view name)
{
    uint32_t h = 2166136261u;
    for (char c : name)
        h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

bool counted(const FIELDER_ENTRY& entry)
{
    // An entry whose name is empty or starts with a space names no fielder and is not counted.
    return entry.name[0] != 0 && entry.name[0] != ' ';
}

bool named(const PITCHER_SLOT& slot)
{
    return slot.pitcher.name[0] != 0;
}

// The base an on-base kind puts the batter on.
int baseOf(OnBaseKind onBaseKind)
{
    switch (onBaseKind) {
    case OnBaseKind::Double:
    case OnBaseKind::GroundRuleDouble:
        return 2;
    case OnBaseKind::Triple:
        return 3;
    case OnBaseKind::HomeRun:
    case OnBaseKind::InsideParkHR:
        return 4;
    default:
        // Singles, bunts, walks, errors, fielder's choices and every other kind put the batter on
        // first.
        return 1;
    }
}

bool isOfficialAtBat(const AT_BAT& ab)
{
    // An at-bat that neither reached base nor ended in an out is still in progress and is never
    // official.
    if (!ab.reachedBase && !ab.isOut)
        return false;
    switch (ab.onBaseKind) {
    case OnBaseKind::BaseOnBalls:
    case OnBaseKind::IntentionalWalk:
    case OnBaseKind::HitByPitch:
    case OnBaseKind::Interference:
    case OnBaseKind::SacrificeWithError:
    case OnBaseKind::TieBreaker:
    case OnBaseKind::SacrificeFC:
        return false;
    default:
        break;
    }
    const OutKind outKind = ab.outKind;
    // Everything else that ended counts, hits, errors, fielder's choices and non-sacrifice outs
    // included.
    return outKind != OutKind::SacrificeFly && outKind != OutKind::SacrificeBunt && outKind != OutKind::Sacrifice;
}

// Outs credited without a play: the lone fielder's putout counts as assisted.
bool outWithoutPlay(OutKind outKind)
{
    using enum OutKind;
    return isOneOf(outKind,
                   {StrikeOutSwinging, StrikeOutLooking, Interference, DroppedThirdStrike, BuntedFoul,
                    IllegallyBattedBall, BattedOutOfTurn, HitByFairBall, HitByOwnBattedBall, CalledOut, ThrownBat});
}

bool isDoublePlay(OutKind outKind)
{
    return outKind == OutKind::DoublePlay || outKind == OutKind::GroundedIntoDP;
}

// The fielder who held a position at a moment (one-based inning, at-bat index): the first eligible active entry,
// else the eligible entry with the latest stamp (the last listed among equal stamps); null when none is eligible.
const PLAYER* playerAtPositionAt(std::span<const PLAYER> fielding, int position, int inning, int atBat)
{
    // The stamps of the latest inactive candidate; an active eligible entry ends the search at
    // once whatever was seen before.
    const PLAYER* latest = nullptr;
    int32_t latestInning = 0;
    int32_t latestAtBat = 0;
    for (const PLAYER& p : fielding) {
        const int32_t enteredInning = p.enteredInning;
        const int32_t enteredAtBat = p.enteredAtBat;
        if (p.position != position)
            continue;
        // Eligible only if entered at or before the moment: entered (4, 2) is eligible at (4, 2)
        // and (5, 0) but not at (4, 1).
        if (!(enteredInning < inning || (enteredInning == inning && enteredAtBat <= atBat)))
            continue;
        if (p.active)
            return &p;
        // The >= on equal stamps lets a later listed entry replace an earlier one.
        if (!latest || enteredInning > latestInning || (enteredInning == latestInning && enteredAtBat >= latestAtBat)) {
            latest = &p;
            latestInning = enteredInning;
            latestAtBat = enteredAtBat;
        }
    }
    return latest;
}

template <std::size_t N>
bool sameName(const char (&field)[N], std::string_view name)
{
    // An empty name never matches, so blank fields are not taken for a player.
    return !name.empty() && textOf(field) == name;
}

} // namespace

// Only the counting columns are summed; gamesPlayed, inningsPlayed, positions, the last-game
// markers and the rates are left to the caller.
void addBatterCounts(BATTER_STATS& to, const BATTER_STATS& b)
{
    to.hits += b.hits;
    to.officialAtBats += b.officialAtBats;
    to.singles += b.singles;
    to.doubles += b.doubles;
    to.triples += b.triples;
    to.homeRuns += b.homeRuns;
    to.walks += b.walks;
    to.hitByPitch += b.hitByPitch;
    to.reachedOnError += b.reachedOnError;
    to.otherSacrifices += b.otherSacrifices;
    to.sacrifices += b.sacrifices;
    to.sacrificeBunts += b.sacrificeBunts;
    to.sacrificeFlies += b.sacrificeFlies;
    to.stolenBases += b.stolenBases;
    to.stealAttempts += b.stealAttempts;
    to.putouts += b.putouts;
    to.putoutsAssisted += b.putoutsAssisted;
    to.putoutsUnassisted += b.putoutsUnassisted;
    to.assists += b.assists;
    to.errors += b.errors;
    to.fieldingErrors += b.fieldingErrors;
    to.throwingErrors += b.throwingErrors;
    to.bobbles += b.bobbles;
    to.passedBalls += b.passedBalls;
    to.strikeouts += b.strikeouts;
    to.runs += b.runs;
    to.rbi += b.rbi;
    to.plateAppearances += b.plateAppearances;
    to.fieldersChoice += b.fieldersChoice;
}

// Counting columns only; the caller derives the rates afterwards.
void addPitcherCounts(PITCHER_STATS& to, const PITCHER_STATS& p)
{
    to.gamesStarted += p.gamesStarted;
    to.completeGames += p.completeGames;
    to.saves += p.saves;
    to.battersFaced += p.battersFaced;
    to.hits += p.hits;
    to.runs += p.runs;
    to.singles += p.singles;
    to.doubles += p.doubles;
    to.triples += p.triples;
    to.homeRuns += p.homeRuns;
    to.walks += p.walks;
    to.hitBatters += p.hitBatters;
    to.balks += p.balks;
    to.wildPitches += p.wildPitches;
    to.strikeouts += p.strikeouts;
    to.wins += p.wins;
    to.losses += p.losses;
    to.outs += p.outs;
    to.earnedRuns += p.earnedRuns;
    to.pitchCount += p.pitchCount;
    to.totalStrikes += p.totalStrikes;
    to.totalBalls += p.totalBalls;
    to.firstPitchStrikes += p.firstPitchStrikes;
    to.firstPitchBalls += p.firstPitchBalls;
    to.opponentAtBats += p.opponentAtBats;
}

// --- StatNameIndex ---

template <typename Record>
int StatNameIndex::find(std::string_view name, const std::vector<Record>& records) const
{
    // An index never reset has no slots and finds nothing.
    if (m_slots.empty())
        return -1;
    const std::size_t mask = m_slots.size() - 1;
    // Linear probing ends at the first empty slot; insert keeps the table at most half full, so
    // one always exists.
    for (std::size_t s = hashOf(name) & mask;; s = (s + 1) & mask) {
        const int32_t index = m_slots[s];
        if (index < 0)
            return -1;
        // Slots hold only record indices, so the stored record name is compared; the name passed
        // in must already be cut to 24 characters.
        if (textOf(records[static_cast<std::size_t>(index)].name) == name)
            return index;
    }
}

template <typename Record>
void StatNameIndex::insert(std::string_view name, int index, const std::vector<Record>& records)
{
    // When one more entry would pass half the slots, the table is rebuilt from the records, which
    // must already include the new one (callers append before inserting).
    if ((m_used + 1) * 2 > m_slots.size()) {
        reset(records);
        return;
    }
    const std::size_t mask = m_slots.size() - 1;
    std::size_t s = hashOf(name) & mask;
    while (m_slots[s] >= 0)
        s = (s + 1) & mask;
    m_slots[s] = index;
    ++m_used;
}

template <typename Record>
void StatNameIndex::reset(const std::vector<Record>& records)
{
    // At least 64 slots and at least four per record: 33 records give 256 slots (64, 128, 256).
    std::size_t size = 64;
    while (size < records.size() * 4)
        size *= 2;
    m_slots.assign(size, -1);
    m_used = 0;
    const std::size_t mask = size - 1;
    // Records are placed in vector order, so of two equal names the earlier one sits earlier on
    // the probe chain and find returns it.
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::size_t s = hashOf(textOf(records[i].name)) & mask;
        while (m_slots[s] >= 0)
            s = (s + 1) & mask;
        m_slots[s] = static_cast<int32_t>(i);
        ++m_used;
    }
}

// --- StatAccumulator ---

StatAccumulator::StatAccumulator(Stat& stat, PitchingSplit pitchingSplit, BattingSplit battingSplit, StatSide side)
    : m_stat(stat), m_pitchingSplit(pitchingSplit), m_battingSplit(battingSplit), m_side(side)
{
    // Records already present are found too (the first of equal names, as a search from the start would).
    m_batterIndex.reset(m_stat.batters);
    m_pitcherIndex.reset(m_stat.pitchers);
}

bool StatAccumulator::clubOf(std::string_view teamName, std::string_view homeName, std::string_view visitorsName,
                             bool& isVisitors)
{
    // Visitors are checked first, so when both clubs carry the same name the club is taken as the
    // visitors.
    if (teamName == visitorsName) {
        isVisitors = true;
        return true;
    }
    if (teamName == homeName) {
        isVisitors = false;
        return true;
    }
    return false;
}

int StatAccumulator::batter(std::string_view name, int position)
{
    // The same truncation as the stored names, so a long name finds its existing record.
    name = keyOf(name);
    if (name.empty())
        return -1;
    int index = m_batterIndex.find(name, m_stat.batters);
    if (index >= 0) {
        BATTER_STATS& b = m_stat.batters[static_cast<std::size_t>(index)];
        const int32_t count = std::clamp<int32_t>(int32_t{b.positionCount}, 0, 4);
        // A new distinct position is remembered while fewer than four are stored; further ones are
        // dropped.
        if (count < 4 && std::find(b.positions, b.positions + count, position) == b.positions + count) {
            b.positions[count] = position;
            b.positionCount = count + 1;
        }
        return index;
    }
    BATTER_STATS& b = m_stat.batters.emplace_back();
    setText(b.name, name);
    b.positions[0] = position;
    // A zero position is stored but not counted as used.
    b.positionCount = position != 0 ? 1 : 0;
    index = static_cast<int>(m_stat.batters.size() - 1);
    // The record is appended before it is indexed, as insert's rebuild path requires.
    m_batterIndex.insert(name, index, m_stat.batters);
    return index;
}

int StatAccumulator::pitcher(std::string_view name)
{
    name = keyOf(name);
    if (name.empty())
        return -1;
    int index = m_pitcherIndex.find(name, m_stat.pitchers);
    if (index >= 0)
        return index;
    PITCHER_STATS& p = m_stat.pitchers.emplace_back();
    setText(p.name, name);
    index = static_cast<int>(m_stat.pitchers.size() - 1);
    m_pitcherIndex.insert(name, index, m_stat.pitchers);
    return index;
}

int StatAccumulator::fielder(const FIELDER_ENTRY& entry)
{
    // A blank fielder entry yields -1, so nothing is credited for it.
    if (!counted(entry))
        return -1;
    return batter(textOf(entry.name), entry.position);
}

void StatAccumulator::beginPass(int gameNumber, bool clubIsVisitors)
{
    m_gameNumber = gameNumber;
    // Which half the tallied players bat in: Own with the club as visitors bats the top; Opponents
    // flips it, so a home club's opponents bat the top.
    m_battingTop = m_side == StatSide::Own ? clubIsVisitors : !clubIsVisitors;
    m_starter = -1;
    // Starter and last charged pitcher are per game; endPass compares them.
    m_lastCharged = -1;
}

void StatAccumulator::endPass()
{
    // A complete game goes to the starter only if he was also the last pitcher charged with any
    // action in this game.
    if (m_starter >= 0 && m_starter == m_lastCharged)
        ++m_stat.pitchers[static_cast<std::size_t>(m_starter)].completeGames;
}

void StatAccumulator::inning(int m, const HalfView& top, const HalfView& bottom)
{
    // m is the zero-based inning index; the one-based inning is m + 1 where fielding stamps are
    // compared.
    const HalfView& batting = m_battingTop ? top : bottom;
    const HalfView& fielding = m_battingTop ? bottom : top;
    // Only a batted half with at-bats counts toward the innings batted that TEAM TOTALS reports as
    // IP.
    if (!batting.atBats.empty()) {
        ++m_inningsBatted;
        for (const AT_BAT& ab : batting.atBats)
            battingRules(ab);
    }
    for (std::size_t i = 0; i < fielding.atBats.size(); ++i) {
        const AT_BAT& stored = fielding.atBats[i];
        if (!HasUnchargedPassedBall(stored)) {
            // The order matters only for readability: pitching and fielding each read the at-bat
            // without changing it.
            pitchingRules(stored, static_cast<int>(i), m, fielding);
            fieldingRules(stored);
            continue;
        }
        // The catcher is charged on a copy: statistics never change the game they read.
        AT_BAT charged = stored;
        // The catcher is the one holding the position at this at-bat, one-based inning m + 1 and
        // at-bat i + 1; with none found the charge gets an empty name.
        const PLAYER* catcher = playerAtPositionAt(fielding.fielding, pos::Catcher, m + 1, static_cast<int>(i) + 1);
        ChargePassedBalls(charged, catcher ? textOf(catcher->name) : std::string_view());
        pitchingRules(charged, static_cast<int>(i), m, fielding);
        fieldingRules(charged);
    }
    // The side fields in the top exactly when it does not bat in the top.
    appearances(m, batting, fielding, !m_battingTop);
}

void StatAccumulator::battingRules(const AT_BAT& ab)
{
    // Records are created before the split filter, so a batter filtered out still appears in the
    // table with zero counts.
    const int batterIndex = batter(textOf(ab.batter.name), ab.batter.position);
    int runnerIndex = batterIndex;
    const std::string_view runnerName = textOf(ab.runner.name);
    // A runner who differs from the batter gets his own record as a pinch runner; steals and runs
    // go to him, not the batter.
    if (!runnerName.empty() && runnerName != textOf(ab.batter.name))
        runnerIndex = batter(runnerName, pos::PinchRunner);

    // The hand that counts is that of the last pitcher to face the batter.
    const bool lastThrowsRight = lastPitcherOf(ab).throwsRight != 0;
    if (m_battingSplit == BattingSplit::VsRightHanded && !lastThrowsRight)
        return;
    if (m_battingSplit == BattingSplit::VsLeftHanded && lastThrowsRight)
        return;

    const OnBaseKind onBase = ab.onBaseKind;
    const OutKind outKind = ab.outKind;
    if (batterIndex >= 0) {
        BATTER_STATS& b = m_stat.batters[static_cast<std::size_t>(batterIndex)];
        // A plate appearance needs at least one recorded action and excludes the runner placed by
        // the tie-breaker rule.
        if (ab.lastAction >= 0 && onBase != OnBaseKind::TieBreaker)
            ++b.plateAppearances;
        if (onBase == OnBaseKind::FieldersChoice)
            ++b.fieldersChoice;
        if (isOfficialAtBat(ab))
            ++b.officialAtBats;
        switch (onBase) {
        case OnBaseKind::BaseOnBalls:
        case OnBaseKind::IntentionalWalk:
            ++b.walks;
            break;
        case OnBaseKind::Single:
        case OnBaseKind::Bunt:
            ++b.singles;
            ++b.hits;
            break;
        case OnBaseKind::Double:
        case OnBaseKind::GroundRuleDouble:
            ++b.doubles;
            ++b.hits;
            break;
        case OnBaseKind::Triple:
            ++b.triples;
            ++b.hits;
            break;
        case OnBaseKind::HomeRun:
        case OnBaseKind::InsideParkHR:
            ++b.homeRuns;
            ++b.hits;
            break;
        case OnBaseKind::HitByPitch:
            ++b.hitByPitch;
            break;
        case OnBaseKind::ReachedOnError:
        case OnBaseKind::AssistWithError:
            ++b.reachedOnError;
            break;
        default:
            break;
        }
        // SAC counts all three kinds, S only the sacrifices that are neither bunts nor flies.
        const bool otherSacrifice = onBase == OnBaseKind::SacrificeWithError || onBase == OnBaseKind::SacrificeFC ||
                                    outKind == OutKind::Sacrifice;
        if (otherSacrifice || outKind == OutKind::SacrificeFly || outKind == OutKind::SacrificeBunt)
            ++b.sacrifices;
        if (otherSacrifice)
            ++b.otherSacrifices;
        if (outKind == OutKind::SacrificeBunt)
            ++b.sacrificeBunts;
        if (outKind == OutKind::SacrificeFly)
            ++b.sacrificeFlies;
        // A dropped third strike counts as a strikeout even when the batter reached base on it.
        if (outKind == OutKind::StrikeOutSwinging || outKind == OutKind::StrikeOutLooking ||
            outKind == OutKind::DroppedThirdStrike || onBase == OnBaseKind::DroppedThirdStrikeWP ||
            onBase == OnBaseKind::DroppedThirdStrikePB)
            ++b.strikeouts;
        b.rbi += ab.rbi;
    }
    if (runnerIndex >= 0) {
        BATTER_STATS& r = m_stat.batters[static_cast<std::size_t>(runnerIndex)];
        // Paths 0 to base - 2: those he ran before the base he reached.
        const int32_t base = std::clamp<int32_t>(int32_t{ab.base}, 0, 4);
        for (int p = 0; p <= base - 2; ++p)
            if (ab.advanceKinds[p] == AdvanceKind::StolenBase) {
                ++r.stealAttempts;
                ++r.stolenBases;
            }
        // Caught stealing adds an attempt without a steal.
        if (outKind == OutKind::CaughtStealing)
            ++r.stealAttempts;
        if (ab.scored)
            ++r.runs;
    }
}

void StatAccumulator::pitchingRules(const AT_BAT& ab, int i, int m, const HalfView& fielding)
{
    const bool batsRight = ab.batter.batsRight != 0;
    if ((m_pitchingSplit == PitchingSplit::VsRightHanded && !batsRight) ||
        (m_pitchingSplit == PitchingSplit::VsLeftHanded && batsRight))
        return;

    // Pitcher slots are counted up to the last named one; the loop below stops at the first slot
    // whose name yields no record.
    const int slots = named(ab.pitchers[2]) ? 3 : named(ab.pitchers[1]) ? 2 : 1;
    const OnBaseKind onBase = ab.onBaseKind;
    const OutKind outKind = ab.outKind;
    // The clamp keeps the scans within the actions array; -1 means no action at all.
    const int32_t lastAction = std::clamp<int32_t>(int32_t{ab.lastAction}, -1, kMaxActions - 1);
    const bool finished = ab.reachedBase || ab.isOut;
    const bool official = isOfficialAtBat(ab);
    const bool droppedThirdStrike =
        onBase == OnBaseKind::DroppedThirdStrikeWP || onBase == OnBaseKind::DroppedThirdStrikePB;
    const int strikesPerOut = m_stat.strikesPerOut;
    const int ballsPerWalk = m_stat.ballsPerWalk;
    int32_t actions[kMaxActions];
    std::memcpy(actions, ab.actions, sizeof actions);
    // The batter's own result: the first reached-base or out entry (later ones are his moves as a runner).
    int resultEntry = -1;
    for (int j = 0; j <= lastAction; ++j)
        if (actions[j] == action::OnBase || actions[j] == action::Out) {
            resultEntry = j;
            break;
        }

    bool runCharged = false;
    bool strikeoutRecorded = false;
    // The strikeout's out is counted by the strikeout; a batter who reached on the dropped third strike was not
    // out then, and his later out as a runner still counts.
    bool strikeoutOutCounted = false;
    bool walkCharged = false;
    for (int u = 0; u < slots; ++u) {
        const int index = pitcher(textOf(ab.pitchers[u].pitcher.name));
        if (index < 0)
            break;
        auto p = [&]() -> PITCHER_STATS& { return m_stat.pitchers[static_cast<std::size_t>(index)]; };
        const bool lastSlot = u == slots - 1;
        // A finished batter is faced only by the last pitcher of the at-bat.
        if (lastSlot && finished)
            ++p().battersFaced;
        // Each pitcher with a slot in an official at-bat has it added to his opponent at-bats.
        if (official)
            ++p().opponentAtBats;
        // The game's starter is the first slot of the fielding half's first at-bat in the first
        // inning.
        if (u == 0 && i == 0 && m == 0) {
            ++p().gamesStarted;
            m_starter = index;
        }

        // Each slot owns the entries [first, end): with two slots, slot 0 ending at 2 and the
        // at-bat's last action at 5, slot 0 owns 0 to 2 and slot 1 owns 3 to 5.
        const int first = u == 0 ? 0 : std::clamp<int32_t>(ab.pitchers[u - 1].lastAction + 1, 0, kMaxActions);
        const int32_t stored = ab.pitchers[u].lastAction;
        // The last slot, or a slot with a stored end outside the array, runs to the at-bat's last
        // action.
        const int end = (lastSlot || stored < 0 || stored > kMaxActions) ? lastAction + 1
                                                                         : std::min<int32_t>(stored + 1, kMaxActions);
        if (first < end)
            m_lastCharged = index;

        // The run goes to the pitcher who let the batter reach: the entry that put him on base lies in his range.
        if (ab.scored && !runCharged) {
            int balls = 0;
            int bases = 0;
            // The scan starts at entry 0 so the walk's balls and earlier bases count, but the
            // charge falls only to the first pitcher in whose range the batter has reached a base.
            for (int j = 0; j < end && j < kMaxActions; ++j) {
                if (actions[j] == action::OnBase)
                    bases += baseOf(onBase);
                else if (actions[j] == action::Ball && ++balls == ballsPerWalk)
                    bases += baseOf(onBase);
                else if (actions[j] == action::Advance)
                    bases += 1;
                if (j >= first && bases >= 1) {
                    ++p().runs;
                    if (ab.earned)
                        ++p().earnedRuns;
                    runCharged = true;
                    break;
                }
            }
        }

        if (!strikeoutRecorded) {
            int strikes = 0;
            for (int j = 0; j < end; ++j) {
                const int32_t a = actions[j];
                // Fouls add a strike only below two strikes (with 3 per out): strike, foul, foul,
                // strike reach 3 at the fourth entry.
                if (a == action::Strike || (a == action::Foul && strikes < strikesPerOut - 1))
                    ++strikes;
                if (j < first)
                    continue;
                // A strike count reaching the limit, an out recorded as a strikeout, or reaching
                // on a dropped third strike makes the strikeout, for the pitcher whose range holds
                // that entry.
                if (strikes >= strikesPerOut ||
                    (a == action::Out &&
                     (outKind == OutKind::StrikeOutSwinging || outKind == OutKind::StrikeOutLooking ||
                      outKind == OutKind::DroppedThirdStrike)) ||
                    (a == action::OnBase && droppedThirdStrike)) {
                    ++p().strikeouts;
                    // A batter who reached on the dropped third strike was not put out, so no out
                    // is added.
                    if (!droppedThirdStrike) {
                        ++p().outs;
                        strikeoutOutCounted = true;
                    }
                    strikeoutRecorded = true;
                    break;
                }
            }
        }

        // A walk is charged once, to the pitcher whose range holds the ball that completed it.
        if (!walkCharged) {
            int balls = 0;
            // Balls are counted from the first entry, whatever the batter's result: with 4 per
            // walk, two balls by the starter and two by the reliever charge the reliever.
            for (int j = 0; j < end; ++j) {
                if (actions[j] == action::Ball)
                    ++balls;
                if (j >= first && balls >= ballsPerWalk) {
                    ++p().walks;
                    walkCharged = true;
                    break;
                }
            }
        }

        if (ab.reachedBase) {
            // b follows the batter's base through the entries; an advance from base b reads path b
            // - 1 (on first, path 0), and only advances inside this pitcher's range are charged.
            int b = 0;
            for (int j = 0; j < end; ++j) {
                if (actions[j] == action::OnBase) {
                    b += baseOf(onBase);
                } else if (actions[j] == action::Advance) {
                    if (b >= 1 && b <= 3) {
                        const AdvanceKind kind = ab.advanceKinds[b - 1];
                        if (kind == AdvanceKind::Balk && j >= first) {
                            ++p().balks;
                        } else if (kind == AdvanceKind::WildPitch && j >= first) {
                            ++p().wildPitches;
                        }
                    }
                    b += 1;
                }
            }
        }

        // Each slot's first entry is his first pitch: a ball, walk or hit-by-pitch counts as a
        // ball, any other entry as a strike.
        if (first < kMaxActions && actions[first] != action::None) {
            const int32_t a = actions[first];
            if (a == action::Ball ||
                (a == action::OnBase && (onBase == OnBaseKind::BaseOnBalls || onBase == OnBaseKind::IntentionalWalk ||
                                         onBase == OnBaseKind::HitByPitch)))
                ++p().firstPitchBalls;
            else
                ++p().firstPitchStrikes;
        }

        // The count stops at the first empty entry; entries other than pitches and results add
        // nothing.
        for (int j = first; j < end; ++j) {
            const int32_t a = actions[j];
            if (a == action::None)
                break;
            if (a == action::Strike || a == action::Foul) {
                ++p().totalStrikes;
                ++p().pitchCount;
            } else if (a == action::Ball) {
                ++p().totalBalls;
                ++p().pitchCount;
            } else if (a == action::OnBase || a == action::Out) {
                // Only the batter's own result entry may count as the pitch put in play, and only
                // when lastPitchInPlay says the result came on one.
                if (j == resultEntry && lastPitchInPlay(onBase, outKind)) {
                    ++p().totalStrikes;
                    ++p().pitchCount;
                }
                if (a == action::OnBase) {
                    switch (onBase) {
                    case OnBaseKind::HitByPitch:
                        ++p().totalBalls;
                        ++p().pitchCount;
                        ++p().hitBatters;
                        break;
                    case OnBaseKind::Single:
                    case OnBaseKind::Bunt:
                        ++p().singles;
                        ++p().hits;
                        break;
                    case OnBaseKind::Double:
                    case OnBaseKind::GroundRuleDouble:
                        ++p().doubles;
                        ++p().hits;
                        break;
                    case OnBaseKind::Triple:
                        ++p().triples;
                        ++p().hits;
                        break;
                    case OnBaseKind::HomeRun:
                    case OnBaseKind::InsideParkHR:
                        ++p().homeRuns;
                        ++p().hits;
                        break;
                    case OnBaseKind::DroppedThirdStrikeWP:
                        ++p().wildPitches;
                        break;
                    case OnBaseKind::DroppedThirdStrikePB: {
                        // The catcher on a dropped third strike passed ball is the one holding the
                        // position at one-based inning m + 1 and at-bat i.
                        const PLAYER* catcher = playerAtPositionAt(fielding.fielding, pos::Catcher, m + 1, i);
                        if (catcher) {
                            const int c = batter(textOf(catcher->name), pos::Catcher);
                            if (c >= 0)
                                ++m_stat.batters[static_cast<std::size_t>(c)].passedBalls;
                        }
                        break;
                    }
                    default:
                        break;
                    }
                } else if (!strikeoutOutCounted) {
                    const int outPitcher = pitcher(textOf(ab.outPitcher.name));
                    if (outPitcher >= 0)
                        ++m_stat.pitchers[static_cast<std::size_t>(outPitcher)].outs;
                }
            }
        }
    }
}

void StatAccumulator::fieldingRules(const AT_BAT& ab)
{
    const OutKind outKind = ab.outKind;
    const bool batterOut = ab.isOut != 0;
    auto rec = [&](int index) -> BATTER_STATS& { return m_stat.batters[static_cast<std::size_t>(index)]; };

    // Out fielders are listed in the order of the play; the last makes the putout when the batter
    // is out, and double and triple plays add putouts to the last three.
    const int n = std::clamp<int32_t>(int32_t{ab.outFielderCount}, 0, kMaxFielders);
    for (int k = 0; k < n; ++k) {
        const int index = fielder(ab.outFielders[k]);
        if (index < 0)
            continue;
        BATTER_STATS& f = rec(index);
        const int fromEnd = n - 1 - k; // 0 the last, 1 the second to last, ...
        if (fromEnd == 0) {
            if (batterOut) {
                ++f.putouts;
                if (n > 1 || outWithoutPlay(outKind))
                    ++f.putoutsAssisted;
                else
                    ++f.putoutsUnassisted;
            } else {
                ++f.assists;
            }
            // A one-man double play gives him two unassisted putouts, a one-man triple play three.
            if (n == 1 && isDoublePlay(outKind)) {
                f.putouts += 1;
                f.putoutsUnassisted += 1;
            } else if (n == 1 && outKind == OutKind::TriplePlay) {
                f.putouts += 2;
                f.putoutsUnassisted += 2;
            }
        } else if (fromEnd == 1) {
            ++f.assists;
            // 6-4-3 double play (n = 3): the 3 gets an assisted putout, the 4 an assist and an
            // assisted putout, the 6 an assist.
            if (isDoublePlay(outKind)) {
                ++f.putouts;
                if (n == 2)
                    ++f.putoutsUnassisted;
                else
                    ++f.putoutsAssisted;
            } else if (outKind == OutKind::TriplePlay) {
                if (n == 2) {
                    f.putouts += 2;
                    f.putoutsUnassisted += 2;
                } else {
                    ++f.putouts;
                    ++f.putoutsAssisted;
                }
            }
        } else if (fromEnd == 2) {
            ++f.assists;
            if (outKind == OutKind::TriplePlay) {
                ++f.putouts;
                if (n == 3)
                    ++f.putoutsUnassisted;
                else
                    ++f.putoutsAssisted;
            }
        } else {
            ++f.assists;
        }
    }

    const int m = std::clamp<int32_t>(int32_t{ab.playFielderCount}, 0, kMaxFielders);
    const bool assistWithError = ab.onBaseKind == OnBaseKind::AssistWithError;
    for (int k = 0; k < m; ++k) {
        const int index = fielder(ab.playFielders[k]);
        if (index < 0)
            continue;
        BATTER_STATS& f = rec(index);
        // Play fielders all assist except the last, who gets an unassisted putout only when the
        // batter is out; with an assist-with-error every one assists.
        if (assistWithError || k < m - 1) {
            ++f.assists;
        } else if (batterOut) {
            ++f.putouts;
            ++f.putoutsUnassisted;
        }
    }

    // One possible error per base path; passed balls are kept apart from E, and any other kind
    // counts as a plain error.
    for (int path = 0; path < 4; ++path) {
        const int index = fielder(ab.errorFielders[path]);
        if (index < 0)
            continue;
        BATTER_STATS& f = rec(index);
        switch (ab.errorKinds[path]) {
        case ErrorKind::PassedBall:
            ++f.passedBalls;
            break;
        case ErrorKind::Fielding:
            ++f.errors;
            ++f.fieldingErrors;
            break;
        case ErrorKind::Throwing:
            ++f.errors;
            ++f.throwingErrors;
            break;
        case ErrorKind::Bobble:
            ++f.errors;
            ++f.bobbles;
            break;
        default:
            ++f.errors;
            break;
        }
    }
}

void StatAccumulator::appeared(const PLAYER& player, int m)
{
    const int index = batter(textOf(player.name), player.position);
    if (index < 0)
        return;
    BATTER_STATS& b = m_stat.batters[static_cast<std::size_t>(index)];
    // Each player counts once per (game, inning index), however many entries name him in that
    // inning.
    if (b.lastInningGame != m_gameNumber || b.lastInning != m) {
        ++b.inningsPlayed;
        b.lastInningGame = m_gameNumber;
        b.lastInning = m;
    }
    // Games played counts once per game number, so game numbers must differ between games of a
    // pass.
    if (b.lastGame != m_gameNumber) {
        ++b.gamesPlayed;
        b.lastGame = m_gameNumber;
    }
}

void StatAccumulator::appearances(int m, const HalfView& batting, const HalfView& fielding, bool fieldsInTop)
{
    // Whether the name batted or ran in the batting half.
    auto batted = [&](std::string_view name) {
        for (const AT_BAT& ab : batting.atBats)
            if (sameName(ab.batter.name, name) || sameName(ab.runner.name, name))
                return true;
        return false;
    };
    // Whether the name is among the out, play or error fielders or the pitchers of any at-bat of
    // the fielding half.
    auto fielded = [&](std::string_view name) {
        for (const AT_BAT& ab : fielding.atBats) {
            const int outs = std::clamp<int32_t>(int32_t{ab.outFielderCount}, 0, kMaxFielders);
            for (int k = 0; k < outs; ++k)
                if (sameName(ab.outFielders[k].name, name))
                    return true;
            const int plays = std::clamp<int32_t>(int32_t{ab.playFielderCount}, 0, kMaxFielders);
            for (int k = 0; k < plays; ++k)
                if (sameName(ab.playFielders[k].name, name))
                    return true;
            for (const FIELDER_ENTRY& e : ab.errorFielders)
                if (sameName(e.name, name))
                    return true;
            for (const PITCHER_SLOT& slot : ab.pitchers)
                if (sameName(slot.pitcher.name, name))
                    return true;
            if (sameName(ab.outPitcher.name, name))
                return true;
        }
        return false;
    };
    // Replaced during a top half he fielded: the entry that took his place entered in this top half, after its
    // first at-bat.
    auto replacedDuringTop = [&](std::size_t k) {
        const PLAYER& me = fielding.fielding[k];
        const int32_t myPosition = me.position;
        const int32_t myOrder = me.battingOrder;
        const PLAYER* remembered = nullptr;
        for (std::size_t j = k + 1; j < fielding.fielding.size(); ++j) {
            const PLAYER& e = fielding.fielding[j];
            // Candidates are later entries that took his position in this inning or share his
            // nonzero batting order.
            const bool candidate =
                (e.position == myPosition && e.enteredInning == m + 1) || (myOrder != 0 && e.battingOrder == myOrder);
            if (!candidate)
                continue;
            // Once a top-half entrant is remembered, later candidates that did not enter in a top
            // half do not replace it.
            if (remembered && remembered->enteredTop && !e.enteredTop)
                continue;
            remembered = &e;
        }
        // Replaced during this top half only if his successor entered in this inning's top after
        // its first at-bat (at-bat index 0 excluded).
        return remembered && remembered->enteredInning == m + 1 && remembered->enteredTop &&
               remembered->enteredAtBat != 0;
    };

    for (const PLAYER& p : batting.batting) {
        // A batting-side player counts when active at a position or when he batted or ran in this
        // half.
        if ((p.active && p.position != 0) || batted(textOf(p.name)))
            appeared(p, m);
    }
    for (std::size_t k = 0; k < fielding.fielding.size(); ++k) {
        const PLAYER& p = fielding.fielding[k];
        const std::string_view name = textOf(p.name);
        if ((p.active && p.position != 0) || batted(name) || fielded(name) || (fieldsInTop && replacedDuringTop(k)))
            appeared(p, m);
    }
}

void StatAccumulator::creditDecisions(const PLAYER& winning, const PLAYER& saving, const PLAYER& losing)
{
    auto credit = [&](const PLAYER& who, int32_t PITCHER_STATS::*field) {
        // An empty name or "None" credits nothing; the 24-character key matches the stored names.
        const std::string_view name = keyOf(textOf(who.name));
        if (name.empty() || name == "None")
            return;
        // Only pitchers already in this table are credited; a decision pitcher who did not pitch
        // for the tallied side creates no record.
        const int index = m_pitcherIndex.find(name, m_stat.pitchers);
        if (index >= 0)
            ++(m_stat.pitchers[static_cast<std::size_t>(index)].*field);
    };
    credit(winning, &PITCHER_STATS::wins);
    credit(saving, &PITCHER_STATS::saves);
    credit(losing, &PITCHER_STATS::losses);
}

void StatAccumulator::finish()
{
    // The totals are built from every record present, so finish must run once; a second call would
    // add the first totals into the new ones.
    BATTER_STATS batterTotals;
    setText(batterTotals.name, kTeamTotalsName);
    for (const BATTER_STATS& b : m_stat.batters) {
        // GP of the totals is the most games any player played, e.g. players with 3 and 5 games
        // give 5.
        batterTotals.gamesPlayed = std::max(batterTotals.gamesPlayed, b.gamesPlayed);
        addBatterCounts(batterTotals, b);
    }
    // IP of the batting totals is the number of half innings the side batted with at-bats, not a
    // sum over players.
    batterTotals.inningsPlayed = m_inningsBatted;
    m_stat.batters.push_back(batterTotals);

    PITCHER_STATS pitcherTotals;
    setText(pitcherTotals.name, kTeamTotalsName);
    for (const PITCHER_STATS& p : m_stat.pitchers)
        addPitcherCounts(pitcherTotals, p);
    m_stat.pitchers.push_back(pitcherTotals);

    // Rates are derived after the totals are appended, so the totals record gets its rates from
    // its summed counts.
    for (BATTER_STATS& b : m_stat.batters)
        computeBatterRates(b);
    for (PITCHER_STATS& p : m_stat.pitchers)
        computePitcherRates(p, m_stat.inningsPerGame, m_stat.outsPerInning);
}

} // namespace tallyvane

#include "stats/Stat.h"

#include "files/GameFile.h"
#include "files/SaveFile.h"
#include "model/Team.h"
#include "stats/GameScan.h"
#include "stats/StatAccumulator.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace tallyvane {

namespace {

// A file read whole into storage that is kept from one file to the next.
class FileBuffer
{
public:
    FileResult read(const std::string& path)
    {
        return readWholeFile(
            path,
            [this](std::size_t size) {
                if (size > m_capacity)
                    grow(std::max(size, m_capacity * 2));
                return m_data.get();
            },
            m_size, kMaxGameFileBytes);
    }

    std::span<const uint8_t> bytes() const { return {m_data.get(), m_size}; }

private:
    void grow(std::size_t capacity)
    {
        m_data.reset(new uint8_t[capacity]);
        m_capacity = capacity;
    }

    std::unique_ptr<uint8_t[]> m_data;
    std::size_t m_capacity = 0;
    std::size_t m_size = 0;
};

// One game for the club of the stat (both clubs, one after the other, in all-teams mode); then the decisions.
template <typename InningSource>
void analyseOneGame(Stat& stat, StatAccumulator& acc, int gameNumber, std::string_view homeName,
                    std::string_view visitorsName, const PLAYER& winning, const PLAYER& saving, const PLAYER& losing,
                    InningSource&& inningOf)
{
    if (stat.allTeams) {
        acc.analyseGame(gameNumber, false, inningOf);
        acc.analyseGame(gameNumber, true, inningOf);
    } else {
        bool isVisitors = false;
        if (!StatAccumulator::clubOf(textOf(stat.teamName), homeName, visitorsName, isVisitors))
            return;
        acc.analyseGame(gameNumber, isVisitors, inningOf);
    }
    acc.creditDecisions(winning, saving, losing);
}

void analyseGameInMemory(Stat& stat, StatAccumulator& acc, int gameNumber, const Game& game)
{
    analyseOneGame(stat, acc, gameNumber, textOf(game.home.name), textOf(game.visitors.name), game.winningPitcher,
                   game.savingPitcher, game.losingPitcher, [&game](int m, StatHalf& top, StatHalf& bottom) {
                       for (auto [half, view] :
                            {std::pair{&game.innings[m].top, &top}, std::pair{&game.innings[m].bottom, &bottom}}) {
                           view->atBats = half->atBats;
                           view->batting = half->battingLineup;
                           view->fielding = half->fieldingLineup;
                       }
                   });
}

void finishComputation(Stat& stat, StatAccumulator& acc)
{
    if (stat.allTeams)
        setText(stat.teamName, kAllTeamsName);
    acc.finish();
}

template <typename Record>
int findOrAdd(std::vector<Record>& records, std::string_view name)
{
    name = name.substr(0, std::min<std::size_t>(name.size(), 24));
    if (name.empty())
        return -1;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (textOf(records[i].name) == name)
            return static_cast<int>(i);
    Record& r = records.emplace_back();
    setText(r.name, name);
    return static_cast<int>(records.size() - 1);
}

double batterValue(const BATTER_STATS& b, int column)
{
    switch (column) {
    case battingcol::GP:
        return b.gamesPlayed;
    case battingcol::IP:
        return b.inningsPlayed;
    case battingcol::PA:
        return b.plateAppearances;
    case battingcol::OAB:
        return b.officialAtBats;
    case battingcol::H:
        return b.hits;
    case battingcol::Single:
        return b.singles;
    case battingcol::Double:
        return b.doubles;
    case battingcol::Triple:
        return b.triples;
    case battingcol::HR:
        return b.homeRuns;
    case battingcol::Avg:
        return b.average;
    case battingcol::Slug:
        return b.slugging;
    case battingcol::OBA:
        return b.onBaseAverage;
    case battingcol::BB:
        return b.walks;
    case battingcol::HBP:
        return b.hitByPitch;
    case battingcol::RE:
        return b.reachedOnError;
    case battingcol::S:
        return b.otherSacrifices;
    case battingcol::BS:
        return b.sacrificeBunts;
    case battingcol::SF:
        return b.sacrificeFlies;
    case battingcol::SO:
        return b.strikeouts;
    case battingcol::R:
        return b.runs;
    case battingcol::RBI:
        return b.rbi;
    case battingcol::SB:
        return b.stolenBases;
    case battingcol::SBA:
        return b.stealAttempts;
    case battingcol::SBPercent:
        return b.stealPercent;
    case battingcol::POA:
        return b.putoutsAssisted;
    case battingcol::POU:
        return b.putoutsUnassisted;
    case battingcol::PO:
        return b.putouts;
    case battingcol::A:
        return b.assists;
    case battingcol::E:
        return b.errors;
    case battingcol::FE:
        return b.fieldingErrors;
    case battingcol::TE:
        return b.throwingErrors;
    case battingcol::B:
        return b.bobbles;
    case battingcol::PB:
        return b.passedBalls;
    case battingcol::FPercent:
        return b.fieldingPercent;
    default:
        return 0;
    }
}

double pitcherValue(const PITCHER_STATS& p, int column)
{
    switch (column) {
    case pitchingcol::GS:
        return p.gamesStarted;
    case pitchingcol::GC:
        return p.completeGames;
    case pitchingcol::SA:
        return p.saves;
    case pitchingcol::BF:
        return p.battersFaced;
    case pitchingcol::H:
        return p.hits;
    case pitchingcol::Single:
        return p.singles;
    case pitchingcol::Double:
        return p.doubles;
    case pitchingcol::Triple:
        return p.triples;
    case pitchingcol::HR:
        return p.homeRuns;
    case pitchingcol::R:
        return p.runs;
    case pitchingcol::BB:
        return p.walks;
    case pitchingcol::HB:
        return p.hitBatters;
    case pitchingcol::BK:
        return p.balks;
    case pitchingcol::WP:
        return p.wildPitches;
    case pitchingcol::SO:
        return p.strikeouts;
    case pitchingcol::W:
        return p.wins;
    case pitchingcol::L:
        return p.losses;
    case pitchingcol::PCT:
        return p.winPercent;
    case pitchingcol::PC:
        return p.pitchCount;
    case pitchingcol::TS:
        return p.totalStrikes;
    case pitchingcol::TB:
        return p.totalBalls;
    case pitchingcol::FPSPercent:
        return p.firstStrikePercent;
    case pitchingcol::IP:
        return p.outs;
    case pitchingcol::ER:
        return p.earnedRuns;
    case pitchingcol::ERA:
        return p.era;
    case pitchingcol::OBA:
        return p.onBaseAverage;
    default:
        return 0;
    }
}

// Selection sort of all records but the last; "better" says whether a should come before b.
template <typename Record, typename Better>
void selectionSort(std::vector<Record>& records, Better better)
{
    if (records.size() < 2)
        return;
    const std::size_t count = records.size() - 1;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t chosen = i;
        for (std::size_t j = i + 1; j < count; ++j)
            if (better(records[j], records[chosen]))
                chosen = j;
        if (chosen != i)
            std::swap(records[i], records[chosen]);
    }
}

} // namespace

void ResetStats(Stat& stat)
{
    stat.batters.clear();
    stat.pitchers.clear();
}

void setRules(Stat& stat, const Settings& settings)
{
    stat.strikesPerOut = settings.strikesPerOut;
    stat.ballsPerWalk = settings.ballsPerWalk;
    stat.outsPerInning = settings.outsPerInning;
}

void ClearStats(Stat& stat, const Settings& settings)
{
    ResetStats(stat);
    stat.games.clear();
    stat.fileErrors.clear();
    stat.battingPage = 1;
    stat.inningsPerGame = settings.inningsPerGame;
    setRules(stat, settings);
}

void AddGameFile(Stat& stat, const std::string& path)
{
    stat.games.push_back(path);
}

void ComputeStats(Stat& stat, PitchingSplit pitchingSplit, BattingSplit battingSplit, StatSide side)
{
    stat.fileErrors.clear();
    StatAccumulator acc(stat, pitchingSplit, battingSplit, side);
    FileBuffer buffer;
    GameScan scan;
    std::vector<AT_BAT> atBats;
    std::vector<PLAYER> players;
    for (std::size_t g = 0; g < stat.games.size(); ++g) {
        const std::string& path = stat.games[g];
        const int gameNumber = static_cast<int>(g + 1);
        if (FileResult r = buffer.read(path); !r) {
            stat.fileErrors.push_back(r.error);
            continue;
        }
        if (!scan.isVersion2(buffer.bytes())) {
            // Older files go through the full reader, which converts or refuses them.
            Game game;
            if (FileResult r = readGameBytes(buffer.bytes(), game, path); !r) {
                stat.fileErrors.push_back(r.error);
                continue;
            }
            analyseGameInMemory(stat, acc, gameNumber, game);
            continue;
        }
        if (FileResult r = scan.scan(buffer.bytes(), path); !r) {
            stat.fileErrors.push_back(r.error);
            continue;
        }
        bool isVisitors = false;
        if (!stat.allTeams &&
            !StatAccumulator::clubOf(textOf(stat.teamName), scan.homeName(), scan.visitorsName(), isVisitors))
            continue;
        // The innings in play copied once (both passes of all-teams mode read the same copy, as they would read
        // one game in memory), into storage that only grows.
        int innings = 0;
        std::size_t atBatTotal = 0;
        std::size_t playerTotal = 0;
        for (; innings < kMaxInnings; ++innings) {
            const std::size_t top = scan.atBatCount(innings, true);
            const std::size_t bottom = scan.atBatCount(innings, false);
            if (top == 0 && bottom == 0)
                break;
            atBatTotal += top + bottom;
            for (bool half : {true, false})
                playerTotal += scan.battingCount(innings, half) + scan.fieldingCount(innings, half);
        }
        if (atBats.size() < atBatTotal)
            atBats.resize(atBatTotal);
        if (players.size() < playerTotal)
            players.resize(playerTotal);
        StatHalf halves[kMaxInnings][2];
        AT_BAT* nextAtBat = atBats.data();
        PLAYER* nextPlayer = players.data();
        for (int m = 0; m < innings; ++m)
            for (int h = 0; h < 2; ++h) {
                const bool top = h == 0;
                const std::size_t count = scan.atBatCount(m, top);
                const std::size_t batting = scan.battingCount(m, top);
                const std::size_t fielding = scan.fieldingCount(m, top);
                scan.copyAtBats(m, top, nextAtBat);
                scan.copyLineups(m, top, nextPlayer, nextPlayer + batting);
                halves[m][h] = {std::span(nextAtBat, count), std::span<const PLAYER>(nextPlayer, batting),
                                std::span<const PLAYER>(nextPlayer + batting, fielding)};
                nextAtBat += count;
                nextPlayer += batting + fielding;
            }
        analyseOneGame(stat, acc, gameNumber, scan.homeName(), scan.visitorsName(), scan.winningPitcher(),
                       scan.savingPitcher(), scan.losingPitcher(), [&](int m, StatHalf& top, StatHalf& bottom) {
                           if (m < innings) {
                               top = halves[m][0];
                               bottom = halves[m][1];
                           } else {
                               top = bottom = StatHalf{};
                           }
                       });
    }
    finishComputation(stat, acc);
}

void ComputeStats(Stat& stat, const Game& game, PitchingSplit pitchingSplit, BattingSplit battingSplit, StatSide side)
{
    stat.fileErrors.clear();
    StatAccumulator acc(stat, pitchingSplit, battingSplit, side);
    analyseGameInMemory(stat, acc, 1, game);
    finishComputation(stat, acc);
}

int FindOrAddBatter(Stat& stat, std::string_view name, int position)
{
    const std::size_t before = stat.batters.size();
    const int index = findOrAdd(stat.batters, name);
    if (index < 0)
        return index;
    BATTER_STATS& b = stat.batters[static_cast<std::size_t>(index)];
    if (stat.batters.size() > before) {
        b.positions[0] = position;
        b.positionCount = position != 0 ? 1 : 0;
    } else {
        const int32_t count = std::clamp<int32_t>(int32_t{b.positionCount}, 0, 4);
        if (count < 4 && std::find(b.positions, b.positions + count, position) == b.positions + count) {
            b.positions[count] = position;
            b.positionCount = count + 1;
        }
    }
    return index;
}

int FindOrAddPitcher(Stat& stat, std::string_view name)
{
    return findOrAdd(stat.pitchers, name);
}

void MergeStats(const Stat& source, Stat& destination)
{
    if (destination.batters.empty() && destination.pitchers.empty()) {
        destination.batters = source.batters;
        destination.pitchers = source.pitchers;
        return;
    }
    if (!destination.batters.empty())
        destination.batters.pop_back();
    if (!destination.pitchers.empty())
        destination.pitchers.pop_back();
    if (!source.batters.empty())
        destination.batters.insert(destination.batters.end(), source.batters.begin(), source.batters.end() - 1);
    if (!source.pitchers.empty())
        destination.pitchers.insert(destination.pitchers.end(), source.pitchers.begin(), source.pitchers.end() - 1);

    BATTER_STATS batterTotals;
    setText(batterTotals.name, kTotalsName);
    for (const BATTER_STATS& b : destination.batters) {
        batterTotals.gamesPlayed = std::max(batterTotals.gamesPlayed, b.gamesPlayed);
        batterTotals.inningsPlayed = std::max(batterTotals.inningsPlayed, b.inningsPlayed);
        addBatterCounts(batterTotals, b);
    }
    computeBatterRates(batterTotals);
    destination.batters.push_back(batterTotals);

    PITCHER_STATS pitcherTotals;
    setText(pitcherTotals.name, kTotalsName);
    for (const PITCHER_STATS& p : destination.pitchers)
        addPitcherCounts(pitcherTotals, p);
    computePitcherRates(pitcherTotals, destination.inningsPerGame, destination.outsPerInning);
    destination.pitchers.push_back(pitcherTotals);
}

void SortStats(Stat& stat, bool batting, int column, bool descending)
{
    if ((batting && column == battingcol::NameRight) || (!batting && column == pitchingcol::NameRight))
        column = 0;
    if (column == 0) {
        auto byName = [descending](const auto& a, const auto& b) {
            const int c = compareRosterText(textOf(a.name), textOf(b.name));
            return descending ? c > 0 : c < 0;
        };
        if (batting)
            selectionSort(stat.batters, byName);
        else
            selectionSort(stat.pitchers, byName);
        return;
    }
    if (batting) {
        if (column == battingcol::CPE || column < 0 || column >= battingcol::Count)
            return;
        selectionSort(stat.batters, [&](const BATTER_STATS& a, const BATTER_STATS& b) {
            const double x = batterValue(a, column);
            const double y = batterValue(b, column);
            return descending ? x > y : x < y;
        });
        return;
    }
    if (column < 0 || column >= pitchingcol::Count)
        return;
    // Lower is better for these: the "descending" (first) click lists the best first.
    const bool reversed = column == pitchingcol::ER || column == pitchingcol::ERA || column == pitchingcol::OBA;
    const bool greatestFirst = descending != reversed;
    selectionSort(stat.pitchers, [&](const PITCHER_STATS& a, const PITCHER_STATS& b) {
        const double x = pitcherValue(a, column);
        const double y = pitcherValue(b, column);
        return greatestFirst ? x > y : x < y;
    });
}

void RecomputeEra(Stat& stat)
{
    for (PITCHER_STATS& p : stat.pitchers)
        computePitcherRates(p, stat.inningsPerGame, stat.outsPerInning);
}

void computeBatterRates(BATTER_STATS& b)
{
    const double oab = b.officialAtBats;
    const double bases = b.singles + 2.0 * b.doubles + 3.0 * b.triples + 4.0 * b.homeRuns;
    b.average = b.officialAtBats != 0 ? static_cast<float>(b.hits / oab) : 0.0f;
    b.slugging = (bases != 0 && b.officialAtBats != 0) ? static_cast<float>(bases / oab) : 0.0f;
    const double onBaseDivisor =
        static_cast<double>(b.officialAtBats) + b.walks + b.hitByPitch + static_cast<double>(b.sacrificeFlies);
    b.onBaseAverage =
        onBaseDivisor != 0
            ? static_cast<float>((static_cast<double>(b.hits) + b.walks + b.reachedOnError + b.hitByPitch) /
                                 onBaseDivisor)
            : 0.0f;
    b.stealPercent =
        b.stealAttempts != 0 ? static_cast<float>(static_cast<double>(b.stolenBases) / b.stealAttempts * 100.0) : 0.0f;
    const double chances = static_cast<double>(b.putouts) + b.assists;
    b.fieldingPercent = chances != 0 ? static_cast<float>(chances / (chances + b.errors)) : 0.0f;
}

void computePitcherRates(PITCHER_STATS& p, int32_t inningsPerGame, int32_t outsPerInning)
{
    p.onBaseAverage = p.opponentAtBats != 0 ? static_cast<float>(static_cast<double>(p.hits) / p.opponentAtBats) : 0.0f;
    const double decisions = static_cast<double>(p.wins) + p.losses;
    p.winPercent = decisions != 0 ? static_cast<float>(p.wins / decisions * 100.0) : 0.0f;
    const double firstPitches = static_cast<double>(p.firstPitchStrikes) + p.firstPitchBalls;
    p.firstStrikePercent =
        p.firstPitchStrikes != 0 ? static_cast<float>(p.firstPitchStrikes / firstPitches * 100.0) : 0.0f;
    const double innings = inningsPitched(p, outsPerInning);
    p.era = innings != 0 ? static_cast<float>(p.earnedRuns * static_cast<double>(inningsPerGame) / innings) : 0.0f;
}

double inningsPitched(const PITCHER_STATS& p, int32_t outsPerInning)
{
    return outsPerInning > 0 ? static_cast<double>(p.outs) / outsPerInning : 0.0;
}

bool chancesPerError(const BATTER_STATS& b, double& out)
{
    if (b.errors == 0)
        return false;
    out = (static_cast<double>(b.putouts) + b.assists + b.errors) / b.errors;
    return true;
}

} // namespace tallyvane

/*
 * Keeps the statistics window's state apart from the window: the query, the three computed tables,
 * each page's split, its sort column and a direction flag per column. recompute copies the splits
 * into the query, rebuilds all three tables from the games and sorts each page again in the
 * direction it was last sorted. setInningsPerGame does not recompute; it changes the innings on
 * the tables already held and recomputes their ERA in place. Every sort is applied to the club,
 * opponents and combined tables together, so switching tabs keeps the same order.
 */
#include "stats/StatisticsSession.h"

#include "model/TextCodec.h"

namespace tallyvane {

StatisticsSession::StatisticsSession(StatsQuery query) : m_query(std::move(query))
{
    // Every flag starts true, so the first click on any column sorts with descending set.
    for (auto& page : m_nextDescending)
        page.fill(true);
}

void StatisticsSession::recompute(GameSource& games)
{
    // The splits are kept as ints and reach the query only here, which is why setSplit waits for
    // the next recompute.
    m_query.battingSplit = static_cast<BattingSplit>(m_battingSplit);
    m_query.pitchingSplit = static_cast<PitchingSplit>(m_pitchingSplit);
    m_tabs = ComputeStatsTabs(games, m_query);
    // The games read are the games given minus the unread ones; for example 10 games with 2 error
    // messages give 8, and clubNotFound needs this above zero.
    m_gamesRead = games.size() - m_tabs.club.fileErrors.size();
    m_gamesOfClub = static_cast<std::size_t>(m_tabs.club.gamesOfClub);
    for (StatsPage page : {StatsPage::Batting, StatsPage::Pitching}) {
        const int column = sortColumn(page);
        // The flag holds the next click's direction, so its negation is the direction last used;
        // before any click the flag is true, and the page is sorted ascending on column 0, the
        // Name.
        sortAll(page, column, !m_nextDescending[pageIndex(page)][static_cast<std::size_t>(column)]);
    }
}

std::string statsTabName(StatsTab tab, const std::string& club)
{
    switch (tab) {
    case StatsTab::Club:
        return club;
    case StatsTab::Opponents:
        return "Opponents";
    case StatsTab::Combined:
        return "Combined";
    }
    return {};
}

std::string StatisticsSession::tabName(StatsTab tab) const
{
    // The club is kept as the text codec's bytes and is decoded for display; All Teams uses its
    // fixed name instead.
    return statsTabName(tab, m_query.allTeams ? std::string(kAllTeamsName) : decodeText(m_query.club));
}

const Stat& StatisticsSession::table(StatsTab tab) const
{
    switch (tab) {
    case StatsTab::Opponents:
        return m_tabs.opponents;
    case StatsTab::Combined:
        return m_tabs.combined;
    case StatsTab::Club:
        break;
    }
    // Club is also what any other tab value returns.
    return m_tabs.club;
}

void StatisticsSession::setSplit(StatsPage page, int split)
{
    // A split outside 0 to 2 is ignored and the previous split stays.
    if (split < kSplitVsRight || split > kSplitVsAll)
        return;
    (page == StatsPage::Batting ? m_battingSplit : m_pitchingSplit) = split;
}

std::string StatisticsSession::caption(StatsPage page) const
{
    const int s = split(page);
    if (page == StatsPage::Batting)
        return s == kSplitVsRight  ? "Batting (vs Right Handed Pitching), Fielding, and Running Stats"
               : s == kSplitVsLeft ? "Batting (vs Left Handed Pitching), Fielding, and Running Stats"
                                   : "Batting, Fielding, and Running Stats";
    return s == kSplitVsRight  ? "Pitching Stats Versus Right Handed Batters"
           : s == kSplitVsLeft ? "Pitching Stats Versus Left Handed Batters"
                               : "Pitching Stats";
}

void StatisticsSession::setLeagueRules(int strikesPerOut, int ballsPerWalk, int outsPerInning)
{
    m_query.strikesPerOut = strikesPerOut;
    m_query.ballsPerWalk = ballsPerWalk;
    m_query.outsPerInning = outsPerInning;
}

void StatisticsSession::setInningsPerGame(int innings)
{
    // An innings count below 1, or the current one, changes nothing, so no ERA is recomputed for
    // nothing.
    if (innings < 1 || innings == m_query.inningsPerGame)
        return;
    m_query.inningsPerGame = innings;
    // The held tables are updated directly so the new ERA shows at once; the query keeps the value
    // for later recomputes.
    for (Stat* stat : {&m_tabs.club, &m_tabs.opponents, &m_tabs.combined}) {
        stat->inningsPerGame = innings;
        RecomputeEra(*stat);
    }
}

void StatisticsSession::sortByColumn(StatsPage page, int column)
{
    const int count = tableColumnCount(page);
    if (column < 0 || column >= count)
        return;
    // The right-hand Name sorts as the left one, and shares its direction.
    if (column == count - 1)
        column = 0;
    // The direction is flipped after sorting: a first click on HR sorts descending and leaves
    // false, so the second click sorts ascending.
    bool& next = m_nextDescending[pageIndex(page)][static_cast<std::size_t>(column)];
    sortAll(page, column, next);
    next = !next;
    // Remembered so that recompute sorts the fresh tables by this column again.
    m_sortColumn[pageIndex(page)] = column;
}

void StatisticsSession::sortAll(StatsPage page, int column, bool descending)
{
    for (Stat* stat : {&m_tabs.club, &m_tabs.opponents, &m_tabs.combined})
        SortStats(*stat, page == StatsPage::Batting, column, descending);
}

} // namespace tallyvane

#pragma once

// The statistics window's rules without the window: the club's three tables (the club, its opponents, both
// combined) over the same games, the split of each page, the innings per game chosen for the ERA, and sorting by
// a column. The window shows what this holds and hands it the user's choices.

#include "model/GameView.h"
#include "stats/StatColumns.h"

#include <array>
#include <string>
#include <vector>

namespace tallyvane {

enum class StatsTab
{
    Club,
    Opponents,
    Combined
};

// A tab's name: the club's (or "All Teams"), "Opponents", "Combined".
std::string statsTabName(StatsTab tab, const std::string& club);

// 0 vs right-handed, 1 vs left-handed, 2 vs all (the batting page splits by the pitcher's hand, the pitching page
// by the batter's).
inline constexpr int kSplitVsRight = 0, kSplitVsLeft = 1, kSplitVsAll = 2;

class StatisticsSession
{
public:
    // The club (or allTeams), the rules and the innings per game to start with; both splits vs all, both pages in
    // ascending order of Name.
    // The query's club is as the games store it (the text codec's bytes).
    explicit StatisticsSession(StatsQuery query);

    // All three tables again from the games, with both splits and the innings per game chosen, each page sorted
    // as it was last sorted.
    void recompute(GameSource& games);

    bool allTeams() const { return m_query.allTeams; }
    const std::string& club() const { return m_query.club; }
    int tabCount() const { return m_query.allTeams ? 1 : 3; }
    // The tab's caption, as UTF-8: the club's name ("All Teams"), "Opponents", "Combined".
    std::string tabName(StatsTab tab) const;
    const Stat& table(StatsTab tab) const;
    // The messages of the games that could not be read in the last recompute.
    const std::vector<std::string>& unreadGames() const { return m_tabs.club.fileErrors; }
    // The club played in none of the games (and was not All Teams): the tables are empty for that reason.
    bool clubNotFound() const { return !m_query.allTeams && m_gamesOfClub == 0 && m_gamesRead > 0; }

    int split(StatsPage page) const { return page == StatsPage::Batting ? m_battingSplit : m_pitchingSplit; }
    // Takes effect at the next recompute.
    void setSplit(StatsPage page, int split);
    // The window's caption for a page and its split.
    std::string caption(StatsPage page) const;

    // Strikes Per Out, Balls Per Walk and Outs Per Inning changed (Options): they count from the next recompute.
    void setLeagueRules(int strikesPerOut, int ballsPerWalk, int outsPerInning);

    int inningsPerGame() const { return m_query.inningsPerGame; }
    // Every ERA of all three tables at once, and of every later recompute.
    void setInningsPerGame(int innings);

    // A click on a column's heading: the first click on a column lists the greatest values first (the smallest
    // for ER, ERA and OBA of pitchers), the next the other way; TEAM TOTALS stays last. All three tables are sorted,
    // so that another tab shows the same order.
    void sortByColumn(StatsPage page, int column);
    int sortColumn(StatsPage page) const { return m_sortColumn[pageIndex(page)]; }

private:
    static std::size_t pageIndex(StatsPage page) { return page == StatsPage::Batting ? 0 : 1; }
    void sortAll(StatsPage page, int column, bool descending);

    StatsQuery m_query;
    StatsTabs m_tabs;
    int m_battingSplit = kSplitVsAll;
    int m_pitchingSplit = kSplitVsAll;
    std::array<int, 2> m_sortColumn{0, 0};
    // Per page and column: true until the column is clicked, then flipped at each click; the next click sorts
    // descending while it is true, and a recompute sorts descending while it is false (the direction last used).
    std::array<std::array<bool, battingcol::Count>, 2> m_nextDescending{};
    std::size_t m_gamesRead = 0;
    std::size_t m_gamesOfClub = 0;
};

} // namespace tallyvane

/*
 * Adds, removes, finds and sorts the players of a team's roster, and sets a new team's defaults.
 * The roster keeps players and personalInfo as parallel lists, so every call that changes them
 * first runs matchPersonalInfo to give both lists the same length. After that, each change is made
 * at the same index in both lists. SortRoster moves the two lists together, ordering by name, by a
 * personal-information column or by uniform number.
 */
#include "model/Team.h"

#include "model/TextCodec.h"

#include <tuple>
#include <utility>

namespace tallyvane {

Team::Team()
{
    // Every new team starts with this logo file name.
    setText(logoFile, "logo.bmp");
}

void Team::clear()
{
    *this = Team();
    // The reset uses the default constructor, so a cleared team gets the default logo name before
    // its path is set.
    setText(filePath, "*.tem");
}

PERSONAL_INFO newPersonalInfo(int32_t year, uint8_t month, uint8_t day)
{
    PERSONAL_INFO info;
    info.birthYear = year;
    info.birthMonth = month;
    info.birthDay = day;
    return info;
}

namespace {

// The two arrays are parallel; a roster built elsewhere with fewer address records gets empty ones.
void matchPersonalInfo(Team& team)
{
    // A shorter list is padded with default records; a longer one is cut to the roster's length.
    if (team.personalInfo.size() != team.players.size())
        team.personalInfo.resize(team.players.size());
}

int sign(int v)
{
    return (v > 0) - (v < 0);
}

int comparePersonal(const PERSONAL_INFO& a, const PERSONAL_INFO& b, int column)
{
    switch (column) {
    case 1:
        return compareRosterText(textOf(a.phone), textOf(b.phone));
    case 2: {
        const int32_t ya = a.birthYear, yb = b.birthYear; // copies: packed fields bind to no reference
        const auto ka = std::make_tuple(ya, int{a.birthMonth}, int{a.birthDay});
        const auto kb = std::make_tuple(yb, int{b.birthMonth}, int{b.birthDay});
        // Orders by year, then month, then day: 1990-05-03 sorts before 1990-06-01.
        return ka < kb ? -1 : (kb < ka ? 1 : 0);
    }
    case 3:
        return compareRosterText(textOf(a.address), textOf(b.address));
    case 4:
        return compareRosterText(textOf(a.city), textOf(b.city));
    case 5:
        return compareRosterText(textOf(a.state), textOf(b.state));
    case 6:
        return compareRosterText(textOf(a.zip), textOf(b.zip));
    case 7:
        return compareRosterText(textOf(a.email), textOf(b.email));
    case 8:
        return compareRosterText(textOf(a.note), textOf(b.note));
    default:
        return 0;
    }
}

} // namespace

int compareRosterText(std::string_view a, std::string_view b)
{
    return compareStoredNames(a, b);
}

void AddRosterPlayer(Team& team, const PLAYER& player, const PERSONAL_INFO& info)
{
    matchPersonalInfo(team);
    team.players.push_back(player);
    team.personalInfo.push_back(info);
}

bool RemoveRosterPlayer(Team& team, std::size_t index)
{
    // An index out of range leaves both lists untouched.
    if (index >= team.players.size())
        return false;
    matchPersonalInfo(team);
    const auto offset = static_cast<std::ptrdiff_t>(index);
    team.players.erase(team.players.begin() + offset);
    team.personalInfo.erase(team.personalInfo.begin() + offset);
    return true;
}

bool FindRosterPlayer(const Team& team, std::string_view name, PLAYER& out)
{
    for (const PLAYER& p : team.players) {
        // The stored bytes must match exactly, with no folding of case or accents.
        if (textOf(p.name) == name) {
            out = p;
            return true;
        }
    }
    return false;
}

void SortRoster(Team& team, int column, bool descending)
{
    matchPersonalInfo(team);
    // Any column outside 0 to 8 sorts by uniform number.
    const bool byUniform = column < 0 || column > 8;
    // Negative when entry i belongs before entry j.
    auto order = [&](std::size_t i, std::size_t j) {
        int c = 0;
        if (byUniform) {
            const int32_t ui = team.players[i].uniform;
            const int32_t uj = team.players[j].uniform;
            // With uniforms 12 and 7, 12 orders first (c = -1) unless descending is set.
            c = ui < uj ? 1 : (ui > uj ? -1 : 0); // largest first without descending
        } else if (column == 0) {
            c = compareRosterText(textOf(team.players[i].name), textOf(team.players[j].name));
        } else {
            c = comparePersonal(team.personalInfo[i], team.personalInfo[j], column);
        }
        // c is reduced to -1, 0 or 1 before descending flips it.
        return descending ? -sign(c) : sign(c);
    };
    const std::size_t count = team.players.size();
    // Selection sort: each place takes the entry that orders before all the rest. Because the test
    // is strict, a tie never replaces the current best.
    for (std::size_t place = 0; place < count; ++place) {
        std::size_t best = place;
        for (std::size_t j = place + 1; j < count; ++j)
            if (order(j, best) < 0)
                best = j;
        if (best != place) {
            std::swap(team.players[place], team.players[best]);
            // The personal record is swapped along with its player, so the lists stay paired.
            std::swap(team.personalInfo[place], team.personalInfo[best]);
        }
    }
}

} // namespace tallyvane

#pragma once

// A team's roster and identity. A game keeps its own two copies (with inGame set: no address list in the game file).

#include "model/Records.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tallyvane {

class Roster
{
public:
    // Parallel arrays: personalInfo[i] belongs to players[i].
    std::vector<PLAYER> players;
    std::vector<PERSONAL_INFO> personalInfo;
    bool inGame = false;
    int32_t fileLength = 0; // length of the team file it was read from
};

class Team : public Roster
{
public:
    Team();

    char filePath[260]{};
    char name[25]{};
    char coach[25]{};
    char manager[25]{};
    char logoFile[260]{};
    int32_t reserved1 = 0;
    int32_t battersInLineup = 0;
    int32_t reserved2 = 0;
    PLAYER scratch{};
    PLAYER designatedHitter{};
    PLAYER dhBatsFor{};
    uint8_t usesDH = 0;

    // Empties the team: path "*.tem", no names, no players, defaults everywhere else.
    void clear();
};

// A new PERSONAL_INFO with empty texts and the given date as birthday.
PERSONAL_INFO newPersonalInfo(int32_t year, uint8_t month, uint8_t day);

void AddRosterPlayer(Team& team, const PLAYER& player, const PERSONAL_INFO& info);
bool RemoveRosterPlayer(Team& team, std::size_t index);
// Copies out the first roster entry whose name matches exactly; false when there is none.
bool FindRosterPlayer(const Team& team, std::string_view name, PLAYER& out);
// Reorders players and their personal information by one column (0 name, 1 phone, 2 birthday, 3 address, 4 city,
// 5 state, 6 zip, 7 e-mail, 8 note, anything else uniform number).
void SortRoster(Team& team, int column, bool descending);
// Text order of the roster sort on stored field bytes: letters alphabetically with accented letters beside their
// base letter, case and accents deciding only between otherwise-equal texts.
int compareRosterText(std::string_view a, std::string_view b);

} // namespace tallyvane

#pragma once

// Games written as event files: one file per home club with its games ("id", "version", "info", "start", "play",
// "sub", "com", "data" records), the team file TEAMyyyy and a roster file per club. The book keeps each runner's
// path in his own at-bat without saying during which later turn he moved, so the order of a half's plays is
// worked out again from what the book does keep (the bases, the out numbers, the runs batted in); a half whose
// plays admit no order is refused rather than written wrong.

#include "model/Game.h"

#include <map>
#include <string>
#include <vector>

namespace tallyvane {

struct ExportedEventFile
{
    std::string name;
    std::string text;
};

class EventExporter
{
public:
    // season: the year in the file names and ids; 0 takes each game's own year.
    explicit EventExporter(int season = 0);

    // Adds one game (gameName names it in remarks and refusals). false with the reason when it cannot be written;
    // the files are then as they were. What the notation cannot say of a written game is in remarks().
    bool addGame(const Game& game, const std::string& gameName, std::string& reason);

    // One line per thing a written game holds that the notation cannot express ("<game>: ...").
    const std::vector<std::string>& remarks() const { return m_remarks; }
    // The files of every game added: event files, TEAMyyyy, rosters.
    std::vector<ExportedEventFile> files() const;

    struct Player
    {
        std::string id;
        std::string name;
        PLAYER record;
    };
    struct Club
    {
        std::string code;
        std::string name;
        int season = 0;
        std::vector<Player> players;
        std::vector<std::string> eventLines; // the games it was home to
    };

private:
    Club& clubFor(const Team& team, int season);
    std::string playerId(Club& club, const PLAYER& player);

    int m_season;
    std::vector<Club> m_clubs;
    std::map<std::string, int> m_gameIds;  // "<code><date>" -> games so far
    std::map<std::string, int> m_idCounts; // player id stems in use
    std::vector<std::string> m_remarks;
};

// A stable eight-character player id from a name: four letters of the last name, one of the first, a number.
std::string eventPlayerIdStem(std::string_view name);
// A three-letter club code from a team name.
std::string eventClubCodeStem(std::string_view name);

} // namespace tallyvane

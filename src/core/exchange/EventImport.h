#pragma once

// Event files read into games, scored through the program's own scoring session: every play is entered as a
// scorer would enter it (pitches, the result, where each runner went, the fielders, lineup changes at their
// moment), so the stored at-bats are what the program itself keeps. What the notation says and the program has
// no result for takes the closest result and a note on the at-bat.

#include "exchange/EventFile.h"
#include "model/Game.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane {

struct EventRosterPlayer
{
    std::string id;
    std::string name; // "First Last"
    bool batsRight = true;
    bool throwsRight = true;
    int position = 0;
};

// Club names and rosters from TEAMyyyy and roster files, by club code.
struct EventLibrary
{
    std::map<std::string, std::string> clubNames;
    std::map<std::string, std::vector<EventRosterPlayer>> rosters;
};

// A roster file ("id,last,first,bats,throws,club,position") or a team file ("code,league,city,nickname") added
// to the library; false with the first malformed line.
bool readRosterFile(std::string_view text, const std::string& fileName, EventLibrary& library, EventFault& fault);
bool readTeamFile(std::string_view text, const std::string& fileName, EventLibrary& library, EventFault& fault);

struct ImportedGame
{
    std::string id;
    Game game;
    std::vector<std::string> remarks; // what took the closest result
};

// The games of an event file (only the one with id onlyGame when it is not empty), in file order. false with
// the first fault: a malformed record, an unknown event code, a play for a player nobody named, a substitution
// for a spot the lineup does not have, a play the bases cannot allow.
bool importEventGames(std::string_view text, const std::string& fileName, const EventLibrary& library,
                      const std::string& onlyGame, std::vector<ImportedGame>& games, EventFault& fault);

} // namespace tallyvane

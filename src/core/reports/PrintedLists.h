#pragma once

// The lines of the plain printouts: the roster, the address list's entries and the schedule. Fixed-width columns
// are counted in characters, so a name with accents lines up with the others.

#include "model/Game.h"
#include "model/Records.h"
#include "model/Schedule.h"

#include <string>
#include <vector>

namespace tallyvane {

// Padded to width characters (left-aligned), or right-aligned with right.
std::string padText(const std::string& utf8, std::size_t width, bool right = false);

// "#", "Name", "Position", "BO", "BH", "TH" in the roster's columns.
std::string rosterHeading();
// Uniform ("00" for -1), name, full position name, batting order, "RH"/"LH" bats and throws.
std::string rosterLine(const PLAYER& player);

// "#%d, %s, %s" (number, name, full position name) and below it each non-empty line of the player's address,
// "city, state zip", phone, birthday, e-mail and note.
std::vector<std::string> addressEntry(const PLAYER& player, const PERSONAL_INFO& info);

// The titles of the printed pages: a game's "<home> vs <visitors>", "<team> Address List", and "Schedule" or
// "Schedule: <file name>" for a schedule kept in a file.
std::string gamePrintTitle(const Game& game);
std::string addressListTitle(const Team& team);
std::string scheduleTitle(const std::string& schedulePath);

// "%10s %5s %s - %s %s %s %s": date, time, event, home, "vs" when both teams are named, visitors, "at <field>";
// then " - Note:" and the note when there is one.
std::string scheduleLine(const SCHEDULE_EVENT& event);

} // namespace tallyvane

/*
 * Builds the fixed-width text lines and page titles of the roster, address list and schedule
 * printouts. Columns are padded with padText, which counts UTF-8 characters through characterCount
 * rather than bytes. The roster heading uses the same widths as each roster line, so both line up.
 */
#include "reports/PrintedLists.h"

#include "model/TextCodec.h"
#include "model/Vocabulary.h"

#include <cstdio>

namespace tallyvane {

namespace {

// Any nonzero flag reads as right-handed.
std::string hand(uint8_t right)
{
    return right ? "RH" : "LH";
}

} // namespace

std::string padText(const std::string& utf8, std::size_t width, bool right)
{
    const std::size_t length = characterCount(utf8);
    // A text as wide as the column or wider is returned whole, not cut, so it pushes later columns
    // right.
    if (length >= width)
        return utf8;
    // Example: a 3-character name stored in 4 bytes and padded to 5 gets 2 blanks.
    const std::string padding(width - length, ' ');
    return right ? padding + utf8 : utf8 + padding;
}

std::string rosterHeading()
{
    // The widths 2, 25, 20, 2, 2, 2 with one blank between them match rosterLine.
    return padText("#", 2) + ' ' + padText("Name", 25) + ' ' + padText("Position", 20) + ' ' + padText("BO", 2) + ' ' +
           padText("BH", 2) + ' ' + padText("TH", 2);
}

std::string rosterLine(const PLAYER& player)
{
    return padText(uniformText(player.uniform), 2) + ' ' + padText(fieldUtf8(player.name), 25) + ' ' +
           padText(PositionName(player.position), 20) + ' ' + padText(std::to_string(player.battingOrder), 2, true) +
           ' ' + padText(hand(player.batsRight), 2) + ' ' + padText(hand(player.throwsRight), 2);
}

std::vector<std::string> addressEntry(const PLAYER& player, const PERSONAL_INFO& info)
{
    std::vector<std::string> lines;
    lines.push_back("#" + uniformText(player.uniform) + ", " + fieldUtf8(player.name) + ", " +
                    PositionName(player.position));
    // Drops empty lines, so a player with no details gets only the heading line.
    const auto add = [&](const std::string& line) {
        if (!line.empty())
            lines.push_back(line);
    };
    add(fieldUtf8(info.address));
    const std::string city = fieldUtf8(info.city), state = fieldUtf8(info.state), zip = fieldUtf8(info.zip);
    // Written when any of the three is set; missing parts still leave their comma and blanks.
    if (!city.empty() || !state.empty() || !zip.empty())
        add(city + ", " + state + " " + zip);
    add(fieldUtf8(info.phone));
    const int32_t year = info.birthYear;
    // Any nonzero part writes the birthday as month/day/year without zero padding. An all-zero
    // date is left out.
    if (year != 0 || info.birthMonth != 0 || info.birthDay != 0)
        add(std::to_string(info.birthMonth) + "/" + std::to_string(info.birthDay) + "/" + std::to_string(year));
    add(fieldUtf8(info.email));
    add(fieldUtf8(info.note));
    return lines;
}

std::string gamePrintTitle(const Game& game)
{
    return fieldUtf8(game.home.name) + " vs " + fieldUtf8(game.visitors.name);
}

std::string addressListTitle(const Team& team)
{
    return fieldUtf8(team.name) + " Address List";
}

std::string scheduleTitle(const std::string& schedulePath)
{
    // Either separator counts, so both kinds of folder path are stripped.
    const std::size_t slash = schedulePath.find_last_of("/\\");
    std::string name = slash == std::string::npos ? schedulePath : schedulePath.substr(slash + 1);
    // dot > 0 keeps whole a name that only starts with a dot.
    if (const std::size_t dot = name.find_last_of('.'); dot != std::string::npos && dot > 0)
        name.resize(dot);
    // A name of "*" is treated like no name.
    return name.empty() || name == "*" ? "Schedule" : "Schedule: " + name;
}

std::string scheduleLine(const SCHEDULE_EVENT& event)
{
    char date[32];
    const int32_t year = event.year, hour = event.hour, minute = event.minute;
    // Each part is zero-padded, so a four-digit year fills the 10-character column exactly.
    std::snprintf(date, sizeof date, "%02d/%02d/%04d", event.month, event.day, static_cast<int>(year));
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d", static_cast<int>(hour), static_cast<int>(minute));
    const std::string home = fieldUtf8(event.homeName), visitors = fieldUtf8(event.visitorName);
    const std::string field = fieldUtf8(event.field);
    // The blanks around "vs" are written even when a team is unnamed, leaving runs of blanks.
    std::string line = padText(date, 10, true) + ' ' + padText(time, 5, true) + ' ' + EventTypeName(event.eventType) +
                       " - " + home + ' ' + (!home.empty() && !visitors.empty() ? "vs" : "") + ' ' + visitors + ' ' +
                       (field.empty() ? "" : "at " + field);
    if (const std::string note = fieldUtf8(event.note); !note.empty())
        line += " - Note:" + note;
    return line;
}

} // namespace tallyvane

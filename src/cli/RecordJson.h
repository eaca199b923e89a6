#pragma once

// JSON form of every stored record, keyed by the records' field names, so that binary files can be read and
// written as text by people and tests. Conversion is lossless for what the files store: json then build gives the
// same bytes back.
//
// Reading JSON: a missing key keeps the record's default, an unknown key is refused, and every fault names its
// JSON path (for example "innings[3].top.atBats[0].pitches[2].speed").

#include "files/LayoutFile.h"
#include "files/Settings.h"
#include "model/Game.h"
#include "model/Schedule.h"
#include "model/Team.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallyvane::cli {

using Json = nlohmann::ordered_json;

// A JSON document that does not describe a record; what() is "path: fault".
class JsonError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// How a stand-alone team file stores personal information. A file without that area (or with an area of the
// wrong length, which the reader ignores) shows "personalInfo": null, and null builds a file without it.
enum class PersonalInfoArea
{
    Stored,
    NotStored
};

Json teamToJson(const Team& team, PersonalInfoArea area);
// A stand-alone team; inGame is set when the JSON asks for no personal information area.
Team teamFromJson(const Json& json);

// gameToJson(game).dump(2), written as it is made, an inning at a time.
void writeGameJson(std::ostream& out, const Game& game);
Json gameToJson(const Game& game);
// Header and teams start from the plain record defaults (no date of today), so a fixture builds the same each day.
Game gameFromJson(const Json& json);

// The 8 header bytes as numbers and the events; the schedule's path is not part of the file.
Json scheduleToJson(const Schedule& schedule);
Schedule scheduleFromJson(const Json& json);

// Keyed by the labels of the settings file. The password is never shown (always "") and is ignored when read.
Json settingsToJson(const Settings& settings);
Settings settingsFromJson(const Json& json);

Json layoutToJson(const std::vector<ColumnLayout>& entries);
// The list must hold exactly columns entries.
std::vector<ColumnLayout> layoutFromJson(const Json& json, std::size_t columns);

// The float pitch speed: a number that converts back to the same float, or "nan:7fc00000"-style text with the raw
// bits for a value that is not finite.
Json speedToJson(float speed);
// Throws JsonError naming path for anything else, or a number out of the float's range.
float speedFromJson(const Json& json, const std::string& path);

} // namespace tallyvane::cli

/*
 * Converts the program's packed file records (games with their innings and at-bats, teams,
 * players, personal information, schedules, settings and column layouts) to and from nlohmann
 * JSON. Each writer stores a record's fields under fixed keys. Each reader goes through
 * ObjectReader, which checks number ranges, fits texts into fixed char fields, leaves absent keys
 * at the record's current value and refuses unknown keys in finish(). Every reading fault is
 * thrown as JsonError prefixed with a path such as innings[2].top.atBats[0].balls, built by
 * keyPath and indexPath. writeGameJson streams a game's text one inning at a time instead of
 * building its whole tree.
 */
#include "RecordJson.h"

#include "FieldText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <variant>

namespace tallyvane::cli {

namespace {

// For example, keyPath("", "header") gives "header", and keyPath("innings[2].top", "runs") gives
// "innings[2].top.runs".
std::string keyPath(const std::string& path, const std::string& key)
{
    return path.empty() ? key : path + "." + key;
}

// For example, indexPath("innings", 3) gives "innings[3]". With the empty path that layoutFromJson
// uses, the result is "[3]".
std::string indexPath(const std::string& path, std::size_t index)
{
    return path + "[" + std::to_string(index) + "]";
}

// Every reading fault passes through here. An empty path stands for the top level and is reported
// as "document", so a layout of the wrong width reads "document: has 4 columns, ...".
[[noreturn]] void fail(const std::string& path, const std::string& fault)
{
    throw JsonError((path.empty() ? std::string("document") : path) + ": " + fault);
}

// Names a value's kind for messages, with the right article: "an array", "an object", "a string",
// "a boolean". Floats are tested first because a float also counts as a number.
std::string typeOf(const Json& json)
{
    if (json.is_number_float())
        return "a fractional number";
    if (json.is_number())
        return "a number";
    return std::string("a") + (json.is_array() || json.is_object() ? "n " : " ") + json.type_name();
}

// Returns the value only if it is a whole number within [low, high], and the checks are ordered so
// that no conversion overflows. For a uint32 field (0 to 4294967295), 4294967296 fails the range
// test and 2.5 fails as not an integer. 18446744073709551615 is held unsigned and fails the
// unsigned comparison. 1e20 is a float of 2^63 or more and is reported as out of range rather than
// as a fraction.
int64_t integerIn(const Json& json, const std::string& path, int64_t low, int64_t high)
{
    // The parser keeps an integer too large for 64 bits as a floating-point number: it is still a whole number.
    if (json.is_number_float() && std::fabs(json.get<double>()) >= 0x1p63)
        fail(path, json.dump() + " is out of range " + std::to_string(low) + " to " + std::to_string(high));
    // Any float below 2^63 in magnitude is refused here, even 3.0, so integer fields accept only
    // integer literals.
    if (!json.is_number_integer())
        fail(path, "expected an integer, got " + typeOf(json));
    // This test comes before get<int64_t> because an unsigned value above INT64_MAX would wrap to
    // a negative number there.
    if (json.is_number_unsigned() && json.get<uint64_t>() > static_cast<uint64_t>(high))
        fail(path, json.dump() + " is out of range " + std::to_string(low) + " to " + std::to_string(high));
    const auto value = json.get<int64_t>();
    if (value < low || value > high)
        fail(path, json.dump() + " is out of range " + std::to_string(low) + " to " + std::to_string(high));
    return value;
}

// Only checks the kind and hands back the same reference, so callers can validate and use the list
// in one expression.
const Json& listOf(const Json& json, const std::string& path)
{
    if (!json.is_array())
        fail(path, "expected a list, got " + typeOf(json));
    return json;
}

} // namespace

// Reads a pitch speed. The value is either a JSON number that fits a float, or a non-finite float
// written as a prefix, a colon and exactly eight hex digits of its bits. The prefix must agree
// with what the bits decode to, so "nan:" followed by bits that form an infinity is refused. A hex
// part of seven or nine digits fails the length test.
float speedFromJson(const Json& json, const std::string& path)
{
    // Halfway between the largest float and the next power of two: from here on a value rounds to infinity.
    constexpr double kFloatOverflow = 0x1.ffffffp+127;
    // Integers are accepted as well. The negated comparison makes a NaN fail too, since every
    // comparison with NaN is false.
    if (json.is_number()) {
        const double value = json.get<double>();
        if (!(std::fabs(value) < kFloatOverflow))
            fail(path, json.dump() + " is out of range of a 32-bit float");
        return static_cast<float>(value);
    }
    if (!json.is_string())
        fail(path, "expected a number or a text like \"nan:7fc00000\", got " + typeOf(json));
    const auto text = json.get<std::string>();
    const auto colon = text.find(':');
    uint32_t bits = 0;
    // Without a colon, hexBegin is set to the end, so from_chars sees an empty range. The colon
    // test below then refuses the text.
    const char* hexBegin = text.data() + (colon == std::string::npos ? text.size() : colon + 1);
    const char* hexEnd = text.data() + text.size();
    // In base 16, from_chars takes neither a sign nor a "0x" prefix for an unsigned type. Checking
    // parsed.ptr against hexEnd rejects trailing characters such as "nan:7fc00000x".
    const auto parsed = std::from_chars(hexBegin, hexEnd, bits, 16);
    const std::string prefix = text.substr(0, colon);
    const auto value = std::bit_cast<float>(bits);
    const bool matches = (prefix == "nan" && std::isnan(value)) ||
                         (prefix == "inf" && std::isinf(value) && !std::signbit(value)) ||
                         (prefix == "-inf" && std::isinf(value) && std::signbit(value));
    if (colon == std::string::npos || hexEnd - hexBegin != 8 || parsed.ec != std::errc() || parsed.ptr != hexEnd ||
        !matches)
        fail(path, "\"" + text + "\" is not a number nor nan:/inf:/-inf: with the 8 hex digits of such a float");
    return value;
}

namespace {

// Reads the keys of one JSON object into a record: missing keys leave the record's value, unknown keys are
// refused by finish(). Numbers come back by value because the records are packed.
class ObjectReader
{
public:
    // Fails at once on a non-object, so the lookups below can assume an object. It keeps a
    // reference, so the Json must outlive the reader.
    ObjectReader(const Json& json, std::string path) : m_json(json), m_path(std::move(path))
    {
        if (!json.is_object())
            fail(m_path, "expected an object, got " + typeOf(json));
    }

    // Every typed reader comes through here. The key is marked as known even when it is absent, so
    // finish() objects only to keys that no reader method asked for.
    const Json* find(const std::string& key)
    {
        m_known.insert(key);
        const auto it = m_json.find(key);
        return it == m_json.end() ? nullptr : &*it;
    }

    std::string path(const std::string& key) const { return keyPath(m_path, key); }

    // An absent key gives nullopt and the caller leaves its field as it was. A present value
    // outside int32 fails with this key's path.
    std::optional<int32_t> int32(const std::string& key)
    {
        const Json* value = find(key);
        if (!value)
            return std::nullopt;
        return static_cast<int32_t>(
            integerIn(*value, path(key), std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }

    std::optional<uint32_t> uint32(const std::string& key)
    {
        const Json* value = find(key);
        if (!value)
            return std::nullopt;
        // The cast cannot lose anything, because integerIn has already bounded the value to the
        // uint32 range.
        return static_cast<uint32_t>(integerIn(*value, path(key), 0, std::numeric_limits<uint32_t>::max()));
    }

    // Used for one-byte fields, including those that hold yes/no values. JSON true or false is
    // refused here with "expected an integer, got a boolean". Only 0 to 255 passes.
    std::optional<uint8_t> byte(const std::string& key)
    {
        const Json* value = find(key);
        if (!value)
            return std::nullopt;
        return static_cast<uint8_t>(integerIn(*value, path(key), 0, 255));
    }

    // Accepts only JSON booleans. A 0 or 1 is refused, which is the reverse of byte().
    std::optional<bool> flag(const std::string& key)
    {
        const Json* value = find(key);
        if (!value)
            return std::nullopt;
        if (!value->is_boolean())
            fail(path(key), "expected true or false, got " + typeOf(*value));
        return value->get<bool>();
    }

    std::optional<std::string> string(const std::string& key)
    {
        const Json* value = find(key);
        if (!value)
            return std::nullopt;
        if (!value->is_string())
            fail(path(key), "expected a text, got " + typeOf(*value));
        return value->get<std::string>();
    }

    // N comes from the field's array type. setFieldText encodes the text and fits it into N bytes,
    // and its FieldTextError is re-thrown as a JsonError carrying this key's path. An absent key
    // leaves the field untouched.
    template <std::size_t N>
    void text(const std::string& key, char (&field)[N])
    {
        const auto value = string(key);
        if (!value)
            return;
        try {
            setFieldText(field, N, *value);
        } catch (const FieldTextError& error) {
            fail(path(key), error.what());
        }
    }

    std::optional<float> speed(const std::string& key)
    {
        const Json* value = find(key);
        if (!value)
            return std::nullopt;
        return speedFromJson(*value, path(key));
    }

    // Calls read(element, elementPath, index) for each entry of a list of at most maxCount entries.
    void list(const std::string& key, std::size_t maxCount,
              const std::function<void(const Json&, const std::string&, std::size_t)>& read)
    {
        const Json* value = find(key);
        if (!value)
            return;
        const Json& items = listOf(*value, path(key));
        // Slots past the list's length are not read, so a shorter list leaves the rest of a fixed
        // array with its previous contents.
        if (items.size() > maxCount)
            fail(path(key),
                 "has " + std::to_string(items.size()) + " entries, at most " + std::to_string(maxCount) + " fit");
        // Each element gets its own path, such as "pitches[4]", and its index, so the callback can
        // write into the matching array slot.
        for (std::size_t i = 0; i < items.size(); ++i)
            read(items[i], indexPath(path(key), i), i);
    }

    void int32List(const std::string& key, std::size_t maxCount, const std::function<void(std::size_t, int32_t)>& set)
    {
        list(key, maxCount, [&](const Json& item, const std::string& itemPath, std::size_t i) {
            set(i, static_cast<int32_t>(integerIn(item, itemPath, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max())));
        });
    }

    // Must be called after every key has been read. A key read after this call would already have
    // been reported as unknown.
    void finish() const
    {
        for (const auto& item : m_json.items())
            if (!m_known.contains(item.key()))
                fail(path(item.key()), "unknown key");
    }

private:
    const Json& m_json;
    std::string m_path;
    // Names of every key asked through find, whether present or not.
    std::set<std::string> m_known;
};

template <std::size_t N>
std::string textJson(const char (&field)[N])
{
    // fieldText decodes the fixed char field, bounded by its declared size N.
    return fieldText(field, N);
}

// --- PLAYER, PERSONAL_INFO, GAME_HEADER -------------------------------------------------------------------------

Json playerToJson(const PLAYER& p)
{
    // The unary plus reads each packed member by value as an int, so byte-sized fields are written
    // as plain numbers.
    Json j;
    j["name"] = textJson(p.name);
    j["uniform"] = +p.uniform;
    j["position"] = +p.position;
    j["battingOrder"] = +p.battingOrder;
    j["enteredInning"] = +p.enteredInning;
    j["enteredAtBat"] = +p.enteredAtBat;
    j["enteredTop"] = +p.enteredTop;
    j["active"] = +p.active;
    j["batsRight"] = +p.batsRight;
    j["throwsRight"] = +p.throwsRight;
    return j;
}

// Absent keys leave p as the caller passed it, so the caller's starting record (defaultPlayer in
// lists) supplies the defaults. Numeric fields are int32 and the four flags are bytes.
void playerFromJson(const Json& json, const std::string& path, PLAYER& p)
{
    ObjectReader r(json, path);
    r.text("name", p.name);
    if (auto v = r.int32("uniform"))
        p.uniform = *v;
    if (auto v = r.int32("position"))
        p.position = *v;
    if (auto v = r.int32("battingOrder"))
        p.battingOrder = *v;
    if (auto v = r.int32("enteredInning"))
        p.enteredInning = *v;
    if (auto v = r.int32("enteredAtBat"))
        p.enteredAtBat = *v;
    if (auto v = r.byte("enteredTop"))
        p.enteredTop = *v;
    if (auto v = r.byte("active"))
        p.active = *v;
    if (auto v = r.byte("batsRight"))
        p.batsRight = *v;
    if (auto v = r.byte("throwsRight"))
        p.throwsRight = *v;
    r.finish();
}

Json personalInfoToJson(const PERSONAL_INFO& info)
{
    Json j;
    j["phone"] = textJson(info.phone);
    j["address"] = textJson(info.address);
    j["city"] = textJson(info.city);
    j["state"] = textJson(info.state);
    j["zip"] = textJson(info.zip);
    j["birthYear"] = +info.birthYear;
    j["birthDay"] = +info.birthDay;
    j["birthMonth"] = +info.birthMonth;
    j["email"] = textJson(info.email);
    j["note"] = textJson(info.note);
    return j;
}

void personalInfoFromJson(const Json& json, const std::string& path, PERSONAL_INFO& info)
{
    ObjectReader r(json, path);
    r.text("phone", info.phone);
    r.text("address", info.address);
    r.text("city", info.city);
    r.text("state", info.state);
    r.text("zip", info.zip);
    if (auto v = r.int32("birthYear"))
        info.birthYear = *v;
    if (auto v = r.byte("birthDay"))
        info.birthDay = *v;
    if (auto v = r.byte("birthMonth"))
        info.birthMonth = *v;
    r.text("email", info.email);
    r.text("note", info.note);
    r.finish();
}

// The legacy and reserved fields are written too, so that headerFromJson can put them back on a
// round trip.
Json headerToJson(const GAME_HEADER& h)
{
    Json j;
    j["field"] = textJson(h.field);
    j["umpire1"] = textJson(h.umpire1);
    j["umpire2"] = textJson(h.umpire2);
    j["umpire3"] = textJson(h.umpire3);
    j["umpire4"] = textJson(h.umpire4);
    j["homeTeamName"] = textJson(h.homeTeamName);
    j["visitingTeamName"] = textJson(h.visitingTeamName);
    j["year"] = +h.year;
    j["day"] = +h.day;
    j["month"] = +h.month;
    j["startMinute"] = +h.startMinute;
    j["startHour"] = +h.startHour;
    j["legacyTime1"] = +h.legacyTime1;
    j["legacyTime2"] = +h.legacyTime2;
    j["durationMinutes"] = +h.durationMinutes;
    j["durationHours"] = +h.durationHours;
    j["reserved1"] = +h.reserved1;
    j["reserved2"] = +h.reserved2;
    j["season"] = +h.season;
    j["reserved3"] = +h.reserved3;
    j["attendance"] = +h.attendance;
    return j;
}

void headerFromJson(const Json& json, const std::string& path, GAME_HEADER& h)
{
    ObjectReader r(json, path);
    r.text("field", h.field);
    r.text("umpire1", h.umpire1);
    r.text("umpire2", h.umpire2);
    r.text("umpire3", h.umpire3);
    r.text("umpire4", h.umpire4);
    r.text("homeTeamName", h.homeTeamName);
    r.text("visitingTeamName", h.visitingTeamName);
    if (auto v = r.int32("year"))
        h.year = *v;
    if (auto v = r.byte("day"))
        h.day = *v;
    if (auto v = r.byte("month"))
        h.month = *v;
    if (auto v = r.int32("startMinute"))
        h.startMinute = *v;
    if (auto v = r.int32("startHour"))
        h.startHour = *v;
    if (auto v = r.int32("legacyTime1"))
        h.legacyTime1 = *v;
    if (auto v = r.int32("legacyTime2"))
        h.legacyTime2 = *v;
    if (auto v = r.int32("durationMinutes"))
        h.durationMinutes = *v;
    if (auto v = r.int32("durationHours"))
        h.durationHours = *v;
    if (auto v = r.int32("reserved1"))
        h.reserved1 = *v;
    if (auto v = r.int32("reserved2"))
        h.reserved2 = *v;
    if (auto v = r.int32("season"))
        h.season = *v;
    if (auto v = r.int32("reserved3"))
        h.reserved3 = *v;
    if (auto v = r.int32("attendance"))
        h.attendance = *v;
    r.finish();
}

// --- at-bat parts -----------------------------------------------------------------------------------------------

Json pitchToJson(const PITCH& p)
{
    // The speed goes through speedToJson so that NaN and the infinities survive as text. Plain
    // JSON has no literal for them.
    Json j;
    j["kind"] = +p.kind;
    j["pitcher"] = playerToJson(p.pitcher);
    j["x"] = +p.x;
    j["y"] = +p.y;
    j["speed"] = speedToJson(p.speed);
    j["resultedInHit"] = +p.resultedInHit;
    j["wasStrike"] = +p.wasStrike;
    j["inUse"] = +p.inUse;
    j["batterBatsRight"] = +p.batterBatsRight;
    return j;
}

void pitchFromJson(const Json& json, const std::string& path, PITCH& p)
{
    ObjectReader r(json, path);
    if (auto v = r.int32("kind"))
        p.kind = *v;
    // The nested pitcher is read only when present, with its own path such as
    // "pitches[0].pitcher", and any fault inside it is reported there.
    if (const Json* pitcher = r.find("pitcher"))
        playerFromJson(*pitcher, r.path("pitcher"), p.pitcher);
    if (auto v = r.int32("x"))
        p.x = *v;
    if (auto v = r.int32("y"))
        p.y = *v;
    if (auto v = r.speed("speed"))
        p.speed = *v;
    if (auto v = r.byte("resultedInHit"))
        p.resultedInHit = *v;
    if (auto v = r.byte("wasStrike"))
        p.wasStrike = *v;
    if (auto v = r.byte("inUse"))
        p.inUse = *v;
    if (auto v = r.byte("batterBatsRight"))
        p.batterBatsRight = *v;
    r.finish();
}

Json pitcherSlotToJson(const PITCHER_SLOT& slot)
{
    Json j;
    j["pitcher"] = playerToJson(slot.pitcher);
    j["lastAction"] = +slot.lastAction;
    return j;
}

void pitcherSlotFromJson(const Json& json, const std::string& path, PITCHER_SLOT& slot)
{
    ObjectReader r(json, path);
    if (const Json* pitcher = r.find("pitcher"))
        playerFromJson(*pitcher, r.path("pitcher"), slot.pitcher);
    if (auto v = r.int32("lastAction"))
        slot.lastAction = *v;
    r.finish();
}

Json fielderToJson(const FIELDER_ENTRY& entry)
{
    Json j;
    j["position"] = +entry.position;
    j["name"] = textJson(entry.name);
    return j;
}

void fielderFromJson(const Json& json, const std::string& path, FIELDER_ENTRY& entry)
{
    ObjectReader r(json, path);
    if (auto v = r.int32("position"))
        entry.position = *v;
    r.text("name", entry.name);
    r.finish();
}

template <std::size_t N>
Json fieldersToJson(const FIELDER_ENTRY (&entries)[N])
{
    Json list = Json::array();
    for (const auto& entry : entries)
        list.push_back(fielderToJson(entry));
    return list;
}

// The int32 arrays of a packed record may sit at any address: read them from the record's bytes.
template <std::size_t N>
Json int32sToJson(const AT_BAT& ab, std::size_t offset)
{
    // The array's byte offset within the record comes from offsetof. Element i is copied with
    // memcpy from offset + 4*i, which needs no alignment. For example, actions[2] is read from
    // offset + 8.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&ab) + offset;
    Json list = Json::array();
    for (std::size_t i = 0; i < N; ++i) {
        int32_t value;
        std::memcpy(&value, bytes + i * sizeof value, sizeof value);
        list.push_back(value);
    }
    return list;
}

// Fixed arrays are written whole, including unused slots, so the reader's list limits of
// kMaxPitchers, kMaxPitches and so on hold for any text this function wrote.
Json atBatToJson(const AT_BAT& ab)
{
    Json j;
    j["pitchers"] = Json::array();
    for (const auto& slot : ab.pitchers)
        j["pitchers"].push_back(pitcherSlotToJson(slot));
    j["pitches"] = Json::array();
    for (const auto& pitch : ab.pitches)
        j["pitches"].push_back(pitchToJson(pitch));
    j["outPitcher"] = playerToJson(ab.outPitcher);
    j["batter"] = playerToJson(ab.batter);
    j["runner"] = playerToJson(ab.runner);
    j["strikes"] = +ab.strikes;
    j["balls"] = +ab.balls;
    j["pitchCount"] = +ab.pitchCount;
    j["reachedBase"] = +ab.reachedBase;
    j["onBaseKind"] = code(ab.onBaseKind);
    j["base"] = +ab.base;
    j["rbi"] = +ab.rbi;
    j["isOut"] = +ab.isOut;
    j["outKind"] = code(ab.outKind);
    j["scored"] = +ab.scored;
    j["earned"] = +ab.earned;
    j["outNumber"] = +ab.outNumber;
    j["outFielderCount"] = +ab.outFielderCount;
    j["outFielders"] = fieldersToJson(ab.outFielders);
    j["playFielderCount"] = +ab.playFielderCount;
    j["playFielders"] = fieldersToJson(ab.playFielders);
    j["errorFielders"] = fieldersToJson(ab.errorFielders);
    // The packed int32 arrays are read through their byte offsets, not through references to the
    // members.
    j["errorKinds"] = int32sToJson<4>(ab, offsetof(AT_BAT, errorKinds));
    j["advanceKinds"] = int32sToJson<3>(ab, offsetof(AT_BAT, advanceKinds));
    j["hitX"] = +ab.hitX;
    j["hitY"] = +ab.hitY;
    j["lastAction"] = +ab.lastAction;
    j["actions"] = int32sToJson<kMaxActions>(ab, offsetof(AT_BAT, actions));
    return j;
}

// Lists are bounded by the capacity of each fixed array, and a longer list fails with a count
// message. Enum fields take any int32 value, because OnBaseKind{*v} and the like do no check
// against named values.
void atBatFromJson(const Json& json, const std::string& path, AT_BAT& ab)
{
    ObjectReader r(json, path);
    r.list("pitchers", kMaxPitchers, [&](const Json& item, const std::string& itemPath, std::size_t i) {
        pitcherSlotFromJson(item, itemPath, ab.pitchers[i]);
    });
    r.list("pitches", kMaxPitches, [&](const Json& item, const std::string& itemPath, std::size_t i) {
        pitchFromJson(item, itemPath, ab.pitches[i]);
    });
    if (const Json* v = r.find("outPitcher"))
        playerFromJson(*v, r.path("outPitcher"), ab.outPitcher);
    if (const Json* v = r.find("batter"))
        playerFromJson(*v, r.path("batter"), ab.batter);
    if (const Json* v = r.find("runner"))
        playerFromJson(*v, r.path("runner"), ab.runner);
    if (auto v = r.int32("strikes"))
        ab.strikes = *v;
    if (auto v = r.int32("balls"))
        ab.balls = *v;
    if (auto v = r.int32("pitchCount"))
        ab.pitchCount = *v;
    if (auto v = r.byte("reachedBase"))
        ab.reachedBase = *v;
    if (auto v = r.int32("onBaseKind"))
        ab.onBaseKind = OnBaseKind{*v};
    if (auto v = r.int32("base"))
        ab.base = *v;
    if (auto v = r.int32("rbi"))
        ab.rbi = *v;
    if (auto v = r.byte("isOut"))
        ab.isOut = *v;
    if (auto v = r.int32("outKind"))
        ab.outKind = OutKind{*v};
    if (auto v = r.byte("scored"))
        ab.scored = *v;
    if (auto v = r.byte("earned"))
        ab.earned = *v;
    if (auto v = r.int32("outNumber"))
        ab.outNumber = *v;
    if (auto v = r.int32("outFielderCount"))
        ab.outFielderCount = *v;
    r.list("outFielders", kMaxFielders, [&](const Json& item, const std::string& itemPath, std::size_t i) {
        fielderFromJson(item, itemPath, ab.outFielders[i]);
    });
    if (auto v = r.int32("playFielderCount"))
        ab.playFielderCount = *v;
    r.list("playFielders", kMaxFielders, [&](const Json& item, const std::string& itemPath, std::size_t i) {
        fielderFromJson(item, itemPath, ab.playFielders[i]);
    });
    r.list("errorFielders", 4, [&](const Json& item, const std::string& itemPath, std::size_t i) {
        fielderFromJson(item, itemPath, ab.errorFielders[i]);
    });
    // The limits of 4 and 3 match the counts that atBatToJson writes for these two arrays.
    r.int32List("errorKinds", 4, [&](std::size_t i, int32_t v) { ab.errorKinds[i] = ErrorKind{v}; });
    r.int32List("advanceKinds", 3, [&](std::size_t i, int32_t v) { ab.advanceKinds[i] = AdvanceKind{v}; });
    if (auto v = r.int32("hitX"))
        ab.hitX = *v;
    if (auto v = r.int32("hitY"))
        ab.hitY = *v;
    if (auto v = r.int32("lastAction"))
        ab.lastAction = *v;
    r.int32List("actions", kMaxActions, [&](std::size_t i, int32_t v) { ab.actions[i] = v; });
    r.finish();
}

Json noteToJson(const NOTE& note)
{
    Json j;
    j["inning"] = +note.inning;
    j["atBat"] = +note.atBat;
    j["topHalf"] = +note.topHalf;
    j["text"] = textJson(note.text);
    return j;
}

void noteFromJson(const Json& json, const std::string& path, NOTE& note)
{
    ObjectReader r(json, path);
    if (auto v = r.int32("inning"))
        note.inning = *v;
    if (auto v = r.int32("atBat"))
        note.atBat = *v;
    if (auto v = r.byte("topHalf"))
        note.topHalf = *v;
    r.text("text", note.text);
    r.finish();
}

// Growable lists of records; each new entry starts from makeDefault().
template <class Record>
void recordList(ObjectReader& r, const std::string& key, std::vector<Record>& out,
                const std::function<Record()>& makeDefault, void (*read)(const Json&, const std::string&, Record&))
{
    // The largest size_t as the maximum means these lists have no length limit.
    r.list(key, std::numeric_limits<std::size_t>::max(),
           [&](const Json& item, const std::string& itemPath, std::size_t) {
               // Each entry starts from makeDefault, not from the previous entry, so an absent key
               // takes the record's default. Entries are appended to out, not written over
               // existing ones.
               Record record = makeDefault();
               read(item, itemPath, record);
               out.push_back(record);
           });
}

Json playersToJson(const std::vector<PLAYER>& players)
{
    Json list = Json::array();
    for (const auto& p : players)
        list.push_back(playerToJson(p));
    return list;
}

// --- half-innings and teams -------------------------------------------------------------------------------------

Json halfToJson(const HALF_INNING& half)
{
    Json j;
    j["runs"] = +half.runs;
    j["hits"] = +half.hits;
    j["errors"] = +half.errors;
    j["leftOnBase"] = +half.leftOnBase;
    j["atBats"] = Json::array();
    for (const auto& ab : half.atBats)
        j["atBats"].push_back(atBatToJson(ab));
    j["battingLineup"] = playersToJson(half.battingLineup);
    j["fieldingLineup"] = playersToJson(half.fieldingLineup);
    return j;
}

void halfFromJson(const Json& json, const std::string& path, HALF_INNING& half)
{
    ObjectReader r(json, path);
    if (auto v = r.int32("runs"))
        half.runs = *v;
    if (auto v = r.int32("hits"))
        half.hits = *v;
    if (auto v = r.int32("errors"))
        half.errors = *v;
    if (auto v = r.int32("leftOnBase"))
        half.leftOnBase = *v;
    // At-bats start from emptyAtBat and lineup players from defaultPlayer before their keys are
    // applied.
    recordList<AT_BAT>(r, "atBats", half.atBats, emptyAtBat, atBatFromJson);
    recordList<PLAYER>(r, "battingLineup", half.battingLineup, defaultPlayer, playerFromJson);
    recordList<PLAYER>(r, "fieldingLineup", half.fieldingLineup, defaultPlayer, playerFromJson);
    r.finish();
}

// area selects one of three shapes. With nullopt (a game's copy), no personalInfo key is written.
// NotStored writes null. Stored writes one entry per player, padding with an empty PERSONAL_INFO
// when a player has none.
Json teamJson(const Team& team, std::optional<PersonalInfoArea> area)
{
    Json j;
    j["filePath"] = textJson(team.filePath);
    j["name"] = textJson(team.name);
    j["coach"] = textJson(team.coach);
    j["manager"] = textJson(team.manager);
    j["logoFile"] = textJson(team.logoFile);
    j["reserved1"] = +team.reserved1;
    j["battersInLineup"] = +team.battersInLineup;
    j["reserved2"] = +team.reserved2;
    j["usesDH"] = +team.usesDH;
    j["designatedHitter"] = playerToJson(team.designatedHitter);
    j["dhBatsFor"] = playerToJson(team.dhBatsFor);
    j["players"] = playersToJson(team.players);
    // A nullopt area compares unequal to both enumerators, so it falls through both branches and
    // leaves the key out.
    if (area == PersonalInfoArea::NotStored) {
        j["personalInfo"] = nullptr;
    } else if (area == PersonalInfoArea::Stored) {
        j["personalInfo"] = Json::array();
        for (std::size_t i = 0; i < team.players.size(); ++i)
            j["personalInfo"].push_back(
                personalInfoToJson(i < team.personalInfo.size() ? team.personalInfo[i] : PERSONAL_INFO{}));
    }
    return j;
}

// inGame marks a game's copy of the team. For such a copy, personalInfo is never looked up, so a
// personalInfo key in a game's team is refused by finish() as unknown.
void teamFromJson(const Json& json, const std::string& path, Team& team, bool inGame)
{
    ObjectReader r(json, path);
    r.text("filePath", team.filePath);
    r.text("name", team.name);
    r.text("coach", team.coach);
    r.text("manager", team.manager);
    r.text("logoFile", team.logoFile);
    if (auto v = r.int32("reserved1"))
        team.reserved1 = *v;
    if (auto v = r.int32("battersInLineup"))
        team.battersInLineup = *v;
    if (auto v = r.int32("reserved2"))
        team.reserved2 = *v;
    if (auto v = r.byte("usesDH"))
        team.usesDH = *v;
    if (const Json* v = r.find("designatedHitter"))
        playerFromJson(*v, r.path("designatedHitter"), team.designatedHitter);
    if (const Json* v = r.find("dhBatsFor"))
        playerFromJson(*v, r.path("dhBatsFor"), team.dhBatsFor);
    recordList<PLAYER>(r, "players", team.players, defaultPlayer, playerFromJson);
    team.inGame = inGame;
    if (!inGame) {
        const Json* info = r.find("personalInfo");
        // A null personalInfo in a team file is read as a team written without a personal
        // information area.
        if (info && info->is_null()) {
            // Written like a game's copy: no personal information area.
            team.inGame = true;
        } else if (info) {
            recordList<PERSONAL_INFO>(
                r, "personalInfo", team.personalInfo, [] { return PERSONAL_INFO{}; }, personalInfoFromJson);
            // A present personalInfo list must have exactly one entry per player. For example, 12
            // players with 11 entries fails.
            if (team.personalInfo.size() != team.players.size())
                fail(r.path("personalInfo"), "has " + std::to_string(team.personalInfo.size()) +
                                                 " entries, players has " + std::to_string(team.players.size()));
        }
    }
    // Keeps the two lists the same length in every case. A game's team, or a team without the key,
    // gets default-constructed entries.
    team.personalInfo.resize(team.players.size());
    r.finish();
}

// --- settings ---------------------------------------------------------------------------------------------------

using SettingsMember =
    std::variant<bool Settings::*, int32_t Settings::*, uint32_t Settings::*, std::string Settings::*>;

// One settings line: its label doubles as the JSON key, and the member pointer's type selects how
// the value is read and written.
struct SettingsKey
{
    const char* label;
    SettingsMember member;
    // Zero for non-text members, which never consult it.
    std::size_t maxText = 0; // for texts: longest value the file can carry
};

// Longest value a settings line carries: the reader takes 79 characters and values start in column 35.
constexpr std::size_t kFaceNameMax = kMaxFaceNameText;
constexpr std::size_t kSettingsTextMax = kMaxSettingsText;
constexpr const char* kPasswordLabel = "Password";

// Built once on first use. Both settingsToJson and settingsFromJson walk this list, so a member
// missing here is neither written nor accepted.
const std::vector<SettingsKey>& settingsKeys()
{
    static const std::vector<SettingsKey> keys = {
        {"Sound Is On", &Settings::soundIsOn},
        {"Record Pitch Data", &Settings::recordPitchData},
        {"Record 'Hit To' Data", &Settings::recordHitToData},
        {"Prompt for Inning Advance", &Settings::promptForInningAdvance},
        {"Strikes Per Out", &Settings::strikesPerOut},
        {"Balls Per Walk", &Settings::ballsPerWalk},
        {"Outs Per Inning", &Settings::outsPerInning},
        {"Innings Per Game", &Settings::inningsPerGame},
        {"Lineup 1st Player Bkgd Color", &Settings::lineupFirstPlayerBkgdColor},
        {"Lineup Highlight Color", &Settings::lineupHighlightColor},
        {"Lineup 2nd Player Bkgd Color", &Settings::lineupSecondPlayerBkgdColor},
        {"Lineup Text Color", &Settings::lineupTextColor},
        {"Hit To Line Color", &Settings::hitToLineColor},
        {"Pitch Data Current Ball Color", &Settings::pitchDataCurrentBallColor},
        {"Pitch Data Strike Ball Color", &Settings::pitchDataStrikeBallColor},
        {"Pitch Data Not Strike Ball Color", &Settings::pitchDataNotStrikeBallColor},
        {"Pitch Data Hit Ball Color", &Settings::pitchDataHitBallColor},
        {"HTML Page BG Color", &Settings::htmlPageBgColor},
        {"HTML Header Color", &Settings::htmlHeaderColor},
        {"HTML Primary Row Color", &Settings::htmlPrimaryRowColor},
        {"HTML Alternate Row Color", &Settings::htmlAlternateRowColor},
        {"HTML Font Color", &Settings::htmlFontColor},
        {"HTML Header Font Color", &Settings::htmlHeaderFontColor},
        {"HTML Font Face Name", &Settings::htmlFontFaceName, kFaceNameMax},
        {"HTML Body Font Size", &Settings::htmlBodyFontSize},
        {"HTML Header Font Size", &Settings::htmlHeaderFontSize},
        {"Server Name", &Settings::serverName, kSettingsTextMax},
        {"User Name", &Settings::userName, kSettingsTextMax},
        {kPasswordLabel, &Settings::password, kSettingsTextMax},
        {"Upload Dir", &Settings::uploadDir, kSettingsTextMax},
        {"Time Delay", &Settings::timeDelay},
    };
    return keys;
}

} // namespace

// Writes a pitch speed as a number when it is finite, or as "nan:", "inf:" or "-inf:" followed by
// the eight hex digits of its bits. speedFromJson accepts both forms.
Json speedToJson(float speed)
{
    const auto bits = std::bit_cast<uint32_t>(speed);
    if (!std::isfinite(speed)) {
        char text[32];
        const char* prefix = std::isnan(speed) ? "nan" : (std::signbit(speed) ? "-inf" : "inf");
        // %08x always gives eight digits, zero-padded, which is the exact length speedFromJson
        // demands.
        std::snprintf(text, sizeof text, "%s:%08x", prefix, static_cast<unsigned>(bits));
        return text;
    }
    // The shortest decimal that gives the float back reads best; the float's exact value is the fallback.
    char digits[64];
    // Without a format, to_chars gives the shortest text that reads back as the same float. For
    // example, 0.1f becomes "0.1", which the JSON writes as 0.1 rather than the float's longer
    // exact decimal.
    const auto result = std::to_chars(digits, digits + sizeof digits, speed);
    double value = 0;
    std::from_chars(digits, result.ptr, value);
    // If the parsed double does not narrow back to the same bits, the float's exact value is used,
    // so reading it back restores the same bits either way.
    if (std::bit_cast<uint32_t>(static_cast<float>(value)) != bits)
        value = static_cast<double>(speed);
    return value;
}

Json teamToJson(const Team& team, PersonalInfoArea area)
{
    // The caller chooses the area. Only a game's copy is written with no key at all, through
    // teamJson with nullopt.
    return teamJson(team, area);
}

Team teamFromJson(const Json& json)
{
    Team team;
    // inGame=false lets the personalInfo key be read, and a null value there turns the team into a
    // game-style copy.
    teamFromJson(json, "", team, false);
    return team;
}

namespace {

// The game's fields, its innings only a marker in their place: writeGameJson streams them one at a time.
Json gameWithoutInnings(const Game& game, const std::string& inningsMarker)
{
    Json j;
    j["header"] = headerToJson(game.header);
    // nullopt leaves out personalInfo, which matches gameFromJson reading both teams with inGame
    // set.
    j["home"] = teamJson(game.home, std::nullopt);
    j["visitors"] = teamJson(game.visitors, std::nullopt);
    j["currentInning"] = +game.currentInning;
    j["currentAtBat"] = +game.currentAtBat;
    j["topHalf"] = +game.topHalf;
    j["currentBattingSpot"] = +game.currentBattingSpot;
    j["winningPitcher"] = playerToJson(game.winningPitcher);
    j["savingPitcher"] = playerToJson(game.savingPitcher);
    j["losingPitcher"] = playerToJson(game.losingPitcher);
    j["homeUsesDH"] = +game.homeUsesDH;
    j["visitorsUsesDH"] = +game.visitorsUsesDH;
    // A plain string stands in the innings position here. writeGameJson finds it in the dumped
    // text, and gameToJson overwrites it with the real list.
    j["innings"] = inningsMarker;
    j["notes"] = Json::array();
    for (const auto& note : game.notes)
        j["notes"].push_back(noteToJson(note));
    return j;
}

// A value dumped with an indent of 2, its lines after the first moved right by depth levels.
void writeIndented(std::ostream& out, const Json& value, int depth)
{
    // Example: with depth 2, every line after the first gets four more spaces in front. The first
    // line goes out unpadded because the caller has already indented it.
    const std::string text = value.dump(2);
    const std::string pad(static_cast<std::size_t>(2 * depth), ' ');
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        out.write(text.data() + start,
                  static_cast<std::streamsize>((end == std::string::npos ? text.size() : end) - start));
        if (end == std::string::npos)
            break;
        out << '\n' << pad;
        start = end + 1;
    }
}

} // namespace

void writeGameJson(std::ostream& out, const Game& game)
{
    // The document is gameToJson(game).dump(2), written an inning at a time: the whole tree of the largest game
    // would take gigabytes.
    const std::string marker = "\x01innings\x01";
    // Dumping the game with the marker puts the marker's quoted text exactly where the innings
    // array would stand, at the same indent.
    const std::string text = gameWithoutInnings(game, marker).dump(2);
    // The marker is searched for in its dumped form, with its control characters escaped, because
    // that is how it appears in text.
    const std::string quoted = Json(marker).dump();
    const std::size_t at = text.find(quoted);
    out << text.substr(0, at) << "[";
    bool first = true;
    for (const auto& inning : game.innings) {
        // The innings array sits one level inside the top-level object, so its entries are
        // indented four spaces. writeIndented at depth 2 shifts their inner lines by the same
        // amount.
        out << (first ? "\n    " : ",\n    ");
        first = false;
        writeIndented(out, Json{{"top", halfToJson(inning.top)}, {"bottom", halfToJson(inning.bottom)}}, 2);
    }
    // The closing bracket goes at the two-space indent of the innings key, followed by the rest of
    // the dumped text after the marker.
    out << "\n  ]" << text.substr(at + quoted.size());
}

Json gameToJson(const Game& game)
{
    // An empty marker is enough here, because the innings entry is replaced at once.
    Json j = gameWithoutInnings(game, {});
    j["innings"] = Json::array();
    for (const auto& inning : game.innings)
        j["innings"].push_back(Json{{"top", halfToJson(inning.top)}, {"bottom", halfToJson(inning.bottom)}});
    return j;
}

Game gameFromJson(const Json& json)
{
    Game game;
    // The header is reset to a value-initialized record, so header keys absent from the text read
    // as zeros.
    game.header = GAME_HEADER{};
    ObjectReader r(json, "");
    if (const Json* v = r.find("header"))
        headerFromJson(*v, "header", game.header);
    if (const Json* v = r.find("home"))
        teamFromJson(*v, "home", game.home, true);
    if (const Json* v = r.find("visitors"))
        teamFromJson(*v, "visitors", game.visitors, true);
    if (auto v = r.int32("currentInning"))
        game.currentInning = *v;
    if (auto v = r.int32("currentAtBat"))
        game.currentAtBat = *v;
    if (auto v = r.byte("topHalf"))
        game.topHalf = *v;
    if (auto v = r.int32("currentBattingSpot"))
        game.currentBattingSpot = *v;
    if (const Json* v = r.find("winningPitcher"))
        playerFromJson(*v, "winningPitcher", game.winningPitcher);
    if (const Json* v = r.find("savingPitcher"))
        playerFromJson(*v, "savingPitcher", game.savingPitcher);
    if (const Json* v = r.find("losingPitcher"))
        playerFromJson(*v, "losingPitcher", game.losingPitcher);
    if (auto v = r.byte("homeUsesDH"))
        game.homeUsesDH = *v;
    if (auto v = r.byte("visitorsUsesDH"))
        game.visitorsUsesDH = *v;
    if (const Json* innings = r.find("innings")) {
        // The list must hold exactly kMaxInnings entries, because the game's innings are a fixed
        // set of slots filled by index.
        listOf(*innings, "innings");
        if (innings->size() != static_cast<std::size_t>(kMaxInnings))
            fail("innings", "has " + std::to_string(innings->size()) + " entries, a game has exactly " +
                                std::to_string(kMaxInnings));
        for (std::size_t i = 0; i < innings->size(); ++i) {
            const std::string path = indexPath("innings", i);
            // Each inning is an object with only top and bottom. Either may be absent and then
            // stays as Game built it, and any other key fails.
            ObjectReader inning((*innings)[i], path);
            if (const Json* top = inning.find("top"))
                halfFromJson(*top, path + ".top", game.innings[i].top);
            if (const Json* bottom = inning.find("bottom"))
                halfFromJson(*bottom, path + ".bottom", game.innings[i].bottom);
            inning.finish();
        }
    }
    recordList<NOTE>(
        r, "notes", game.notes, [] { return NOTE{}; }, noteFromJson);
    r.finish();
    return game;
}

Json settingsToJson(const Settings& settings)
{
    // Starts as an explicit object, so the result is an object even if no key is set.
    Json j = Json::object();
    for (const auto& key : settingsKeys()) {
        if (key.label == std::string_view(kPasswordLabel)) {
            // The password is always written as an empty string, never as its stored value.
            j[key.label] = "";
            continue;
        }
        std::visit(
            [&](auto member) {
                const auto& value = settings.*member;
                // Text settings are held as Latin-1 bytes and converted to UTF-8 for JSON. Numbers
                // and booleans go out as they are.
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                    j[key.label] = latin1ToUtf8(value);
                else
                    j[key.label] = value;
            },
            key.member);
    }
    return j;
}

Settings settingsFromJson(const Json& json)
{
    Settings settings;
    ObjectReader r(json, "");
    for (const auto& key : settingsKeys()) {
        if (key.label == std::string_view(kPasswordLabel)) {
            // find() marks the password key as known, so a document written by settingsToJson
            // passes finish(), but its value is never stored.
            r.find(key.label); // known, and never taken
            continue;
        }
        std::visit(
            [&](auto member) {
                using Value = std::decay_t<decltype(settings.*member)>;
                if constexpr (std::is_same_v<Value, bool>) {
                    if (auto v = r.flag(key.label))
                        settings.*member = *v;
                } else if constexpr (std::is_same_v<Value, int32_t>) {
                    if (auto v = r.int32(key.label))
                        settings.*member = *v;
                } else if constexpr (std::is_same_v<Value, uint32_t>) {
                    if (auto v = r.uint32(key.label))
                        settings.*member = *v;
                } else {
                    const auto v = r.string(key.label);
                    if (!v)
                        return;
                    std::string bytes;
                    try {
                        // Text that has no Latin-1 form fails here with the key's path.
                        bytes = utf8ToLatin1(*v);
                    } catch (const FieldTextError& error) {
                        fail(r.path(key.label), error.what());
                    }
                    // Length is counted in Latin-1 bytes after conversion, so an "é" that takes
                    // two bytes in UTF-8 counts as one.
                    if (bytes.size() > key.maxText)
                        fail(r.path(key.label), "text of " + std::to_string(bytes.size()) +
                                                    " characters is longer than the " + std::to_string(key.maxText) +
                                                    " a settings line carries");
                    // A line break would split the settings line, so CR and LF are refused
                    // outright.
                    if (bytes.find_first_of("\r\n") != std::string::npos)
                        fail(r.path(key.label), "a line break cannot be stored in a settings line");
                    settings.*member = bytes;
                }
            },
            key.member);
    }
    r.finish();
    // What the program would bring into range or read back otherwise is refused, not written.
    Settings ranged = settings;
    std::vector<std::string> adjusted;
    BringSettingsIntoRange(ranged, &adjusted);
    if (!adjusted.empty())
        fail("", adjusted.front());
    // A value that would not read back identically is also refused, reported under the label that
    // settingsThatDoNotReadBack names.
    if (const std::string label = settingsThatDoNotReadBack(settings); !label.empty())
        fail(r.path(label.c_str()), "the value would not read back as it is (blanks at its ends)");
    return settings;
}

Json layoutToJson(const std::vector<ColumnLayout>& entries)
{
    Json list = Json::array();
    for (const auto& entry : entries)
        list.push_back(Json{{"shown", entry.shown}, {"width", entry.width}, {"alignment", entry.alignment}});
    return list;
}

namespace {

template <std::size_t N>
Json bytesToJson(const uint8_t (&bytes)[N])
{
    Json list = Json::array();
    for (const uint8_t b : bytes)
        list.push_back(+b);
    return list;
}

// A present byte list must have exactly N entries, each 0 to 255. An absent key leaves the bytes
// as they were.
template <std::size_t N>
void bytesFromJson(ObjectReader& r, const std::string& key, uint8_t (&bytes)[N])
{
    const Json* value = r.find(key);
    if (!value)
        return;
    const Json& items = listOf(*value, r.path(key));
    if (items.size() != N)
        fail(r.path(key), "has " + std::to_string(items.size()) + " entries, expected " + std::to_string(N));
    for (std::size_t i = 0; i < N; ++i)
        bytes[i] = static_cast<uint8_t>(integerIn(items[i], indexPath(r.path(key), i), 0, 255));
}

Json eventToJson(const SCHEDULE_EVENT& e)
{
    Json j;
    j["eventType"] = +e.eventType;
    j["field"] = textJson(e.field);
    j["homeName"] = textJson(e.homeName);
    j["homeFile"] = textJson(e.homeFile);
    j["visitorName"] = textJson(e.visitorName);
    j["visitorFile"] = textJson(e.visitorFile);
    j["gameFile"] = textJson(e.gameFile);
    // The reserved bytes are written as a list of numbers, so a round trip keeps them.
    j["reserved"] = bytesToJson(e.reserved);
    j["year"] = +e.year;
    j["day"] = +e.day;
    j["month"] = +e.month;
    j["minute"] = +e.minute;
    j["hour"] = +e.hour;
    j["time3"] = +e.time3;
    j["time4"] = +e.time4;
    j["createdYear"] = +e.createdYear;
    j["note"] = textJson(e.note);
    return j;
}

void eventFromJson(const Json& json, const std::string& path, SCHEDULE_EVENT& e)
{
    ObjectReader r(json, path);
    if (auto v = r.int32("eventType"))
        e.eventType = *v;
    r.text("field", e.field);
    r.text("homeName", e.homeName);
    r.text("homeFile", e.homeFile);
    r.text("visitorName", e.visitorName);
    r.text("visitorFile", e.visitorFile);
    r.text("gameFile", e.gameFile);
    bytesFromJson(r, "reserved", e.reserved);
    if (auto v = r.int32("year"))
        e.year = *v;
    if (auto v = r.byte("day"))
        e.day = *v;
    if (auto v = r.byte("month"))
        e.month = *v;
    if (auto v = r.int32("minute"))
        e.minute = *v;
    if (auto v = r.int32("hour"))
        e.hour = *v;
    if (auto v = r.int32("time3"))
        e.time3 = *v;
    if (auto v = r.int32("time4"))
        e.time4 = *v;
    if (auto v = r.int32("createdYear"))
        e.createdYear = *v;
    r.text("note", e.note);
    r.finish();
}

} // namespace

Json scheduleToJson(const Schedule& schedule)
{
    Json j;
    j["header"] = Json::array();
    for (const uint8_t b : schedule.header)
        j["header"].push_back(+b);
    j["events"] = Json::array();
    for (const SCHEDULE_EVENT& e : schedule.events)
        j["events"].push_back(eventToJson(e));
    return j;
}

Schedule scheduleFromJson(const Json& json)
{
    Schedule schedule;
    ObjectReader r(json, "");
    // The header bytes start at zero, so an absent header key gives a zero header.
    uint8_t header[8]{};
    bytesFromJson(r, "header", header);
    std::copy(std::begin(header), std::end(header), schedule.header.begin());
    // Plain record defaults (no date of today), so that a fixture builds the same each day.
    recordList<SCHEDULE_EVENT>(
        r, "events", schedule.events, [] { return SCHEDULE_EVENT{}; }, eventFromJson);
    r.finish();
    return schedule;
}

// The document must be a list with exactly one entry per column of the layout file. Each entry
// starts from a default ColumnLayout before its keys are applied, and each entry's path reads like
// "[3].width".
std::vector<ColumnLayout> layoutFromJson(const Json& json, std::size_t columns)
{
    listOf(json, "");
    if (json.size() != columns)
        fail("", "has " + std::to_string(json.size()) + " columns, this layout file has " + std::to_string(columns));
    std::vector<ColumnLayout> entries(columns);
    for (std::size_t i = 0; i < columns; ++i) {
        ObjectReader r(json[i], indexPath("", i));
        if (auto v = r.byte("shown"))
            entries[i].shown = *v;
        if (auto v = r.int32("width"))
            entries[i].width = *v;
        if (auto v = r.int32("alignment"))
            entries[i].alignment = *v;
        r.finish();
    }
    return entries;
}

} // namespace tallyvane::cli

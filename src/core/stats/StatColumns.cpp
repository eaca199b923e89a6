/*
 * Holds the batting and pitching column tables behind the stats pages and exports, and turns one
 * record's value into the text of one cell. Each row of a table is one column: its heading, key,
 * cell kind, number form, CSV heading, place and scale, and a function that reads its value from a
 * record and the Stat. The public lookups check the page, column and row, pick the row by its
 * index in the table and pass it to textOfCell, which formats the value by the column's kind.
 */
#include "stats/StatColumns.h"

#include "model/TextCodec.h"

#include <cmath>
#include <cstdio>

namespace tallyvane {

namespace {

using B = BATTER_STATS;
using P = PITCHER_STATS;

// Row makers, so that the tables below read one column a line.
constexpr BattingColumn bat(std::string_view heading, std::string_view key,
                            std::optional<double> (*value)(const B&, const Stat&), CellKind kind = CellKind::Count,
                            NumberForm form = NumberForm::Integer, std::string_view csvHeading = {}, int csvPlace = -1,
                            double csvScale = 1)
{
    // Left at their defaults, the arguments give a plain integer count with no CSV heading and a
    // CSV place of -1.
    BattingColumn c;
    c.heading = heading;
    c.key = key;
    c.kind = kind;
    c.form = form;
    c.csvHeading = csvHeading;
    c.csvPlace = csvPlace;
    c.csvScale = csvScale;
    c.value = value;
    return c;
}

constexpr PitchingColumn pitch(std::string_view heading, std::string_view key,
                               std::optional<double> (*value)(const P&, const Stat&), int csvPlace,
                               CellKind kind = CellKind::Count, int decimals = 0, NumberForm form = NumberForm::Integer,
                               double csvScale = 1)
{
    PitchingColumn c;
    c.heading = heading;
    c.key = key;
    c.kind = kind;
    c.decimals = decimals;
    c.form = form;
    // A pitching column that has a CSV place exports under its display heading; a place of -1
    // leaves the CSV heading empty.
    c.csvHeading = csvPlace >= 0 ? heading : std::string_view{};
    c.csvPlace = csvPlace;
    c.csvScale = csvScale;
    c.value = value;
    return c;
}

// The value of a record's field.
template <auto Field, typename Record>
std::optional<double> fieldValue(const Record& record, const Stat&)
{
    // The member's value is converted to double and wrapped, so a column read this way never
    // yields nullopt.
    return record.*Field;
}

// A row's position here is its column number for columnHeading and cellText. Name rows carry no
// value function, because textOfCell reads the record's name directly.
const BattingColumn kBatting[] = {
    bat("Name", "name", nullptr, CellKind::Name, NumberForm::Integer, "Name", 0),
    bat("GP", "gamesPlayed", fieldValue<&B::gamesPlayed>, CellKind::Count, NumberForm::Integer, "GP", 1),
    bat("IP", "inningsPlayed", fieldValue<&B::inningsPlayed>, CellKind::Count, NumberForm::Integer, "IP", 2),
    bat("PA", "plateAppearances", fieldValue<&B::plateAppearances>, CellKind::Count, NumberForm::Integer, "PA", 26),
    bat("OAB", "officialAtBats", fieldValue<&B::officialAtBats>, CellKind::Count, NumberForm::Integer, "OAB", 5),
    bat("H", "hits", fieldValue<&B::hits>, CellKind::Count, NumberForm::Integer, "Hits", 4),
    bat("1B", "singles", fieldValue<&B::singles>, CellKind::Count, NumberForm::Integer, "1B", 6),
    bat("2B", "doubles", fieldValue<&B::doubles>, CellKind::Count, NumberForm::Integer, "2B", 7),
    bat("3B", "triples", fieldValue<&B::triples>, CellKind::Count, NumberForm::Integer, "3B", 8),
    bat("HR", "homeRuns", fieldValue<&B::homeRuns>, CellKind::Count, NumberForm::Integer, "HR", 9),
    bat("Avg", "average", fieldValue<&B::average>, CellKind::Average, NumberForm::Float, "AVG", 3),
    bat("Slug", "slugging", fieldValue<&B::slugging>, CellKind::Average, NumberForm::Float, "Slug", 10),
    bat("OBA", "onBaseAverage", fieldValue<&B::onBaseAverage>, CellKind::Average, NumberForm::Float, "OBA", 15),
    bat("BB", "walks", fieldValue<&B::walks>, CellKind::Count, NumberForm::Integer, "BB", 11),
    bat("HBP", "hitByPitch", fieldValue<&B::hitByPitch>, CellKind::Count, NumberForm::Integer, "HBP", 12),
    bat("RE", "reachedOnError", fieldValue<&B::reachedOnError>, CellKind::Count, NumberForm::Integer, "RE", 13),
    bat("S", "otherSacrifices", fieldValue<&B::otherSacrifices>),
    bat("BS", "sacrificeBunts", fieldValue<&B::sacrificeBunts>, CellKind::Count, NumberForm::Integer, "BS", 29),
    bat("SF", "sacrificeFlies", fieldValue<&B::sacrificeFlies>, CellKind::Count, NumberForm::Integer, "SF", 28),
    bat("SO", "strikeouts", fieldValue<&B::strikeouts>, CellKind::Count, NumberForm::Integer, "SO", 23),
    bat("R", "runs", fieldValue<&B::runs>, CellKind::Count, NumberForm::Integer, "R", 24),
    bat("RBI", "rbi", fieldValue<&B::rbi>, CellKind::Count, NumberForm::Integer, "RBIs", 25),
    bat("SB", "stolenBases", fieldValue<&B::stolenBases>, CellKind::Count, NumberForm::Integer, "SB", 16),
    bat("SBA", "stealAttempts", fieldValue<&B::stealAttempts>, CellKind::Count, NumberForm::Integer, "Att", 17),
    bat("SB%", "stealPercent", fieldValue<&B::stealPercent>, CellKind::WholePercent, NumberForm::Float, "SB%", 18,
        0.01),
    bat("PO-A", "putoutsAssisted", fieldValue<&B::putoutsAssisted>),
    bat("PO-U", "putoutsUnassisted", fieldValue<&B::putoutsUnassisted>),
    bat("PO", "putouts", fieldValue<&B::putouts>, CellKind::Count, NumberForm::Integer, "PO", 19),
    bat("A", "assists", fieldValue<&B::assists>, CellKind::Count, NumberForm::Integer, "AS", 20),
    bat("E", "errors", fieldValue<&B::errors>, CellKind::Count, NumberForm::Integer, "ER", 21),
    bat("FE", "fieldingErrors", fieldValue<&B::fieldingErrors>),
    bat("TE", "throwingErrors", fieldValue<&B::throwingErrors>),
    bat("B", "bobbles", fieldValue<&B::bobbles>),
    bat("PB", "passedBalls", fieldValue<&B::passedBalls>),
    bat("F%", "fieldingPercent", fieldValue<&B::fieldingPercent>, CellKind::Average, NumberForm::Float, "F%", 22),
    [] {
        // Built by a lambda that runs at once, so that sortable can be cleared on the finished
        // column. Its value is nullopt whenever chancesPerError returns false, which the PerError
        // kind shows as "n/a".
        BattingColumn c = bat(
            "CPE", "chancesPerError",
            [](const B& b, const Stat&) -> std::optional<double> {
                double cpe = 0;
                return chancesPerError(b, cpe) ? std::optional(cpe) : std::nullopt;
            },
            CellKind::PerError, NumberForm::Double);
        c.sortable = false;
        return c;
    }(),
    bat("Name", {}, nullptr, CellKind::Name),
    // Carried by the exports and the JSON only.
    bat({}, "sacrifices", fieldValue<&B::sacrifices>, CellKind::Count, NumberForm::Integer, "SAC", 14),
    bat({}, "fieldersChoice", fieldValue<&B::fieldersChoice>, CellKind::Count, NumberForm::Integer, "FC", 27),
};

// Sets the flag on a copy and returns it, so it can wrap a pitch(...) row in place; ER, ERA and
// OBA use it.
PitchingColumn smallestFirst(PitchingColumn c)
{
    c.smallestFirst = true;
    return c;
}

const PitchingColumn kPitching[] = {
    pitch("Name", "name", nullptr, 0, CellKind::Name),
    pitch("GS", "gamesStarted", fieldValue<&P::gamesStarted>, 1),
    pitch("GC", "completeGames", fieldValue<&P::completeGames>, 2),
    pitch("SA", "saves", fieldValue<&P::saves>, 3),
    pitch("BF", "battersFaced", fieldValue<&P::battersFaced>, 4),
    pitch("H", "hits", fieldValue<&P::hits>, 5),
    pitch("1B", "singles", fieldValue<&P::singles>, 6),
    pitch("2B", "doubles", fieldValue<&P::doubles>, 7),
    pitch("3B", "triples", fieldValue<&P::triples>, 8),
    pitch("HR", "homeRuns", fieldValue<&P::homeRuns>, 9),
    pitch("R", "runs", fieldValue<&P::runs>, 10),
    pitch("BB", "walks", fieldValue<&P::walks>, 11),
    pitch("HB", "hitBatters", fieldValue<&P::hitBatters>, 12),
    pitch("BK", "balks", fieldValue<&P::balks>, 13),
    pitch("WP", "wildPitches", fieldValue<&P::wildPitches>, 14),
    pitch("SO", "strikeouts", fieldValue<&P::strikeouts>, 15),
    pitch("W", "wins", fieldValue<&P::wins>, 16),
    pitch("L", "losses", fieldValue<&P::losses>, 17),
    pitch("PCT", "winPercent", fieldValue<&P::winPercent>, 18, CellKind::Fixed, 1, NumberForm::Float, 0.01),
    pitch("PC", "pitchCount", fieldValue<&P::pitchCount>, 19),
    pitch("TS", "totalStrikes", fieldValue<&P::totalStrikes>, 20),
    pitch("TB", "totalBalls", fieldValue<&P::totalBalls>, 21),
    pitch("FPS%", "firstStrikePercent", fieldValue<&P::firstStrikePercent>, 22, CellKind::Fixed, 1, NumberForm::Float,
          0.01),
    pitch(
        "IP", "inningsPitched",
        [](const P& p, const Stat& stat) -> std::optional<double> { return inningsPitched(p, stat); }, 23,
        CellKind::Fixed, 2, NumberForm::Double),
    smallestFirst(pitch("ER", "earnedRuns", fieldValue<&P::earnedRuns>, 24)),
    smallestFirst(pitch("ERA", "era", fieldValue<&P::era>, 25, CellKind::Fixed, 2, NumberForm::Float)),
    smallestFirst(
        pitch("OBA", "onBaseAverage", fieldValue<&P::onBaseAverage>, 26, CellKind::Fixed, 3, NumberForm::Float)),
    pitch("Name", {}, nullptr, -1, CellKind::Name),
    // Carried by the JSON only.
    pitch({}, "firstPitchStrikes", fieldValue<&P::firstPitchStrikes>, -1),
    pitch({}, "firstPitchBalls", fieldValue<&P::firstPitchBalls>, -1),
    pitch({}, "outs", fieldValue<&P::outs>, -1),
    pitch({}, "opponentAtBats", fieldValue<&P::opponentAtBats>, -1),
};

// snprintf returns the length the whole text would need. A length that reaches the buffer size
// means the text was cut, so only the sizeof buffer - 1 characters before the terminator are kept.
// A negative or zero return gives an empty string.
std::string printed(const char* format, double value)
{
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, format, value);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n) < sizeof buffer ? static_cast<std::size_t>(n)
                                                                                   : sizeof buffer - 1)
                 : std::string();
}

template <typename Record>
std::string textOfCell(const StatColumn<Record>& column, const Record& record, const Stat& stat)
{
    // Name cells ignore the value function and show the record's name through fieldUtf8.
    if (column.kind == CellKind::Name)
        return fieldUtf8(record.name);
    // A column with no value function yields nullopt, which every kind except PerError shows as
    // zero.
    const std::optional<double> value = column.value ? column.value(record, stat) : std::nullopt;
    switch (column.kind) {
    case CellKind::Count:
        // The cast truncates toward zero, so a fractional count such as 2.9 shows as "2".
        return std::to_string(static_cast<long long>(value.value_or(0)));
    case CellKind::Average: {
        // The width of 5 keeps the cells aligned: 0.345 prints as "0.345" and, once the leading 0
        // is blanked below, shows as " .345".
        std::string text = printed("%5.3f", value.value_or(0));
        // A value that rounds up to 1.000 keeps its 1.
        if (value.value_or(0) < 1 && !text.empty() && text[0] == '0')
            text[0] = ' ';
        return text;
    }
    case CellKind::WholePercent:
        // Truncation, not rounding: 66.7 shows as "66".
        return std::to_string(static_cast<long long>(std::trunc(value.value_or(0))));
    case CellKind::Fixed: {
        const char* const formats[] = {"%5.0f", "%5.1f", "%5.2f", "%5.3f"};
        // decimals picks the format by index, so 2 gives "%5.2f"; a value outside 0..3 falls back
        // to three places.
        return printed(formats[column.decimals >= 0 && column.decimals <= 3 ? column.decimals : 3], value.value_or(0));
    }
    case CellKind::PerError:
        // Only this kind tells a missing value apart from zero.
        return value ? printed("%5.3f", *value) : std::string("n/a");
    case CellKind::Name:
        // Name cells have already returned above, so this case only ends the switch.
        break;
    }
    // Reached only by a kind that no case above handles, which yields an empty cell.
    return {};
}

template <typename Column>
int findHeading(std::span<const Column> columns, int count, std::string_view heading)
{
    // A linear search in which the first match wins: "Name" always gives 0, never the later Name
    // row. It returns -1 when no heading among the first count rows matches.
    for (int i = 0; i < count; ++i)
        if (columns[static_cast<std::size_t>(i)].heading == heading)
            return i;
    return -1;
}

} // namespace

std::span<const BattingColumn> battingColumns()
{
    // The span covers every row of the table, including the rows with an empty heading that the
    // exports and JSON read.
    return kBatting;
}

std::span<const PitchingColumn> pitchingColumns()
{
    return kPitching;
}

int tableColumnCount(StatsPage page)
{
    // The page's column count comes from the battingcol and pitchingcol constants, not from the
    // size of these tables.
    return page == StatsPage::Batting ? battingcol::Count : pitchingcol::Count;
}

std::string_view columnHeading(StatsPage page, int column)
{
    // A column out of range gives an empty heading rather than reading past the table.
    if (column < 0 || column >= tableColumnCount(page))
        return {};
    return page == StatsPage::Batting ? kBatting[column].heading : kPitching[column].heading;
}

int columnOfHeading(StatsPage page, std::string_view heading)
{
    // Only the first Count - 1 columns are searched, so a heading found only in later rows returns
    // -1.
    return page == StatsPage::Batting ? findHeading(battingColumns(), battingcol::Count - 1, heading)
                                      : findHeading(pitchingColumns(), pitchingcol::Count - 1, heading);
}

std::string cellText(const BattingColumn& column, const BATTER_STATS& record, const Stat& stat)
{
    return textOfCell(column, record, stat);
}

std::string cellText(const PitchingColumn& column, const PITCHER_STATS& record, const Stat& stat)
{
    return textOfCell(column, record, stat);
}

std::string cellText(StatsPage page, int column, const Stat& stat, std::size_t row)
{
    // The row is checked against the page's record count, so an empty Stat gives an empty string
    // for every row.
    if (column < 0 || column >= tableColumnCount(page) || row >= recordCount(stat, page))
        return {};
    return page == StatsPage::Batting ? textOfCell(kBatting[column], stat.batters[row], stat)
                                      : textOfCell(kPitching[column], stat.pitchers[row], stat);
}

std::size_t recordCount(const Stat& stat, StatsPage page)
{
    // Batting rows come from stat.batters and every other page from stat.pitchers, the same choice
    // that tableColumnCount makes.
    return page == StatsPage::Batting ? stat.batters.size() : stat.pitchers.size();
}

} // namespace tallyvane

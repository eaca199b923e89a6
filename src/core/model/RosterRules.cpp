/*
 * Turns the roster editor's typed fields into PLAYER records, builds the texts of its lists and
 * checks the roster before it is kept. Builders start from defaultPlayer or the stored entry and
 * parse numbers with atoi, while the list and position helpers scan team.players for batting-order
 * numbers. FinishRoster runs the duplicate batting-order check, then the designated-hitter check,
 * and sets battersInLineup only when both pass. Checks return a Message for the caller to show
 * rather than showing anything.
 */
#include "model/RosterRules.h"

#include "model/TextCodec.h"
#include "model/Vocabulary.h"

#include <cstdlib>

namespace tallyvane {

namespace {

bool isDesignatedHitter(const PLAYER& p)
{
    // Packed members are copied into locals throughout this file before use, so nothing binds a
    // reference to a possibly unaligned field.
    const int32_t position = p.position;
    return position == pos::DesignatedHitter;
}

int numberOrZero(const std::string& text)
{
    // atoi gives 0 for empty or non-numeric text and stops at the first non-digit, so "7a" reads
    // as 7.
    return std::atoi(text.c_str());
}

} // namespace

std::string RosterListEntry(const PLAYER& player)
{
    std::string text = fieldUtf8(player.name);
    const int32_t order = player.battingOrder;
    // E.g. a DH batting 3rd gives "Name(dh)", a bench fielder with order 0 gives "Name*", and a
    // batting fielder or a bench DH gives the bare name.
    if (order != 0 && isDesignatedHitter(player))
        text += "(dh)";
    else if (order == 0 && !isDesignatedHitter(player))
        text += "*";
    return text;
}

std::string LineupListEntry(const PLAYER& player)
{
    const int32_t order = player.battingOrder;
    // Order 7 gives "07, Name" and 12 gives "12, Name", so text sorting matches numeric order up
    // to 99.
    return (order < 10 ? "0" : "") + std::to_string(order) + ", " + fieldUtf8(player.name);
}

int FirstFreeBattingSpot(const Team& team)
{
    // Spots are tried in rising order, so with 1, 2 and 4 held the answer is 3.
    for (int spot = 1; spot <= kMaxBattingOrder; ++spot) {
        bool taken = false;
        for (const auto& p : team.players) {
            const int32_t order = p.battingOrder;
            if (order == spot)
                taken = true;
        }
        if (!taken)
            return spot;
    }
    return 0;
}

int HighestBattingOrder(const Team& team)
{
    int highest = 0;
    for (const auto& p : team.players) {
        const int32_t order = p.battingOrder;
        if (order > highest)
            highest = order;
    }
    return highest;
}

bool PositionFilled(const Team& team, int position)
{
    for (const auto& p : team.players) {
        const int32_t order = p.battingOrder;
        const int32_t held = p.position;
        if (order != 0 && held == position)
            return true;
    }
    const int32_t standIn = team.dhBatsFor.position;
    return team.usesDH && !textIsEmpty(team.dhBatsFor.name) && standIn == position;
}

std::optional<PLAYER> NewRosterEntry(const PlayerFields& fields, bool gameInProgress)
{
    if (fields.name.empty())
        return std::nullopt;
    PLAYER p = defaultPlayer();
    setFieldUtf8(p.name, fields.name);
    // A negative selection means no position was chosen.
    p.position = fields.position >= 0 ? fields.position : pos::Pitcher;
    // Both an empty box and "00" store -1, the value shown as "00".
    p.uniform = fields.uniform.empty() || fields.uniform == "00" ? -1 : numberOrZero(fields.uniform);
    // A player added mid-game starts out of the batting order, and so inactive.
    p.battingOrder = gameInProgress ? 0 : numberOrZero(fields.battingOrder);
    p.active = p.battingOrder != 0 ? 1 : 0;
    p.batsRight = fields.batsRight ? 1 : 0;
    p.throwsRight = fields.throwsRight ? 1 : 0;
    return p;
}

PLAYER EditedRosterEntry(const PLAYER& stored, const PlayerFields& fields, bool gameInProgress)
{
    // Starting from the stored record keeps the fields the dialog does not edit, such as active
    // and the entered-inning data.
    PLAYER p = stored;
    setFieldUtf8(p.name, fields.name);
    // "00" is how the editor shows -1; reading it back as 0 would renumber the player.
    p.uniform = fields.uniform == "00" ? -1 : numberOrZero(fields.uniform);
    if (!gameInProgress) {
        if (fields.position >= 0)
            p.position = fields.position;
        // Typed text wins over the list selection; with neither, the stored order remains.
        if (!fields.battingOrder.empty())
            p.battingOrder = numberOrZero(fields.battingOrder);
        else if (fields.battingOrderSelection >= 0)
            p.battingOrder = fields.battingOrderSelection;
    }
    p.batsRight = fields.batsRight ? 1 : 0;
    p.throwsRight = fields.throwsRight ? 1 : 0;
    return p;
}

bool RosterEntryChanged(const PLAYER& a, const PLAYER& b)
{
    const int32_t au = a.uniform, bu = b.uniform, ap = a.position, bp = b.position;
    const int32_t ao = a.battingOrder, bo = b.battingOrder;
    // active and the entered-inning fields are not compared.
    return textOf(a.name) != textOf(b.name) || au != bu || ap != bp || ao != bo || a.batsRight != b.batsRight ||
           a.throwsRight != b.throwsRight;
}

bool RosterListChanged(const PLAYER& before, const PLAYER& after)
{
    const int32_t bo = before.battingOrder, ao = after.battingOrder;
    // Only what RosterListEntry's text depends on is compared, so a uniform change alone does not
    // rebuild the list.
    return textOf(before.name) != textOf(after.name) || bo != ao ||
           isDesignatedHitter(before) != isDesignatedHitter(after);
}

std::optional<Message> CheckDuplicateBattingOrders(const Team& team)
{
    // Only spots 1 to the highest are counted, so any number of bench players at 0 are never
    // duplicates; the lowest duplicated spot is reported first.
    const int highest = HighestBattingOrder(team);
    for (int spot = 1; spot <= highest; ++spot) {
        int holders = 0;
        for (const auto& p : team.players) {
            const int32_t order = p.battingOrder;
            if (order == spot)
                ++holders;
        }
        if (holders > 1)
            return Message{"Can't save lineup.  " + std::to_string(spot) + OrdinalSuffix(spot) +
                               " position in batting order is duplicated.",
                           "Duplicate Batting Orders Assigned", Icon::Warning, Buttons::Ok};
    }
    return std::nullopt;
}

std::optional<Message> CheckDesignatedHitter(Team& team)
{
    if (team.usesDH) {
        PLAYER found;
        // Only the found/not-found result is used here; the copied record is discarded.
        if (!FindRosterPlayer(team, textOf(team.designatedHitter.name), found))
            return Message{"DH not in Roster. Reselect DH or select No DH", "Problem with DH", Icon::Warning,
                           Buttons::Ok};
        return std::nullopt;
    }
    setText(team.designatedHitter.name, "");
    team.designatedHitter.position = 0;
    setText(team.dhBatsFor.name, "");
    team.dhBatsFor.position = 0;
    return std::nullopt;
}

std::optional<Message> FinishRoster(Team& team)
{
    if (auto m = CheckDuplicateBattingOrders(team))
        return m;
    if (auto m = CheckDesignatedHitter(team))
        return m;
    // This is the highest number, not a count: orders 1, 2 and 4 give 4.
    team.battersInLineup = HighestBattingOrder(team);
    return std::nullopt;
}

std::string SelfAtEntry(int position)
{
    return position > 0 ? "Self at " + PositionName(position) : "Self at position ...";
}

bool UniformTextAllowed(std::string_view text)
{
    // An empty text passes the digit loop, so clearing the box is allowed.
    if (text.size() > 2)
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

std::optional<Message> SharedUniformWarning(const Team& team, std::size_t index)
{
    // An out-of-range index gives no warning.
    if (index >= team.players.size())
        return std::nullopt;
    const int32_t uniform = team.players[index].uniform;
    // Only the first other wearer is named, and -1 is compared like any number, so two "00"
    // players are warned about.
    for (std::size_t i = 0; i < team.players.size(); ++i) {
        const int32_t other = team.players[i].uniform;
        if (i != index && other == uniform)
            return Message{fieldUtf8(team.players[index].name) + " and " + fieldUtf8(team.players[i].name) +
                               " both wear number " + uniformText(uniform) + ".",
                           "Uniform Number Shared", Icon::Warning, Buttons::Ok};
    }
    return std::nullopt;
}

std::optional<Message> TeamNameQuestion(const Team& team)
{
    const std::string name = fieldUtf8(team.name);
    // A name of only spaces and tabs counts as no name, as does an empty one.
    if (name.find_first_not_of(" \t") != std::string::npos)
        return std::nullopt;
    return Message{"This team has no name, and games and reports will show it without one.\n\nSave it anyway?",
                   "Team Has No Name", Icon::Question, Buttons::YesNo};
}

} // namespace tallyvane

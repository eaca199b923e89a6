#pragma once

// The Current Batter panel's commands, one typed code each. The codes are the panel's control ids, so a button,
// its row in the command table, a recorded command of the simulator and a test all name a command the same way.

#include <cstdint>
#include <optional>

namespace tallyvane {

enum class PanelCommand : int32_t
{
    Strike = 100,
    Ball = 101,
    PreviousAtBat = 102,
    NextAtBat = 103,
    OutNumberUp = 104,
    OutNumberDown = 105,
    Foul = 110,
    Out = 111,
    Advance = 112,
    OnBase = 113,
    PreviousInning = 118,
    NextInning = 119,
    StopGame = 125,
    ClearLast = 126,
    AwardRbi = 127,
    ClearAll = 132,
    EarnedRun = 148,
    Details = 149,
    Note = 153,
    PitchData = 157,
    ViewFielders = 180,
    ViewRunners = 181
};

inline constexpr PanelCommand kPanelCommands[] = {
    PanelCommand::Strike,       PanelCommand::Ball,          PanelCommand::PreviousAtBat,  PanelCommand::NextAtBat,
    PanelCommand::OutNumberUp,  PanelCommand::OutNumberDown, PanelCommand::Foul,           PanelCommand::Out,
    PanelCommand::Advance,      PanelCommand::OnBase,        PanelCommand::PreviousInning, PanelCommand::NextInning,
    PanelCommand::StopGame,     PanelCommand::ClearLast,     PanelCommand::AwardRbi,       PanelCommand::ClearAll,
    PanelCommand::EarnedRun,    PanelCommand::Details,       PanelCommand::Note,           PanelCommand::PitchData,
    PanelCommand::ViewFielders, PanelCommand::ViewRunners};

constexpr int32_t code(PanelCommand command)
{
    return static_cast<int32_t>(command);
}

// The command a stored code names; nullopt for any other number.
std::optional<PanelCommand> panelCommandOf(int32_t code);

// The commands the scoring session carries out itself (pitches, results, undo, moves, out numbers, Stop Game).
// The others open an editor of the working at-bat (details, note, pitch data) or change only what the panel shows.
bool isSessionCommand(PanelCommand command);

// A plain name for messages and logs: "Next At Bat".
const char* panelCommandName(PanelCommand command);

} // namespace tallyvane

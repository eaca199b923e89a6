/*
 * Maps stored codes back to PanelCommand values, splits the commands into those the scoring
 * session carries out and those that open an editor or change the view, and gives each a display
 * name.
 */
#include "scoring/PanelCommand.h"

#include <algorithm>
#include <iterator>

namespace tallyvane {

std::optional<PanelCommand> panelCommandOf(int32_t value)
{
    // A linear search of kPanelCommands, so only listed codes are accepted: 106, between
    // OutNumberDown (105) and Foul (110), gives nullopt although it fits the enum's type.
    const auto it = std::find_if(std::begin(kPanelCommands), std::end(kPanelCommands),
                                 [value](PanelCommand c) { return code(c) == value; });
    if (it == std::end(kPanelCommands))
        return std::nullopt;
    return *it;
}

bool isSessionCommand(PanelCommand command)
{
    // Only these five cases return false; the default makes every other enumerator a session
    // command.
    switch (command) {
    case PanelCommand::Details:
    case PanelCommand::Note:
    case PanelCommand::PitchData:
    case PanelCommand::ViewFielders:
    case PanelCommand::ViewRunners:
        return false;
    default:
        return true;
    }
}

const char* panelCommandName(PanelCommand command)
{
    // Each of the 22 enumerators has its own case, so the "?" after the switch is reached only for
    // a number cast into the enum that names none of them.
    switch (command) {
    case PanelCommand::Strike:
        return "Strike";
    case PanelCommand::Ball:
        return "Ball";
    case PanelCommand::PreviousAtBat:
        return "Previous At Bat";
    case PanelCommand::NextAtBat:
        return "Next At Bat";
    case PanelCommand::OutNumberUp:
        return "Out Number Up";
    case PanelCommand::OutNumberDown:
        return "Out Number Down";
    case PanelCommand::Foul:
        return "Foul";
    case PanelCommand::Out:
        return "Out";
    case PanelCommand::Advance:
        return "Advance";
    case PanelCommand::OnBase:
        return "On Base";
    case PanelCommand::PreviousInning:
        return "Previous Inning";
    case PanelCommand::NextInning:
        return "Next Inning";
    case PanelCommand::StopGame:
        return "Stop Game";
    case PanelCommand::ClearLast:
        return "Clear Last";
    case PanelCommand::AwardRbi:
        return "Award RBI";
    case PanelCommand::ClearAll:
        return "Clear All";
    case PanelCommand::EarnedRun:
        return "Earned Run";
    case PanelCommand::Details:
        return "Details";
    case PanelCommand::Note:
        return "Note";
    case PanelCommand::PitchData:
        return "Pitch Data";
    case PanelCommand::ViewFielders:
        return "View Fielders";
    case PanelCommand::ViewRunners:
        return "Runners";
    }
    return "?";
}

} // namespace tallyvane

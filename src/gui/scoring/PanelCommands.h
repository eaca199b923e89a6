#pragma once

// The Current Batter panel's rows of the command table: for each PanelCommand its button text (with the letter
// that is also its key), its key, its picture, its hint, its enabling rule (a game is being scored) and its
// handler. The panel builds its buttons and keys from these rows; nothing else of the panel names a command.

#include "scoring/PanelCommand.h"

#include <functional>

class QWidget;

namespace tallyvane {

class CommandTable;
class GameDocument;

// The buttons of the grid, in reading order, and the two out-number arrows beside the picture.
inline constexpr PanelCommand kPanelGrid[] = {
    PanelCommand::Strike,        PanelCommand::Ball,      PanelCommand::Foul,
    PanelCommand::OnBase,        PanelCommand::Out,       PanelCommand::Advance,
    PanelCommand::PreviousAtBat, PanelCommand::NextAtBat, PanelCommand::PreviousInning,
    PanelCommand::NextInning,    PanelCommand::AwardRbi,  PanelCommand::EarnedRun,
    PanelCommand::Details,       PanelCommand::ClearLast, PanelCommand::ClearAll,
    PanelCommand::Note,          PanelCommand::PitchData, PanelCommand::StopGame};

// What the rows need of the panel: the window the editors open over, and its two check boxes.
struct PanelCommandHost
{
    std::function<QWidget*()> window;
    std::function<void()> toggleFielders;
    std::function<void()> toggleRunners;
};

// Adds (or replaces) the rows of every PanelCommand.
void addPanelCommands(CommandTable& table, GameDocument& document, PanelCommandHost host);

} // namespace tallyvane

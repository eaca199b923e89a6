#pragma once

// The editors of the working at-bat opened from the Current Batter panel and the main window: the at-bat
// details, the note and the courtesy runner and batter. Each opens its dialog, has the core apply the answer and
// tells the document, so the panel's caption and note mark, the scorecard and the live windows repaint.

#include "scoring/CourtesyPlayers.h"

class QWidget;

namespace tallyvane {

class GameDocument;

class AtBatEditors
{
public:
    // "Modify At Bat Details". Opening already charges passed balls and closes the last pitcher's actions, which
    // stay after Cancel. true for OK.
    static bool editDetails(GameDocument& document, QWidget* parent);
    // "Enter Note": the current at-bat's note (added empty on opening). true when stored.
    static bool editNote(GameDocument& document, QWidget* parent);
    // "Select Courtesy Runner/Batter For %s". true when a player was chosen and recorded.
    static bool chooseCourtesyPlayer(GameDocument& document, CourtesyKind kind, QWidget* parent);
};

} // namespace tallyvane

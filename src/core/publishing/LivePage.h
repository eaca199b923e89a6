#pragma once

// The live page for phones, sent beside the box score while a game is scored: the line score, the situation
// (inning, outs, runners, count, batter and pitcher) and the latest plays, in a page that fits a phone's width and
// refreshes itself.

#include "model/Game.h"
#include "reports/HtmlStyle.h"

#include <string>

namespace tallyvane {

// "<game>_LIVE.HTM".
std::string livePageName(const std::string& gamePath);

// game: the game as it stands, the working at-bat stored at the position of play (WithWorkingAtBat).
std::string livePage(const Game& game, int refreshSeconds, const PageTime& time);

} // namespace tallyvane

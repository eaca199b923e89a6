#pragma once

// The windowed benchmarks' game being scored: a document on the 40-inning game, with no prompts and no sound, its
// refreshes reaching the document as the real dialogs' do.

#include "QuietScorer.h"

#include "common/GameDocument.h"

namespace tallyvane::bench {

struct ScoredDocument
{
    ScoredDocument()
    {
        settings.recordPitchData = false;
        settings.recordHitToData = false;
        settings.soundIsOn = false;
        scorer.onRefresh = [this](bool moved) { document.sessionRefreshed(moved); };
        document.open(fortyInningGame(), scorer);
    }

    Settings settings;
    QuietScorer scorer;
    GameDocument document{settings};
};

} // namespace tallyvane::bench

#pragma once

// A main window scoring a simulated game (seed 7, saved as live.gam in the fixture's folder) through a scripted
// scorer whose refreshes reach the document; sounds and hit-location prompts off, pitch prompts as asked.

#include "GuiTestSupport.h"

#include "../core/scoring/ScriptedScorer.h"

#include "common/GameDocument.h"
#include "scoring/CurrentBatterPanel.h"
#include "scoring/GameSimulator.h"
#include "shell/MainWindow.h"
#include "shell/ScorecardSplitter.h"

namespace tallyvane::testing {

struct ScoringWindow
{
    explicit ScoringWindow(GuiFixture& f, bool pitchData = false) : window((prepare(f, pitchData), *f.shell))
    {
        auto* made = new ScriptedScorer;
        scorer = made;
        window.client()->setDialogsFactory([made](QWidget*, std::function<void(bool)> refresh) {
            made->onRefresh = std::move(refresh);
            return std::unique_ptr<ScorerDialogs>(made);
        });
        Game game = simulatedGameSetup(7);
        setText(game.filePath, f.path(QStringLiteral("live.gam")).toStdString());
        window.client()->startScoring(std::move(game), true);
    }

    GameDocument& document() { return window.client()->document(); }

    MainWindow window;
    ScriptedScorer* scorer = nullptr; // owned by the session once scoring started

private:
    static int prepare(GuiFixture& f, bool pitchData)
    {
        f.shell->settings.soundIsOn = false;
        f.shell->settings.recordPitchData = pitchData;
        f.shell->settings.recordHitToData = false;
        return 0;
    }
};

} // namespace tallyvane::testing

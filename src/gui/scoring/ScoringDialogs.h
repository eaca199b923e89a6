#pragma once

// The windowed program's answers to the scoring rules' questions: every question of ScorerDialogs opens its
// dialog, messages go through MessageBox, sounds through the program's player (which honours "Sound Is On").
// The owner of the panel creates one for the scoring session and says how to repaint:
//
//     ScoringDialogs dialogs(panel, [panel](bool positionChanged) { panel->refresh(positionChanged); });
//     ScoringSession session(game, settings, dialogs);

#include "scoring/ScorerDialogs.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace tallyvane {

struct Settings;

class ScoringDialogs : public ScorerDialogs
{
public:
    using RefreshHandler = std::function<void(bool positionChanged)>;

    // parent: the window the dialogs are centred on and modal to (may be null). onRefresh: called on every
    // refresh the rules ask for (may be empty and set later).
    explicit ScoringDialogs(QWidget* parent, RefreshHandler onRefresh = {});

    void setParent(QWidget* parent) { m_parent = parent; }
    QWidget* parent() const { return m_parent; }
    void setRefreshHandler(RefreshHandler onRefresh) { m_refresh = std::move(onRefresh); }
    // The program's settings, for the pitch editor's colours; without them it uses the defaults.
    void setSettings(const Settings* settings) { m_settings = settings; }

    Answer show(const Message& message) override;
    void playSound(int soundId) override;

    OnBaseKind chooseOnBase(const AT_BAT& batter) override;
    OutKind chooseBatterOut(const AT_BAT& batter) override;
    OutKind chooseRunnerOut(const AT_BAT& runner) override;
    AdvanceKind chooseRunnerAdvance(const AT_BAT& runner) override;
    int runnerDestination(const RunnerPrompt& prompt) override;
    std::vector<int> enterFielders(FieldersMode mode, const std::vector<int>& positionsShown) override;
    ErrorKind chooseErrorType() override;
    std::optional<std::vector<int>> chooseOutRunners(const std::string& caption,
                                                     const std::vector<std::string>& lines) override;
    // The pitch editor in its new-pitch mode.
    bool pitchData(AT_BAT& atBat, const Game& game, bool wasStrike, bool inPlay) override;
    void gameOver(Game& game) override;
    void refresh(bool positionChanged) override;

    // Drops every answer queued by the dialogs' test hooks.
    static void clearNextAnswers();

private:
    QPointer<QWidget> m_parent;
    RefreshHandler m_refresh;
    const Settings* m_settings = nullptr;
};

} // namespace tallyvane

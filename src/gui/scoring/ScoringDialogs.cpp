/*
 * Answers the scoring rules' questions by forwarding each one to its dialog's static ask or edit
 * call, parented to m_parent. Refresh requests go to the handler supplied by the owner. Test
 * answers queued on a dialog are consumed by those static calls, and clearNextAnswers() empties
 * every queue at once.
 */
#include "scoring/ScoringDialogs.h"

#include "common/MessageBox.h"
#include "files/Settings.h"
#include "scoring/BatterOutDialog.h"
#include "scoring/ErrorTypeDialog.h"
#include "scoring/FieldersDialog.h"
#include "scoring/GameOver.h"
#include "scoring/MultipleOutDialog.h"
#include "scoring/OnBaseDialog.h"
#include "scoring/PitchDataDialog.h"
#include "scoring/RunnerAdvanceDialog.h"
#include "scoring/RunnerDestinationDialog.h"
#include "scoring/RunnerOutDialog.h"

namespace tallyvane {

// m_parent is a QPointer, so a parent window that has been destroyed reads as null rather than
// dangling.
ScoringDialogs::ScoringDialogs(QWidget* parent, RefreshHandler onRefresh)
    : m_parent(parent), m_refresh(std::move(onRefresh))
{
}

Answer ScoringDialogs::show(const Message& message)
{
    // The rules play the sounds before a question or warning themselves.
    return MessageBox::show(m_parent, message);
}

void ScoringDialogs::playSound(int soundId)
{
    // A GuiPrompter is made for each call on whatever parent is current.
    GuiPrompter(m_parent).playSound(soundId);
}

OnBaseKind ScoringDialogs::chooseOnBase(const AT_BAT&)
{
    // The batter's record is not used here; the dialog offers the same choices every time.
    return OnBaseDialog::ask(m_parent);
}

OutKind ScoringDialogs::chooseBatterOut(const AT_BAT&)
{
    return BatterOutDialog::ask(m_parent);
}

OutKind ScoringDialogs::chooseRunnerOut(const AT_BAT&)
{
    return RunnerOutDialog::ask(m_parent);
}

AdvanceKind ScoringDialogs::chooseRunnerAdvance(const AT_BAT&)
{
    return RunnerAdvanceDialog::ask(m_parent);
}

int ScoringDialogs::runnerDestination(const RunnerPrompt& prompt)
{
    return RunnerDestinationDialog::ask(m_parent, prompt);
}

std::vector<int> ScoringDialogs::enterFielders(FieldersMode mode, const std::vector<int>& positionsShown)
{
    return FieldersDialog::ask(m_parent, mode, positionsShown);
}

ErrorKind ScoringDialogs::chooseErrorType()
{
    return ErrorTypeDialog::ask(m_parent);
}

std::optional<std::vector<int>> ScoringDialogs::chooseOutRunners(const std::string& caption,
                                                                 const std::vector<std::string>& lines)
{
    return MultipleOutDialog::ask(m_parent, caption, lines);
}

bool ScoringDialogs::pitchData(AT_BAT& atBat, const Game& game, bool wasStrike, bool inPlay)
{
    // A default Settings object built once, used while setSettings() has not been called or was
    // given null.
    static const Settings defaults;
    return PitchDataDialog::edit(m_parent, atBat, &game, m_settings ? *m_settings : defaults, PitchEditorMode::NewPitch,
                                 wasStrike, inPlay);
}

void ScoringDialogs::gameOver(Game& game)
{
    // Shown modally; its result is not used.
    GameOver dialog(game, m_parent);
    dialog.exec();
}

void ScoringDialogs::refresh(bool positionChanged)
{
    // While no handler is set, refresh requests are dropped.
    if (m_refresh)
        m_refresh(positionChanged);
}

void ScoringDialogs::clearNextAnswers()
{
    // Each dialog that keeps its own answer queue needs a line here; otherwise its leftover test
    // answers carry into the next test.
    OnBaseDialog::clearNextAnswers();
    BatterOutDialog::clearNextAnswers();
    RunnerOutDialog::clearNextAnswers();
    RunnerAdvanceDialog::clearNextAnswers();
    RunnerDestinationDialog::clearNextAnswers();
    FieldersDialog::clearNextAnswers();
    ErrorTypeDialog::clearNextAnswers();
    MultipleOutDialog::clearNextAnswers();
    PitchDataDialog::clearNextAnswers();
}

} // namespace tallyvane

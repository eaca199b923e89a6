/*
 * Scores one game. Each panel command arrives through run() and works on m_atBat, a working copy
 * of the current at-bat. storeAtBat() writes that copy back into the game's half before every
 * move, save or out count that reads the stored list. Questions, warnings and repaints go to
 * ScorerDialogs, and every sound goes through play(), which honours the sound setting. Commands
 * that can add or take back outs run inside withOutsSettled(): it snapshots the out flags first
 * and renumbers the outs that changed afterwards. Saving recomputes totals and score, and asks
 * before writing over a file that another program saved after it was read.
 */
#include "scoring/ScoringSession.h"

#include "files/GameFile.h"
#include "model/InningMarks.h"
#include "model/Innings.h"
#include "model/Lineup.h"
#include "model/Pitches.h"
#include "model/PlayState.h"
#include "model/Vocabulary.h"
#include "scoring/ScoringRules.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace tallyvane {

namespace {

// The empty pitcher value is the out pitcher of a fresh at-bat record, so a cleared slot matches a
// new record.
PLAYER emptyPitcher()
{
    return emptyAtBat().outPitcher;
}

// Error fielders, error kinds and advance kinds of every path.
void clearPaths(AT_BAT& ab)
{
    // There are four error paths, one for each base reached from first to home. There are only
    // three advance kinds: getting to first is a result, not an advance.
    for (int path = 0; path < 4; ++path) {
        ab.errorFielders[path] = FIELDER_ENTRY{};
        ab.errorKinds[path] = ErrorKind::None;
    }
    for (int path = 0; path < 3; ++path)
        ab.advanceKinds[path] = AdvanceKind::None;
}

} // namespace

// The file stamp is taken before anything is scored, so the first save can tell whether another
// program wrote the file meanwhile. Then the working at-bat is loaded from the game's current
// position.
ScoringSession::ScoringSession(Game game, const Settings& settings, ScorerDialogs& dialogs)
    : m_game(std::move(game)), m_settings(settings), m_ui(dialogs)
{
    fileWasRead();
    fetchAtBat();
}

// ---- talking to the scorer ----

void ScoringSession::play(int soundId)
{
    if (m_settings.soundIsOn)
        m_ui.playSound(soundId);
}

Answer ScoringSession::ask(const std::string& text, const std::string& caption, Buttons buttons, bool noIsDefault)
{
    play(sound::Question);
    return m_ui.show(Message{text, caption, Icon::Question, buttons, noIsDefault});
}

void ScoringSession::warn(const std::string& text, const std::string& caption)
{
    play(sound::Warning);
    m_ui.show(Message{text, caption, Icon::Warning, Buttons::Ok});
}

void ScoringSession::inform(const std::string& text, const std::string& caption)
{
    // Unlike ask() and warn(), an information message plays no sound.
    m_ui.show(Message{text, caption, Icon::Information, Buttons::Ok});
}

void ScoringSession::refresh(bool positionChanged)
{
    m_ui.refresh(positionChanged);
}

std::string ScoringSession::caption() const
{
    // While a hit location is awaited, the caption asks for it instead of naming the player.
    if (m_awaitingHitLocation)
        return "Where was ball hit?";
    // A run scored keeps the runner's name: he is still the one who reached base.
    const bool running = m_atBat.reachedBase && !m_atBat.isOut;
    const PLAYER& who = running ? m_atBat.runner : m_atBat.batter;
    const int32_t uniform = who.uniform;
    char text[64];
    // A negative uniform number shows as "00". Others are padded to two places, so 7 shows as " 7
    // - name".
    if (uniform < 0)
        std::snprintf(text, sizeof text, "00 - %s", std::string(textOf(who.name)).c_str());
    else
        std::snprintf(text, sizeof text, "%2d - %s", static_cast<int>(uniform), std::string(textOf(who.name)).c_str());
    return text;
}

std::string ScoringSession::windowCaption() const
{
    const bool top = m_game.topHalf != 0;
    return std::string(textOf(m_game.battingTeam(top).name)) + " (" + (top ? "Visitors" : "Home") + ")";
}

// ---- store and load ----

void ScoringSession::storeAtBat()
{
    // The working copy goes back to the slot of the current inning, half and at-bat index. Every
    // move calls this before changing those indexes.
    StoreAtBat(m_game, m_atBat, m_game.currentInning, m_game.topHalf != 0, m_game.currentAtBat);
}

void ScoringSession::fetchAtBat()
{
    // The batting spot is passed along with the position.
    m_atBat =
        FetchAtBat(m_game, m_game.currentInning, m_game.topHalf != 0, m_game.currentAtBat, m_game.currentBattingSpot);
}

int ScoringSession::battersInLineup() const
{
    const int batters = m_game.battingTeam(m_game.topHalf != 0).battersInLineup;
    // A count of zero or less is treated as one, so the batting-spot wraparound in nextAtBat and
    // previousAtBat always has a spot to land on.
    return batters > 0 ? batters : 1;
}

int ScoringSession::storedOutsExcept(int index) const
{
    const auto& list = m_game.currentHalf().atBats;
    int outs = 0;
    // The index is skipped, so nextHalfPrompt can add the working copy's own flag without counting
    // its stored copy as well.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (static_cast<int>(i) != index && list[i].isOut)
            ++outs;
    return outs;
}

// Like RunnersOnBase, but a stored copy of the working at-bat never counts: the working copy is the true one.
std::vector<int> ScoringSession::runnersOnBaseExceptCurrent() const
{
    std::vector<int> runners;
    const auto& list = m_game.currentHalf().atBats;
    // The list stops at three runners and keeps them in list order; walkForcing takes the last one
    // as the runner who may be on first.
    for (std::size_t i = 0; i < list.size() && runners.size() < 3; ++i)
        if (static_cast<int>(i) != m_game.currentAtBat && isOnBase(list[i]))
            runners.push_back(static_cast<int>(i));
    return runners;
}

// ---- one road for the panel's commands ----

void ScoringSession::run(PanelCommand command)
{
    // Details, Note, PitchData, ViewFielders and ViewRunners do nothing here.
    switch (command) {
    case PanelCommand::Strike:
        return strike();
    case PanelCommand::Ball:
        return ball();
    case PanelCommand::Foul:
        return foul();
    case PanelCommand::OnBase:
        return onBase();
    case PanelCommand::Out:
        return out();
    case PanelCommand::Advance:
        return advance();
    case PanelCommand::PreviousAtBat:
        return previousAtBat();
    case PanelCommand::NextAtBat:
        return nextAtBat();
    case PanelCommand::PreviousInning:
        return previousInning();
    case PanelCommand::NextInning:
        return nextInning();
    case PanelCommand::AwardRbi:
        return awardRbi();
    case PanelCommand::EarnedRun:
        return earnedRun();
    case PanelCommand::ClearLast:
        return clearLast();
    case PanelCommand::ClearAll:
        return clearAll();
    case PanelCommand::OutNumberUp:
        return outNumberUp();
    case PanelCommand::OutNumberDown:
        return outNumberDown();
    case PanelCommand::StopGame:
        // stopGame() returns whether it stopped; run() drops that result.
        stopGame();
        return;
    case PanelCommand::Details:
    case PanelCommand::Note:
    case PanelCommand::PitchData:
    case PanelCommand::ViewFielders:
    case PanelCommand::ViewRunners:
        return;
    }
}

// ---- out numbers ----

ScoringSession::OutsBefore ScoringSession::outsBefore() const
{
    // Takes a snapshot of each stored at-bat's out flag, with the working copy's flag in its own
    // slot (or appended when it is not yet stored). The snapshot also records the half it belongs
    // to, so a command that moves on to another half is still settled against the right list.
    OutsBefore before;
    before.inning = m_game.currentInning;
    before.top = m_game.topHalf != 0;
    const auto& list = m_game.currentHalf().atBats;
    for (const AT_BAT& ab : list)
        before.out.push_back(ab.isOut ? 1 : 0);
    // A negative current index is treated as slot 0.
    const auto slot = static_cast<std::size_t>(std::max(m_game.currentAtBat, 0));
    if (slot < before.out.size())
        before.out[slot] = m_atBat.isOut ? 1 : 0;
    else
        before.out.push_back(m_atBat.isOut ? 1 : 0);
    return before;
}

// Outs recorded or taken back by a command are numbered again with the rest of their half, so a correction never
// leaves two outs with one number. The arrows set a number by hand and are left alone.
void ScoringSession::settleOutNumbers(const OutsBefore& before)
{
    if (before.inning < 0 || before.inning >= kMaxInnings)
        return;
    // This is the snapshot's half, which is no longer the current one when nextHalfPrompt moved on
    // during the command.
    auto& list = m_game.half(before.inning, before.top).atBats;
    const bool sameHalf = before.inning == m_game.currentInning && before.top == (m_game.topHalf != 0);
    std::vector<AT_BAT*> atBats;
    for (AT_BAT& ab : list)
        atBats.push_back(&ab);
    // Within the snapshot's own half, the working copy stands in for its stored slot. A working
    // at-bat that is not stored yet joins the list only when it is out.
    if (sameHalf && m_game.currentAtBat >= 0) {
        const auto slot = static_cast<std::size_t>(m_game.currentAtBat);
        if (slot < atBats.size())
            atBats[slot] = &m_atBat;
        else if (m_atBat.isOut)
            atBats.push_back(&m_atBat);
    }
    std::vector<int> changed;
    for (std::size_t i = 0; i < atBats.size(); ++i) {
        // Slots beyond the snapshot count as not out before the command.
        const bool was = i < before.out.size() && before.out[i];
        if (was != (atBats[i]->isOut != 0))
            changed.push_back(static_cast<int>(i));
    }
    if (changed.empty())
        return;
    // The numbers before renumbering are kept only to tell whether a repaint is needed.
    std::vector<int32_t> numbers;
    for (const AT_BAT* ab : atBats)
        numbers.push_back(int32_t{ab->outNumber});
    RenumberOuts(atBats, changed, m_settings.outsPerInning);
    for (std::size_t i = 0; i < atBats.size(); ++i)
        if (numbers[i] != atBats[i]->outNumber) {
            // The stored copy of the working at-bat follows it.
            if (sameHalf && atBats[i] == &m_atBat && i < list.size())
                list[i].outNumber = m_atBat.outNumber;
            refresh();
            break;
        }
    // The working number is copied to its stored slot whatever the loop found, so the two never
    // disagree.
    if (sameHalf && m_game.currentAtBat >= 0 && static_cast<std::size_t>(m_game.currentAtBat) < list.size())
        list[static_cast<std::size_t>(m_game.currentAtBat)].outNumber = m_atBat.outNumber;
}

template <typename Body>
void ScoringSession::withOutsSettled(Body body)
{
    // The snapshot has to come before the body: settleOutNumbers compares the flags after the body
    // against it.
    const OutsBefore before = outsBefore();
    body();
    settleOutNumbers(before);
}

// ---- pitches ----

// A batter who is out, on base or home takes no more pitches: each would count once more in every pitch count.
// The pitch that would end the at-bat (the strike-out, the fourth ball) keeps its own texts.
bool ScoringSession::pitchRefused(int pitch)
{
    if (!m_atBat.isOut && !m_atBat.reachedBase && !m_atBat.scored)
        return false;
    // 0 is out, 1 scored, 2 on base. Out takes precedence over scored, and scored over on base.
    const int which = m_atBat.isOut ? 0 : m_atBat.scored ? 1 : 2;
    static const char* const kCaptions[] = {"Batter Already Out?", "Batter Already Scored?", "Batter Already On Base?"};
    static const char* const kStrikeOut[] = {"Batter can't strike out if already out!",
                                             "Batter can't strike out if he already scored!",
                                             "Batter can't strike out if already on base!"};
    static const char* const kWalk[] = {"Batter can't walk if already out!", "Batter can't walk if already scored!",
                                        "Batter can't walk if already on base!"};
    static const char* const kAnyPitch[] = {"This batter is already out: no more pitches can be recorded for him.",
                                            "This batter already scored: no more pitches can be recorded for him.",
                                            "This batter is already on base: no more pitches can be recorded for him."};
    const char* text = kAnyPitch[which];
    // Example with three strikes per out: a refused strike with two strikes already recorded gets
    // the strike-out text rather than the general one.
    if (pitch == action::Strike && m_atBat.strikes + 1 >= m_settings.strikesPerOut)
        text = kStrikeOut[which];
    else if (pitch == action::Ball && m_atBat.balls + 1 >= m_settings.ballsPerWalk)
        text = kWalk[which];
    warn(text, kCaptions[which]);
    return true;
}

void ScoringSession::pitchPrompt(bool wasStrike, bool inPlay)
{
    // With pitch data off, no prompt is shown and the pitches stay as they are.
    if (!m_settings.recordPitchData)
        return;
    // The editor works on a copy: Cancel leaves the pitches as they were, OK brings its pitches and side back.
    AT_BAT edited = m_atBat;
    if (!m_ui.pitchData(edited, m_game, wasStrike, inPlay))
        return;
    // Only the pitch records and the batter side come back from the copy; anything else the editor
    // changed is dropped.
    std::copy(std::begin(edited.pitches), std::end(edited.pitches), m_atBat.pitches);
    setBatterSide(edited.batter.batsRight != 0);
}

void ScoringSession::strike()
{
    if (pitchRefused(action::Strike))
        return;
    // Wrapped in withOutsSettled because the third strike makes an out that the half must number.
    withOutsSettled([this] {
        strikeCommand();
        refresh();
    });
}

void ScoringSession::strikeCommand()
{
    appendAction(m_atBat, action::Strike);
    ++m_atBat.strikes;
    ++m_atBat.pitchCount;
    // Example with three strikes per out: the first two strikes only sound and prompt, and the
    // third makes the out.
    if (m_atBat.strikes < m_settings.strikesPerOut) {
        play(sound::Strike);
        pitchPrompt(true, false);
        return;
    }
    play(sound::StrikeOut);
    m_atBat.isOut = 1;
    // The out is credited to whoever stands at the pitcher position in the current half.
    m_atBat.outPitcher = FielderAtPosition(m_game.currentHalf(), pos::Pitcher);
    const bool looking = ask("Did Batter Strike Out Looking?", "Strike Out Looking?") == Answer::Yes;
    m_atBat.outKind = looking ? OutKind::StrikeOutLooking : OutKind::StrikeOutSwinging;
    // The catcher takes the putout of a strike-out and is entered as the only fielder.
    clearOutFielders(m_atBat);
    m_atBat.outFielders[0].position = pos::Catcher;
    setText(m_atBat.outFielders[0].name, textOf(FielderAtPosition(m_game.currentHalf(), pos::Catcher).name));
    m_atBat.outFielderCount = 1;
    // The at-bat is stored first so OutsInHalf counts this out. It is then stored again with its
    // number, which is capped at the outs per inning.
    storeAtBat();
    m_atBat.outNumber = std::min(OutsInHalf(m_game), m_settings.outsPerInning);
    storeAtBat();
    pitchPrompt(true, false);
    nextHalfPrompt();
}

void ScoringSession::ball()
{
    if (pitchRefused(action::Ball))
        return;
    // Not wrapped in withOutsSettled: neither a ball nor the forces of a walk changes any out
    // flag.
    appendAction(m_atBat, action::Ball);
    ++m_atBat.balls;
    ++m_atBat.pitchCount;
    if (m_atBat.balls < m_settings.ballsPerWalk) {
        play(sound::Ball);
        pitchPrompt(false, false);
        refresh();
        return;
    }
    // The last ball of the walk puts the batter on first as a base on balls.
    m_atBat.reachedBase = 1;
    m_atBat.onBaseKind = OnBaseKind::BaseOnBalls;
    m_atBat.base = 1;
    appendAction(m_atBat, action::OnBase);
    play(sound::Walk);
    pitchPrompt(false, false);
    // The forces run after the pitch prompt, so the prompt sees the batter's own pitch before
    // other runners move.
    walkForcing();
    refresh();
}

void ScoringSession::walkForcing()
{
    const std::vector<int> runners = runnersOnBaseExceptCurrent();
    if (runners.empty())
        return;
    auto& list = m_game.currentHalf().atBats;
    AT_BAT& last = list[static_cast<std::size_t>(runners.back())];
    // Only a runner on first is forced. Without one, nobody moves.
    if (last.base != 1 || last.isOut)
        return;
    auto forceUp = [&](AT_BAT& runner) {
        moveRunnerTo(runner, runner.base + 1, AdvanceKind::ForcedByWalk);
        // moveRunnerTo fills a path only when it is empty; this sets the path anyway, so the walk
        // replaces any kind recorded earlier on it.
        runner.advanceKinds[runner.base - 2] = AdvanceKind::ForcedByWalk;
        // moveRunnerTo set scored on reaching home. scoreRun then decides the earned flag, and the
        // batter is credited an RBI along with its action entry.
        if (runner.scored) {
            scoreRun(runner);
            ++m_atBat.rbi;
            appendAction(m_atBat, action::Rbi);
        }
    };
    forceUp(last);
    // With two runners, the earlier one moves only if he is on second. Example: runners on first
    // and third leave the one on third where he is.
    if (runners.size() == 2) {
        AT_BAT& earlier = list[static_cast<std::size_t>(runners[0])];
        if (earlier.base == 2)
            forceUp(earlier);
    } else if (runners.size() == 3) {
        // With three runners, all move up one, from the last in the list to the first; the one
        // reaching home scores with an RBI.
        forceUp(list[static_cast<std::size_t>(runners[1])]);
        forceUp(list[static_cast<std::size_t>(runners[0])]);
    }
}

void ScoringSession::foul()
{
    if (pitchRefused(action::Foul))
        return;
    play(sound::FoulOrReached);
    // Example with three strikes per out: a foul with 0 or 1 strike counts as a strike. With two
    // strikes it is logged only as a foul and a pitch, never as the third strike.
    if (m_atBat.strikes < m_settings.strikesPerOut - 1) {
        withOutsSettled([this] { strikeCommand(); });
    } else {
        appendAction(m_atBat, action::Foul);
        ++m_atBat.pitchCount;
        pitchPrompt(true, false);
    }
    refresh();
}

// ---- results ----

void ScoringSession::onBase()
{
    withOutsSettled([this] { onBaseCommand(); });
}

void ScoringSession::onBaseCommand()
{
    // Refusals are checked in the order scored, out, on base.
    if (m_atBat.scored)
        return warn("This player already scored!", "Player Scored");
    if (m_atBat.isOut)
        return warn("This Player is already out!", "Player Out");
    if (m_atBat.reachedBase)
        return warn("This player is already on base!", "Player On Base");
    // A cancelled dialog leaves only a repaint.
    if (!onBaseDialog()) {
        refresh();
        return;
    }
    const OnBaseKind kind = m_atBat.onBaseKind;
    if (isDroppedThirdStrike(kind)) {
        // A dropped third strike implies the strikes before it, so Strike entries are added up to
        // one below the limit. Example with three per out and one strike logged: one entry is
        // added.
        const int missing = m_settings.strikesPerOut - 1 - countActions(m_atBat, action::Strike);
        for (int i = 0; i < missing; ++i)
            appendAction(m_atBat, action::Strike);
    }
    if (isPutInPlay(kind)) {
        // The hit location is requested first. nextHalfPrompt returns at once while it is awaited,
        // and click() calls it again once the ball is placed.
        startHitLocationCapture();
        pitchPrompt(false, true);
        nextHalfPrompt();
        return;
    }
    const bool droppedThird = isDroppedThirdStrike(kind);
    // The second argument, in play, is false for walks, dropped third strikes, hit by pitch and
    // awarded bases.
    pitchPrompt(droppedThird,
                !(isWalk(kind) || droppedThird || kind == OnBaseKind::HitByPitch || kind == OnBaseKind::AwardedBase));
    refresh();
    nextHalfPrompt();
}

void ScoringSession::raiseOutNumber()
{
    play(sound::Question);
    // The number is raised only for an at-bat that is out and still below the outs per inning. The
    // sound plays even when nothing changes.
    if (m_atBat.isOut && m_atBat.outNumber < m_settings.outsPerInning)
        ++m_atBat.outNumber;
}

void ScoringSession::out()
{
    withOutsSettled([this] { outCommand(); });
}

void ScoringSession::outCommand()
{
    if (m_atBat.isOut)
        return warn("This Player is already out!", "Player Out");
    if (m_atBat.scored)
        return warn("This player already scored!", "Player Scored");
    // A runner already on base is put out through the runner dialog. There is no pitch prompt, and
    // his number is not taken from OutsInHalf.
    if (isOnBase(m_atBat)) {
        if (runnerOutDialog(m_atBat)) {
            raiseOutNumber();
            appendAction(m_atBat, action::Out);
            refresh();
            nextHalfPrompt();
        }
        return;
    }
    if (!batterOutDialog())
        return;
    const OutKind kind = m_atBat.outKind;
    raiseOutNumber();
    if (endsOnStrikes(kind)) {
        // Example with three per out: a strike-out needs three Strike entries and any other out on
        // strikes needs two. The missing ones come before the Out entry.
        const int wanted = m_settings.strikesPerOut - (isStrikeOut(kind) ? 0 : 1);
        const int missing = wanted - countActions(m_atBat, action::Strike);
        for (int i = 0; i < missing; ++i)
            appendAction(m_atBat, action::Strike);
    }
    appendAction(m_atBat, action::Out);
    pitchPrompt(true, false);
    // Extra outs are asked for only when other runners are on base. A triple play skips the
    // placing of the runners left after a double play.
    if (isMultipleOut(kind)) {
        const std::vector<int> runners = runnersOnBaseExceptCurrent();
        if (!runners.empty()) {
            multipleOut(kind, runners);
            if (kind != OutKind::TriplePlay)
                runnersAfterDoublePlay();
        }
    }
    if (isPutInPlay(kind))
        startHitLocationCapture();
    // The out number is settled before the next-half prompt, which may leave the half.
    storeAtBat();
    m_atBat.outNumber = std::min(OutsInHalf(m_game), m_settings.outsPerInning);
    storeAtBat();
    refresh();
    nextHalfPrompt();
}

void ScoringSession::advance()
{
    withOutsSettled([this] { advanceCommand(); });
}

void ScoringSession::advanceCommand()
{
    if (m_atBat.isOut)
        return warn("This Player is already out!", "Player Out");
    if (m_atBat.scored)
        return warn("This player already scored!", "Player Scored");
    if (!isOnBase(m_atBat))
        return warn("This player not yet on base!", "Player Not on Base");
    // The Advance entry is added only when the dialog reports a move.
    if (runnerAdvanceDialog())
        appendAction(m_atBat, action::Advance);
    refresh();
}

void ScoringSession::awardRbi()
{
    appendAction(m_atBat, action::Rbi);
    play(sound::Question);
    // Each press adds an RBI entry and counts 0, 1, 2, 3, 4 and back to 0. Example: five presses
    // from 0 end at 0.
    m_atBat.rbi = m_atBat.rbi >= 4 ? 0 : m_atBat.rbi + 1;
    refresh();
}

void ScoringSession::earnedRun()
{
    play(sound::Question);
    m_atBat.earned = m_atBat.earned ? 0 : 1;
    refresh();
}

void ScoringSession::outNumberUp()
{
    play(sound::Question);
    // The hand arrows stay within 1 to the outs per inning and act only on an at-bat that is out.
    // They are not wrapped in withOutsSettled, so a number set by hand stands.
    if (m_atBat.isOut && m_atBat.outNumber < m_settings.outsPerInning)
        ++m_atBat.outNumber;
    refresh();
}

void ScoringSession::outNumberDown()
{
    play(sound::Question);
    if (m_atBat.isOut && m_atBat.outNumber > 1)
        --m_atBat.outNumber;
    refresh();
}

// ---- undo ----

void ScoringSession::clearAll()
{
    withOutsSettled([this] { clearAllCommand(); });
}

void ScoringSession::clearAllCommand()
{
    AT_BAT& ab = m_atBat;
    // Returns the result of the working copy to a fresh state; the batter and runner identities
    // stay.
    ab.strikes = ab.balls = ab.pitchCount = 0;
    for (int i = 0; i < kMaxActions; ++i)
        ab.actions[i] = 0;
    ab.lastAction = -1;
    ab.reachedBase = ab.isOut = ab.scored = ab.earned = 0;
    ab.rbi = ab.outNumber = ab.base = 0;
    ab.outKind = OutKind::None;
    ab.onBaseKind = OnBaseKind::None;
    ab.outPitcher = emptyPitcher();
    clearOutFielders(ab);
    clearAssists(ab);
    clearPaths(ab);
    // This is the same hit point that undoing an OnBase entry restores.
    ab.hitX = 83;
    ab.hitY = 117;
    // Pitcher names stay; only the last action each slot covers is reset.
    for (auto& slot : ab.pitchers)
        slot.lastAction = -1;
    // Pitch records are marked unused, not erased.
    for (auto& pitch : ab.pitches)
        pitch.inUse = 0;
    refresh();
}

void ScoringSession::clearLast()
{
    withOutsSettled([this] { clearLastCommand(); });
}

void ScoringSession::clearLastCommand()
{
    play(sound::Question);
    AT_BAT& ab = m_atBat;
    // With an empty action list there is nothing to undo; only a repaint follows.
    if (ab.lastAction < 0) {
        refresh();
        return;
    }
    // The entry is taken off the list first; the switch then undoes its effect.
    const int entry = ab.actions[ab.lastAction];
    ab.actions[ab.lastAction] = 0;
    --ab.lastAction;

    // Counts never go below zero.
    auto less = [](int32_t count) { return count > 0 ? count - 1 : 0; };
    auto undoStrike = [&] {
        // Undoing the strike that made a strike-out also takes back the out and the catcher's
        // putout.
        if (isStrikeOut(ab.outKind)) {
            ab.isOut = 0;
            ab.outNumber = 0;
            ab.outKind = OutKind::None;
            ab.outPitcher = emptyPitcher();
            clearOutFielders(ab); // the catcher credited with the strike-out
        }
        ab.strikes = less(ab.strikes);
        ab.pitchCount = less(ab.pitchCount);
    };

    switch (entry) {
    case action::Strike:
        undoStrike();
        RemoveLastPitch(ab);
        break;
    case action::Ball:
        if (ab.onBaseKind == OnBaseKind::BaseOnBalls) {
            ab.reachedBase = 0;
            ab.onBaseKind = OnBaseKind::None;
            ab.base = 0;
        }
        ab.balls = less(ab.balls);
        ab.pitchCount = less(ab.pitchCount);
        RemoveLastPitch(ab);
        break;
    case action::Foul:
        // Example with three per out: a foul at two strikes, with more pitches than strikes plus
        // balls, was logged only as a pitch, so only the count drops. Otherwise the foul had
        // counted as a strike.
        if (ab.strikes == m_settings.strikesPerOut - 1 && ab.strikes + ab.balls < ab.pitchCount)
            ab.pitchCount = less(ab.pitchCount);
        else
            undoStrike();
        RemoveLastPitch(ab);
        break;
    case action::OnBase:
        ab.pitchCount = std::max(0, ab.pitchCount - 2);
        if (isWalk(ab.onBaseKind))
            ab.balls = less(ab.balls);
        ab.reachedBase = 0;
        ab.onBaseKind = OnBaseKind::None;
        ab.base = 0;
        ab.scored = 0;
        ab.rbi = 0;
        clearAssists(ab);
        // The kinds recorded with the result go too, or a later move would keep them.
        clearPaths(ab);
        ab.hitX = 83;
        ab.hitY = 117;
        break;
    case action::Out:
        // The at-bat had reached base, so this was a runner put out on the bases.
        if (ab.reachedBase) {
            // Only the fielders of the runner's out: the assists of how he reached base are his result's.
            clearOutFielders(ab);
        } else {
            if (isStrikeOut(ab.outKind))
                ab.strikes = less(ab.strikes);
            ab.pitchCount = less(ab.pitchCount);
            clearOutFielders(ab);
            // For a batter out, the error on path 0 goes as well.
            ab.errorFielders[0] = FIELDER_ENTRY{};
        }
        ab.isOut = 0;
        ab.outNumber = 0;
        ab.outKind = OutKind::None;
        ab.outPitcher = emptyPitcher();
        break;
    case action::Advance:
        // Takes the runner back one base and clears the kind and error of the path he gained.
        // Example: on third (base 3), advanceKinds[1] and path 2's error go and he returns to
        // second.
        if (ab.base >= 2 && ab.base <= 4) {
            ab.advanceKinds[ab.base - 2] = AdvanceKind::None;
            ab.errorFielders[ab.base - 1] = FIELDER_ENTRY{};
            ab.errorKinds[ab.base - 1] = ErrorKind::None;
            --ab.base;
        }
        ab.scored = 0;
        break;
    case action::Rbi:
        // A count of 0 here was wrapped from 4 by Award RBI.
        ab.rbi = ab.rbi > 0 ? ab.rbi - 1 : 4;
        break;
    // Reverses a change of the out number by one.
    case action::OutNumberUp:
        --ab.outNumber;
        break;
    case action::OutNumberDown:
        ++ab.outNumber;
        break;
    default:
        break;
    }

    // The first named pitcher slot whose last action is at or after the new end takes that end,
    // and every later slot is emptied. Example: slots ending at 4 and 9 with the end now at 8:
    // slot 1 becomes 8 and slot 2 becomes -1. With no match, slot 0 takes it.
    const int last = ab.lastAction;
    int found = -1;
    for (int i = 0; i < kMaxPitchers; ++i) {
        if (!textIsEmpty(ab.pitchers[i].pitcher.name) && ab.pitchers[i].lastAction >= last) {
            found = i;
            break;
        }
    }
    if (found < 0)
        found = 0;
    ab.pitchers[found].lastAction = last;
    for (int i = found + 1; i < kMaxPitchers; ++i)
        ab.pitchers[i].lastAction = -1;
    refresh();
}

// ---- the next-half prompt and the hit location ----

void ScoringSession::nextHalfPrompt()
{
    // No prompt is shown while a hit location is awaited (click() calls again after placing it),
    // nor after the game has stopped.
    if (m_awaitingHitLocation || m_stopped)
        return;
    // The stored outs of the half, plus the working copy's own flag.
    const int outs = storedOutsExcept(m_game.currentAtBat) + (m_atBat.isOut ? 1 : 0);
    if (!m_settings.promptForInningAdvance) {
        // Without the prompt, only more outs than the half allows are reported.
        if (outs > m_settings.outsPerInning)
            extraOutWarning(outs);
        return;
    }
    if (outs < m_settings.outsPerInning)
        return;
    // Example: three outs give the caption "3 Outs".
    const std::string caption = std::to_string(outs) + " Out" + (outs == 1 ? "" : "s");
    if (ask("Advance to Next Half Inning?", caption) == Answer::Yes)
        nextInning();
}

// Without the next-half prompt an out past the last one of the half would pass unseen. Scoring on is allowed
// (scorers fix inning marks that way), so the scorer is told once a half and chooses.
void ScoringSession::extraOutWarning(int outs)
{
    // One number per half, inning * 2 plus 1 for the bottom, so the warning comes once per half
    // until another half is warned.
    const int half = m_game.currentInning * 2 + (m_game.topHalf ? 0 : 1);
    if (half == m_extraOutWarnedHalf)
        return;
    m_extraOutWarnedHalf = half;
    play(sound::Warning);
    char text[160];
    std::snprintf(text, sizeof text,
                  "This half inning now has %d outs; it ends after %d.\n\nGo to the next half inning?", outs,
                  static_cast<int>(m_settings.outsPerInning));
    if (m_ui.show(Message{text, "Too Many Outs", Icon::Warning, Buttons::YesNo}) == Answer::Yes)
        nextInning();
}

void ScoringSession::startHitLocationCapture()
{
    // A repaint follows even when no capture starts.
    if (!m_settings.recordHitToData || m_awaitingHitLocation) {
        refresh();
        return;
    }
    m_awaitingHitLocation = true;
    refresh();
}

void ScoringSession::click(int x, int y)
{
    if (m_awaitingHitLocation) {
        m_atBat.hitX = x;
        m_atBat.hitY = y;
        // Placing the ball ends the capture; the next-half prompt it held back runs now.
        m_awaitingHitLocation = false;
        refresh();
        nextHalfPrompt();
        return;
    }
    // A click within 5 units of the current hit point starts a new capture.
    if (std::abs(x - m_atBat.hitX) <= 5 && std::abs(y - m_atBat.hitY) <= 5)
        startHitLocationCapture();
}

void ScoringSession::setPitches(const AT_BAT& edited)
{
    // The same as the OK path of pitchPrompt, for a caller that edited a copy itself.
    std::copy(std::begin(edited.pitches), std::end(edited.pitches), m_atBat.pitches);
    setBatterSide(edited.batter.batsRight != 0);
    refresh();
}

void ScoringSession::setBatterSide(bool batsRight)
{
    if ((m_atBat.batter.batsRight != 0) == batsRight)
        return;
    m_atBat.batter.batsRight = batsRight ? 1 : 0;
    for (PLAYER& p : m_game.currentHalf().battingLineup) {
        // The lineup entry is matched by batting order and name, so only this batter's entry takes
        // the new side.
        if (p.battingOrder == m_atBat.batter.battingOrder && textOf(p.name) == textOf(m_atBat.batter.name))
            p.batsRight = m_atBat.batter.batsRight;
    }
    refresh();
}

// ---- moving ----

void ScoringSession::afterMove(bool autoSave)
{
    // Moving abandons any capture in progress, and refresh(true) reports the changed position.
    m_awaitingHitLocation = false;
    refresh(true);
    if (autoSave && m_settings.autoSave)
        save();
}

void ScoringSession::nextAtBat()
{
    auto& half = m_game.currentHalf();
    bool moveMark = false;
    // Example: at the last stored at-bat, with the same half of the next inning already holding
    // at-bats, the scorer is asked (No by default) whether to move the inning mark forward. No
    // leaves everything as it was.
    const bool lastStored = !half.atBats.empty() && m_game.currentAtBat == static_cast<int>(half.atBats.size()) - 1;
    if (lastStored && m_game.currentInning + 1 < kMaxInnings &&
        !m_game.half(m_game.currentInning + 1, m_game.topHalf != 0).atBats.empty()) {
        if (ask("Data already exists for the requested batter in the NEXT inning.  Move data to this inning ?",
                "Question", Buttons::YesNo, true) != Answer::Yes)
            return;
        moveMark = true;
    }
    storeAtBat();
    if (moveMark)
        MoveInningMarkForward(m_game);
    ++m_game.currentAtBat;
    // The spot wraps from the last batter to 1. Example with nine batters: 9 becomes 1.
    m_game.currentBattingSpot = m_game.currentBattingSpot >= battersInLineup() ? 1 : m_game.currentBattingSpot + 1;
    fetchAtBat();
    afterMove(true);
}

void ScoringSession::previousAtBat()
{
    storeAtBat();
    // The at-bat is stored even at the first one, where nothing moves.
    if (m_game.currentAtBat == 0)
        return;
    --m_game.currentAtBat;
    // The spot wraps from 1 to the number of batters in the lineup.
    m_game.currentBattingSpot = m_game.currentBattingSpot <= 1 ? battersInLineup() : m_game.currentBattingSpot - 1;
    fetchAtBat();
    afterMove(true);
}

void ScoringSession::goToAtBat(int index)
{
    const auto& list = m_game.currentHalf().atBats;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return;
    storeAtBat();
    m_game.currentAtBat = index;
    // The batting spot is taken from the stored batter's batting order, not counted.
    m_game.currentBattingSpot = m_game.currentHalf().atBats[static_cast<std::size_t>(index)].batter.battingOrder;
    fetchAtBat();
    afterMove(true);
}

void ScoringSession::goToAtBat(int inning, int index)
{
    if (inning == m_game.currentInning)
        return goToAtBat(index);
    if (inning < 0 || inning >= kMaxInnings)
        return;
    const bool top = m_game.topHalf != 0;
    // The inning is changed within the current half (top or bottom).
    if (index < 0 || static_cast<std::size_t>(index) >= m_game.half(inning, top).atBats.size())
        return;
    storeAtBat();
    TrimEmptyAtBats(m_game.currentHalf(), false);
    m_game.currentInning = inning;
    m_game.currentAtBat = index;
    m_game.currentBattingSpot = m_game.half(inning, top).atBats[static_cast<std::size_t>(index)].batter.battingOrder;
    fetchAtBat();
    afterMove(true);
}

void ScoringSession::nextInning()
{
    // Beyond the inning limit only a warning is shown.
    if (!CanMoveToNextHalfInning(m_game))
        return warn(kInningLimitMessage, "");
    storeAtBat();
    NextHalfInning(m_game);
    fetchAtBat();
    afterMove(true);
}

void ScoringSession::previousInning()
{
    storeAtBat();
    PreviousHalfInning(m_game);
    fetchAtBat();
    afterMove(true);
}

// ---- stopping and saving ----

bool ScoringSession::save()
{
    storeAtBat();
    // Totals and score are recomputed from the stored records before writing.
    RecomputeAllTotals(m_game);
    RecomputeScore(m_game);
    return writeGameFile();
}

void ScoringSession::fileWasRead()
{
    m_fileReadPath = std::string(textOf(m_game.filePath));
    // The path and its stamp are remembered, so writeGameFile can detect a write by someone else.
    m_fileRead = stampOf(m_fileReadPath);
}

bool ScoringSession::writeGameFile()
{
    // The check applies only when the path is the one read or last saved; a new path is written
    // without asking.
    const std::string path(textOf(m_game.filePath));
    // Another program (or a second window of this one on another path to the file) saved it meanwhile: what it
    // wrote would be lost without a word.
    if (path == m_fileReadPath && stampOf(path) != m_fileRead &&
        ask("The game file " + path +
                " was changed by another program since it was opened or last saved here.\n\n"
                "Save over it? What the other program saved will be lost.",
            "File Changed", Buttons::YesNo, true) != Answer::Yes)
        return false;
    const FileResult result = SaveGame(m_game, path);
    if (!result) {
        warn("The game could not be saved.\n" + result.error, "Cannot Save");
        return false;
    }
    // After a successful write the stamp is taken again, so the next save compares against this
    // write.
    fileWasRead();
    return true;
}

bool ScoringSession::stopGame()
{
    // Cancel keeps scoring; No stops without saving.
    const Answer answer = ask("Save Game ?", "Tallyvane", Buttons::YesNoCancel);
    if (answer == Answer::Cancel)
        return false;
    if (answer == Answer::Yes) {
        storeAtBat();
        RecomputeAllTotals(m_game);
        RecomputeScore(m_game);
        // The Game Over dialog comes before the write, so the chosen pitchers are saved with the
        // game.
        if (ask("Set the Winning, Losing, and Saving Pitchers ?", "Game Over ?") == Answer::Yes)
            m_ui.gameOver(m_game);
        // Stopping after a failed (or declined) save would throw away everything scored since the last good
        // save: keep scoring.
        if (!writeGameFile())
            return false;
    }
    m_awaitingHitLocation = false;
    // Once stopped, nextHalfPrompt asks nothing more.
    m_stopped = true;
    return true;
}

} // namespace tallyvane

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

PLAYER emptyPitcher()
{
    return emptyAtBat().outPitcher;
}

// Error fielders, error kinds and advance kinds of every path.
void clearPaths(AT_BAT& ab)
{
    for (int path = 0; path < 4; ++path) {
        ab.errorFielders[path] = FIELDER_ENTRY{};
        ab.errorKinds[path] = ErrorKind::None;
    }
    for (int path = 0; path < 3; ++path)
        ab.advanceKinds[path] = AdvanceKind::None;
}

} // namespace

ScoringSession::ScoringSession(Game game, const Settings& settings, ScorerDialogs& dialogs)
    : m_game(std::move(game)), m_settings(settings), m_ui(dialogs)
{
    fetchAtBat();
}

// ---- talking to the scorer ----

void ScoringSession::play(int soundId)
{
    if (m_settings.soundIsOn)
        m_ui.playSound(soundId);
}

Answer ScoringSession::ask(const std::string& text, const std::string& caption, Buttons buttons)
{
    play(sound::Question);
    return m_ui.show(Message{text, caption, Icon::Question, buttons});
}

void ScoringSession::warn(const std::string& text, const std::string& caption)
{
    play(sound::Warning);
    m_ui.show(Message{text, caption, Icon::Warning, Buttons::Ok});
}

void ScoringSession::inform(const std::string& text, const std::string& caption)
{
    m_ui.show(Message{text, caption, Icon::Information, Buttons::Ok});
}

void ScoringSession::refresh(bool positionChanged)
{
    m_ui.refresh(positionChanged);
}

std::string ScoringSession::caption() const
{
    if (m_awaitingHitLocation)
        return "Where was ball hit?";
    // A run scored keeps the runner's name: he is still the one who reached base.
    const bool running = m_atBat.reachedBase && !m_atBat.isOut;
    const PLAYER& who = running ? m_atBat.runner : m_atBat.batter;
    const int32_t uniform = who.uniform;
    char text[64];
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
    StoreAtBat(m_game, m_atBat, m_game.currentInning, m_game.topHalf != 0, m_game.currentAtBat);
}

void ScoringSession::fetchAtBat()
{
    m_atBat =
        FetchAtBat(m_game, m_game.currentInning, m_game.topHalf != 0, m_game.currentAtBat, m_game.currentBattingSpot);
}

int ScoringSession::battersInLineup() const
{
    const int batters = m_game.battingTeam(m_game.topHalf != 0).battersInLineup;
    return batters > 0 ? batters : 1;
}

int ScoringSession::storedOutsExcept(int index) const
{
    const auto& list = m_game.currentHalf().atBats;
    int outs = 0;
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
    for (std::size_t i = 0; i < list.size() && runners.size() < 3; ++i)
        if (static_cast<int>(i) != m_game.currentAtBat && isOnBase(list[i]))
            runners.push_back(static_cast<int>(i));
    return runners;
}

// ---- pitches ----

void ScoringSession::pitchPrompt(bool wasStrike, bool inPlay)
{
    if (!m_settings.recordPitchData)
        return;
    PITCH saved[kMaxPitches];
    std::copy(std::begin(m_atBat.pitches), std::end(m_atBat.pitches), saved);
    if (!m_ui.pitchData(m_atBat, wasStrike, inPlay))
        std::copy(std::begin(saved), std::end(saved), m_atBat.pitches);
}

void ScoringSession::strike()
{
    strikeCommand();
    refresh();
}

void ScoringSession::strikeCommand()
{
    const AT_BAT before = m_atBat;
    appendAction(m_atBat, action::Strike);
    ++m_atBat.strikes;
    ++m_atBat.pitchCount;
    if (m_atBat.strikes < m_settings.strikesPerOut) {
        play(sound::Strike);
        pitchPrompt(true, false);
        return;
    }
    if (m_atBat.isOut || m_atBat.scored || m_atBat.reachedBase) {
        const bool wasOut = m_atBat.isOut, hadScored = m_atBat.scored;
        m_atBat = before; // exactly as before, even when the entry did not fit the list
        if (wasOut)
            warn("Batter can't strike out if already out!", "Batter Already Out?");
        else if (hadScored)
            warn("Batter can't strike out if he already scored!", "Batter Already Scored?");
        else
            warn("Batter can't strike out if already on base!", "Batter Already On Base?");
        return;
    }
    play(sound::StrikeOut);
    m_atBat.isOut = 1;
    m_atBat.outPitcher = FielderAtPosition(m_game.currentHalf(), pos::Pitcher);
    const bool looking = ask("Did Batter Strike Out Looking?", "Strike Out Looking?") == Answer::Yes;
    m_atBat.outKind = looking ? OutKind::StrikeOutLooking : OutKind::StrikeOutSwinging;
    clearOutFielders(m_atBat);
    m_atBat.outFielders[0].position = pos::Catcher;
    setText(m_atBat.outFielders[0].name, textOf(FielderAtPosition(m_game.currentHalf(), pos::Catcher).name));
    m_atBat.outFielderCount = 1;
    storeAtBat();
    m_atBat.outNumber = std::min(OutsInHalf(m_game), m_settings.outsPerInning);
    storeAtBat();
    pitchPrompt(true, false);
    nextHalfPrompt();
}

void ScoringSession::ball()
{
    const AT_BAT before = m_atBat;
    appendAction(m_atBat, action::Ball);
    ++m_atBat.balls;
    ++m_atBat.pitchCount;
    if (m_atBat.balls < m_settings.ballsPerWalk) {
        play(sound::Ball);
        pitchPrompt(false, false);
        refresh();
        return;
    }
    if (m_atBat.isOut || m_atBat.scored || m_atBat.reachedBase) {
        const bool wasOut = m_atBat.isOut, hadScored = m_atBat.scored;
        m_atBat = before;
        if (wasOut)
            warn("Batter can't walk if already out!", "Batter Already Out?");
        else if (hadScored)
            warn("Batter can't walk if already scored!", "Batter Already Scored?");
        else
            warn("Batter can't walk if already on base!", "Batter Already On Base?");
        return;
    }
    m_atBat.reachedBase = 1;
    m_atBat.onBaseKind = OnBaseKind::BaseOnBalls;
    m_atBat.base = 1;
    appendAction(m_atBat, action::OnBase);
    play(sound::Walk);
    pitchPrompt(false, false);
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
    if (last.base != 1 || last.isOut)
        return;
    auto forceUp = [&](AT_BAT& runner) {
        moveRunnerTo(runner, runner.base + 1, AdvanceKind::ForcedByWalk);
        runner.advanceKinds[runner.base - 2] = AdvanceKind::ForcedByWalk;
        if (runner.scored) {
            scoreRun(runner);
            ++m_atBat.rbi;
            appendAction(m_atBat, action::Rbi);
        }
    };
    forceUp(last);
    if (runners.size() == 2) {
        AT_BAT& earlier = list[static_cast<std::size_t>(runners[0])];
        if (earlier.base == 2)
            forceUp(earlier);
    } else if (runners.size() == 3) {
        forceUp(list[static_cast<std::size_t>(runners[1])]);
        forceUp(list[static_cast<std::size_t>(runners[0])]);
    }
}

void ScoringSession::foul()
{
    play(sound::FoulOrReached);
    if (m_atBat.strikes < m_settings.strikesPerOut - 1) {
        strikeCommand();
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
    if (m_atBat.scored)
        return warn("This player already scored!", "Player Scored");
    if (m_atBat.isOut)
        return warn("This Player is already out!", "Player Out");
    if (m_atBat.reachedBase)
        return warn("This player is already on base!", "Player On Base");
    if (!onBaseDialog()) {
        refresh();
        return;
    }
    const OnBaseKind kind = m_atBat.onBaseKind;
    if (isDroppedThirdStrike(kind)) {
        const int missing = m_settings.strikesPerOut - 1 - countActions(m_atBat, action::Strike);
        for (int i = 0; i < missing; ++i)
            appendAction(m_atBat, action::Strike);
    }
    if (isPutInPlay(kind)) {
        startHitLocationCapture();
        pitchPrompt(false, true);
        nextHalfPrompt();
        return;
    }
    const bool droppedThird = isDroppedThirdStrike(kind);
    pitchPrompt(droppedThird,
                !(isWalk(kind) || droppedThird || kind == OnBaseKind::HitByPitch || kind == OnBaseKind::AwardedBase));
    refresh();
    nextHalfPrompt();
}

void ScoringSession::raiseOutNumber()
{
    play(sound::Question);
    if (m_atBat.isOut && m_atBat.outNumber < m_settings.outsPerInning)
        ++m_atBat.outNumber;
}

void ScoringSession::out()
{
    if (m_atBat.isOut)
        return warn("This Player is already out!", "Player Out");
    if (m_atBat.scored)
        return warn("This player already scored!", "Player Scored");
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
        const int wanted = m_settings.strikesPerOut - (isStrikeOut(kind) ? 0 : 1);
        const int missing = wanted - countActions(m_atBat, action::Strike);
        for (int i = 0; i < missing; ++i)
            appendAction(m_atBat, action::Strike);
    }
    appendAction(m_atBat, action::Out);
    pitchPrompt(true, false);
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
    if (m_atBat.isOut)
        return warn("This Player is already out!", "Player Out");
    if (m_atBat.scored)
        return warn("This player already scored!", "Player Scored");
    if (!isOnBase(m_atBat))
        return warn("This player not yet on base!", "Player Not on Base");
    if (runnerAdvanceDialog())
        appendAction(m_atBat, action::Advance);
    refresh();
}

void ScoringSession::awardRbi()
{
    appendAction(m_atBat, action::Rbi);
    play(sound::Question);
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
    AT_BAT& ab = m_atBat;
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
    ab.hitX = 83;
    ab.hitY = 117;
    for (auto& slot : ab.pitchers)
        slot.lastAction = -1;
    for (auto& pitch : ab.pitches)
        pitch.inUse = 0;
    refresh();
}

void ScoringSession::clearLast()
{
    play(sound::Question);
    AT_BAT& ab = m_atBat;
    if (ab.lastAction < 0) {
        refresh();
        return;
    }
    const int entry = ab.actions[ab.lastAction];
    ab.actions[ab.lastAction] = 0;
    --ab.lastAction;

    auto less = [](int32_t count) { return count > 0 ? count - 1 : 0; };
    auto undoStrike = [&] {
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
        if (ab.reachedBase) {
            // Only the fielders of the runner's out: the assists of how he reached base are his result's.
            clearOutFielders(ab);
        } else {
            if (isStrikeOut(ab.outKind))
                ab.strikes = less(ab.strikes);
            ab.pitchCount = less(ab.pitchCount);
            clearOutFielders(ab);
            ab.errorFielders[0] = FIELDER_ENTRY{};
        }
        ab.isOut = 0;
        ab.outNumber = 0;
        ab.outKind = OutKind::None;
        ab.outPitcher = emptyPitcher();
        break;
    case action::Advance:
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
    case action::OutNumberUp:
        --ab.outNumber;
        break;
    case action::OutNumberDown:
        ++ab.outNumber;
        break;
    default:
        break;
    }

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
    if (m_awaitingHitLocation || !m_settings.promptForInningAdvance || m_stopped)
        return;
    const int outs = storedOutsExcept(m_game.currentAtBat) + (m_atBat.isOut ? 1 : 0);
    if (outs < m_settings.outsPerInning)
        return;
    const std::string caption = std::to_string(outs) + " Out" + (outs == 1 ? "" : "s");
    if (ask("Advance to Next Half Inning?", caption) == Answer::Yes)
        nextInning();
}

void ScoringSession::startHitLocationCapture()
{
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
        m_awaitingHitLocation = false;
        refresh();
        nextHalfPrompt();
        return;
    }
    if (std::abs(x - m_atBat.hitX) <= 5 && std::abs(y - m_atBat.hitY) <= 5)
        startHitLocationCapture();
}

void ScoringSession::setBatterSide(bool batsRight)
{
    if ((m_atBat.batter.batsRight != 0) == batsRight)
        return;
    m_atBat.batter.batsRight = batsRight ? 1 : 0;
    for (PLAYER& p : m_game.currentHalf().battingLineup) {
        if (p.battingOrder == m_atBat.batter.battingOrder && textOf(p.name) == textOf(m_atBat.batter.name))
            p.batsRight = m_atBat.batter.batsRight;
    }
    refresh();
}

// ---- moving ----

void ScoringSession::afterMove(bool autoSave)
{
    m_awaitingHitLocation = false;
    refresh(true);
    if (autoSave && m_settings.autoSave)
        save();
}

void ScoringSession::nextAtBat()
{
    auto& half = m_game.currentHalf();
    bool moveMark = false;
    const bool lastStored = !half.atBats.empty() && m_game.currentAtBat == static_cast<int>(half.atBats.size()) - 1;
    if (lastStored && m_game.currentInning + 1 < kMaxInnings &&
        !m_game.half(m_game.currentInning + 1, m_game.topHalf != 0).atBats.empty()) {
        if (ask("Data already exists for the requested batter in the NEXT inning.  Move data to this inning ?",
                "Question") != Answer::Yes)
            return;
        moveMark = true;
    }
    storeAtBat();
    if (moveMark)
        MoveInningMarkForward(m_game);
    ++m_game.currentAtBat;
    m_game.currentBattingSpot = m_game.currentBattingSpot >= battersInLineup() ? 1 : m_game.currentBattingSpot + 1;
    fetchAtBat();
    afterMove(true);
}

void ScoringSession::previousAtBat()
{
    storeAtBat();
    if (m_game.currentAtBat == 0)
        return;
    --m_game.currentAtBat;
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
    RecomputeAllTotals(m_game);
    RecomputeScore(m_game);
    const FileResult result = SaveGame(m_game, std::string(textOf(m_game.filePath)));
    if (!result) {
        warn(result.error, "");
        return false;
    }
    return true;
}

bool ScoringSession::stopGame()
{
    const Answer answer = ask("Save Game ?", "Tallyvane", Buttons::YesNoCancel);
    if (answer == Answer::Cancel)
        return false;
    if (answer == Answer::Yes) {
        storeAtBat();
        RecomputeAllTotals(m_game);
        RecomputeScore(m_game);
        if (ask("Set the Winning, Losing, and Saving Pitchers ?", "Game Over ?") == Answer::Yes)
            m_ui.gameOver(m_game);
        const FileResult result = SaveGame(m_game, std::string(textOf(m_game.filePath)));
        if (!result) {
            // Stopping now would throw away everything scored since the last good save: keep scoring.
            warn(result.error, "");
            return false;
        }
    }
    m_awaitingHitLocation = false;
    m_stopped = true;
    return true;
}

} // namespace tallyvane

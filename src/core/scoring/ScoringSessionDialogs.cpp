// The rules of the result dialogs (on base, batter out, runner advance, runner out, multiple out, runner
// destination, fielders and error type) as ScoringSession steps.

#include "scoring/ScoringSession.h"

#include "model/Lineup.h"
#include "model/PlayState.h"
#include "model/Vocabulary.h"
#include "scoring/ScoringRules.h"

#include <algorithm>
#include <cstdio>

namespace tallyvane {

namespace {

// The kinds the Batter Out dialog offers.
bool offeredBatterOut(OutKind kind)
{
    using enum OutKind;
    // Returns true only for the kinds listed here; any other answer from the Batter Out dialog, a
    // cancel included, makes batterOutDialog return false before it writes anything to the working
    // at-bat.
    return isOneOf(kind, {StrikeOutSwinging,
                          StrikeOutLooking,
                          GroundOut,
                          FliedOut,
                          FouledOut,
                          DoublePlay,
                          TriplePlay,
                          SacrificeFly,
                          SacrificeBunt,
                          Interference,
                          DroppedThirdStrike,
                          LeftBasePath,
                          MissedBase,
                          IllegallyBattedBall,
                          BattedOutOfTurn,
                          HitByOwnBattedBall,
                          LineDrive,
                          CalledOut,
                          Sacrifice,
                          GroundedIntoDP,
                          InfieldFly,
                          ThrownBat,
                          BuntOut});
}

// The Runner Out counterpart of offeredBatterOut. Runner-only kinds such as ForceOut, TagOut and
// PickedOff are accepted here, while strike-outs and batted-ball outs are not.
bool offeredRunnerOut(OutKind kind)
{
    using enum OutKind;
    return isOneOf(kind, {Interference, ForceOut, TagOut, CaughtStealing, LeftBaseEarly, DidNotTagUp, PickedOff,
                          LeftBasePath, MissedBase, HitByFairBall, CalledOut, CircleViolation, LeadingOffViolation,
                          HeadFirstSlide, OverRanBase});
}

bool offeredAdvance(AdvanceKind kind)
{
    // Relies on the enum order: every code from StolenBase through AssistWithError inclusive is
    // accepted except ForcedByWalk, and everything outside that range counts as Cancel.
    return code(kind) >= code(AdvanceKind::StolenBase) && code(kind) <= code(AdvanceKind::AssistWithError) &&
           kind != AdvanceKind::ForcedByWalk;
}

} // namespace

std::string fieldersCaption(FieldersMode mode)
{
    // Normal and any unlisted mode fall through to the plain "Enter Fielders" caption.
    switch (mode) {
    case FieldersMode::Error:
        return "Charge Error to ?";
    case FieldersMode::Assist:
        return "Select fielders that get an assist";
    case FieldersMode::Normal:
        break;
    }
    return "Enter Fielders";
}

std::string fieldedByText(const std::vector<int>& positions)
{
    std::string text;
    for (int position : positions) {
        if (!text.empty())
            text += '-';
        // Positions above 10 are shown three lower. For example, {6, 4, 3} gives "6-4-3" and {6,
        // 14, 3} gives "6-11-3"; an empty list gives an empty string.
        text += std::to_string(position > 10 ? position - 3 : position);
    }
    return text;
}

PLAYER ScoringSession::fielderAt(int position) const
{
    // Used whenever a catcher or pitcher is recorded, so the name comes from the current half's
    // fielding lineup at the moment of the command.
    return FielderAtPosition(m_game.currentHalf(), position);
}

// Lists the positions held by an active fielder, ascending within two ranges: Pitcher through
// ShortField inclusive, then ExtraFielder1 up to but not including ExtraHitter1. Several active
// players on one position still give a single entry.
std::vector<int> ScoringSession::positionsInField() const
{
    std::vector<int> shown;
    const auto& lineup = m_game.currentHalf().fieldingLineup;
    auto held = [&](int position) {
        return std::any_of(lineup.begin(), lineup.end(),
                           [&](const PLAYER& p) { return p.active && p.position == position; });
    };
    for (int position = pos::Pitcher; position <= pos::ShortField; ++position)
        if (held(position))
            shown.push_back(position);
    for (int position = pos::ExtraFielder1; position < pos::ExtraHitter1; ++position)
        if (held(position))
            shown.push_back(position);
    return shown;
}

// ---- fielders and error type ----

bool ScoringSession::enterFielders(AT_BAT& atBat, FieldersMode mode)
{
    // Clearing first means a new entry replaces the earlier fielders rather than adding to them.
    // It also means a cancelled Error-mode entry still leaves outFielders empty.
    clearOutFielders(atBat);
    const std::vector<int> shown = positionsInField();
    for (int position : m_ui.enterFielders(mode, shown)) {
        // Positions the dialog returns that are not on the list it was shown are skipped without a
        // sound.
        if (std::find(shown.begin(), shown.end(), position) == shown.end())
            continue;
        play(sound::Question);
        FIELDER_ENTRY entry;
        entry.position = position;
        setText(entry.name, textOf(fielderAt(position).name));
        // In Error mode only the first valid position counts, and it is left in outFielders[0] for
        // chargeError to take.
        if (mode == FieldersMode::Error) {
            atBat.outFielders[0] = entry;
            atBat.outFielderCount = 1;
            return true;
        }
        // Picks beyond kMaxFielders are dropped silently.
        if (atBat.outFielderCount < kMaxFielders)
            atBat.outFielders[atBat.outFielderCount++] = entry;
    }
    // Reaching this line in Error mode means no valid position was chosen, so the result is false.
    // Normal and Assist always return true, even with no fielders at all.
    return mode != FieldersMode::Error;
}

// Borrows outFielders as scratch space: the one chosen fielder is copied to errorFielders[path],
// then outFielders is cleared again. Path 0 is the batter's own way to first; a runner's path is
// the base he leaves.
bool ScoringSession::chargeError(AT_BAT& atBat, int path)
{
    if (!enterFielders(atBat, FieldersMode::Error))
        return false;
    atBat.errorFielders[path] = atBat.outFielders[0];
    clearOutFielders(atBat);
    return true;
}

void ScoringSession::chooseErrorType(AT_BAT& atBat, int path)
{
    // Reset first, so a cancel or any kind other than the three listed leaves no error type on
    // this path.
    atBat.errorKinds[path] = ErrorKind::None;
    const ErrorKind kind = m_ui.chooseErrorType();
    if (isOneOf(kind, {ErrorKind::Fielding, ErrorKind::Throwing, ErrorKind::Bobble})) {
        play(sound::Question);
        atBat.errorKinds[path] = kind;
    }
}

// ---- runners ----

std::vector<int> ScoringSession::runnerList(bool soundOnWarning)
{
    // The model warns through a Prompter; sounds still obey "Sound Is On".
    class Gate final : public Prompter
    {
    public:
        // An adapter that lets the model's runner collection warn through the panel's dialogs.
        // soundIsOn is captured when the Gate is built, which is once per runnerList call.
        Gate(ScorerDialogs& ui, bool soundOn) : m_ui(ui), m_soundOn(soundOn) {}
        Answer show(const Message& message) override { return m_ui.show(message); }
        void playSound(int soundId) override
        {
            if (m_soundOn)
                m_ui.playSound(soundId);
        }

    private:
        ScorerDialogs& m_ui;
        bool m_soundOn;
    };
    Gate gate(m_ui, m_settings.soundIsOn);
    return CollectRunners(m_game, m_game.currentAtBat, &gate, soundOnWarning);
}

void ScoringSession::promptRunners(const std::vector<int>& runners, AdvanceKind defaultKind, bool creditRbi)
{
    // Runners no longer on base are skipped, for example one already put out or scored earlier in
    // the same command.
    for (int index : runners) {
        AT_BAT& runner = m_game.currentHalf().atBats[static_cast<std::size_t>(index)];
        if (!isOnBase(runner))
            continue;
        RunnerPrompt prompt;
        prompt.name = std::string(textOf(runner.runner.name));
        prompt.base = runner.base;
        prompt.atBatIndex = index;
        prompt.caption = prompt.name + " Goes To ?";
        // Loops only when the click falls on a base behind the runner; every other answer ends the
        // prompt for him.
        for (;;) {
            const int choice = m_ui.runnerDestination(prompt);
            if (choice == kHighBaseOut) {
                if (runnerOutDialog(runner))
                    appendAction(runner, action::Out);
                break;
            }
            // Example for a runner on first: choices kOutAtBase + 3 and kOutAtBase + 4 move him to
            // second or third, then ask how he was out there. Restoring the copy on cancel also
            // undoes that move.
            if (choice > kOutAtBase + runner.base + 1 && choice <= kOutAtBase + 4) {
                // Put out two or three bases ahead: he made the bases before it on the play and was out going to
                // the last one. A cancelled Runner Out leaves him where he was.
                const AT_BAT before = runner;
                moveRunnerTo(runner, choice - kOutAtBase - 1, defaultKind);
                if (runnerOutDialog(runner))
                    appendAction(runner, action::Out);
                else
                    runner = before;
                break;
            }
            // A click on his own base falls through both tests to the break and leaves him where
            // he is.
            if (choice >= 1 && choice <= 4 && choice < runner.base)
                continue; // a base behind him: the click is ignored
            if (choice > runner.base && choice <= 4) {
                moveRunnerTo(runner, choice, defaultKind);
                if (choice == 4) {
                    scoreRun(runner);
                    // With creditRbi, each runner who reaches home adds one RBI and an Rbi action
                    // to the working at-bat.
                    if (creditRbi) {
                        ++m_atBat.rbi;
                        appendAction(m_atBat, action::Rbi);
                    }
                }
            }
            break;
        }
    }
}

void ScoringSession::forceRunners(const std::vector<int>& runners)
{
    auto& list = m_game.currentHalf().atBats;
    std::vector<int> moved;
    // Pushes runners forward one base, starting at first, and stops at the first base where no
    // runner is found. With runners on first and third, the runner from first goes to second;
    // finding him again there ends the chain, so the runner on third stays.
    for (int base = 1; base <= 3; ++base) {
        auto it = std::find_if(runners.begin(), runners.end(),
                               [&](int i) { return list[static_cast<std::size_t>(i)].base == base; });
        if (it == runners.end() || std::find(moved.begin(), moved.end(), *it) != moved.end())
            break;
        AT_BAT& runner = list[static_cast<std::size_t>(*it)];
        moved.push_back(*it);
        moveRunnerTo(runner, base + 1, AdvanceKind::BattedForward);
        // Index base - 1 is the path that starts at this base, the same indexing
        // runnerAdvanceDialog uses.
        runner.advanceKinds[base - 1] = AdvanceKind::BattedForward;
        if (runner.base == 4) {
            scoreRun(runner);
            ++m_atBat.rbi;
            appendAction(m_atBat, action::Rbi);
        }
    }
}

void ScoringSession::allRunnersScore(const std::vector<int>& runners)
{
    auto& list = m_game.currentHalf().atBats;
    for (int index : runners) {
        AT_BAT& runner = list[static_cast<std::size_t>(index)];
        // Runners already home are skipped. Every other runner goes home and adds one run and one
        // RBI, so with the bases loaded a home run's own RBI of 1 becomes 4.
        if (runner.base >= 4)
            continue;
        moveRunnerTo(runner, 4, AdvanceKind::BattedForward);
        scoreRun(runner);
        ++m_atBat.rbi;
        appendAction(m_atBat, action::Rbi);
    }
}

// ---- On Base ----

bool ScoringSession::onBaseDialog()
{
    const OnBaseKind kind = m_ui.chooseOnBase(m_atBat);
    // Anything outside Single..SacrificeFC is a cancel, and the return happens before any field of
    // the working at-bat is written.
    if (code(kind) < code(OnBaseKind::Single) || code(kind) > code(OnBaseKind::SacrificeFC))
        return false;
    AT_BAT& ab = m_atBat;
    ab.onBaseKind = kind;
    ab.base = OnBaseBaseReached(kind);
    switch (kind) {
    case OnBaseKind::BaseOnBalls:
    case OnBaseKind::IntentionalWalk:
        // Fills the count to a full walk. Example: ballsPerWalk 4 with 1 ball adds 3 pitches and
        // sets balls to 4; a count already at 4 or more adds nothing.
        ab.pitchCount += std::max(0, m_settings.ballsPerWalk - ab.balls);
        ab.balls = m_settings.ballsPerWalk;
        break;
    case OnBaseKind::DroppedThirdStrikeWP:
    case OnBaseKind::DroppedThirdStrikePB:
        ab.pitchCount += std::max(0, m_settings.strikesPerOut - ab.strikes);
        ab.strikes = m_settings.strikesPerOut;
        break;
    case OnBaseKind::HomeRun:
    case OnBaseKind::InsideParkHR:
        // The batter's own run and RBI. Runners who score add theirs later through
        // allRunnersScore.
        ab.scored = 1;
        ab.earned = 1;
        ab.rbi = 1;
        break;
    case OnBaseKind::ReachedOnError:
        // Even when the fielder entry is cancelled, the error type is still asked.
        chargeError(ab, 0);
        chooseErrorType(ab, 0);
        break;
    case OnBaseKind::AssistWithError:
        enterFielders(ab, FieldersMode::Assist);
        // The assists must be copied before chargeError, because chargeError reuses outFielders
        // and clears them.
        std::copy(std::begin(ab.outFielders), std::end(ab.outFielders), ab.playFielders);
        ab.playFielderCount = ab.outFielderCount;
        chargeError(ab, 0);
        chooseErrorType(ab, 0);
        break;
    case OnBaseKind::SacrificeWithError:
        // The play fielder is set only when an error fielder was chosen; the error type is asked
        // either way.
        if (chargeError(ab, 0)) {
            clearAssists(ab);
            ab.playFielders[0].position = ab.errorFielders[0].position;
            ab.playFielderCount = 1;
        }
        chooseErrorType(ab, 0);
        break;
    default:
        break;
    }

    // OK: the result is recorded.
    if (resultCountsPitch(kind))
        ++ab.pitchCount;
    ab.reachedBase = 1;
    if (isWalk(kind)) {
        // Pads the action history to ballsPerWalk Ball actions. Example: 2 recorded Ball actions
        // with 4 per walk appends 2 more; a history that already has 4 or more appends none.
        const int missing = m_settings.ballsPerWalk - countActions(ab, action::Ball);
        for (int i = 0; i < missing; ++i)
            appendAction(ab, action::Ball);
    }
    appendAction(ab, action::OnBase);

    // A home run plays three sounds and an inside-the-park home run two. Reached on error is
    // silent, and any kind not listed plays the question sound.
    switch (kind) {
    case OnBaseKind::HomeRun:
        play(sound::FoulOrReached);
        play(sound::HomeRun);
        play(sound::HomeRunLast);
        break;
    case OnBaseKind::InsideParkHR:
        play(sound::FoulOrReached);
        play(sound::HomeRunLast);
        break;
    case OnBaseKind::BaseOnBalls:
    case OnBaseKind::IntentionalWalk:
        play(sound::Walk);
        break;
    case OnBaseKind::HitByPitch:
        play(sound::FoulOrReached);
        play(sound::Walk);
        break;
    case OnBaseKind::Single:
    case OnBaseKind::Bunt:
    case OnBaseKind::Double:
    case OnBaseKind::GroundRuleDouble:
    case OnBaseKind::Triple:
        play(sound::FoulOrReached);
        break;
    case OnBaseKind::ReachedOnError:
        break;
    default:
        play(sound::Question);
        break;
    }

    const int reached = ab.base;
    // For an extra-base hit this marks the paths into bases 2 through the base reached. A triple
    // (base 3) sets indices 0 and 1, a home run sets 0, 1 and 2, and for a single the loop does
    // not run.
    for (int into = 2; into <= reached && into <= 4; ++into)
        if (isExtraBaseHit(kind))
            ab.advanceKinds[into - 2] = AdvanceKind::BattedForward;

    const std::vector<int> runners = runnerList(true);
    // Runners are handled in one of three ways: a forced chain, all runners scoring, or each
    // runner asked in turn. In the third case errors default to PrevError, a dropped third strike
    // on a wild pitch to PrevWildPitch, and all others, including the passed-ball version, to
    // BattedForward.
    if (forcesRunners(kind)) {
        forceRunners(runners);
    } else if (scoresEveryRunner(kind)) {
        allRunnersScore(runners);
    } else {
        const AdvanceKind defaultKind = isReachedOnError(kind)                     ? AdvanceKind::PrevError
                                        : kind == OnBaseKind::DroppedThirdStrikeWP ? AdvanceKind::PrevWildPitch
                                                                                   : AdvanceKind::BattedForward;
        promptRunners(runners, defaultKind, givesRbi(kind));
    }
    return true;
}

// ---- Batter Out ----

void ScoringSession::multipleOutWarnings(OutKind kind)
{
    // Counts the stored outs without the working at-bat. These messages only inform; the out is
    // still recorded.
    const int outs = storedOutsExcept(m_game.currentAtBat);
    char text[128];
    std::snprintf(text, sizeof text, "Just to let you know, there are already %d players out.", outs);
    const char* noneOnBase = "Just to let you know, there aren't any other players on base.";
    if (kind == OutKind::DoublePlay) {
        // With 3 outs per inning, a double play warns once 2 outs are already stored.
        if (outs > m_settings.outsPerInning - 2)
            inform(text, "Warning");
        if (runnersOnBaseExceptCurrent().empty())
            inform(noneOnBase, "Warning");
    } else if (kind == OutKind::GroundedIntoDP) {
        // For a grounded-into double play the threshold is a fixed 1, whatever the outs per
        // inning.
        if (outs > 1)
            inform(text, "Warning");
        if (runnerList(false).empty())
            inform(noneOnBase, "Warning");
    } else if (kind == OutKind::TriplePlay) {
        // With 3 outs per inning, any stored out triggers the warning; the text switches to the
        // singular for exactly one.
        if (outs > m_settings.outsPerInning - 3) {
            std::snprintf(text, sizeof text, "Just to let you know, there %s already %d %s out.",
                          outs == 1 ? "is" : "are", outs, outs == 1 ? "player" : "players");
            inform(text, "Warning");
        }
        if (runnersOnBaseExceptCurrent().size() < 2)
            inform("Just to let you know, there are less than 2 players on base.", "Warning");
    }
}

bool ScoringSession::batterOutDialog()
{
    const OutKind kind = m_ui.chooseBatterOut(m_atBat);
    // A refused kind returns before anything is written, so cancelling leaves the working at-bat
    // as it was.
    if (!offeredBatterOut(kind))
        return false;
    AT_BAT& ab = m_atBat;
    ab.outKind = kind;
    auto fillStrikes = [&] {
        ab.pitchCount += std::max(0, m_settings.strikesPerOut - ab.strikes);
        ab.strikes = m_settings.strikesPerOut;
    };
    // Credits the catcher automatically, with no fielder question.
    auto catcher = [&] {
        clearOutFielders(ab);
        ab.outFielders[0].position = pos::Catcher;
        setText(ab.outFielders[0].name, textOf(fielderAt(pos::Catcher).name));
        ab.outFielderCount = 1;
    };
    auto fielders = [&] {
        play(sound::Question);
        enterFielders(ab, FieldersMode::Normal);
    };
    // Strike-outs and the rule outs listed here skip the fielder question; every other kind asks
    // for fielders, and multiple plays show their warnings first.
    switch (kind) {
    case OutKind::StrikeOutSwinging:
    case OutKind::StrikeOutLooking:
        fillStrikes();
        catcher();
        break;
    case OutKind::Interference:
    case OutKind::IllegallyBattedBall:
    case OutKind::BattedOutOfTurn:
    case OutKind::HitByOwnBattedBall:
    case OutKind::ThrownBat:
    case OutKind::CalledOut:
        catcher();
        break;
    case OutKind::DroppedThirdStrike:
        fielders();
        fillStrikes();
        break;
    case OutKind::DoublePlay:
    case OutKind::TriplePlay:
    case OutKind::GroundedIntoDP:
        multipleOutWarnings(kind);
        fielders();
        break;
    default:
        fielders();
        break;
    }

    // OK: the out is recorded.
    if (resultCountsPitch(kind))
        ++ab.pitchCount;
    ab.isOut = 1;
    // The out is charged to whoever is pitching at this moment.
    ab.outPitcher = fielderAt(pos::Pitcher);

    if (runnersMayAdvance(kind)) {
        const int outs = storedOutsExcept(m_game.currentAtBat);
        // Runners are asked only while the inning is not ending. With 3 outs per inning, 1 stored
        // out gives 2 < 3 and the runners are asked; 2 stored outs skips them.
        if (ab.outNumber < m_settings.outsPerInning - 1 && outs + 1 < m_settings.outsPerInning)
            promptRunners(runnerList(false), AdvanceKind::BattedForward, givesRbi(kind));
    }
    return true;
}

// ---- Runner Out ----

bool ScoringSession::runnerOutDialog(AT_BAT& runner)
{
    const OutKind kind = m_ui.chooseRunnerOut(runner);
    if (!offeredRunnerOut(kind))
        return false;
    play(sound::Question);
    runner.outKind = kind;
    enterFielders(runner, FieldersMode::Normal);
    runner.isOut = 1;
    runner.outPitcher = fielderAt(pos::Pitcher);
    // The outs as stored: a stored runner counts himself, the working at-bat does not (its Out command then
    // raises the number by one).
    runner.outNumber = std::min(storedOutsExcept(m_game.currentAtBat), m_settings.outsPerInning);
    return true;
}

// ---- Runner Advance ----

bool ScoringSession::runnerAdvanceDialog()
{
    // Works on a copy and assigns m_atBat only at the end, so a cancel anywhere before that leaves
    // the working at-bat untouched.
    AT_BAT work = m_atBat;
    // Needs the batter on a base from 1 to 3. The advance kind for the path sits at index path -
    // 1, while the error entries sit at index path.
    const int path = work.base; // from his current base
    work.advanceKinds[path - 1] = AdvanceKind::None;
    const AdvanceKind kind = m_ui.chooseRunnerAdvance(work);
    if (!offeredAdvance(kind))
        return false; // Cancel records nothing
    play(sound::Question);
    work.advanceKinds[path - 1] = kind;
    // A passed ball is charged to the catcher without a fielder question.
    if (kind == AdvanceKind::PassedBall) {
        work.errorFielders[path] = FIELDER_ENTRY{};
        work.errorFielders[path].position = pos::Catcher;
        setText(work.errorFielders[path].name, textOf(fielderAt(pos::Catcher).name));
    } else if (kind == AdvanceKind::Error) {
        chargeError(work, path);
    } else if (kind == AdvanceKind::AssistWithError) {
        chargeError(work, path);
        chooseErrorType(work, path);
        // This asks for assist fielders after chargeError has cleared outFielders, so the assists
        // end up in outFielders.
        enterFielders(work, FieldersMode::Assist);
    }

    // OK: he moves up one base.
    ++work.base;
    if (work.base == 4)
        scoreRun(work);
    if (kind == AdvanceKind::PassedBall)
        work.errorKinds[path] = ErrorKind::PassedBall;
    else if (kind == AdvanceKind::Error)
        chooseErrorType(work, path);
    m_atBat = work;

    // Other runners get the matching "Prev" kind, for example WildPitch becomes PrevWildPitch.
    // AwardedBase becomes BattedForward, and any other kind, such as StolenBase, is passed on
    // unchanged.
    AdvanceKind othersKind = kind;
    switch (kind) {
    case AdvanceKind::PassedBall:
        othersKind = AdvanceKind::PrevPassedBall;
        break;
    case AdvanceKind::WildPitch:
        othersKind = AdvanceKind::PrevWildPitch;
        break;
    case AdvanceKind::Error:
    case AdvanceKind::AssistWithError:
        othersKind = AdvanceKind::PrevError;
        break;
    case AdvanceKind::Balk:
        othersKind = AdvanceKind::PrevBalk;
        break;
    case AdvanceKind::AwardedBase:
        othersKind = AdvanceKind::BattedForward;
        break;
    default:
        break;
    }
    // Whether their runs credit the batter with RBIs depends on how the batter himself reached
    // base.
    promptRunners(runnerList(true), othersKind, givesRbi(m_atBat.onBaseKind));
    return true;
}

// ---- double and triple plays ----

void ScoringSession::multipleOut(OutKind kind, const std::vector<int>& runners)
{
    auto& list = m_game.currentHalf().atBats;
    std::vector<int> taken;
    // taken holds line numbers into runners. At most one runner beyond the batter is taken for a
    // double play, and two for a triple play.
    const std::size_t most = kind == OutKind::TriplePlay ? 2 : 1;
    // No question is asked when the candidates exactly fill the play.
    if (kind != OutKind::TriplePlay && runners.size() == 1) {
        taken = {0};
    } else if (kind == OutKind::TriplePlay && runners.size() == 2) {
        taken = {0, 1};
    } else {
        std::vector<std::string> lines;
        for (int index : runners) {
            const AT_BAT& r = list[static_cast<std::size_t>(index)];
            const int base = r.base;
            lines.push_back(std::string(textOf(r.runner.name)) + " from " + std::to_string(base) + OrdinalSuffix(base) +
                            " base");
        }
        const std::string caption =
            kind == OutKind::TriplePlay ? "Indicate other players that were out" : "Indicate other player that was out";
        for (;;) {
            const auto selected = m_ui.chooseOutRunners(caption, lines);
            if (!selected)
                return; // Cancel
            // Picks beyond the limit are dropped in line order, and the dialog repeats until at
            // least one runner is picked or it is cancelled; a cancel puts nobody out.
            for (int line = 0; line < static_cast<int>(runners.size()); ++line)
                if (std::find(selected->begin(), selected->end(), line) != selected->end() && taken.size() < most)
                    taken.push_back(line);
            if (!taken.empty())
                break;
        }
    }
    // Numbers continue after the stored outs. Example: with 1 stored out, a double play's runner
    // gets out number 2.
    int number = storedOutsExcept(m_game.currentAtBat) + 1;
    for (int line : taken) {
        AT_BAT& r = list[static_cast<std::size_t>(runners[static_cast<std::size_t>(line)])];
        r.outNumber = std::min(number++, m_settings.outsPerInning);
        r.isOut = 1;
        r.outPitcher = fielderAt(pos::Pitcher);
        // A runner from first is recorded as forced; a runner from any other base is recorded as
        // tagged.
        r.outKind = r.base == 1 ? OutKind::ForceOut : OutKind::TagOut;
        appendAction(r, action::Out);
    }
}

void ScoringSession::runnersAfterDoublePlay()
{
    const int outs = storedOutsExcept(m_game.currentAtBat);
    // Room for the batter's own out and one more: "not more than 1" with three outs per inning.
    if (outs >= m_settings.outsPerInning || outs > m_settings.outsPerInning - 2)
        return;
    // Unlike promptRunners, this offers no out choice, credits no RBI and always uses
    // BattedForward.
    for (int index : runnersOnBaseExceptCurrent()) {
        AT_BAT& runner = m_game.currentHalf().atBats[static_cast<std::size_t>(index)];
        RunnerPrompt prompt;
        prompt.name = std::string(textOf(runner.runner.name));
        prompt.base = runner.base;
        prompt.atBatIndex = index;
        prompt.caption = prompt.name + " Goes To ?";
        for (;;) {
            const int choice = m_ui.runnerDestination(prompt);
            if (choice >= 1 && choice <= 4 && choice < runner.base)
                continue;
            // Choices of 2 to 4 ahead of him move the runner. His own base or any other value ends
            // his prompt with no change.
            if (choice >= 2 && choice <= 4 && choice > runner.base) {
                moveRunnerTo(runner, choice, AdvanceKind::BattedForward);
                if (choice == 4)
                    scoreRun(runner);
            }
            break;
        }
    }
}

} // namespace tallyvane

/*
 * Reads event files into games by replaying each game's records through a ScoringSession, the way
 * a scorer at the keyboard would. importEventGames cuts the file at each "id" record and gives
 * each game to a GameImporter. Its setUp builds both clubs from the library's rosters and from the
 * start, sub and info records, and then run feeds the play, sub, com and radj records in order.
 * EventScorer stands in for the dialogs: before each session call the importer loads it with the
 * answer the play calls for, and it gives that answer back when asked. A refusal throws Failure
 * with the record's line, and this becomes the EventFault.
 */
#include "exchange/EventImport.h"

#include "exchange/EventNotation.h"
#include "files/Settings.h"
#include "model/Innings.h"
#include "model/Lineup.h"
#include "model/Substitutions.h"
#include "model/TextCodec.h"
#include "model/Vocabulary.h"
#include "scoring/CourtesyPlayers.h"
#include "scoring/NoteEditing.h"
#include "scoring/ScorerDialogs.h"
#include "scoring/ScoringRules.h"
#include "scoring/ScoringSession.h"
#include "stats/Plots.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>

namespace tallyvane {

namespace {

// The whole text must be an int. An empty string, "12a" or a leading '+' all give nullopt, because
// from_chars rejects the sign and the end check rejects trailing characters.
std::optional<int> number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A blank is added only when both parts are non-empty, so ("", "Smith") gives "Smith".
std::string joinName(std::string_view first, std::string_view last)
{
    std::string name(first);
    if (!name.empty() && !last.empty())
        name += ' ';
    name += last;
    return name;
}

// Where a runner is to end up on the play.
struct Target
{
    // to is a base from 1 to 3, or 4 for home, which is how runsEarned and settleRunners count a
    // run.
    int to = 0;
    bool out = false;
    OutKind outKind = OutKind::TagOut;
    std::vector<int> fielders;
    int errorFielder = 0;
    bool throwing = false;
};

// The scorer who enters the plays: answers every question from the play being entered.
class EventScorer : public ScorerDialogs
{
public:
    // These are the answers loaded just before a session call. The choose overrides below return
    // them unchanged.
    OnBaseKind onBase = OnBaseKind::None;
    OutKind batterOut = OutKind::None;
    OutKind runnerOut = OutKind::TagOut;
    AdvanceKind advance = AdvanceKind::None;
    bool looking = false;
    std::vector<int> fielders;
    int errorFielder = 0;
    bool throwing = false;
    // Keyed by the at-bat index of each runner as he stood before the play, so the key names the
    // runner and not the base.
    std::map<int, Target> targets; // by at-bat index in the half
    std::set<int> outBases;        // bases of the runners out on a double or triple play
    // This is the at-bat index of the last runner prompt, or -1. chooseRunnerOut uses it to find
    // that runner's out kind.
    int asked = -1;
    std::vector<std::string> warnings;

    // A message with only an Ok button is answered Ok, and warnings and errors are kept so that a
    // refused play can quote the last one. The only yes/no question answered from the play is the
    // looking strikeout; every other question gets No.
    Answer show(const Message& m) override
    {
        if (m.buttons == Buttons::Ok) {
            if (m.icon == Icon::Warning || m.icon == Icon::Error)
                warnings.push_back(m.text);
            return Answer::Ok;
        }
        if (m.text == "Did Batter Strike Out Looking?")
            return looking ? Answer::Yes : Answer::No;
        return Answer::No;
    }
    void playSound(int) override {}
    OnBaseKind chooseOnBase(const AT_BAT&) override { return onBase; }
    OutKind chooseBatterOut(const AT_BAT&) override { return batterOut; }
    OutKind chooseRunnerOut(const AT_BAT&) override
    {
        const auto it = targets.find(asked);
        return it != targets.end() && it->second.out ? it->second.outKind : runnerOut;
    }
    AdvanceKind chooseRunnerAdvance(const AT_BAT&) override { return advance; }
    // A runner with no target answers 0. A runner who is out answers kHighBaseOut when his target
    // is at most the next base, otherwise kOutAtBase plus the target. For example, a runner on 1st
    // out at 3rd gives kOutAtBase + 3, and the same runner prompted from 2nd gives kHighBaseOut. A
    // safe runner answers his target only if it lies ahead of him.
    int runnerDestination(const RunnerPrompt& prompt) override
    {
        asked = prompt.atBatIndex;
        const auto it = targets.find(prompt.atBatIndex);
        if (it == targets.end())
            return 0;
        const Target& t = it->second;
        if (t.out) {
            fielders = t.fielders;
            return t.to <= prompt.base + 1 ? kHighBaseOut : kOutAtBase + t.to;
        }
        if (t.errorFielder) {
            errorFielder = t.errorFielder;
            throwing = t.throwing;
        }
        return t.to > prompt.base ? t.to : 0;
    }
    // Only the fielders the dialog offers are returned, in the play's order and at most
    // kMaxFielders of them. Any mode other than Error and Normal gets an empty list.
    std::vector<int> enterFielders(FieldersMode mode, const std::vector<int>& shown) override
    {
        std::vector<int> wanted;
        if (mode == FieldersMode::Error)
            wanted = {errorFielder};
        else if (mode == FieldersMode::Normal)
            wanted = fielders;
        std::vector<int> out;
        for (int f : wanted)
            if (std::find(shown.begin(), shown.end(), f) != shown.end() && out.size() < kMaxFielders)
                out.push_back(f);
        return out;
    }
    ErrorKind chooseErrorType() override { return throwing ? ErrorKind::Throwing : ErrorKind::Fielding; }
    // Reads the digit after the last " from " in each offered line as the runner's base, and picks
    // the lines whose base was put out. If nothing matches, the first line is chosen so the
    // session always gets an answer.
    std::optional<std::vector<int>> chooseOutRunners(const std::string&, const std::vector<std::string>& lines) override
    {
        std::vector<int> chosen;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::size_t at = lines[i].rfind(" from ");
            const int base = at == std::string::npos ? 0 : lines[i][at + 6] - '0';
            if (outBases.contains(base))
                chosen.push_back(static_cast<int>(i));
        }
        if (chosen.empty() && !lines.empty())
            chosen.push_back(0);
        return chosen;
    }
    bool pitchData(AT_BAT&, const Game&, bool, bool) override { return false; }
};

// Thrown by GameImporter::fail with the line of the record being handled. importEventGames catches
// it.
class Failure
{
public:
    int line;
    std::string reason;
};

class GameImporter
{
public:
    // The records are held by reference, so they must outlive the importer. importEventGames keeps
    // its slice alive for the whole run.
    GameImporter(const EventLibrary& library, const std::vector<EventRecord>& records)
        : m_library(library), m_records(records)
    {
    }

    // The settings below are set before the session is built: no pitch data, hit locations
    // recorded (answered with clicks in result), no inning prompts and no autosave. m_session
    // points at the local session only while this runs.
    ImportedGame run()
    {
        ImportedGame result;
        result.id = m_records.front().fields.size() > 1 ? m_records.front().fields[1] : std::string();
        Game game = setUp();
        m_settings.recordPitchData = false;
        m_settings.recordHitToData = true;
        m_settings.promptForInningAdvance = false;
        m_settings.autoSave = false;
        ScoringSession session(std::move(game), m_settings, m_scorer);
        m_session = &session;
        for (const EventRecord& r : m_records) {
            m_line = r.line;
            const std::string& kind = r.fields[0];
            if (kind == "play")
                play(r);
            else if (kind == "sub")
                sub(r);
            else if (kind == "com")
                comment(r);
            else if (kind == "radj")
                tieBreaker(r);
            else if (kind == "badj" || kind == "padj" || kind == "ladj" || kind == "presadj")
                remark("\"" + kind + "\" records (a batter or pitcher with the other hand) are not kept");
        }
        // The working at-bat is stored first, so the last play is part of the half before that
        // half is trimmed and the totals and score are computed.
        session.storeAtBat();
        Game& done = session.game();
        TrimEmptyAtBats(done.currentHalf(), false);
        RecomputeAllTotals(done);
        RecomputeScore(done);
        // The winning, losing and saving pitchers come from the info keys wp, lp and save. An
        // empty value or an unknown id leaves that field as it was.
        for (const auto& [key, target] : {std::pair<const char*, PLAYER*>{"wp", &done.winningPitcher},
                                          {"lp", &done.losingPitcher},
                                          {"save", &done.savingPitcher}})
            if (const auto it = m_info.find(key); it != m_info.end() && !it->second.empty())
                if (const PLAYER* p = findPlayer(it->second))
                    *target = *p;
        result.game = std::move(done);
        result.remarks = m_remarks;
        m_session = nullptr;
        return result;
    }

private:
    // Every step sets m_line before it can fail, so the thrown line is the line of the record
    // being handled.
    [[noreturn]] void fail(std::string reason) const { throw Failure{m_line, std::move(reason)}; }

    // The same text is kept only once per game, however many plays raise it.
    void remark(std::string text)
    {
        if (std::find(m_remarks.begin(), m_remarks.end(), text) == m_remarks.end())
            m_remarks.push_back(std::move(text));
    }

    // ---- the teams and the header ----

    struct Known
    {
        // The club side and the player's index in that club's players, which stays valid because
        // players are only ever appended.
        bool home = false;
        int index = 0;
    };

    // Looks in the session's game, so it works only while run has m_session set.
    const PLAYER* findPlayer(const std::string& id) const
    {
        const auto it = m_ids.find(id);
        if (it == m_ids.end())
            return nullptr;
        const Team& team = it->second.home ? m_session->game().home : m_session->game().visitors;
        return &team.players[static_cast<std::size_t>(it->second.index)];
    }

    // An id that is already known returns its first index. A roster player also named by a start
    // record therefore keeps his roster hands and position, and an id found on both clubs is
    // refused. A player without a name is named by his id.
    int addPlayer(Team& team, bool home, const std::string& id, const std::string& name, bool batsRight,
                  bool throwsRight, int position)
    {
        if (const auto it = m_ids.find(id); it != m_ids.end()) {
            if (it->second.home != home)
                fail("\"" + id + "\" plays for both clubs");
            return it->second.index;
        }
        PLAYER p;
        setFieldUtf8(p.name, name.empty() ? id : name);
        p.uniform = -1;
        p.position = position;
        p.batsRight = batsRight ? 1 : 0;
        p.throwsRight = throwsRight ? 1 : 0;
        team.players.push_back(p);
        // personalInfo is grown alongside players so the two lists keep the same indices.
        team.personalInfo.push_back(PERSONAL_INFO{});
        const int index = static_cast<int>(team.players.size()) - 1;
        m_ids[id] = {home, index};
        return index;
    }

    // Works in passes. Info values are collected first, and a repeated key keeps its last value.
    // Then the clubs are built from the library and every player named by a start or sub record is
    // added. Then the starters are placed, and finally the header is filled.
    Game setUp()
    {
        Game game;
        int startLine = 0;
        for (const EventRecord& r : m_records) {
            m_line = r.line;
            if (r.fields[0] == "info") {
                if (r.fields.size() < 2)
                    fail("an info record without its key");
                m_info[r.fields[1]] = r.fields.size() > 2 ? r.fields[2] : std::string();
            } else if (r.fields[0] == "start" && startLine == 0) {
                // The first start record's line is remembered so that lineup faults found later
                // can point at it.
                startLine = r.line;
            }
        }
        m_line = m_records.front().line;
        for (const char* key : {"visteam", "hometeam"})
            if (m_info[key].empty())
                fail(std::string("the game has no \"info,") + key + "\" record");
        for (bool home : {false, true}) {
            Team& team = home ? game.home : game.visitors;
            const std::string code = m_info[home ? "hometeam" : "visteam"];
            const auto name = m_library.clubNames.find(code);
            setFieldUtf8(team.name, name != m_library.clubNames.end() ? name->second : code);
            team.inGame = true;
            if (const auto roster = m_library.rosters.find(code); roster != m_library.rosters.end())
                for (const EventRosterPlayer& p : roster->second)
                    addPlayer(team, home, p.id, p.name, p.batsRight, p.throwsRight, p.position);
        }
        // Everyone the starts and changes name, then the starters in their places.
        for (const EventRecord& r : m_records) {
            m_line = r.line;
            if (r.fields[0] != "start" && r.fields[0] != "sub")
                continue;
            // A start or sub record is kind, id, name, side, spot and position. sub and play rely
            // on this check, which covers every sub record of the game.
            if (r.fields.size() != 6)
                fail("a \"" + r.fields[0] + "\" record has " + std::to_string(r.fields.size()) +
                     " fields where it needs 6");
            const auto side = number(r.fields[3]);
            if (!side || (*side != 0 && *side != 1))
                fail("\"" + r.fields[3] + "\" is not a club (0 visitors, 1 home)");
            Team& team = *side ? game.home : game.visitors;
            addPlayer(team, *side == 1, r.fields[1], r.fields[2], true, true, pos::Bench);
        }
        std::set<std::string> started;
        for (const EventRecord& r : m_records) {
            m_line = r.line;
            // Only start records before the first play or sub are placed as starters.
            if (r.fields[0] == "play" || r.fields[0] == "sub")
                break;
            if (r.fields[0] != "start")
                continue;
            // The side was already checked to be 0 or 1 in the pass above, so comparing with "1"
            // is enough here.
            const bool home = r.fields[3] == "1";
            Team& team = home ? game.home : game.visitors;
            const auto spot = number(r.fields[4]);
            const auto position = number(r.fields[5]);
            // Spot 0 is allowed only for a pitcher (checked below), who then becomes the player
            // the designated hitter bats for.
            if (!spot || *spot < 0 || *spot > 30)
                fail("\"" + r.fields[4] + "\" is not a batting spot");
            const auto mapped = position ? positionOfNotation(*position) : std::nullopt;
            if (!mapped || *mapped == pos::PinchHitter || *mapped == pos::PinchRunner)
                fail("\"" + r.fields[5] + "\" is not a position a starter can play");
            if (!started.insert(r.fields[1]).second)
                fail("\"" + r.fields[1] + "\" starts twice");
            // The id is always present, because the pass above added every start record's player.
            PLAYER& p = team.players[static_cast<std::size_t>(m_ids[r.fields[1]].index)];
            p.position = *mapped;
            p.battingOrder = *spot;
            p.active = *spot > 0 ? 1 : 0;
            if (*spot == 0 && *mapped != pos::Pitcher)
                fail("only a pitcher starts outside the batting order");
            // The lineup length is the highest spot started, so starters in spots 1 to 9 give 9.
            team.battersInLineup = std::max<int32_t>(team.battersInLineup, *spot);
            if (*mapped == pos::DesignatedHitter) {
                team.usesDH = 1;
                team.designatedHitter = p;
            }
            if (*spot == 0)
                team.dhBatsFor = p;
        }
        for (bool home : {false, true}) {
            Team& team = home ? game.home : game.visitors;
            if (team.usesDH && textIsEmpty(team.dhBatsFor.name)) {
                m_line = startLine;
                fail("a designated hitter bats for nobody: no pitcher starts outside the batting order");
            }
            game.setUsesDH(home, team.usesDH != 0);
        }
        setFieldUtf8(game.header.homeTeamName, fieldUtf8(game.home.name));
        setFieldUtf8(game.header.visitingTeamName, fieldUtf8(game.visitors.name));
        setFieldUtf8(game.header.field, m_info["site"]);
        setFieldUtf8(game.header.umpire1, m_info["umphome"]);
        setFieldUtf8(game.header.umpire2, m_info["ump1b"]);
        setFieldUtf8(game.header.umpire3, m_info["ump2b"]);
        setFieldUtf8(game.header.umpire4, m_info["ump3b"]);
        const std::string& date = m_info["date"];
        // Only a date shaped "yyyy/mm/dd" is read. A bad month or day becomes 1, and a month or
        // day out of range is clamped.
        if (date.size() == 10 && date[4] == '/' && date[7] == '/') {
            game.header.year = number(date.substr(0, 4)).value_or(0);
            game.header.month = static_cast<uint8_t>(std::clamp(number(date.substr(5, 2)).value_or(1), 1, 12));
            game.header.day = static_cast<uint8_t>(std::clamp(number(date.substr(8, 2)).value_or(1), 1, 31));
            game.header.season = game.header.year;
        }
        const std::string& time = m_info["starttime"];
        // The hour is taken mod 12, plus 12 when "PM" appears anywhere. For example, "7:05PM"
        // gives 19:05, "12:30PM" gives 12:30 and "12:30AM" gives 0:30. An unreadable hour becomes
        // 0.
        if (const std::size_t colon = time.find(':'); colon != std::string::npos && time.size() >= colon + 3) {
            int hour = number(time.substr(0, colon)).value_or(12) % 12;
            if (time.find("PM") != std::string::npos)
                hour += 12;
            game.header.startHour = hour;
            game.header.startMinute = std::clamp(number(time.substr(colon + 1, 2)).value_or(0), 0, 59);
        }
        game.header.attendance = std::max(0, number(m_info["attendance"]).value_or(0));
        // Time of game is in minutes: 185 gives 3 hours and 5 minutes. Zero or less leaves the
        // duration unset.
        if (const auto minutes = number(m_info["timeofgame"]); minutes && *minutes > 0) {
            game.header.durationHours = *minutes / 60;
            game.header.durationMinutes = *minutes % 60;
        }
        // The starting lineups are copied into inning 1 before they are checked, and a lineup
        // fault is reported at the first start record.
        CopyInningLineups(game, 1);
        m_line = startLine ? startLine : m_records.front().line;
        if (const auto fault = CheckLineups(game))
            fail(fault->text);
        return game;
    }

    // ---- where play stands ----

    // The current half with the working at-bat in its place.
    std::vector<AT_BAT> view() const
    {
        std::vector<AT_BAT> list = m_session->game().currentHalf().atBats;
        const auto at = static_cast<std::size_t>(m_session->game().currentAtBat);
        // The working at-bat can lie past the stored ones. The list is then padded with empty
        // at-bats so it can sit at its own index.
        if (list.size() <= at)
            list.resize(at + 1, emptyAtBat());
        list[at] = m_session->atBat();
        return list;
    }

    // The current at-bat is the batter and is skipped. Returns the lowest index standing on that
    // base, or -1.
    int runnerOn(int base) const
    {
        const auto list = view();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (static_cast<int>(i) != m_session->game().currentAtBat && isOnBase(list[i]) && list[i].base == base)
                return static_cast<int>(i);
        return -1;
    }

    // Counts every out in the half, including the working at-bat that has not been stored yet.
    int outs() const
    {
        int n = 0;
        for (const AT_BAT& ab : view())
            n += ab.isOut ? 1 : 0;
        return n;
    }

    void goTo(int index)
    {
        if (m_session->game().currentAtBat != index)
            m_session->goToAtBat(index);
    }

    // Moves play to the half of the record: only forward, one half at a time.
    void moveToHalf(int inning, bool top)
    {
        const Game& game = m_session->game();
        // The target half is numbered (inning - 1) * 2, plus 1 for the bottom. For example, the
        // bottom of the 3rd is 5, and it is compared with the session's own half count.
        const int target = (inning - 1) * 2 + (top ? 0 : 1);
        int current = game.currentInning * 2 + (game.topHalf ? 0 : 1);
        if (target < current)
            fail("a play of an inning already over");
        while (current < target) {
            // game is a reference to the session's game, so now reads the half after the move. A
            // count that does not change means the session refused to open another inning.
            m_session->nextInning();
            const int now = game.currentInning * 2 + (game.topHalf ? 0 : 1);
            if (now == current)
                fail("the game goes past the innings a game can have");
            current = now;
            // A new half starts with no finished turn and no pitches entered.
            m_turnEnded = false;
            m_pitches.clear();
        }
    }

    // A record after the third out belongs to the next half.
    void nextHalfIfOver()
    {
        // sub and radj call this, because they may come between a third out and the next half's
        // first play.
        if (outs() < m_settings.outsPerInning)
            return;
        m_session->nextInning();
        m_turnEnded = false;
        m_pitches.clear();
    }

    void nextBatter()
    {
        // The next batter comes up only when the next record needs him. This lets subs, comments
        // and joined plays that follow a finished play still reach that play's at-bat.
        if (!m_turnEnded)
            return;
        m_session->nextAtBat();
        m_turnEnded = false;
        m_pitches.clear();
    }

    const PLAYER& knownPlayer(const std::string& id, bool home)
    {
        const auto it = m_ids.find(id);
        if (it == m_ids.end() || it->second.home != home)
            fail("a play for an unknown player \"" + id + "\"");
        const Team& team = home ? m_session->game().home : m_session->game().visitors;
        return team.players[static_cast<std::size_t>(it->second.index)];
    }

    // ---- records ----

    void play(const EventRecord& r)
    {
        if (r.fields.size() != 7)
            fail("a play record has " + std::to_string(r.fields.size()) + " fields where it needs 7");
        const auto inning = number(r.fields[1]);
        const auto side = number(r.fields[2]);
        if (!inning || *inning < 1 || *inning > kMaxInnings)
            fail("\"" + r.fields[1] + "\" is not an inning");
        if (!side || (*side != 0 && *side != 1))
            fail("\"" + r.fields[2] + "\" is not a club (0 visitors, 1 home)");
        PlayNotation notation;
        std::string reason;
        if (!parsePlay(r.fields[6], notation, reason))
            fail(reason);
        moveToHalf(*inning, *side == 0);
        if (outs() >= m_settings.outsPerInning) {
            if (notation.kind == PlayKind::NoPlay)
                return;
            fail("a play after the third out");
        }
        nextBatter();
        const PLAYER& batter = knownPlayer(r.fields[3], *side == 1);
        if (textOf(m_session->atBat().batter.name) != textOf(batter.name))
            fail("\"" + r.fields[3] + "\" bats where " + fieldUtf8(m_session->atBat().batter.name) + " is due");
        // Where the runners stand before any pitch of this record is entered. aimRunners and
        // runsEarned find each runner by his starting base through this map.
        m_atBase.clear();
        for (int base = 1; base <= 3; ++base)
            if (const int index = runnerOn(base); index >= 0)
                m_atBase[base] = index;
        pitches(r.fields[5], notation);
        const int batterIndex = m_session->game().currentAtBat;
        if (endsTurn(notation.kind)) {
            // A play joined by "+" to a result the runners do not move on (K+SB2, W+WP) is entered after it.
            const bool joined =
                notation.extra != PlayKind::None && m_session->atBat().reachedBase == 0 &&
                !(notation.kind == PlayKind::StrikeOut && notation.moveFrom(0) && !notation.moveFrom(0)->out);
            // A walk whose fourth ball was already entered from the pitch string has the batter on
            // base, so its extra play (W+WP) is entered after it with runnersLater set.
            const bool walkedByPitches = notation.extra != PlayKind::None && m_session->atBat().reachedBase != 0;
            result(notation, batterIndex, joined || walkedByPitches);
            if (joined || walkedByPitches)
                runnerPlay(notation.extra, notation, batterIndex);
            // The turn counts as over only when the batter reached or was put out. Otherwise the
            // play is refused and the session's last warning is quoted.
            m_turnEnded = m_session->atBat().reachedBase || m_session->atBat().isOut;
            if (!m_turnEnded)
                fail("the play \"" + r.fields[6] + "\" could not be entered" +
                     (m_scorer.warnings.empty() ? std::string() : ": " + m_scorer.warnings.back()));
        } else if (notation.kind == PlayKind::FoulError) {
            const std::string text =
                "error on a foul fly by " + PositionAbbrev(notation.fielders[0]) + ", which the book has no entry for";
            note(text);
            remark(text);
        } else if (notation.kind != PlayKind::NoPlay) {
            runnerPlay(notation.kind, notation, batterIndex);
        }
        // Warnings are cleared for each record, so a refusal quotes only a warning raised by its
        // own play.
        m_scorer.warnings.clear();
    }

    // The pitches not entered yet; a pitch that would end the turn is entered only when the play is that end.
    void pitches(const std::string& sequence, const PlayNotation& notation)
    {
        // m_pitches holds the sequence already entered for this batter. When a later record
        // repeats it with more pitches, only the new tail is entered: "BC" followed by "BCFB"
        // enters "FB".
        std::string fresh = sequence;
        if (sequence.starts_with(m_pitches))
            fresh = sequence.substr(m_pitches.size());
        m_pitches = sequence;
        const RunnerMove* batterMove = notation.moveFrom(0);
        const bool plainWalk = notation.kind == PlayKind::Walk;
        const bool plainStrikeOut =
            notation.kind == PlayKind::StrikeOut && notation.fielders.empty() && (!batterMove || batterMove->out);
        char last = 0;
        for (char c : sequence)
            if (std::isalpha(static_cast<unsigned char>(c)))
                last = c;
        // The last letter of the whole sequence decides the looking question. A 'C' means a called
        // third strike.
        m_scorer.looking = last == 'C';
        for (char c : fresh) {
            const AT_BAT& ab = m_session->atBat();
            if (ab.reachedBase || ab.isOut)
                return;
            if (c == 'B' || c == 'I' || c == 'P' || c == 'V') {
                // Balls are B, I, P and V. The pitch that would make the walk (the fourth with
                // ballsPerWalk 4: 3 + 1 < 4 fails) is entered only when the play is a plain walk.
                // Otherwise result enters the batter's end.
                if (ab.balls + 1 < m_settings.ballsPerWalk || plainWalk)
                    m_session->ball();
            } else if (c == 'C' || c == 'S' || c == 'K' || c == 'T' || c == 'L' || c == 'M' || c == 'O' || c == 'Q') {
                // Strikes work the same way. The third strike is entered only for a plain
                // strikeout, meaning no fielders and the batter not safe, so a dropped third
                // strike is left to result.
                if (ab.strikes + 1 < m_settings.strikesPerOut || plainStrikeOut)
                    m_session->strike();
            } else if (c == 'F' || c == 'R') {
                m_session->foul();
            }
        }
    }

    // Targets for every runner the play names; the batter's own is not among them.
    void aimRunners(const PlayNotation& notation, OutKind outKind, bool batterRuns = false)
    {
        m_scorer.targets.clear();
        m_scorer.outBases.clear();
        for (const RunnerMove& m : notation.moves) {
            if (m.from == 0)
                continue;
            const auto at = m_atBase.find(m.from);
            const int index = at == m_atBase.end() ? -1 : at->second;
            if (index < 0)
                fail("the play moves a runner from " + std::to_string(m.from) + OrdinalSuffix(m.from) +
                     " base, where nobody is");
            Target t;
            t.to = m.to;
            t.out = m.out;
            // Put out at the base he was forced to on the batter's play: a force out.
            bool forced = outKind == OutKind::TagOut && m.out && m.to == m.from + 1 && batterRuns;
            for (int base = 1; base < m.from; ++base)
                forced = forced && m_atBase.contains(base);
            t.outKind = forced ? OutKind::ForceOut : outKind;
            t.fielders = m.fielders;
            t.errorFielder = m.errorFielder;
            t.throwing = m.throwingError;
            m_scorer.targets[index] = t;
            if (m.out)
                m_scorer.outBases.insert(m.from);
        }
    }

    // Only reached when the batter is safe. A strikeout then means a dropped third strike (passed
    // ball when the extra play is PB, otherwise wild pitch), and a fielded out means a fielder's
    // choice.
    OnBaseKind onBaseKindOf(const PlayNotation& n) const
    {
        switch (n.kind) {
        case PlayKind::Single:
            return n.hasModifier("BG") || n.hasModifier("BP") ? OnBaseKind::Bunt : OnBaseKind::Single;
        case PlayKind::Double:
            return OnBaseKind::Double;
        case PlayKind::GroundRuleDouble:
            return OnBaseKind::GroundRuleDouble;
        case PlayKind::Triple:
            return OnBaseKind::Triple;
        case PlayKind::HomeRun:
            return n.hasModifier("IPHR") ? OnBaseKind::InsideParkHR : OnBaseKind::HomeRun;
        case PlayKind::Error:
            return n.hasModifier("SH") ? OnBaseKind::SacrificeWithError : OnBaseKind::ReachedOnError;
        case PlayKind::FieldersChoice:
        case PlayKind::FieldedOut:
            return n.hasModifier("SH") ? OnBaseKind::SacrificeFC : OnBaseKind::FieldersChoice;
        case PlayKind::Walk:
            return OnBaseKind::BaseOnBalls;
        case PlayKind::IntentionalWalk:
            return OnBaseKind::IntentionalWalk;
        case PlayKind::HitByPitch:
            return OnBaseKind::HitByPitch;
        case PlayKind::Interference:
            return OnBaseKind::Interference;
        case PlayKind::StrikeOut:
            return n.extra == PlayKind::PassedBall ? OnBaseKind::DroppedThirdStrikePB
                                                   : OnBaseKind::DroppedThirdStrikeWP;
        default:
            return OnBaseKind::None;
        }
    }

    // The first matching modifier wins, so GDP is taken before DP and SF before SH. Without a
    // modifier, the outs on the play decide, and then the fielder count: "63" is a ground out and
    // "8" a fly out. A strikeout with two or more fielders is a dropped third strike.
    OutKind outKindOf(const PlayNotation& n, int outsOnPlay) const
    {
        if (n.kind == PlayKind::StrikeOut) {
            if (n.fielders.size() >= 2)
                return OutKind::DroppedThirdStrike;
            return m_scorer.looking ? OutKind::StrikeOutLooking : OutKind::StrikeOutSwinging;
        }
        if (n.hasModifier("GDP"))
            return OutKind::GroundedIntoDP;
        if (n.hasModifier("TP") || n.hasModifier("GTP") || n.hasModifier("LTP"))
            return OutKind::TriplePlay;
        if (n.hasModifier("DP") || n.hasModifier("LDP") || n.hasModifier("FDP") || n.hasModifier("BGDP") ||
            n.hasModifier("BPDP"))
            return OutKind::DoublePlay;
        if (n.hasModifier("SF"))
            return OutKind::SacrificeFly;
        if (n.hasModifier("SH"))
            return OutKind::SacrificeBunt;
        if (n.hasModifier("BINT") || n.hasModifier("INT"))
            return OutKind::Interference;
        if (n.hasModifier("FO"))
            return OutKind::ForceOut;
        if (n.hasModifier("IF"))
            return OutKind::InfieldFly;
        if (n.hasModifier("BG") || n.hasModifier("BP") || n.hasModifier("BL"))
            return OutKind::BuntOut;
        if (n.hasModifier("FL"))
            return OutKind::FouledOut;
        if (n.hasModifier("L"))
            return OutKind::LineDrive;
        if (n.hasModifier("F") || n.hasModifier("P"))
            return OutKind::FliedOut;
        if (n.hasModifier("G"))
            return OutKind::GroundOut;
        if (outsOnPlay >= 3)
            return OutKind::TriplePlay;
        if (outsOnPlay == 2)
            return OutKind::DoublePlay;
        return n.fielders.size() >= 2 ? OutKind::GroundOut : OutKind::FliedOut;
    }

    // The batter's result, then every runner the session did not take where the play says.
    void result(const PlayNotation& n, int batterIndex, bool runnersLater)
    {
        const RunnerMove* batterMove = n.moveFrom(0);
        const bool outResult = n.kind == PlayKind::StrikeOut || n.kind == PlayKind::FieldedOut;
        // A batter put out going for more after a hit or an error reached first: he is out as a runner.
        const bool batterOut = batterMove ? batterMove->out && (batterMove->to <= 1 || outResult) : outResult;
        int outsOnPlay = 0;
        for (const RunnerMove& m : n.moves)
            outsOnPlay += m.out ? 1 : 0;
        const OutKind out = batterOut ? outKindOf(n, outsOnPlay) : OutKind::None;
        PlayNotation aimed = n;
        // When the extra play is entered afterward, the runner moves are dropped here and are made
        // by runnerPlay instead.
        if (runnersLater)
            aimed.moves.clear();
        // On a double or triple play every runner out counts as forced. Otherwise a force is
        // possible only when the batter runs and goes no further than first.
        aimRunners(aimed, isMultipleOut(out) ? OutKind::ForceOut : OutKind::TagOut,
                   n.kind != PlayKind::StrikeOut && (!batterMove || batterMove->to <= 1));
        const AT_BAT before = m_session->atBat();
        // When the pitch string already ended the turn (a walk on the fourth ball, a strikeout on
        // the third strike), the batter's result is not entered a second time.
        if (!before.reachedBase && !before.isOut) {
            m_scorer.fielders = n.fielders;
            // A fielded out where the batter is safe credits the fielders of the runner who was
            // put out.
            if (n.kind == PlayKind::FieldedOut && batterMove && !batterMove->out)
                for (const RunnerMove& m : n.moves)
                    if (m.out && !m.fielders.empty())
                        m_scorer.fielders = m.fielders;
            m_scorer.errorFielder = n.kind == PlayKind::Error && !n.fielders.empty() ? n.fielders[0]
                                    : batterMove                                     ? batterMove->errorFielder
                                                                                     : 0;
            m_scorer.throwing = n.hasModifier("TH") || (batterMove && batterMove->throwingError);
            if (batterOut) {
                m_scorer.batterOut = out;
                m_session->out();
            } else {
                m_scorer.onBase = onBaseKindOf(n);
                if (m_scorer.onBase == OnBaseKind::None)
                    fail("the play has no result for the batter");
                m_session->onBase();
            }
            // These answers are cleared so that later prompts in the same record do not reuse
            // them.
            m_scorer.batterOut = OutKind::None;
            m_scorer.onBase = OnBaseKind::None;
        }
        if (m_session->awaitingHitLocation()) {
            // The hit location is the first fielder's default point. Home plate is used when there
            // is no fielder or the fielder has no default point.
            int fielder = !n.fielders.empty() ? n.fielders[0] : 0;
            const auto point = defaultFielderPoint(fielder);
            const FieldPoint p = point ? *point : kHomePlatePoint;
            m_session->click(p.x, p.y);
        }
        settleRunners(aimed, batterIndex, true);
        rbiAndRuns(n, batterIndex);
    }

    // Runners the play names who are not yet where it says: moved one base at a time, or put out.
    void settleRunners(const PlayNotation& n, int batterIndex, bool withBatter)
    {
        // The targets by at-bat (found before the play); the batter's by his own index.
        std::map<int, Target> wanted = m_scorer.targets;
        // The batter's own target is added only when he reached and the play gives him a base.
        if (withBatter && view()[static_cast<std::size_t>(batterIndex)].reachedBase)
            if (const RunnerMove* m = n.moveFrom(0); m && m->to > 0) {
                Target t;
                t.to = m->to;
                t.out = m->out;
                t.fielders = m->fielders;
                t.errorFielder = m->errorFielder;
                t.throwing = m->throwingError;
                wanted[batterIndex] = t;
            }
        // Lead runners first: lower at-bat indices are ahead.
        for (auto& [index, t] : wanted) {
            // Each runner gets at most four single-base moves, which covers first to home.
            for (int guard = 0; guard < 4; ++guard) {
                const AT_BAT ab = view()[static_cast<std::size_t>(index)];
                if (ab.isOut || ab.scored || !ab.reachedBase)
                    break;
                // A runner who is out is brought to the base before his target and then put out.
                // From there runnerDestination answers kHighBaseOut: a runner from 1st out at 3rd
                // is moved to 2nd and then put out.
                const int stopAt = t.out ? t.to - 1 : t.to;
                if (ab.base >= stopAt) {
                    if (t.out) {
                        goTo(index);
                        m_scorer.asked = index;
                        m_scorer.fielders = t.fielders;
                        m_scorer.runnerOut = t.outKind;
                        m_session->out();
                    }
                    break;
                }
                goTo(index);
                // Each press moves one runner. His error fielder and throw are loaded so that an
                // error advance is charged as the play names it.
                m_scorer.advance = t.errorFielder ? AdvanceKind::Error : AdvanceKind::AdditionalBase;
                m_scorer.errorFielder = t.errorFielder;
                m_scorer.throwing = t.throwing;
                // The others stay where they are on this move.
                const auto targets = m_scorer.targets;
                m_scorer.targets.clear();
                m_session->advance();
                m_scorer.targets = targets;
            }
        }
        goTo(batterIndex);
        // What the session did of its own that the play does not say (every runner scores on a triple).
        for (const auto& [index, t] : wanted) {
            const AT_BAT ab = view()[static_cast<std::size_t>(index)];
            const int now = ab.isOut ? -1 : ab.scored ? 4 : ab.base;
            if ((t.out && now != -1) || (!t.out && now != t.to))
                remark("a runner could not be put where the play says (" + std::string(textOf(ab.runner.name)) + ")");
        }
    }

    // An at-bat's runs batted in set with the RBI button, which counts up to four and round to none.
    void setRbi(int index, int wanted)
    {
        goTo(index);
        // Five presses visit every value from 0 to 4 once. For example, going from 3 to 1 takes
        // three presses: 3 to 4, 4 to 0, 0 to 1.
        for (int presses = 0; m_session->atBat().rbi != wanted && presses < 5; ++presses)
            m_session->awardRbi();
    }

    // Runs batted in as the notation counts them, and the runs it calls unearned.
    void rbiAndRuns(const PlayNotation& n, int batterIndex)
    {
        const int wanted = runsBattedIn(n);
        // The book holds at most four runs batted in, so a higher count is capped at four and
        // remarked.
        if (wanted > 4)
            remark("more than four runs batted in on one play");
        setRbi(batterIndex, std::min(wanted, 4));
        runsEarned(n, batterIndex);
    }

    // Every run the play calls unearned (UR) is unearned in the book, and every other run earned.
    void runsEarned(const PlayNotation& n, int batterIndex)
    {
        // Only runs the book counts differently from the notation are switched: a run that scored
        // and whose earned flag already matches the absence of UR is left as it is.
        for (const RunnerMove& m : n.moves) {
            if (m.out || m.to != 4)
                continue;
            const auto at = m_atBase.find(m.from);
            // The batter is found by his own index and runners by where they stood before the
            // play. A move that matches neither is skipped.
            const int index = m.from == 0 ? batterIndex : at == m_atBase.end() ? -1 : at->second;
            if (index < 0)
                continue;
            const AT_BAT ab = view()[static_cast<std::size_t>(index)];
            if (!ab.scored || (ab.earned != 0) == !m.unearned)
                continue;
            goTo(index);
            m_session->earnedRun();
        }
        goTo(batterIndex);
    }

    // A play while the batter bats: steals, pickoffs, wild pitches and the like.
    void runnerPlay(PlayKind kind, const PlayNotation& n, int batterIndex)
    {
        // Caught stealing and pickoffs get their own out kind. Every other out on a runner play is
        // a tag out.
        const OutKind outKind = kind == PlayKind::CaughtStealing ? OutKind::CaughtStealing
                                : kind == PlayKind::PickedOff    ? OutKind::PickedOff
                                                                 : OutKind::TagOut;
        PlayNotation runners = n;
        // The batter's own moves are dropped, because his part of the play was entered by result.
        runners.moves.erase(
            std::remove_if(runners.moves.begin(), runners.moves.end(), [](const RunnerMove& m) { return m.from == 0; }),
            runners.moves.end());
        aimRunners(runners, outKind);
        AdvanceKind advance = AdvanceKind::AdditionalBase;
        switch (kind) {
        case PlayKind::StolenBase:
            advance = AdvanceKind::StolenBase;
            break;
        case PlayKind::WildPitch:
            advance = AdvanceKind::WildPitch;
            break;
        case PlayKind::PassedBall:
            advance = AdvanceKind::PassedBall;
            break;
        case PlayKind::Balk:
            advance = AdvanceKind::Balk;
            break;
        case PlayKind::DefensiveIndifference:
            note("defensive indifference, entered as an additional base");
            remark("defensive indifference is entered as an additional base");
            break;
        default:
            break;
        }
        const auto before = view();
        // The last runner who moves safely carries the play; the runners ahead of him are asked where they went.
        int primary = -1;
        // The trailing runner who moves safely has the highest at-bat index and is the one
        // pressed. The session then asks the runners ahead of him, and runnerDestination answers
        // from their targets. For example, on a double steal from 1st and 2nd, the runner from 1st
        // is pressed and the runner from 2nd is asked and answers 3.
        for (const auto& [index, t] : m_scorer.targets) {
            const AT_BAT& ab = before[static_cast<std::size_t>(index)];
            if (!t.out && isOnBase(ab) && ab.base < t.to)
                primary = std::max(primary, index);
        }
        if (primary >= 0) {
            const Target& t = m_scorer.targets[primary];
            goTo(primary);
            // A runner's error replaces only the plain additional base. A stolen base or wild
            // pitch keeps its own kind.
            m_scorer.advance = t.errorFielder && advance == AdvanceKind::AdditionalBase ? AdvanceKind::Error : advance;
            m_scorer.errorFielder = t.errorFielder;
            m_scorer.throwing = t.throwing;
            m_session->advance();
        }
        settleRunners(runners, batterIndex, false);
        // A run that scores while he bats is batted in by nobody.
        const auto after = view();
        // Any run batted in that the session credited during the runner play is set back to its
        // earlier count.
        for (std::size_t i = 0; i < after.size() && i < before.size(); ++i)
            if (after[i].rbi != before[i].rbi)
                setRbi(static_cast<int>(i), before[i].rbi);
        runsEarned(runners, batterIndex);
    }

    void sub(const EventRecord& r)
    {
        // The record's six fields were checked in setUp, so they are read here without another
        // check.
        const bool home = r.fields[3] == "1";
        Game& game = m_session->game();
        const Team& team = home ? game.home : game.visitors;
        const auto spot = number(r.fields[4]);
        const auto position = number(r.fields[5]);
        const auto mapped = position ? positionOfNotation(*position) : std::nullopt;
        if (!mapped)
            fail("\"" + r.fields[5] + "\" is not a position");
        // The spot must lie inside the lineup. Spot 0 is accepted only for a pitcher on a club
        // that uses a designated hitter.
        if (!spot || *spot < 0 || *spot > team.battersInLineup ||
            (*spot == 0 && !(team.usesDH && *mapped == pos::Pitcher)))
            fail("a substitution for a missing spot (" + r.fields[4] + ")");
        // A change after the third out belongs to the next half; after a turn, to the next batter's, unless it
        // is a runner for the batter who just reached.
        nextHalfIfOver();
        PLAYER player = team.players[static_cast<std::size_t>(m_ids[r.fields[1]].index)];
        player.position = *mapped;
        // True when the record's club is the one batting this half: the visitors in the top, the
        // home club in the bottom.
        const bool battingSide = (game.topHalf != 0) == !home;
        int back = -1;
        if (*mapped == pos::PinchRunner && battingSide) {
            const AT_BAT& working = m_session->atBat();
            const bool forWorking = working.batter.battingOrder == *spot && isOnBase(working);
            if (!forWorking) {
                const auto list = view();
                int runner = -1;
                // The runner is the last on-base at-bat of that spot. Play moves to him for the
                // change, and back records where to return afterward.
                for (std::size_t i = 0; i < list.size(); ++i)
                    if (isOnBase(list[i]) && list[i].batter.battingOrder == *spot)
                        runner = static_cast<int>(i);
                if (runner < 0)
                    fail("a pinch runner for spot " + r.fields[4] + ", which has nobody on base");
                nextBatter();
                back = game.currentAtBat;
                goTo(runner);
            }
        } else {
            nextBatter();
        }
        const Substitution change =
            *spot > 0 ? SubstituteAtSpot(game, home, *spot, player) : SubstituteFielder(game, home, *mapped, player);
        UpdateWorkingAtBat(game, home, change, m_session->atBat());
        if (back >= 0)
            goTo(back);
    }

    void note(const std::string& text)
    {
        Game& game = m_session->game();
        // The working at-bat is stored first so the note goes into the book as it stands. A new
        // note is added below any note already open, on its own line.
        m_session->storeAtBat();
        std::string current = OpenNote(game);
        if (!current.empty())
            current += "\n";
        StoreNoteText(game, current + text);
    }

    void comment(const EventRecord& r)
    {
        // Comments starting with "remark: " are skipped and not kept as notes.
        if (r.fields.size() < 2 || r.fields[1].starts_with("remark: "))
            return;
        // A courtesy runner, which only this program keeps: "courtesy runner <runner> for <batter>".
        const std::string& text = r.fields[1];
        if (text.starts_with("courtesy runner ") && m_turnEnded) {
            // 16 is the length of "courtesy runner ". "courtesy runner A for B" gives the runner
            // "A" and the batter "B". The runner is applied only when the finished turn's batter
            // is B and he is on base. Otherwise the whole text becomes a note.
            const std::size_t forAt = text.find(" for ", 16);
            const std::string runner = text.substr(16, forAt == std::string::npos ? 0 : forAt - 16);
            const std::string batter = forAt == std::string::npos ? std::string() : text.substr(forAt + 5);
            const Game& game = m_session->game();
            const Team& team = game.battingTeam(game.topHalf != 0);
            AT_BAT& working = m_session->atBat();
            for (std::size_t i = 0; i < team.players.size(); ++i)
                if (fieldUtf8(team.players[i].name) == runner && fieldUtf8(working.batter.name) == batter &&
                    isOnBase(working) && ApplyCourtesyPlayer(CourtesyKind::Runner, game, working, static_cast<int>(i)))
                    return;
        }
        note(text);
    }

    // The runner an extra inning starts with on second: the player of the spot before the leadoff, who then has
    // the half's first at-bat, placed by the tie-breaker rule.
    void tieBreaker(const EventRecord& r)
    {
        // A runner adjustment is kind, player id and base. Only base 2 is accepted.
        if (r.fields.size() != 3)
            fail("a runner adjustment has " + std::to_string(r.fields.size()) + " fields where it needs 3");
        if (r.fields[2] != "2")
            fail("a runner placed on base " + r.fields[2] + ", where the tie-breaker rule puts none");
        // It opens the half after the one just played.
        nextHalfIfOver();
        Game& game = m_session->game();
        // Refused once the half has any stored at-bat, a finished turn, or an action on the
        // working at-bat.
        if (m_turnEnded || !game.currentHalf().atBats.empty() || m_session->atBat().lastAction >= 0)
            fail("a runner placed on base after the half began");
        const PLAYER& runner = knownPlayer(r.fields[1], game.topHalf == 0);
        int spot = 0;
        for (const PLAYER& p : game.currentHalf().battingLineup)
            if (p.active && textOf(p.name) == textOf(runner.name))
                spot = p.battingOrder;
        if (spot == 0)
            fail("\"" + r.fields[1] + "\" is not in the batting order");
        // The batting spot is set to the runner's spot so that the half's first at-bat is his.
        // m_turnEnded then makes the next play move on to the following spot.
        game.currentBattingSpot = spot;
        m_session->fetchAtBat();
        m_scorer.onBase = OnBaseKind::TieBreaker;
        m_session->onBase();
        m_scorer.onBase = OnBaseKind::None;
        m_turnEnded = true;
    }

    const EventLibrary& m_library;
    const std::vector<EventRecord>& m_records;
    Settings m_settings;
    EventScorer m_scorer;
    ScoringSession* m_session = nullptr;
    std::map<std::string, std::string> m_info;
    std::map<std::string, Known> m_ids;
    // This is filled at the start of each play and read by aimRunners and runsEarned.
    std::map<int, int> m_atBase; // base -> at-bat index of its runner before the play
    std::vector<std::string> m_remarks;
    bool m_turnEnded = false;
    // The pitch string already entered for the current batter, compared with the next record's
    // string in pitches.
    std::string m_pitches;
    int m_line = 0;
};

} // namespace

// A roster line is id, last name, first name, bats, throws, club and an optional position. Players
// are appended under their club, and the same id read twice is merged later by addPlayer.
bool readRosterFile(std::string_view text, const std::string& fileName, EventLibrary& library, EventFault& fault)
{
    std::vector<EventRecord> lines;
    if (!splitCommaLines(text, fileName, lines, fault))
        return false;
    for (const EventRecord& line : lines) {
        const auto& fields = line.fields;
        if (fields.size() < 6 || fields[0].empty()) {
            fault = {fileName, line.line, "a roster line needs an id, names, hands and a club"};
            return false;
        }
        EventRosterPlayer p;
        p.id = fields[0];
        p.name = joinName(fields[2], fields[1]);
        // Any hand other than "L" counts as right, so a switch hitter's "B" bats right.
        p.batsRight = fields[3] != "L";
        p.throwsRight = fields[4] != "L";
        const int position = fields.size() > 6 ? PositionFromName(fields[6]) : pos::Bench;
        // The position is kept only when the field is exactly the abbreviation of the position it
        // names. Anything else leaves the player on the bench.
        p.position = fields.size() > 6 && fields[6] == PositionAbbrev(position) ? position : pos::Bench;
        library.rosters[fields[5]].push_back(p);
    }
    return true;
}

bool readTeamFile(std::string_view text, const std::string& fileName, EventLibrary& library, EventFault& fault)
{
    std::vector<EventRecord> lines;
    if (!splitCommaLines(text, fileName, lines, fault))
        return false;
    for (const EventRecord& line : lines) {
        const auto& fields = line.fields;
        if (fields.size() < 4 || fields[0].empty()) {
            fault = {fileName, line.line, "a team line needs a code, a league, a city and a nickname"};
            return false;
        }
        // The club's name is the city and nickname. A later line with the same code replaces an
        // earlier one.
        library.clubNames[fields[0]] = joinName(fields[2], fields[3]);
    }
    return true;
}

bool importEventGames(std::string_view text, const std::string& fileName, const EventLibrary& library,
                      const std::string& onlyGame, std::vector<ImportedGame>& games, EventFault& fault)
{
    std::vector<EventRecord> records;
    if (!parseEventRecords(text, fileName, records, fault))
        return false;
    // An empty file passes with no games. Otherwise the first record must open a game.
    if (!records.empty() && records.front().fields[0] != "id") {
        fault = {fileName, records.front().line, "the file does not start with a game's \"id\" record"};
        return false;
    }
    std::vector<ImportedGame> out;
    bool found = false;
    for (std::size_t start = 0; start < records.size();) {
        // A game runs from its id record up to the next id record, or to the end of the file.
        std::size_t end = start + 1;
        while (end < records.size() && records[end].fields[0] != "id")
            ++end;
        const std::vector<EventRecord> game(records.begin() + static_cast<std::ptrdiff_t>(start),
                                            records.begin() + static_cast<std::ptrdiff_t>(end));
        const std::string id = game.front().fields.size() > 1 ? game.front().fields[1] : std::string();
        // With onlyGame set, only the game with that id is imported. The others are still sliced
        // but are skipped.
        if (onlyGame.empty() || id == onlyGame) {
            found = true;
            try {
                GameImporter importer(library, game);
                out.push_back(importer.run());
            } catch (const Failure& failure) {
                fault = {fileName, failure.line, failure.reason};
                return false;
            }
        }
        start = end;
    }
    if (!onlyGame.empty() && !found) {
        fault = {fileName, 0, "no game \"" + onlyGame + "\""};
        return false;
    }
    games = std::move(out);
    return true;
}

} // namespace tallyvane

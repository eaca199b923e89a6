/*
 * Builds a box score in two stages. build gathers the game's figures into a BoxScore: line score,
 * batting and pitching lines, two fact paragraphs and the play-by-play. boxScoreLines then lays
 * that out as fixed-width text, and WriteBoxScorePage renders the same BoxScore as that text, an
 * HTML page or a comma-separated file. The collect steps sort the two club Stat members in place,
 * so each must copy rows out before the next re-sorts them. The HTML form colours rows by the line
 * number each row has in the text, so placesOf has to follow the layout of boxScoreLines exactly.
 */
#include "reports/BoxScoreReport.h"

#include "model/Innings.h"
#include "model/PlayState.h"
#include "model/TextCodec.h"
#include "model/Vocabulary.h"
#include "reports/PlayByPlay.h"

#include <algorithm>
#include <array>

namespace tallyvane {

namespace {

// Width of the separator lines and of the wrapped fact paragraphs.
constexpr int kWidth = 86;

// Names are shown as UTF-8. Columns are padded by characters, which the HTML form reads back by the same positions.
std::string name(const char (&field)[25])
{
    return fieldUtf8(field);
}

int playerCount(const Stat& stat)
{
    // The last batter entry is the club totals row, which totalsOf reads with back(), so players
    // are all entries but the last; an empty list gives 0 rather than -1.
    return stat.batters.empty() ? 0 : static_cast<int>(stat.batters.size()) - 1;
}

int pitcherCount(const Stat& stat)
{
    // The last pitcher entry is left out, as in playerCount, and an empty list gives 0.
    return stat.pitchers.empty() ? 0 : static_cast<int>(stat.pitchers.size()) - 1;
}

// Name and positions as the batting lines show them: "Jones ss-p-lf".
std::string playerText(const BATTER_STATS& batter)
{
    std::string text = name(batter.name) + " " + PositionAbbrevLower(batter.positions[0]);
    // Further positions are added only while the text is under 27 bytes, so a long name keeps
    // fewer. Positions that are 0 are skipped, but they do not end the loop.
    for (int k = 1; k < 4; ++k)
        if (batter.positions[k] != 0 && text.size() < 27)
            text += "-" + PositionAbbrevLower(batter.positions[k]);
    return text;
}

BATTER_STATS totalsOf(const Stat& stat)
{
    if (!stat.batters.empty())
        return stat.batters.back();
    // A club with no batter rows still gets a totals line, named by kTeamTotalsName, with default
    // figures.
    BATTER_STATS none;
    setText(none.name, kTeamTotalsName);
    return none;
}

template <typename Text>
BoxScoreBattingLine battingLine(const BATTER_STATS& b, Text text)
{
    // text turns a row into its label: playerText for players, the bare name for the totals.
    return {text(b), b.officialAtBats, b.runs, b.hits, b.rbi};
}

// "E: Smith, Jones(2). ": the winner's records, then the loser's, each in their sorted order up to the first with
// a count below 1. Written only when the first record of either club counts at least 1.
template <typename Record, typename Count>
void appendList(std::string& text, const char* label, const std::vector<Record>& first, int firstCount,
                const std::vector<Record>& second, int secondCount, Count count)
{
    // Only each list's first record is tested here. Below, listing stops at the first count under
    // 1, so counts 2, 1, 0 give "Smith(2), Jones".
    if (!((firstCount > 0 && count(first[0]) >= 1) || (secondCount > 0 && count(second[0]) >= 1)))
        return;
    text += label;
    // any is shared by both lists, so the comma rule runs from the winner's names into the
    // loser's.
    bool any = false;
    auto entries = [&](const std::vector<Record>& records, int n) {
        for (int i = 0; i < n; ++i) {
            const int c = count(records[static_cast<std::size_t>(i)]);
            if (c < 1)
                break;
            if (any)
                text += ", ";
            text += name(records[static_cast<std::size_t>(i)].name);
            if (c > 1)
                text += formatText("(%d)", c);
            any = true;
        }
    };
    entries(first, firstCount);
    entries(second, secondCount);
    text += ". ";
}

} // namespace

void BoxScoreReport::build(const Game& game, const Settings& settings)
{
    // The reset is needed because the steps below append to vectors in m_value; a second build
    // would otherwise keep the previous game's lines.
    m_value = BoxScore{};
    // Kept for collectPitching, which turns outs into innings pitched by this count.
    m_outsPerInning = settings.outsPerInning;
    BoxScore& box = m_value;
    box.visitors.name = name(game.visitors.name);
    box.home.name = name(game.home.name);

    // A game without plays still shows its teams, lineups and zeros rather than an empty page.

    m_visitorsStat = ComputeClubStats(game, textOf(game.visitors.name), settings);
    m_homeStat = ComputeClubStats(game, textOf(game.home.name), settings);

    // Counts innings up to the first one whose halves both lack at-bats, stopping at kMaxInnings;
    // innings after that one are not shown.
    while (box.inningCount < kMaxInnings &&
           (!game.innings[box.inningCount].top.atBats.empty() || !game.innings[box.inningCount].bottom.atBats.empty()))
        ++box.inningCount;
    // Totals of every half shown are recomputed so that the line score, the LOB figures and the play-by-play
    // agree with the at-bats even when the stored totals are stale (the half being scored, a foreign file).
    for (int i = 0; i < box.inningCount; ++i) {
        const int top = CountHalfTotals(game.innings[i].top).runs;
        const int bottom = CountHalfTotals(game.innings[i].bottom).runs;
        box.visitors.runsByInning.push_back(top);
        box.home.runsByInning.push_back(bottom);
        box.visitors.runs += top;
        box.home.runs += bottom;
    }
    // Hits and errors come from the totals row at the back. A club with no batters keeps
    // hasBatters false, and the text line score then prints zeros.
    for (auto [club, stat] : {std::pair{&box.visitors, &m_visitorsStat}, std::pair{&box.home, &m_homeStat}}) {
        club->hasBatters = !stat->batters.empty();
        if (club->hasBatters) {
            club->hits = stat->batters.back().hits;
            club->errors = stat->batters.back().errors;
        }
    }
    // A tie counts as a visitors' win, so the visitors take the winner's side.
    box.visitorsWin = box.visitors.runs >= box.home.runs;

    // Must run first: it copies batting rows in the order ComputeClubStats left them, and every
    // later step re-sorts the same Stat members.
    collectBatting();
    collectFacts(game);
    collectPitching();
    collectMoreFacts(game);
    WritePlayByPlay(game, box.inningCount, box.playByPlay);
    // Laid out only after every part of m_value is filled.
    m_lines = boxScoreLines(box);
}

void BoxScoreReport::collectBatting()
{
    const Stat& winner = m_value.visitorsWin ? m_visitorsStat : m_homeStat;
    const Stat& loser = m_value.visitorsWin ? m_homeStat : m_visitorsStat;
    auto side = [](BoxScoreSide& out, const BoxScoreClubLine& club, const Stat& stat) {
        out.name = club.name;
        for (int i = 0; i < playerCount(stat); ++i)
            out.batting.push_back(battingLine(stat.batters[static_cast<std::size_t>(i)], playerText));
        // The totals line shows only the name, with no positions.
        out.totals = battingLine(totalsOf(stat), [](const BATTER_STATS& b) { return name(b.name); });
    };
    side(m_value.winner, m_value.visitorsWin ? m_value.visitors : m_value.home, winner);
    side(m_value.loser, m_value.visitorsWin ? m_value.home : m_value.visitors, loser);
}

void BoxScoreReport::collectFacts(const Game& game)
{
    const bool visitorsFirst = m_value.visitorsWin;
    Stat& winner = visitorsFirst ? m_visitorsStat : m_homeStat;
    Stat& loser = visitorsFirst ? m_homeStat : m_visitorsStat;
    const BoxScoreClubLine& visitors = m_value.visitors;
    const BoxScoreClubLine& home = m_value.home;
    std::string text;
    auto list = [&](const char* label, int column, int (*count)(const BATTER_STATS&)) {
        // Both clubs are re-sorted by this column before each list, so appendList reads each
        // club's records in that column's order.
        SortStats(winner, true, column, true);
        SortStats(loser, true, column, true);
        appendList(text, label, winner.batters, playerCount(winner), loser.batters, playerCount(loser), count);
    };

    list("E: ", battingcol::E, [](const BATTER_STATS& b) { return static_cast<int>(b.errors); });

    // Double plays are credited to the club in the field.
    int visitorsDP = 0, homeDP = 0, visitorsLOB = 0, homeLOB = 0;
    for (int i = 0; i < m_value.inningCount; ++i) {
        const INNING& inning = game.innings[i];
        // Top halves are the visitors at bat: their double plays count for the home club, and
        // their left-on-base for the visitors.
        for (const AT_BAT& atBat : inning.top.atBats)
            if (isOneOf(atBat.outKind, {OutKind::DoublePlay, OutKind::GroundedIntoDP}))
                ++homeDP;
        for (const AT_BAT& atBat : inning.bottom.atBats)
            if (isOneOf(atBat.outKind, {OutKind::DoublePlay, OutKind::GroundedIntoDP}))
                ++visitorsDP;
        // Recomputed from the at-bats, as build does for runs.
        visitorsLOB += CountHalfTotals(inning.top).leftOnBase;
        homeLOB += CountHalfTotals(inning.bottom).leftOnBase;
    }
    if (visitorsDP > 0 || homeDP > 0) {
        // The club with more double plays comes first, and a tie puts the visitors first. Visitors
        // 1, home 2 gives "DP: home 2, visitors 1".
        const bool visitorsAhead = visitorsDP >= homeDP;
        const BoxScoreClubLine& more = visitorsAhead ? visitors : home;
        const BoxScoreClubLine& fewer = visitorsAhead ? home : visitors;
        const int moreCount = visitorsAhead ? visitorsDP : homeDP;
        const int fewerCount = visitorsAhead ? homeDP : visitorsDP;
        text += "DP: " + formatText("%s %d", more.name.c_str(), moreCount);
        // A club with none is left out, so counts of 2 and 0 give only one name.
        if (fewerCount > 0)
            text += formatText(", %s %d", fewer.name.c_str(), fewerCount);
        text += ". ";
    }
    // The club with fewer runners left on base comes first; a tie puts the home club first.
    if (visitorsLOB < homeLOB)
        text += formatText("LOB: %s %d, %s %d. ", visitors.name.c_str(), visitorsLOB, home.name.c_str(), homeLOB);
    else
        text += formatText("LOB: %s %d, %s %d. ", home.name.c_str(), homeLOB, visitors.name.c_str(), visitorsLOB);

    list("2B: ", battingcol::Double, [](const BATTER_STATS& b) { return static_cast<int>(b.doubles); });
    list("3B: ", battingcol::Triple, [](const BATTER_STATS& b) { return static_cast<int>(b.triples); });
    list("HR: ", battingcol::HR, [](const BATTER_STATS& b) { return static_cast<int>(b.homeRuns); });
    list("SB: ", battingcol::SB, [](const BATTER_STATS& b) { return static_cast<int>(b.stolenBases); });

    // Caught stealing, in the order the stolen-base sort left.
    std::string caught;
    // Runs straight after the stolen-base sort, so both clubs are in that order here.
    for (const Stat* stat : {&winner, &loser}) {
        for (int i = 0; i < playerCount(*stat); ++i) {
            const BATTER_STATS& b = stat->batters[static_cast<std::size_t>(i)];
            // Attempts minus steals is the number caught; a count of zero or less adds nothing.
            const int count = b.stealAttempts - b.stolenBases;
            if (count <= 0)
                continue;
            if (!caught.empty())
                caught += ", ";
            caught += name(b.name);
            if (count > 1)
                caught += formatText("(%d)", count);
        }
    }
    if (!caught.empty())
        text += "CS: " + caught + ". ";

    list("SB: ", battingcol::BS, [](const BATTER_STATS& b) { return static_cast<int>(b.sacrificeBunts); });
    list("S: ", battingcol::S, [](const BATTER_STATS& b) { return static_cast<int>(b.otherSacrifices); });
    list("SF: ", battingcol::SF, [](const BATTER_STATS& b) { return static_cast<int>(b.sacrificeFlies); });

    // The paragraph goes over as one text; placesOf counts the lines it becomes as the facts.
    AddWrappedLines(m_value.facts, text, kWidth);
}

void BoxScoreReport::collectPitching()
{
    Stat& winner = m_value.visitorsWin ? m_visitorsStat : m_homeStat;
    Stat& loser = m_value.visitorsWin ? m_homeStat : m_visitorsStat;
    // Pitchers are listed by innings pitched. The lines are copied out now because
    // collectMoreFacts re-sorts the same Stat.
    SortStats(winner, false, pitchingcol::IP, true);
    SortStats(loser, false, pitchingcol::IP, true);
    auto lines = [this](std::vector<BoxScorePitchingLine>& out, const Stat& stat, bool winning) {
        for (int i = 0; i < pitcherCount(stat); ++i) {
            const PITCHER_STATS& p = stat.pitchers[static_cast<std::size_t>(i)];
            BoxScorePitchingLine line;
            line.pitcher = name(p.name);
            // W can appear only on the winning side and L only on the losing side, each when the
            // pitcher's count is above 0.
            if (winning && p.wins > 0)
                line.pitcher += " W";
            if (!winning && p.losses > 0)
                line.pitcher += " L";
            line.innings = inningsPitched(p, m_outsPerInning);
            line.hits = p.hits;
            line.runs = p.runs;
            line.earnedRuns = p.earnedRuns;
            line.walks = p.walks;
            line.strikeouts = p.strikeouts;
            out.push_back(std::move(line));
        }
    };
    lines(m_value.winner.pitching, winner, true);
    lines(m_value.loser.pitching, loser, false);
}

void BoxScoreReport::collectMoreFacts(const Game& game)
{
    Stat& winner = m_value.visitorsWin ? m_visitorsStat : m_homeStat;
    Stat& loser = m_value.visitorsWin ? m_homeStat : m_visitorsStat;
    std::string text;

    std::string hitBatters;
    for (int i = 0; i < m_value.inningCount; ++i) {
        // Halves are scanned inning by inning, top then bottom, so the HBP list follows that order
        // rather than grouping by club.
        for (const HALF_INNING* half : {&game.innings[i].top, &game.innings[i].bottom}) {
            for (const AT_BAT& atBat : half->atBats) {
                if (atBat.onBaseKind != OnBaseKind::HitByPitch)
                    continue;
                if (!hitBatters.empty())
                    hitBatters += ", ";
                hitBatters += "by ";
                // Credits the at-bat's last pitcher, giving entries such as "by Brown (Smith)".
                hitBatters += name(lastPitcherOf(atBat).name);
                hitBatters += " (";
                hitBatters += name(atBat.batter.name);
                hitBatters += ")";
            }
        }
    }
    if (!hitBatters.empty())
        text += "HBP: " + hitBatters + ". ";

    auto pitcherList = [&](const char* label, int column, int (*count)(const PITCHER_STATS&)) {
        SortStats(winner, false, column, true);
        SortStats(loser, false, column, true);
        appendList(text, label, winner.pitchers, pitcherCount(winner), loser.pitchers, pitcherCount(loser), count);
    };
    pitcherList("WP: ", pitchingcol::WP, [](const PITCHER_STATS& p) { return static_cast<int>(p.wildPitches); });
    // Passed balls are a batting-row figure, so this list sorts the batters rather than the
    // pitchers.
    SortStats(winner, true, battingcol::PB, true);
    SortStats(loser, true, battingcol::PB, true);
    appendList(text, "PB: ", winner.batters, playerCount(winner), loser.batters, playerCount(loser),
               [](const BATTER_STATS& b) { return static_cast<int>(b.passedBalls); });
    pitcherList("Balk: ", pitchingcol::BK, [](const PITCHER_STATS& p) { return static_cast<int>(p.balks); });

    const int hours = game.header.durationHours;
    const int minutes = game.header.durationMinutes;
    const int attendance = game.header.attendance;
    // Minutes always take two digits: 2 hours and 5 minutes give "T: 2:05.".
    text += formatText("T: %d:%02d.", hours, minutes);
    text += formatText(" A: %d.", attendance);
    AddWrappedLines(m_value.moreFacts, text, kWidth);
}

namespace {

std::string battingFigures(const BoxScoreBattingLine& b)
{
    // Each figure takes at least two places, 11 characters in all, which the 42-character halves
    // of the batting table count on.
    return formatText("%2d %2d %2d %2d", b.atBats, b.runs, b.hits, b.rbi);
}

std::string pitchingFigures(const BoxScorePitchingLine& p)
{
    // Innings pitched has two decimals in a six-place field after a leading space, seven
    // characters in all.
    return formatText(" %6.2f %2d %2d %2d %2d %2d", p.innings, p.hits, p.runs, p.earnedRuns, p.walks, p.strikeouts);
}

// Where each part of the text stands: the page colours its rows by these line numbers.
struct BoxScorePlaces
{
    std::size_t battingRows = 0; // rows beside each other, the totals not counted
    std::size_t firstBattingLine = 14;
    std::size_t battingSeparator = 0;
    std::size_t factsEnd = 0;    // the empty line that opens the pitching lines
    std::size_t pitchingEnd = 0; // the empty line after the loser's pitchers
};

std::string titleOf(const BoxScore& box)
{
    return formatText("%s at %s", box.visitors.name.c_str(), box.home.name.c_str());
}

// "Owls 5, Larks 3": the winner first.
std::string scoreLineOf(const BoxScore& box)
{
    const BoxScoreClubLine& winner = box.visitorsWin ? box.visitors : box.home;
    const BoxScoreClubLine& loser = box.visitorsWin ? box.home : box.visitors;
    return formatText("%s %d, %s %d", winner.name.c_str(), winner.runs, loser.name.c_str(), loser.runs);
}

BoxScorePlaces placesOf(const BoxScore& box)
{
    BoxScorePlaces at;
    at.battingRows = std::max(box.winner.batting.size(), box.loser.batting.size());
    at.battingSeparator = at.firstBattingLine + at.battingRows + 1;
    // After the separator come one empty line and then the facts, and factsEnd is the empty line
    // after them: 24 and 3 fact lines give 29.
    at.factsEnd = at.battingSeparator + 2 + box.facts.size();
    // Then come the winner heading, its pitchers, an empty line, the loser heading, its pitchers
    // and a closing empty line: 29 with 2 and 3 pitchers gives 38.
    at.pitchingEnd = at.factsEnd + 1 + box.winner.pitching.size() + 2 + 1 + box.loser.pitching.size();
    return at;
}

} // namespace

std::vector<std::string> boxScoreLines(const BoxScore& box)
{
    std::vector<std::string> lines;
    const std::string separator(kWidth, '-');

    // The line score.
    lines.push_back(titleOf(box));
    lines.emplace_back();
    lines.emplace_back();
    // Padded to 25 characters to match the club names below, so each "%2d " inning column sits
    // over its runs.
    std::string heading = "Score By Innings         ";
    for (int n = 1; n <= box.inningCount; ++n)
        heading += formatText("%2d ", n);
    heading += "  R  H  E";
    lines.push_back(heading);
    lines.push_back(separator);
    for (const BoxScoreClubLine* club : {&box.visitors, &box.home}) {
        std::string text = padRight(club->name, 25);
        for (const int runs : club->runsByInning)
            text += formatText("%2d ", runs);
        // A dash, then total runs, then hits and errors; a club without batters prints fixed
        // zeros.
        text += formatText("-%2d ", club->runs);
        text += club->hasBatters ? formatText("%2d %2d ", club->hits, club->errors) : std::string("  0  0");
        lines.push_back(text);
    }
    lines.push_back(separator);

    // The batting lines, the winner on the left.
    const BoxScoreSide& winner = box.winner;
    const BoxScoreSide& loser = box.loser;
    lines.emplace_back();
    lines.emplace_back();
    lines.push_back(scoreLineOf(box));
    lines.push_back(separator);
    // Each half is 42 characters before the bar: a 30-character name, 11 characters of figures and
    // a space, so the bar always lands at column 42.
    lines.push_back(padRight(winner.name, 42) + "| " + padRight(loser.name, 42));
    lines.push_back(formatText("%30sab  r  h bi | %30sab  r  h bi", "", ""));
    const std::size_t rows = std::max(winner.batting.size(), loser.batting.size());
    for (std::size_t i = 0; i < rows; ++i) {
        const bool left = i < winner.batting.size();
        const bool right = i < loser.batting.size();
        std::string text;
        if (left)
            text = padRight(winner.batting[i].player, 30) + battingFigures(winner.batting[i]) + " |";
        else
            text = std::string(42, ' ') + "|";
        if (right)
            text += " " + padRight(loser.batting[i].player, 30) + battingFigures(loser.batting[i]);
        lines.push_back(text);
    }
    lines.push_back(padRight(winner.totals.player, 30) + battingFigures(winner.totals) + " | " +
                    padRight(loser.totals.player, 30) + battingFigures(loser.totals));
    lines.push_back(separator);

    // The first paragraph.
    lines.emplace_back();
    // The facts follow one empty line, as placesOf assumes.
    lines.insert(lines.end(), box.facts.begin(), box.facts.end());

    // The pitching lines.
    lines.emplace_back();
    lines.push_back(padRight(winner.name, 30) + "    IP   H  R ER BB SO");
    for (const BoxScorePitchingLine& p : winner.pitching)
        lines.push_back(padRight(p.pitcher, 30) + pitchingFigures(p));
    // The empty line between the two clubs' pitchers, counted in pitchingEnd.
    lines.emplace_back();
    lines.push_back(padRight(loser.name, 30));
    for (const BoxScorePitchingLine& p : loser.pitching)
        lines.push_back(padRight(p.pitcher, 30) + pitchingFigures(p));
    lines.emplace_back();

    // The second paragraph and the play-by-play.
    lines.insert(lines.end(), box.moreFacts.begin(), box.moreFacts.end());
    lines.emplace_back();
    lines.insert(lines.end(), box.playByPlay.begin(), box.playByPlay.end());
    return lines;
}

std::string boxScoreText(const BoxScoreReport& report)
{
    std::string text;
    for (const std::string& line : report.lines()) {
        text += line;
        text += '\n';
    }
    return text;
}

namespace {

std::string padded(const std::string& text, std::size_t width)
{
    return padRight(text, width);
}

bool allBlank(std::string_view text)
{
    // Also true for an empty string, since no non-space character is found.
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// One table cell: opening, font tag, the escaped value, closing tag and what ends the cell.
void appendCell(std::string& out, std::string_view open, std::string_view tag, std::string_view value,
                std::string_view close, std::string_view end)
{
    out += open;
    out += tag;
    appendHtmlEscaped(out, value);
    out += close;
    out += end;
}

// The opening of a row whose first cell holds a name, left-aligned.
void appendNameRow(std::string& out, std::string_view colour, std::string_view tag, std::string_view name,
                   std::string_view close)
{
    out += "\n\t<tr bgcolor=";
    out += colour;
    appendCell(out, "><td align=left>", tag, name, close, "</td>");
}

} // namespace

void WriteBoxScorePage(std::string& out, const BoxScoreReport& report, BoxScoreForm form, const Settings& settings,
                       const PageMode& mode, const PageTime& time)
{
    // The text form is the report's lines unchanged. The HTML and comma-separated forms are built
    // below from the same BoxScore.
    if (form == BoxScoreForm::Text) {
        out += boxScoreText(report);
        return;
    }
    const bool html = form == BoxScoreForm::Html;
    const BoxScore& box = report.value();
    const BoxScorePlaces at = placesOf(box);
    const FontTags tags = HtmlFontTags(settings);
    const char* bodyTag = tags.body.c_str();
    const char* headerTag = tags.header.c_str();
    const char* closeTag = tags.close.c_str();
    const std::string headerColour = HtmlColorText(settings.htmlHeaderColor);
    const std::string primaryColour = HtmlColorText(settings.htmlPrimaryRowColor);
    const std::string alternateColour = HtmlColorText(settings.htmlAlternateRowColor);
    // A row's colour follows its line's number in the text.
    auto rowColour = [&](std::size_t n) -> const std::string& { return n % 2 == 0 ? primaryColour : alternateColour; };
    auto esc = [](std::string_view value) { return htmlEscape(value); };
    const int innings = box.inningCount;
    const std::string title = titleOf(box);
    const std::string scoreLine = scoreLineOf(box);

    // 1. Head and title row; a comma-separated file starts with the UTF-8 byte order mark for spreadsheets.
    if (!html && out.empty())
        out += kUtf8ByteOrderMark;
    if (html) {
        WritePageHead(out, settings, title, mode);
        out += "\n<TABLE CELLPADDING=3 CELLSPACING=0 BORDER=1>\n";
        // The title spans the name column, one column per inning, and R, H, E: 9 innings give
        // colspan 13.
        out += formatText("\n\t<th colspan=%d bgcolor=%s>%s%s%s</th>\n", innings + 4, headerColour.c_str(), headerTag,
                          esc(title).c_str(), closeTag);
    }

    // 2. Line-score heading.
    if (html) {
        out += formatText("\n\t<tr bgcolor=%s><td align=left>%sScore By Innings%s</td>", headerColour.c_str(),
                          headerTag, closeTag);
        for (int n = 1; n <= innings; ++n)
            out += formatText("\n\t\t<td align=center>%s%d%s</td>", headerTag, n, closeTag);
        out += formatText("\n\t\t<td align=center>%sR%s</td>", headerTag, closeTag);
        out += formatText("\n\t\t<td align=center>%sH%s</td>", headerTag, closeTag);
        out += formatText("\n\t\t<td align=center>%sE%s</td></tr>", headerTag, closeTag);
    } else {
        out += "Score By Innings";
        for (int n = 1; n <= innings; ++n)
            out += formatText(",%d", n);
        out += ",R,H,E";
    }

    // 3. Club rows.
    auto clubRow = [&](const BoxScoreClubLine& club, uint32_t colour) {
        // Sized to the inning count and zero-filled, so a club with fewer inning entries still
        // fills every column; extra entries are dropped.
        std::vector<int> numbers(static_cast<std::size_t>(innings), 0);
        std::copy_n(club.runsByInning.begin(), std::min(club.runsByInning.size(), numbers.size()), numbers.begin());
        numbers.push_back(club.runs);
        numbers.push_back(club.hits);
        numbers.push_back(club.errors);
        const std::string clubName = padded(club.name, 25);
        if (html) {
            appendNameRow(out, HtmlColorText(colour), bodyTag, clubName, closeTag);
            for (std::size_t k = 0; k < numbers.size(); ++k)
                appendCell(out, "\n\t\t<td align=center>", bodyTag, std::to_string(numbers[k]), closeTag,
                           k + 1 < numbers.size() ? "</td>" : "</td></tr>");
        } else {
            out += "\n" + csvField(clubName);
            for (const int number : numbers)
                out += formatText(",%d", number);
        }
    };
    // Colours are fixed here, primary for visitors and alternate for home, not taken from line
    // numbers.
    clubRow(box.visitors, settings.htmlPrimaryRowColor);
    clubRow(box.home, settings.htmlAlternateRowColor);

    // 4. The batting table.
    if (html) {
        out += "\n</TABLE><br>";
        out += "\n<TABLE WIDTH=600 CELLPADDING=3 CELLSPACING=0 BORDER=1>\n";
    }

    // 5. The score line.
    if (html)
        out += formatText("\n\t<th colspan=10 align=left bgcolor=%s>%s%s%s</th>\n", headerColour.c_str(), headerTag,
                          esc(scoreLine).c_str(), closeTag);
    else
        out += "\n" + csvQuoted(scoreLine);

    // 6. Team and column headings, the winner first.
    if (html) {
        // Each side spans five columns: the name and its four figures.
        out += formatText("\n\t<tr bgcolor=%s><td align=left colspan=5>%s%s%s</td><td align=left "
                          "colspan=5>%s%s%s</td></tr>",
                          headerColour.c_str(), headerTag, esc(box.winner.name).c_str(), closeTag, headerTag,
                          esc(box.loser.name).c_str(), closeTag);
        std::string columns = formatText("\n\t<tr bgcolor=%s><td>&nbsp;</td>", headerColour.c_str());
        for (int side = 0; side < 2; ++side) {
            if (side == 1)
                columns += "<td>&nbsp;</td>";
            for (const char* column : {"ab", "r", "h", "bi"})
                columns += formatText("<td align=center>%s%s%s</td>", headerTag, column, closeTag);
        }
        out += columns + "</tr>";
    } else {
        // The loser's name goes in the seventh field, above the loser's player names in the rows
        // below.
        out += "\n" + csvField(box.winner.name) + ",,,,,," + csvField(box.loser.name);
        out += "\n,ab,r,h,bi,,,ab,r,h,bi";
    }

    // 7. Batting rows: the players beside each other, then the totals. An empty side shows blanks.
    auto battingRow = [&](std::size_t n, const BoxScoreBattingLine* left, const BoxScoreBattingLine* right,
                          bool totals) {
        auto figures = [](const BoxScoreBattingLine* line) {
            // A missing side gets two-space blanks, so both sides keep four figure cells.
            if (!line)
                return std::array<std::string, 4>{"  ", "  ", "  ", "  "};
            return std::array<std::string, 4>{formatText("%2d", line->atBats), formatText("%2d", line->runs),
                                              formatText("%2d", line->hits), formatText("%2d", line->rbi)};
        };
        const std::string leftName = padded(left ? left->player : std::string(), 30);
        const std::string rightName = padded(right ? right->player : std::string(), 30);
        const auto leftFigures = figures(left);
        const auto rightFigures = figures(right);
        if (html) {
            const char* tag = totals ? headerTag : bodyTag;
            // The totals row uses the header colour and tag; other rows are coloured by their text
            // line number n.
            appendNameRow(out, totals ? headerColour : rowColour(n), tag, leftName, closeTag);
            for (const std::string& value : leftFigures)
                appendCell(out, "\n\t\t<td align=center>", tag, value, closeTag, "</td>");
            appendCell(out, "\n\t\t<td align=left>", tag, rightName, closeTag, "</td>");
            for (int k = 0; k < 4; ++k)
                appendCell(out, "\n\t\t<td align=center>", tag, rightFigures[static_cast<std::size_t>(k)], closeTag,
                           k < 3 ? "</td>" : "</td></tr>");
        } else {
            out += "\n" + csvField(leftName);
            out += "," + csvField(leftFigures[0]) + "," + csvField(leftFigures[1]) + "," + csvField(leftFigures[2]);
            // An empty field between the sides, under the blank heading column.
            out += "," + csvField(leftFigures[3]) + ",";
            out += "," + csvField(rightName);
            for (const std::string& value : rightFigures)
                out += "," + csvField(value);
        }
    };
    // Row i is text line firstBattingLine + i, and the totals take the line after the last row.
    for (std::size_t i = 0; i < at.battingRows; ++i)
        battingRow(at.firstBattingLine + i, i < box.winner.batting.size() ? &box.winner.batting[i] : nullptr,
                   i < box.loser.batting.size() ? &box.loser.batting[i] : nullptr, false);
    battingRow(at.firstBattingLine + at.battingRows, &box.winner.totals, &box.loser.totals, true);

    // 8.
    out += html ? "\n</TABLE>" : "\n";

    // 9. The first paragraph.
    if (html)
        out += formatText("\n<br><TABLE><tr bgcolor=%s><td>%s", rowColour(at.battingSeparator + 1).c_str(), bodyTag);
    // All fact lines share one cell, each ended by a line break.
    for (const std::string& line : box.facts) {
        if (html) {
            out += '\n';
            appendHtmlEscaped(out, line);
            out += "<br>";
        } else {
            // Each fact line becomes one quoted field on its own line.
            out += csvQuoted(line) + "\n";
        }
    }
    if (html)
        out += formatText("\n%s</td></tr></TABLE>", closeTag);

    // 10.
    if (html)
        out += "\n<br><TABLE WIDTH=600 CELLPADDING=3 CELLSPACING=0 BORDER=1>\n";

    // 11. Pitching rows: each club's heading, then its pitchers.
    auto pitchingRow = [&](std::size_t n, const std::string& label, const std::array<std::string, 6>& fields,
                           bool heading) {
        const std::string pitcherName = padded(label, 30);
        if (html) {
            const char* tag = heading ? headerTag : bodyTag;
            appendNameRow(out, heading ? headerColour : rowColour(n), tag, pitcherName, closeTag);
            for (int k = 0; k < 6; ++k) {
                const std::string_view end = k < 5 ? "</td>" : "</td></tr>";
                const std::string& value = fields[static_cast<std::size_t>(k)];
                // Blank values, as in the loser heading, become &nbsp; so no cell is left empty.
                if (allBlank(value)) {
                    out += "\n\t\t<td align=center>";
                    out += tag;
                    out += "&nbsp;";
                    out += closeTag;
                    out += end;
                } else {
                    appendCell(out, "\n\t\t<td align=center>", tag, value, closeTag, end);
                }
            }
        } else {
            // The name is followed by an empty field, then the six figures.
            out += "\n" + csvField(pitcherName) + ",";
            for (const std::string& value : fields)
                out += "," + csvField(value);
        }
    };
    auto pitcherFields = [](const BoxScorePitchingLine& p) {
        return std::array<std::string, 6>{formatText(" %6.2f", p.innings), formatText("%2d", p.hits),
                                          formatText("%2d", p.runs),       formatText("%2d", p.earnedRuns),
                                          formatText("%2d", p.walks),      formatText("%2d", p.strikeouts)};
    };
    // Starts at the winner heading, the line after factsEnd, so pitcher rows keep their text line
    // numbers.
    std::size_t n = at.factsEnd + 1;
    pitchingRow(n++, box.winner.name, {"    IP ", " H", " R", "ER", "BB", "SO"}, true);
    for (const BoxScorePitchingLine& p : box.winner.pitching)
        pitchingRow(n++, p.pitcher, pitcherFields(p), false);
    // Skips the empty text line between the two clubs' pitchers.
    ++n;
    pitchingRow(n++, box.loser.name, {"       ", "  ", "  ", "  ", "  ", "  "}, true);
    for (const BoxScorePitchingLine& p : box.loser.pitching)
        pitchingRow(n++, p.pitcher, pitcherFields(p), false);

    // 12.
    if (html)
        out += "\n</TABLE><br>\n<TABLE>";
    else
        out += "\n";

    // 13. Everything left: the second paragraph and the play-by-play, each run of lines one row.
    std::vector<std::string> rest;
    // This is the empty line at pitchingEnd; then come the second paragraph, one empty line and
    // the play-by-play, with empty lines ending rows.
    rest.emplace_back();
    rest.insert(rest.end(), box.moreFacts.begin(), box.moreFacts.end());
    rest.emplace_back();
    rest.insert(rest.end(), box.playByPlay.begin(), box.playByPlay.end());
    if (html) {
        // Set so the first toggle gives the colour of line pitchingEnd + 1: an odd pitchingEnd
        // starts true and flips to primary, matching the even line after it.
        bool alternate = at.pitchingEnd % 2 == 1;
        bool inRow = false;
        for (const std::string& line : rest) {
            if (line.empty()) {
                if (inRow)
                    out += formatText("\n%s</td></tr>", closeTag);
                inRow = false;
                continue;
            }
            if (!inRow) {
                // Colour changes once per run of lines, not once per line, so later rows no longer
                // follow text line numbers.
                alternate = !alternate;
                out += "\n<tr bgcolor=";
                out += alternate ? alternateColour : primaryColour;
                out += "><td>";
                out += bodyTag;
                inRow = true;
            }
            out += '\n';
            appendHtmlEscaped(out, line);
            out += "<br>";
        }
        // The text always ends with an empty line; a row left open would break the table.
        if (inRow)
            out += formatText("\n%s</td></tr>", closeTag);
    } else {
        for (const std::string& line : rest)
            out += csvQuoted(line) + "\n";
    }

    // 14.
    if (html)
        WritePageFooter(out, mode, time);
    else
        WriteCsvFooter(out);
}

} // namespace tallyvane

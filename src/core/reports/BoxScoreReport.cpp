#include "reports/BoxScoreReport.h"

#include "model/Innings.h"
#include "model/PlayState.h"
#include "model/TextCodec.h"
#include "model/Vocabulary.h"
#include "reports/PlayByPlay.h"

#include <algorithm>

namespace tallyvane {

namespace {

constexpr int kWidth = 86;

// Names are shown as UTF-8. Columns are padded by characters, which the HTML form reads back by the same positions.
std::string name(const char (&field)[25])
{
    return fieldUtf8(field);
}

int playerCount(const Stat& stat)
{
    return stat.batters.empty() ? 0 : static_cast<int>(stat.batters.size()) - 1;
}

int pitcherCount(const Stat& stat)
{
    return stat.pitchers.empty() ? 0 : static_cast<int>(stat.pitchers.size()) - 1;
}

// Name and positions as the batting lines show them: "Jones ss-p-lf".
std::string playerText(const BATTER_STATS& batter)
{
    std::string text = name(batter.name) + " " + PositionAbbrevLower(batter.positions[0]);
    for (int k = 1; k < 4; ++k)
        if (batter.positions[k] != 0 && text.size() < 27)
            text += "-" + PositionAbbrevLower(batter.positions[k]);
    return text;
}

BATTER_STATS totalsOf(const Stat& stat)
{
    if (!stat.batters.empty())
        return stat.batters.back();
    BATTER_STATS none;
    setText(none.name, kTeamTotalsName);
    return none;
}

std::string battingFigures(const BATTER_STATS& b)
{
    return formatText("%2d %2d %2d %2d", b.officialAtBats, b.runs, b.hits, b.rbi);
}

// "E: Smith, Jones(2). ": the winner's records, then the loser's, each in their sorted order up to the first with
// a count below 1. Written only when the first record of either club counts at least 1.
template <typename Record, typename Count>
void appendList(std::string& text, const char* label, const std::vector<Record>& first, int firstCount,
                const std::vector<Record>& second, int secondCount, Count count)
{
    if (!((firstCount > 0 && count(first[0]) >= 1) || (secondCount > 0 && count(second[0]) >= 1)))
        return;
    text += label;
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

// The last named of the at-bat's pitcher slots.
std::string lastPitcherName(const AT_BAT& atBat)
{
    for (int slot = kMaxPitchers - 1; slot > 0; --slot)
        if (!textIsEmpty(atBat.pitchers[slot].pitcher.name))
            return name(atBat.pitchers[slot].pitcher.name);
    return name(atBat.pitchers[0].pitcher.name);
}

} // namespace

void BoxScoreReport::build(const Game& game, const Settings& settings)
{
    m_lines.clear();
    m_inningCount = 0;
    m_visitorRuns = 0;
    m_homeRuns = 0;
    m_outsPerInning = settings.outsPerInning;
    m_visitorsLine = ClubLine{name(game.visitors.name), {}, 0, 0, 0};
    m_homeLine = ClubLine{name(game.home.name), {}, 0, 0, 0};

    // A game without plays still shows its teams, lineups and zeros rather than an empty page.

    m_visitorsStat = ComputeClubStats(game, textOf(game.visitors.name), settings);
    m_homeStat = ComputeClubStats(game, textOf(game.home.name), settings);

    while (m_inningCount < kMaxInnings &&
           (!game.innings[m_inningCount].top.atBats.empty() || !game.innings[m_inningCount].bottom.atBats.empty()))
        ++m_inningCount;
    // Totals of every half shown are recomputed so that the line score, the LOB figures and the play-by-play
    // agree with the at-bats even when the stored totals are stale (the half being scored, a foreign file).
    for (int i = 0; i < m_inningCount; ++i) {
        const int top = CountHalfTotals(game.innings[i].top).runs;
        const int bottom = CountHalfTotals(game.innings[i].bottom).runs;
        m_visitorsLine.runsByInning.push_back(top);
        m_homeLine.runsByInning.push_back(bottom);
        m_visitorRuns += top;
        m_homeRuns += bottom;
    }
    m_visitorsLine.runs = m_visitorRuns;
    m_homeLine.runs = m_homeRuns;
    if (!m_visitorsStat.batters.empty()) {
        m_visitorsLine.hits = m_visitorsStat.batters.back().hits;
        m_visitorsLine.errors = m_visitorsStat.batters.back().errors;
    }
    if (!m_homeStat.batters.empty()) {
        m_homeLine.hits = m_homeStat.batters.back().hits;
        m_homeLine.errors = m_homeStat.batters.back().errors;
    }

    writeLineScore();
    writeBatting();
    writeFirstParagraph(game);
    writePitching();
    writeSecondParagraph(game);
    WritePlayByPlay(game, m_inningCount, m_lines);
}

void BoxScoreReport::writeLineScore()
{
    const std::string separator(kWidth, '-');
    m_lines.push_back(formatText("%s at %s", m_visitorsLine.name.c_str(), m_homeLine.name.c_str()));
    m_lines.emplace_back();
    m_lines.emplace_back();
    std::string heading = "Score By Innings         ";
    for (int n = 1; n <= m_inningCount; ++n)
        heading += formatText("%2d ", n);
    heading += "  R  H  E";
    m_lines.push_back(heading);
    m_lines.push_back(separator);
    auto clubLine = [&](const ClubLine& club, const Stat& stat) {
        std::string text = padRight(club.name, 25);
        for (const int runs : club.runsByInning)
            text += formatText("%2d ", runs);
        text += formatText("-%2d ", club.runs);
        if (stat.batters.empty())
            text += "  0  0";
        else
            text += formatText("%2d %2d ", club.hits, club.errors);
        m_lines.push_back(text);
    };
    clubLine(m_visitorsLine, m_visitorsStat);
    clubLine(m_homeLine, m_homeStat);
    m_lines.push_back(separator);
}

void BoxScoreReport::writeBatting()
{
    const std::string separator(kWidth, '-');
    const bool visitorsFirst = visitorsWin();
    const Stat& winner = visitorsFirst ? m_visitorsStat : m_homeStat;
    const Stat& loser = visitorsFirst ? m_homeStat : m_visitorsStat;
    const ClubLine& winnerLine = visitorsFirst ? m_visitorsLine : m_homeLine;
    const ClubLine& loserLine = visitorsFirst ? m_homeLine : m_visitorsLine;

    m_lines.emplace_back();
    m_lines.emplace_back();
    m_lines.push_back(
        formatText("%s %d, %s %d", winnerLine.name.c_str(), winnerLine.runs, loserLine.name.c_str(), loserLine.runs));
    m_lines.push_back(separator);
    m_lines.push_back(padRight(winnerLine.name, 42) + "| " + padRight(loserLine.name, 42));
    m_lines.push_back(formatText("%30sab  r  h bi | %30sab  r  h bi", "", ""));
    const int winnerPlayers = playerCount(winner);
    const int loserPlayers = playerCount(loser);
    for (int i = 0; i < std::max(winnerPlayers, loserPlayers); ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (i < winnerPlayers && i < loserPlayers) {
            const BATTER_STATS& w = winner.batters[index];
            const BATTER_STATS& l = loser.batters[index];
            m_lines.push_back(padRight(playerText(w), 30) + battingFigures(w) + " | " + padRight(playerText(l), 30) +
                              battingFigures(l));
        } else if (i < winnerPlayers) {
            const BATTER_STATS& w = winner.batters[index];
            m_lines.push_back(padRight(playerText(w), 30) + battingFigures(w) + " |");
        } else {
            const BATTER_STATS& l = loser.batters[index];
            m_lines.push_back(std::string(42, ' ') + "| " + padRight(playerText(l), 30) + battingFigures(l));
        }
    }
    const BATTER_STATS winnerTotals = totalsOf(winner);
    const BATTER_STATS loserTotals = totalsOf(loser);
    m_lines.push_back(padRight(name(winnerTotals.name), 30) + battingFigures(winnerTotals) + " | " +
                      padRight(name(loserTotals.name), 30) + battingFigures(loserTotals));
    m_lines.push_back(separator);
}

void BoxScoreReport::writeFirstParagraph(const Game& game)
{
    const bool visitorsFirst = visitorsWin();
    Stat& winner = visitorsFirst ? m_visitorsStat : m_homeStat;
    Stat& loser = visitorsFirst ? m_homeStat : m_visitorsStat;
    std::string text;
    auto list = [&](const char* label, int column, int (*count)(const BATTER_STATS&)) {
        SortStats(winner, true, column, true);
        SortStats(loser, true, column, true);
        appendList(text, label, winner.batters, playerCount(winner), loser.batters, playerCount(loser), count);
    };

    list("E: ", battingcol::E, [](const BATTER_STATS& b) { return static_cast<int>(b.errors); });

    // Double plays are credited to the club in the field.
    int visitorsDP = 0, homeDP = 0, visitorsLOB = 0, homeLOB = 0;
    for (int i = 0; i < m_inningCount; ++i) {
        const INNING& inning = game.innings[i];
        for (const AT_BAT& atBat : inning.top.atBats)
            if (isOneOf(atBat.outKind, {OutKind::DoublePlay, OutKind::GroundedIntoDP}))
                ++homeDP;
        for (const AT_BAT& atBat : inning.bottom.atBats)
            if (isOneOf(atBat.outKind, {OutKind::DoublePlay, OutKind::GroundedIntoDP}))
                ++visitorsDP;
        visitorsLOB += CountHalfTotals(inning.top).leftOnBase;
        homeLOB += CountHalfTotals(inning.bottom).leftOnBase;
    }
    if (visitorsDP > 0 || homeDP > 0) {
        const bool visitorsAhead = visitorsDP >= homeDP;
        const ClubLine& more = visitorsAhead ? m_visitorsLine : m_homeLine;
        const ClubLine& fewer = visitorsAhead ? m_homeLine : m_visitorsLine;
        const int moreCount = visitorsAhead ? visitorsDP : homeDP;
        const int fewerCount = visitorsAhead ? homeDP : visitorsDP;
        text += "DP: " + formatText("%s %d", more.name.c_str(), moreCount);
        if (fewerCount > 0)
            text += formatText(", %s %d", fewer.name.c_str(), fewerCount);
        text += ". ";
    }
    if (visitorsLOB < homeLOB)
        text += formatText("LOB: %s %d, %s %d. ", m_visitorsLine.name.c_str(), visitorsLOB, m_homeLine.name.c_str(),
                           homeLOB);
    else
        text += formatText("LOB: %s %d, %s %d. ", m_homeLine.name.c_str(), homeLOB, m_visitorsLine.name.c_str(),
                           visitorsLOB);

    list("2B: ", battingcol::Double, [](const BATTER_STATS& b) { return static_cast<int>(b.doubles); });
    list("3B: ", battingcol::Triple, [](const BATTER_STATS& b) { return static_cast<int>(b.triples); });
    list("HR: ", battingcol::HR, [](const BATTER_STATS& b) { return static_cast<int>(b.homeRuns); });
    list("SB: ", battingcol::SB, [](const BATTER_STATS& b) { return static_cast<int>(b.stolenBases); });

    // Caught stealing, in the order the stolen-base sort left.
    std::string caught;
    for (const Stat* stat : {&winner, &loser}) {
        for (int i = 0; i < playerCount(*stat); ++i) {
            const BATTER_STATS& b = stat->batters[static_cast<std::size_t>(i)];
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

    m_lines.emplace_back();
    AddWrappedLines(m_lines, text, kWidth);
}

void BoxScoreReport::writePitching()
{
    const bool visitorsFirst = visitorsWin();
    Stat& winner = visitorsFirst ? m_visitorsStat : m_homeStat;
    Stat& loser = visitorsFirst ? m_homeStat : m_visitorsStat;
    const ClubLine& winnerLine = visitorsFirst ? m_visitorsLine : m_homeLine;
    const ClubLine& loserLine = visitorsFirst ? m_homeLine : m_visitorsLine;

    m_lines.emplace_back();
    SortStats(winner, false, pitchingcol::IP, true);
    SortStats(loser, false, pitchingcol::IP, true);
    auto pitcherLines = [&](const Stat& stat, bool winning) {
        for (int i = 0; i < pitcherCount(stat); ++i) {
            const PITCHER_STATS& p = stat.pitchers[static_cast<std::size_t>(i)];
            std::string label = name(p.name);
            if (winning && p.wins > 0)
                label += " W";
            if (!winning && p.losses > 0)
                label += " L";
            m_lines.push_back(padRight(label, 30) + formatText(" %6.2f %2d %2d %2d %2d %2d",
                                                               inningsPitched(p, m_outsPerInning), p.hits, p.runs,
                                                               p.earnedRuns, p.walks, p.strikeouts));
        }
    };
    m_lines.push_back(padRight(winnerLine.name, 30) + "    IP   H  R ER BB SO");
    pitcherLines(winner, true);
    m_lines.emplace_back();
    m_lines.push_back(padRight(loserLine.name, 30));
    pitcherLines(loser, false);
    m_lines.emplace_back();
}

void BoxScoreReport::writeSecondParagraph(const Game& game)
{
    const bool visitorsFirst = visitorsWin();
    Stat& winner = visitorsFirst ? m_visitorsStat : m_homeStat;
    Stat& loser = visitorsFirst ? m_homeStat : m_visitorsStat;
    std::string text;

    std::string hitBatters;
    for (int i = 0; i < m_inningCount; ++i) {
        for (const HALF_INNING* half : {&game.innings[i].top, &game.innings[i].bottom}) {
            for (const AT_BAT& atBat : half->atBats) {
                if (atBat.onBaseKind != OnBaseKind::HitByPitch)
                    continue;
                if (!hitBatters.empty())
                    hitBatters += ", ";
                hitBatters += "by ";
                hitBatters += lastPitcherName(atBat);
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
    SortStats(winner, true, battingcol::PB, true);
    SortStats(loser, true, battingcol::PB, true);
    appendList(text, "PB: ", winner.batters, playerCount(winner), loser.batters, playerCount(loser),
               [](const BATTER_STATS& b) { return static_cast<int>(b.passedBalls); });
    pitcherList("Balk: ", pitchingcol::BK, [](const PITCHER_STATS& p) { return static_cast<int>(p.balks); });

    const int hours = game.header.durationHours;
    const int minutes = game.header.durationMinutes;
    const int attendance = game.header.attendance;
    text += formatText("T: %d:%02d.", hours, minutes);
    text += formatText(" A: %d.", attendance);
    AddWrappedLines(m_lines, text, kWidth);
    m_lines.emplace_back();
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

// Reads the text back by character positions, as the page is built from it.
class LineReader
{
public:
    explicit LineReader(const std::vector<std::string>& lines) : m_lines(lines) {}

    std::size_t size() const { return m_lines.size(); }
    std::string_view line(std::size_t n) const { return n < m_lines.size() ? std::string_view(m_lines[n]) : ""; }
    // length characters from pos; a line shorter than that reads as blanks.
    std::string field(std::size_t n, std::size_t pos, std::size_t length) const
    {
        return padRight(characterSpan(line(n), pos, length), length);
    }
    // Characters 0 to 29 without trailing blanks; the first stays even when blank.
    std::string nameField(std::size_t n) const
    {
        std::string value = field(n, 0, 30);
        while (value.size() > 1 && value.back() == ' ')
            value.pop_back();
        return value;
    }

private:
    const std::vector<std::string>& m_lines;
};

std::string padded(const std::string& text, std::size_t width)
{
    return padRight(text, width);
}

bool allBlank(std::string_view text)
{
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
    if (form == BoxScoreForm::Text) {
        out += boxScoreText(report);
        return;
    }
    const bool html = form == BoxScoreForm::Html;
    const LineReader text(report.lines());
    const std::size_t count = text.size();
    const FontTags tags = HtmlFontTags(settings);
    const char* bodyTag = tags.body.c_str();
    const char* headerTag = tags.header.c_str();
    const char* closeTag = tags.close.c_str();
    const std::string headerColour = HtmlColorText(settings.htmlHeaderColor);
    const std::string primaryColour = HtmlColorText(settings.htmlPrimaryRowColor);
    const std::string alternateColour = HtmlColorText(settings.htmlAlternateRowColor);
    auto rowColour = [&](std::size_t n) -> const std::string& { return n % 2 == 0 ? primaryColour : alternateColour; };
    auto esc = [](std::string_view value) { return htmlEscape(value); };
    const int innings = report.inningCount();
    const BoxScoreReport::ClubLine& visitors = report.visitorsLine();
    const BoxScoreReport::ClubLine& home = report.homeLine();

    // 1. Head and title row; a comma-separated file starts with the UTF-8 byte order mark for spreadsheets.
    if (!html && out.empty())
        out += kUtf8ByteOrderMark;
    if (html) {
        WritePageHead(out, settings, text.line(0), mode);
        out += "\n<TABLE CELLPADDING=3 CELLSPACING=0 BORDER=1>\n";
        out += formatText("\n\t<th colspan=%d bgcolor=%s>%s%s%s</th>\n", innings + 4, headerColour.c_str(), headerTag,
                          esc(text.line(0)).c_str(), closeTag);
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

    // 3. Club rows, from the game and the statistics rather than the text.
    auto clubRow = [&](const BoxScoreReport::ClubLine& club, uint32_t colour) {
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
    clubRow(visitors, settings.htmlPrimaryRowColor);
    clubRow(home, settings.htmlAlternateRowColor);

    // 4. The batting table.
    if (html) {
        out += "\n</TABLE><br>";
        out += "\n<TABLE WIDTH=600 CELLPADDING=3 CELLSPACING=0 BORDER=1>\n";
    }

    // 5. The score line.
    if (html)
        out += formatText("\n\t<th colspan=10 align=left bgcolor=%s>%s%s%s</th>\n", headerColour.c_str(), headerTag,
                          esc(text.line(10)).c_str(), closeTag);
    else
        out += "\n" + csvQuoted(text.line(10));

    // 6. Team and column headings, the winner first.
    const BoxScoreReport::ClubLine& winner = report.visitorsWin() ? visitors : home;
    const BoxScoreReport::ClubLine& loser = report.visitorsWin() ? home : visitors;
    if (html) {
        out += formatText("\n\t<tr bgcolor=%s><td align=left colspan=5>%s%s%s</td><td align=left "
                          "colspan=5>%s%s%s</td></tr>",
                          headerColour.c_str(), headerTag, esc(winner.name).c_str(), closeTag, headerTag,
                          esc(loser.name).c_str(), closeTag);
        std::string columns = formatText("\n\t<tr bgcolor=%s><td>&nbsp;</td>", headerColour.c_str());
        for (int side = 0; side < 2; ++side) {
            if (side == 1)
                columns += "<td>&nbsp;</td>";
            for (const char* column : {"ab", "r", "h", "bi"})
                columns += formatText("<td align=center>%s%s%s</td>", headerTag, column, closeTag);
        }
        out += columns + "</tr>";
    } else {
        out += "\n" + csvField(winner.name) + ",,,,,," + csvField(loser.name);
        out += "\n,ab,r,h,bi,,,ab,r,h,bi";
    }

    // 7. Batting rows, up to the separator.
    const std::string hyphens(27, '-');
    std::size_t n = 14;
    for (; n < count && text.line(n).find(hyphens) == std::string_view::npos; ++n) {
        const std::string playerName = text.nameField(n);
        const bool totals = playerName == kTeamTotalsName;
        const std::string left[4] = {text.field(n, 30, 2), text.field(n, 33, 2), text.field(n, 36, 2),
                                     text.field(n, 39, 2)};
        const std::string other = text.field(n, 44, 30);
        const std::string right[4] = {text.field(n, 74, 2), text.field(n, 77, 2), text.field(n, 80, 2),
                                      text.field(n, 83, 2)};
        if (html) {
            const char* tag = totals ? headerTag : bodyTag;
            appendNameRow(out, totals ? headerColour : rowColour(n), tag, padded(playerName, 30), closeTag);
            for (const std::string& value : left)
                appendCell(out, "\n\t\t<td align=center>", tag, value, closeTag, "</td>");
            appendCell(out, "\n\t\t<td align=left>", tag, other, closeTag, "</td>");
            for (int k = 0; k < 4; ++k)
                appendCell(out, "\n\t\t<td align=center>", tag, right[k], closeTag, k < 3 ? "</td>" : "</td></tr>");
        } else {
            out += "\n" + csvField(padded(playerName, 30));
            out += "," + csvField(left[0]) + "," + csvField(left[1]) + "," + csvField(left[2]);
            out += "," + csvField(left[3]) + ",";
            out += "," + csvField(other);
            for (const std::string& value : right)
                out += "," + csvField(value);
        }
    }

    // 8.
    out += html ? "\n</TABLE>" : "\n";

    // 9. The first paragraph: the lines after the separator up to the next empty line.
    std::size_t next = count;
    if (n < count) {
        std::size_t p = n + 1;
        if (html)
            out += formatText("\n<br><TABLE><tr bgcolor=%s><td>%s", rowColour(p).c_str(), bodyTag);
        auto writeLine = [&](std::size_t k) {
            if (html) {
                out += '\n';
                appendHtmlEscaped(out, text.line(k));
                out += "<br>";
            } else
                out += csvQuoted(text.line(k)) + "\n";
        };
        if (p < count && !text.line(p).empty())
            writeLine(p);
        ++p;
        for (; p < count && !text.line(p).empty(); ++p)
            writeLine(p);
        if (html)
            out += formatText("\n%s</td></tr></TABLE>", closeTag);
        next = p;
    }

    // 10.
    if (html)
        out += "\n<br><TABLE WIDTH=600 CELLPADDING=3 CELLSPACING=0 BORDER=1>\n";

    // 11. Pitching rows: two blocks, each the non-empty lines after one empty line.
    for (int block = 0; block < 2 && next < count; ++block) {
        if (text.line(next).empty())
            ++next;
        for (; next < count && !text.line(next).empty(); ++next) {
            const std::string pitcherName = text.nameField(next);
            const bool heading = pitcherName == visitors.name || pitcherName == home.name;
            const std::string fields[6] = {text.field(next, 30, 7), text.field(next, 38, 2), text.field(next, 41, 2),
                                           text.field(next, 44, 2), text.field(next, 47, 2), text.field(next, 50, 2)};
            if (html) {
                const char* tag = heading ? headerTag : bodyTag;
                appendNameRow(out, heading ? headerColour : rowColour(next), tag, padded(pitcherName, 30), closeTag);
                for (int k = 0; k < 6; ++k) {
                    const std::string_view end = k < 5 ? "</td>" : "</td></tr>";
                    if (allBlank(fields[k])) {
                        out += "\n\t\t<td align=center>";
                        out += tag;
                        out += "&nbsp;";
                        out += closeTag;
                        out += end;
                    } else {
                        appendCell(out, "\n\t\t<td align=center>", tag, fields[k], closeTag, end);
                    }
                }
            } else {
                out += "\n" + csvField(padded(pitcherName, 30)) + ",";
                for (const std::string& value : fields)
                    out += "," + csvField(value);
            }
        }
    }

    // 12.
    if (html)
        out += "\n</TABLE><br>\n<TABLE>";
    else
        out += "\n";

    // 13. Everything left: the second paragraph and the play-by-play.
    if (html) {
        bool alternate = next % 2 == 1;
        bool inRow = false;
        for (std::size_t k = next; k < count; ++k) {
            const std::string_view line = text.line(k);
            if (line.empty()) {
                if (inRow)
                    out += formatText("\n%s</td></tr>", closeTag);
                inRow = false;
                continue;
            }
            if (!inRow) {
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
        for (std::size_t k = next; k < count; ++k)
            out += csvQuoted(text.line(k)) + "\n";
    }

    // 14.
    if (html)
        WritePageFooter(out, mode, time);
    else
        WriteCsvFooter(out);
}

} // namespace tallyvane

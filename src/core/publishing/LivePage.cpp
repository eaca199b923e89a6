/*
 * Builds the self-refreshing phone page for a game in progress as one HTML string: a heading with
 * the score, the line score, the current situation, and the latest described plays. It works on a
 * copy of the game with its score recomputed, so the caller's game is not changed. The position of
 * play comes from currentInning, topHalf and currentAtBat. Team, batter and pitcher names and play
 * descriptions are HTML-escaped before they go into the page.
 */
#include "publishing/LivePage.h"

#include "model/Innings.h"
#include "model/PlayState.h"
#include "model/TextCodec.h"
#include "model/Vocabulary.h"
#include "publishing/PageNames.h"
#include "reports/PlayByPlay.h"

#include <cstdio>
#include <vector>

namespace tallyvane {

namespace {

std::string escaped(const std::string& text)
{
    return htmlEscape(text);
}

// Inline style so the page needs no other file; the .scroll wrapper lets a wide line score scroll
// sideways on a narrow screen.
const char* const kStyle =
    "body{font-family:system-ui,-apple-system,'Segoe UI',Roboto,sans-serif;margin:0;padding:12px;"
    "background:#f6f7f2;color:#1b1b1b;font-size:17px}"
    "h1{font-size:1.25em;margin:0 0 8px}"
    ".card{background:#fff;border-radius:10px;padding:10px 12px;margin:0 0 12px;box-shadow:0 1px 3px #0002}"
    "table{border-collapse:collapse;width:100%;font-variant-numeric:tabular-nums}"
    "th,td{padding:4px 3px;text-align:center}th{color:#666;font-weight:600;font-size:.85em}"
    "td.team{text-align:left;font-weight:600;white-space:nowrap;overflow:hidden;text-overflow:ellipsis;"
    "max-width:8em}td.total{font-weight:700}.scroll{overflow-x:auto}"
    ".state{display:flex;justify-content:space-between;align-items:center;font-size:1.05em}"
    ".bases{font-size:1.4em;letter-spacing:2px}ol{margin:0;padding-left:1.2em}li{margin:4px 0}"
    "footer{color:#777;font-size:.8em;text-align:center}";

std::string teamName(const Team& team)
{
    return fieldUtf8(team.name);
}

} // namespace

// Folder, last extension and blanks are dropped, so "Games/Home Opener.GAM" gives
// "HomeOpener_LIVE.HTM".
std::string livePageName(const std::string& gamePath)
{
    return gameBaseName(gamePath) + "_LIVE.HTM";
}

std::string livePage(const Game& game, int refreshSeconds, const PageTime& time)
{
    // Copy, so that RecomputeScore fills visitorRuns and homeRuns without touching the caller's
    // game.
    Game counted = game;
    RecomputeScore(counted);
    const std::string visitors = teamName(counted.visitors), home = teamName(counted.home);
    // At least nine columns, widened to the last inning with any at-bat: at-bats in inning index
    // 10 give 11 columns.
    int innings = 9;
    for (int i = 0; i < kMaxInnings; ++i)
        if (!counted.innings[i].top.atBats.empty() || !counted.innings[i].bottom.atBats.empty())
            innings = std::max(innings, i + 1);

    std::string page = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    if (refreshSeconds > 0)
        page += "<meta http-equiv=\"refresh\" content=\"" + std::to_string(refreshSeconds) + "\">\n";
    page += "<title>" + escaped(visitors) + " at " + escaped(home) + "</title>\n<style>" + kStyle +
            "</style></head><body>\n";
    page += "<h1>" + escaped(visitors) + " " + std::to_string(counted.visitorRuns) + ", " + escaped(home) + " " +
            std::to_string(counted.homeRuns) + "</h1>\n";

    // The line score.
    page += "<div class=\"card scroll\"><table><tr><th></th>";
    for (int i = 1; i <= innings; ++i)
        page += "<th>" + std::to_string(i) + "</th>";
    page += "<th>R</th><th>H</th><th>E</th></tr>\n";
    // The first row is the visitors (top halves), the second the home team (bottom halves).
    for (const bool top : {true, false}) {
        page += "<tr><td class=\"team\">" + escaped(top ? visitors : home) + "</td>";
        int runs = 0, hits = 0, errors = 0;
        for (int i = 0; i < innings; ++i) {
            const HALF_INNING& half = counted.half(i, top);
            // Errors are charged to the fielding side: they count in the other side's half.
            errors += CountHalfTotals(counted.half(i, !top)).errors;
            // Errors were added before this test, so a fielding side's errors still count when its
            // own half of that inning is empty.
            if (half.atBats.empty()) {
                page += "<td></td>";
                continue;
            }
            const HalfTotalCounts totals = CountHalfTotals(half);
            runs += totals.runs;
            hits += totals.hits;
            page += "<td>" + std::to_string(totals.runs) + "</td>";
        }
        page += "<td class=\"total\">" + std::to_string(runs) + "</td><td>" + std::to_string(hits) + "</td><td>" +
                std::to_string(errors) + "</td></tr>\n";
    }
    page += "</table></div>\n";

    // The situation at the position of play.
    const bool top = counted.topHalf != 0;
    // Situation lines describe the current half, whichever half the line score shows last.
    const HALF_INNING& half = counted.currentHalf();
    const int inning = counted.currentInning + 1;
    const int outs = OutsInHalf(counted);
    // Index 0 is unused so that base numbers 1 to 3 index directly.
    bool onBase[4] = {};
    // RunnersOnBase gives at-bat slots of the current half; a base outside 1 to 3 is ignored.
    for (const int slot : RunnersOnBase(counted))
        if (const int base = half.atBats[static_cast<std::size_t>(slot)].base; base >= 1 && base <= 3)
            onBase[base] = true;
    std::string runnersText;
    // Runners on first and third give "1st, 3rd".
    for (int base = 1; base <= 3; ++base)
        if (onBase[base])
            runnersText += (runnersText.empty() ? "" : ", ") + std::to_string(base) + OrdinalSuffix(base);
    page += "<div class=\"card\"><div class=\"state\"><span>" + std::string(top ? "Top" : "Bottom") + " of the " +
            std::to_string(inning) + OrdinalSuffix(inning) + "</span><span>" + std::to_string(outs) +
            (outs == 1 ? " out" : " outs") + "</span></div>\n";
    page += "<p>Runners: " + (runnersText.empty() ? std::string("none") : runnersText) + "</p>\n";
    const int slot = counted.currentAtBat;
    // With no valid working slot, the count, batter and pitcher lines are left out.
    if (slot >= 0 && slot < static_cast<int>(half.atBats.size())) {
        const AT_BAT& atBat = half.atBats[static_cast<std::size_t>(slot)];
        const int balls = atBat.balls, strikes = atBat.strikes;
        // Balls before strikes, e.g. "3-2".
        page += "<p>Count: " + std::to_string(balls) + "-" + std::to_string(strikes) + "</p>\n";
        page += "<p>At bat: " + escaped(fieldUtf8(atBat.batter.name)) +
                "<br>Pitching: " + escaped(fieldUtf8(lastPitcherOf(atBat).name)) + "</p>\n";
    }
    page += "</div>\n";

    // The latest plays, newest first.
    std::vector<std::string> plays;
    // Collected oldest first, top before bottom in each inning; at-bats with no description are
    // skipped.
    for (int i = 0; i < kMaxInnings; ++i)
        for (const bool halfTop : {true, false})
            for (const AT_BAT& atBat : counted.half(i, halfTop).atBats)
                if (std::string said = DescribeAtBat(atBat); !said.empty())
                    plays.push_back((halfTop ? "Top " : "Bottom ") + std::to_string(i + 1) + ": " + said);
    page += "<div class=\"card\"><h2 style=\"font-size:1em;margin:0 0 6px\">Latest plays</h2><ol>\n";
    // At most the eight newest, read from the end so the newest comes first.
    for (std::size_t k = 0; k < plays.size() && k < 8; ++k)
        page += "<li>" + escaped(plays[plays.size() - 1 - k]) + "</li>\n";
    page += "</ol></div>\n";

    char stamp[64];
    // Month/day/year then hour:minutes:seconds, with minutes and seconds padded to two digits;
    // snprintf truncates to the 64-byte buffer.
    std::snprintf(stamp, sizeof stamp, "%d/%d/%d %d:%02d:%02d", time.month, time.day, time.year, time.hour, time.minute,
                  time.second);
    page += "<footer>Game in progress &middot; updated " + std::string(stamp) +
            (refreshSeconds > 0 ? " &middot; refreshes every " + std::to_string(refreshSeconds) + " s" : "") +
            "<br>Quarnel Tallyvane</footer>\n</body></html>\n";
    return page;
}

} // namespace tallyvane

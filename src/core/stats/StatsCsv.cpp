/*
 * Writes the full comma-separated export of one page straight from the record fields, without
 * going through the StatColumns rows. The header line comes first, then each record on its own
 * line, with every line after the header starting with a line end. Whole numbers go through
 * appendInt and real values through appendFloat with printf's "%f"; each helper writes its own
 * leading comma, so only the name field stands without one. Percentages are multiplied by 0.01 so
 * that this form holds them as fractions.
 */
#include "stats/StatsCsv.h"

#include "model/TextCodec.h"
#include "reports/HtmlStyle.h"

#include <cstdio>

namespace tallyvane {

namespace {

void appendf(std::string& out, const char* format, double value)
{
    // snprintf returns the length the full text would have needed; when that reaches the buffer's
    // size, only the 63 characters actually written are appended, leaving out the terminating
    // zero.
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, format, value);
    // A negative return means snprintf failed, and nothing is appended.
    if (n > 0)
        out.append(buffer,
                   static_cast<std::size_t>(n) < sizeof buffer ? static_cast<std::size_t>(n) : sizeof buffer - 1);
}

void appendInt(std::string& out, int32_t value)
{
    out += ',';
    out += std::to_string(value);
}

void appendFloat(std::string& out, double value)
{
    out += ',';
    // "%f" always gives six decimals: an average of 1/3 is written as 0.333333.
    appendf(out, "%f", value);
}

} // namespace

std::string fullStatsCsv(const Stat& stat, bool batting)
{
    std::string out;
    if (batting) {
        out = "Name,GP,IP,AVG,Hits,OAB,1B,2B,3B,HR,Slug,BB,HBP,RE,SAC,OBA,SB,Att,SB%,PO,AS,ER,F%,SO,R,RBIs,PA,FC,SF,BS";
        // About 160 bytes per record are reserved; this only sets the capacity, and a longer line
        // still fits.
        out.reserve(out.size() + stat.batters.size() * 160);
        for (const BATTER_STATS& b : stat.batters) {
            out += '\n';
            // The name leads the line with no comma; csvField quotes a name that holds a comma or
            // a quote.
            out += csvField(fieldUtf8(b.name));
            appendInt(out, b.gamesPlayed);
            appendInt(out, b.inningsPlayed);
            appendFloat(out, b.average);
            appendInt(out, b.hits);
            appendInt(out, b.officialAtBats);
            appendInt(out, b.singles);
            appendInt(out, b.doubles);
            appendInt(out, b.triples);
            appendInt(out, b.homeRuns);
            appendFloat(out, b.slugging);
            appendInt(out, b.walks);
            appendInt(out, b.hitByPitch);
            appendInt(out, b.reachedOnError);
            appendInt(out, b.sacrifices);
            appendFloat(out, b.onBaseAverage);
            appendInt(out, b.stolenBases);
            appendInt(out, b.stealAttempts);
            // A steal percentage of 75 is written as 0.750000.
            appendFloat(out, b.stealPercent * 0.01);
            appendInt(out, b.putouts);
            appendInt(out, b.assists);
            appendInt(out, b.errors);
            appendFloat(out, b.fieldingPercent);
            appendInt(out, b.strikeouts);
            appendInt(out, b.runs);
            appendInt(out, b.rbi);
            appendInt(out, b.plateAppearances);
            appendInt(out, b.fieldersChoice);
            appendInt(out, b.sacrificeFlies);
            appendInt(out, b.sacrificeBunts);
        }
        return out;
    }
    out = "Name,GS,GC,SA,BF,H,1B,2B,3B,HR,R,BB,HB,BK,WP,SO,W,L,PCT,PC,TS,TB,FPS%,IP,ER,ERA,OBA";
    out.reserve(out.size() + stat.pitchers.size() * 160);
    for (const PITCHER_STATS& p : stat.pitchers) {
        out += '\n';
        out += csvField(fieldUtf8(p.name));
        // These 17 counts follow the header's order from GS to L.
        for (int32_t value :
             {p.gamesStarted, p.completeGames, p.saves, p.battersFaced, p.hits, p.singles, p.doubles, p.triples,
              p.homeRuns, p.runs, p.walks, p.hitBatters, p.balks, p.wildPitches, p.strikeouts, p.wins, p.losses})
            appendInt(out, value);
        appendFloat(out, p.winPercent * 0.01);
        appendInt(out, p.pitchCount);
        appendInt(out, p.totalStrikes);
        appendInt(out, p.totalBalls);
        appendFloat(out, p.firstStrikePercent * 0.01);
        // Innings pitched are derived from the record and the table's outs per inning rather than
        // read from a field.
        appendFloat(out, inningsPitched(p, stat.outsPerInning));
        appendInt(out, p.earnedRuns);
        appendFloat(out, p.era);
        appendFloat(out, p.onBaseAverage);
    }
    return out;
}

} // namespace tallyvane

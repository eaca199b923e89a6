#pragma once

// The box score of one game: the line score, both clubs' batting lines, a paragraph of extra facts, the pitching
// lines, a second paragraph and the play-by-play, as lines of fixed-width text; and the same turned into an HTML
// page or a comma-separated file. The figures come from one Stat per club over this one game, own side.

#include "files/Settings.h"
#include "model/Game.h"
#include "reports/HtmlStyle.h"
#include "stats/Stat.h"

#include <string>
#include <vector>

namespace tallyvane {

enum class BoxScoreForm
{
    Text,
    Html,
    Csv
};

// The box score as one value: what the text, the page and the comma-separated file all show.
struct BoxScoreClubLine
{
    std::string name;
    std::vector<int> runsByInning;
    int runs = 0;
    int hits = 0;
    int errors = 0;
    bool hasBatters = false; // a club without batter records shows no H and E of its own
};

struct BoxScoreBattingLine
{
    std::string player; // name and positions: "Jones ss-p-lf"
    int atBats = 0;
    int runs = 0;
    int hits = 0;
    int rbi = 0;
};

struct BoxScorePitchingLine
{
    std::string pitcher; // name, with " W" for the winner's winning pitcher and " L" for the loser's losing one
    double innings = 0;
    int hits = 0;
    int runs = 0;
    int earnedRuns = 0;
    int walks = 0;
    int strikeouts = 0;
};

struct BoxScoreSide
{
    std::string name;
    std::vector<BoxScoreBattingLine> batting;   // in the order the players appeared
    BoxScoreBattingLine totals;                 // "TEAM TOTALS"
    std::vector<BoxScorePitchingLine> pitching; // most innings first
};

struct BoxScore
{
    int inningCount = 0;
    BoxScoreClubLine visitors;
    BoxScoreClubLine home;
    bool visitorsWin = true; // also on equal runs
    BoxScoreSide winner;
    BoxScoreSide loser;
    std::vector<std::string> facts;     // errors, double plays, runners left, extra-base hits ...; wrapped
    std::vector<std::string> moreFacts; // hit batters, wild pitches, passed balls, balks, time, attendance; wrapped
    std::vector<std::string> playByPlay;
};

class BoxScoreReport
{
public:
    // Builds everything from the game, which is only read. For a game being scored, pass
    // WithWorkingAtBat(game, workingAtBat) (model/PlayState.h). The half-inning totals shown are counted from the
    // at-bats, whatever the stored totals say.
    void build(const Game& game, const Settings& settings);

    const BoxScore& value() const { return m_value; }
    // The value as lines of fixed-width text.
    const std::vector<std::string>& lines() const { return m_lines; }
    int inningCount() const { return m_value.inningCount; }
    int visitorRuns() const { return m_value.visitors.runs; }
    int homeRuns() const { return m_value.home.runs; }
    const Stat& visitorsStat() const { return m_visitorsStat; }
    const Stat& homeStat() const { return m_homeStat; }
    bool visitorsWin() const { return m_value.visitorsWin; }

    using ClubLine = BoxScoreClubLine;
    const ClubLine& visitorsLine() const { return m_value.visitors; }
    const ClubLine& homeLine() const { return m_value.home; }

private:
    void collectBatting();
    void collectFacts(const Game& game);
    void collectPitching();
    void collectMoreFacts(const Game& game);

    BoxScore m_value;
    std::vector<std::string> m_lines;
    Stat m_visitorsStat;
    Stat m_homeStat;
    int m_outsPerInning = 3;
};

// The lines of the text form, in the order the page reads them.
std::vector<std::string> boxScoreLines(const BoxScore& box);

// The text form: every line followed by a line end.
std::string boxScoreText(const BoxScoreReport& report);

// Appends the HTML or comma-separated form of the box score (the text form for BoxScoreForm::Text). The mode says
// whether the page is live (refresh declaration and game-in-progress footer); time is the moment of writing.
void WriteBoxScorePage(std::string& out, const BoxScoreReport& report, BoxScoreForm form, const Settings& settings,
                       const PageMode& mode, const PageTime& time);

} // namespace tallyvane

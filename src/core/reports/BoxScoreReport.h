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

class BoxScoreReport
{
public:
    // Builds everything from the game, which is only read. For a game being scored, pass
    // WithWorkingAtBat(game, workingAtBat) (model/PlayState.h). The half-inning totals shown are counted from the
    // at-bats, whatever the stored totals say.
    void build(const Game& game, const Settings& settings);

    const std::vector<std::string>& lines() const { return m_lines; }
    int inningCount() const { return m_inningCount; }
    int visitorRuns() const { return m_visitorRuns; }
    int homeRuns() const { return m_homeRuns; }
    const Stat& visitorsStat() const { return m_visitorsStat; }
    const Stat& homeStat() const { return m_homeStat; }
    // The visiting side counts as the winner on equal runs.
    bool visitorsWin() const { return m_visitorRuns >= m_homeRuns; }

    // What the page's line-score rows take from the game rather than from the text.
    struct ClubLine
    {
        std::string name;
        std::vector<int> runsByInning;
        int runs = 0;
        int hits = 0;
        int errors = 0;
    };
    const ClubLine& visitorsLine() const { return m_visitorsLine; }
    const ClubLine& homeLine() const { return m_homeLine; }

private:
    void writeLineScore();
    void writeBatting();
    void writeFirstParagraph(const Game& game);
    void writePitching();
    void writeSecondParagraph(const Game& game);

    std::vector<std::string> m_lines;
    Stat m_visitorsStat;
    Stat m_homeStat;
    int m_inningCount = 0;
    int m_visitorRuns = 0;
    int m_homeRuns = 0;
    int m_outsPerInning = 3;
    ClubLine m_visitorsLine;
    ClubLine m_homeLine;
};

// The text form: every line followed by a line end.
std::string boxScoreText(const BoxScoreReport& report);

// Appends the HTML or comma-separated form of the box score (the text form for BoxScoreForm::Text). The mode says
// whether the page is live (refresh declaration and game-in-progress footer); time is the moment of writing.
void WriteBoxScorePage(std::string& out, const BoxScoreReport& report, BoxScoreForm form, const Settings& settings,
                       const PageMode& mode, const PageTime& time);

} // namespace tallyvane

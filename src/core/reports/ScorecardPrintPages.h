#pragma once

// How a game's scorecard falls onto printed pages: for each side, bands of lineup rows, each band across as many
// pages as its columns need, then the notes. A pure function of the game, the options and a few lengths of the
// page (all in one unit, the printer's or any other); the painter only draws what it returns.

#include "model/Game.h"

#include <vector>

namespace tallyvane {

enum class PrintSide
{
    Visitors = 0,
    Home = 1,
    Both = 2
};

// Kept for the run, not in the settings.
struct ScorecardPrintOptions
{
    PrintSide side = PrintSide::Visitors;
    bool fitToPageWidth = false;
    int columns = 9; // 1 to 15 when not fitting to the page width
    bool notesOnSeparatePage = true;
    bool printEmptyFields = true;
};

// Lengths of the page, measured by the painter from its fonts.
struct ScorecardPrintMetrics
{
    double pageHeight = 0;
    double lineHeight = 0;      // the main font's "W"
    double cellsWidth = 0;      // from the lineup column's right edge to the right margin
    double rowsTop[2] = {0, 0}; // where the first row starts on a page of the visitors [0] and of home [1]
    double notesTop = 0;        // where the first note starts on a notes page
    double noteLineHeight = 0;  // a line of note text (measured with the bold face, as the heading)
    double letterWidth = 0;     // the main font's "W"
};

inline constexpr int kPrintCellPixelsWide = 167; // the blank cell picture
inline constexpr int kPrintCellPixelsHigh = 145;
inline constexpr int kMaxPrintColumns = 15;
// No printout runs longer than this, whatever the game holds.
inline constexpr int kMaxPrintedPages = 500;

struct PrintedCell
{
    int column = 0;
    int inning = 0;          // 0-based
    int slot = -1;           // index in the half's at-bats; -1 for an empty cell
    bool closesHalf = false; // the half's last at-bat, once the next inning's top has begun
};

struct PrintedRow
{
    int battingOrder = 1;
    std::vector<int> players; // indexes in the side's lineup, in lineup order
    std::vector<PrintedCell> cells;
    double top = 0;
    double height = 0;
};

struct PrintedInning
{
    int inning = 0; // 0-based
    int firstColumn = 0;
    int columnCount = 1;
};

struct PrintedNote
{
    int index = 0;  // in the game's notes
    int lines = 1;  // lines printed (a note taller than an empty page is cut)
    double top = 0; // of its heading
};

struct ScorecardPrintPage
{
    bool notes = false;
    bool topHalf = true; // the side whose card this is (top halves: visitors)
    int columns = 0;
    double scale = 1; // E: cell picture pixels to page units
    std::vector<PrintedRow> rows;
    std::vector<PrintedInning> innings;
    double rowsBottom = 0;
    bool sideComplete = false; // nothing of this side remains: the pitchers of record and umpires follow
    std::vector<PrintedNote> notesOnPage;
};

// The lineup a side's card lists: the side's batting half of the last inning in use (every player who batted).
const std::vector<PLAYER>& printedLineup(const Game& game, bool topHalf);

// The note's lines as printed: its own line breaks kept (CR LF or LF), never wrapped.
std::vector<std::string> noteLines(const NOTE& note);

std::vector<ScorecardPrintPage> paginateScorecard(const Game& game, const ScorecardPrintOptions& options,
                                                  const ScorecardPrintMetrics& metrics);

} // namespace tallyvane

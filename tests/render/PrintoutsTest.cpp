// The printed pages: the scorecard and blank sheets against golden pictures, and every printout through
// tallyvane-cli print, read back with pdfinfo and pdftotext.

#include "CliRun.h"
#include "GoldenImage.h"
#include "ScorecardFixtures.h"

#include "files/GameFile.h"
#include "files/TeamFile.h"
#include "model/Innings.h"
#include "model/TextCodec.h"
#include "print/BlankSheetPrintJob.h"
#include "print/ScorecardPrintJob.h"

#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tallyvane::testing {
namespace {

// A letter page at 100 dots per inch.
QImage pageImage(const PrintJob& job, int index, const QSize& size = QSize(850, 1100))
{
    // The image is RGB32 and filled white first, so pixels the job leaves unpainted read as paper
    // in golden and colour checks.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The page rectangle is the whole image, so at the default 850 by 1100 one unit is one dot of
    // a letter page at 100 dots per inch.
    job.paintPage(painter, QRectF(QPointF(0, 0), QSizeF(size)), index);
    return image;
}

// The game of the scorecard tests with the facts a printed card shows.
std::unique_ptr<Game> printedGame()
{
    // Adds header facts and one note to the scorecard fixture; the print command test reads them
    // back, e.g. start hour 19 and minute 5 print as 19:05.
    auto game = scorecardGame();
    game->header.attendance = 1234;
    game->header.durationHours = 2;
    game->header.durationMinutes = 41;
    game->header.startHour = 19;
    game->header.startMinute = 5;
    game->header.year = 2026;
    game->header.month = 6;
    game->header.day = 1;
    setText(game->header.field, "Riverside Park");
    setText(game->header.umpire1, "Ump One");
    setText(game->winningPitcher.name, "Winner Pitch");
    NOTE note{};
    // Note positions are zero-based: inning 2, at-bat 1 and the top half print as "Top of the 3rd,
    // 2nd At Bat".
    note.inning = 2;
    note.atBat = 1;
    note.topHalf = 1;
    // The note holds a CR LF line break, and its second line is looked for on the notes page.
    setText(note.text, "Rain delay of 20 minutes.\r\nPlay resumed at 8:10.");
    game->notes.push_back(note);
    return game;
}

ScorecardPrintInput inputOf(const Game& game, PrintSide side)
{
    // The input is aggregate-initialised with the game, three defaulted members, a colour and a
    // fixed print date; only the side varies between callers.
    ScorecardPrintInput input{game, {}, {}, {}, Qt::blue, QDate(2026, 6, 2)};
    input.options.side = side;
    return input;
}

TEST(Printouts, PagesMatchTheirGoldens)
{
    const auto game = printedGame();
    const ScorecardPrintJob card(inputOf(*game, PrintSide::Visitors));
    const QSizeF letter(850, 1100);
    ASSERT_EQ(card.pageCount(letter), 2); // the card, then the notes
    expectMatchesGolden(pageImage(card, 0), QStringLiteral("printed-scorecard-page"));
    expectMatchesGolden(pageImage(card, 1), QStringLiteral("printed-notes-page"));
    // The third number is the page count, as the three-page sheet further down shows, so this
    // sheet prints one page.
    expectMatchesGolden(pageImage(BlankSheetPrintJob({9, 9, 1}), 0), QStringLiteral("printed-blank-sheet"));
}

TEST(Printouts, LogosSitBetweenTheHeaderAndTheLineup)
{
    const auto game = printedGame();
    ScorecardPrintInput input = inputOf(*game, PrintSide::Both);
    QImage logo(120, 90, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    input.homeLogo = logo;
    const ScorecardPrintJob job(input);
    const QSizeF letter(850, 1100);
    // The header bottom and the row tops are both computed for the same letter rectangle that
    // pageImage paints.
    const double header = pageHeaderBottom(QRectF(QPointF(0, 0), letter));
    const ScorecardPrintMetrics m = job.metricsFor(letter);
    // The logo is drawn a twelfth of the page wide with its 120 by 90 shape kept. That is 850 / 12
    // ≈ 70.8 wide, so about 53.1 high.
    const double logoHeight = letter.width() / 12 * 90 / 120;
    // Home's card: its lineup below the logo, the logo below the header; the visitors' card has none.
    EXPECT_GE(m.rowsTop[1], header + logoHeight);
    EXPECT_LT(m.rowsTop[0], m.rowsTop[1]);
    // The logo is drawn where the header's date is not.
    const QImage page = pageImage(job, 0);
    // In integer division 850 / 12 / 2 is 35, so the probed column is x 770. It is white just
    // above the header's bottom and the logo's dark blue 10 dots below it.
    EXPECT_EQ(page.pixelColor(835 - 850 / 12 / 2 - 30, static_cast<int>(header) - 4), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(835 - 850 / 12 / 2 - 30, static_cast<int>(header) + 10).rgb(),
              QColor(Qt::darkBlue).rgb());
}

TEST(Printouts, GameDateLineAndBlankSheetsShrinkToThePage)
{
    GAME_HEADER header{};
    header.month = 6;
    header.day = 1;
    header.year = 2026;
    header.startHour = 7;
    setText(header.field, "Park");
    header.startMinute = 5;
    // Minutes are padded to two digits (5 gives 05), while the hour 7 is not padded.
    EXPECT_EQ(gameDateLine(header), QStringLiteral("6/1/2026 7:05 at Park"));
    header.startMinute = 10;
    EXPECT_EQ(gameDateLine(header), QStringLiteral("6/1/2026 7:10 at Park"));

    // Fifteen positions on a short page: the cells shrink so that the grid and its totals fit its height.
    const QSizeF wide(1100, 850);
    const BlankSheetPrintJob nine({9, 9, 1}), fifteen({9, 15, 1});
    // On the same landscape page, the fifteen-position sheet gets a smaller cell scale than the
    // nine-position one.
    EXPECT_LT(fifteen.cellScale(wide), nine.cellScale(wide));
    // Six lines of the page font plus fifteen cell rows at that scale must end above the page's
    // 850-unit height.
    const double bottom = 6 * QFontMetricsF(pageFont({}, wide.width(), 60)).height() +
                          15 * kPrintCellPixelsHigh * fifteen.cellScale(wide);
    EXPECT_LT(bottom, wide.height());
    // A three-page request prints three pages even with a single position.
    EXPECT_EQ(BlankSheetPrintJob({1, 1, 3}).pageCount(wide), 3);
}

// pdfinfo's page count and pdftotext's text of each page, blanks and line ends simplified to one blank.
struct PdfText
{
    // Stays zero when pdfinfo's output has no Pages line, as when the tool cannot run or cannot
    // read the file.
    int pages = 0;
    QStringList pageTexts;
};

PdfText readPdf(const QString& path)
{
    PdfText pdf;
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    // waitForFinished uses Qt's default 30-second limit; a process that fails to start leaves
    // empty output, which reads as zero pages.
    info.waitForFinished();
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.readAllStandardOutput()));
    pdf.pages = pages.hasMatch() ? pages.captured(1).toInt() : 0;
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    text.waitForFinished();
    // Runs of blanks as one: the layout's spacing is the drawing's, not the text's.
    for (const QString& page : QString::fromUtf8(text.readAllStandardOutput()).split(u'\f'))
        pdf.pageTexts << page.simplified();
    return pdf;
}

TEST(PrintCommand, GameCardsHomeFirstThenVisitorsThenNotes)
{
    QTemporaryDir dir;
    auto game = printedGame();
    const QString gamePath = dir.filePath(QStringLiteral("night.gam"));
    // The game is saved through the core so that the print command reads a real game file.
    ASSERT_TRUE(SaveGame(*game, gamePath.toStdString()));
    const QString pdfPath = dir.filePath(QStringLiteral("night.pdf"));
    const CliRun run = runCli({QStringLiteral("print"), QStringLiteral("game"), gamePath, QStringLiteral("--side"),
                               QStringLiteral("both"), QStringLiteral("--out"), pdfPath});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const PdfText pdf = readPdf(pdfPath);
    // Each side fits on one page at the default columns, and the notes take a third page.
    ASSERT_EQ(pdf.pages, 3);
    const QString home = QString::fromStdString(fieldUtf8(game->home.name));
    const QString visitors = QString::fromStdString(fieldUtf8(game->visitors.name));
    EXPECT_TRUE(pdf.pageTexts[0].contains(home + QStringLiteral(" : Home")));
    EXPECT_TRUE(pdf.pageTexts[1].contains(visitors + QStringLiteral(" : Visitor")));
    // Both card pages carry the same header, totals and footer lines.
    for (int page = 0; page < 2; ++page) {
        const QString& text = pdf.pageTexts[page];
        // Each expected string is simplified the same way as the page text, so the two compare
        // with single blanks.
        for (const char* expected :
             {"Page ", "Attendance: 1234", "Game Duration: 2 hrs 41 min", "Inning 1", "Inning 9",
              "Runs:", "Hits:", "Errors:", "LOB:", "Final Score:", "Winning Pitcher: Winner Pitch, Saving Pitcher:",
              ", Losing Pitcher:", "Umpires: Ump One", "6/1/2026 19:05 at Riverside Park",
              "This page was created using Quarnel Tallyvane", "No.", "Player's Name"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(expected).simplified()))
                << "page " << page + 1 << ": " << expected << " in " << text.toStdString();
    }
    EXPECT_TRUE(pdf.pageTexts[2].contains(QStringLiteral("Top of the 3rd, 2nd At Bat")));
    EXPECT_TRUE(pdf.pageTexts[2].contains(QStringLiteral("Play resumed at 8:10.")));
    EXPECT_TRUE(pdf.pageTexts[2].contains(QStringLiteral("Notes Entered During Game")));

    // Without the notes, and four columns a page: the cards only, each on two pages.
    const CliRun narrow =
        runCli({QStringLiteral("print"), QStringLiteral("game"), gamePath, QStringLiteral("--side"),
                QStringLiteral("both"), QStringLiteral("--columns"), QStringLiteral("4"), QStringLiteral("--no-notes"),
                QStringLiteral("--paper"), QStringLiteral("a4"), QStringLiteral("--out"), pdfPath});
    ASSERT_EQ(narrow.status, 0) << narrow.err.toStdString();
    const PdfText cards = readPdf(pdfPath);
    EXPECT_EQ(cards.pages, 6);
    // Joining all the page texts checks that the notes heading appears on no page.
    EXPECT_FALSE(cards.pageTexts.join(QString()).contains(QStringLiteral("Notes Entered During Game")));
    // The pitchers of record close each side, on its last page only.
    EXPECT_FALSE(cards.pageTexts[0].contains(QStringLiteral("Winning Pitcher")));
    EXPECT_TRUE(cards.pageTexts[2].contains(QStringLiteral("Winning Pitcher")));
}

TEST(PrintCommand, UnreadableGameIsRefusedWithTheReadersMessage)
{
    QTemporaryDir dir;
    const QString gamePath = dir.filePath(QStringLiteral("broken.gam"));
    QFile file(gamePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a game at all");
    file.close();
    const QString pdfPath = dir.filePath(QStringLiteral("broken.pdf"));
    const CliRun run =
        runCli({QStringLiteral("print"), QStringLiteral("game"), gamePath, QStringLiteral("--out"), pdfPath});
    // The failure exits with status 1, names the file it tried to read in its message, and leaves
    // no PDF behind.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("broken.gam"))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(pdfPath));
}

TEST(PrintCommand, BlankSheetsRosterAndLists)
{
    QTemporaryDir dir;
    const QString pdfPath = dir.filePath(QStringLiteral("out.pdf"));
    // Each call prepends print and appends --out with the one shared PDF path, which every print
    // overwrites; it then reads the new file back.
    const auto print = [&](QStringList args) {
        args.prepend(QStringLiteral("print"));
        args << QStringLiteral("--out") << pdfPath;
        const CliRun run = runCli(args);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        return readPdf(pdfPath);
    };
    EXPECT_EQ(print({QStringLiteral("blanks"), QStringLiteral("--pages"), QStringLiteral("3")}).pages, 3);

    // A roster longer than a page: every player once, the manager on the first page only.
    Team team;
    setText(team.name, "Long Roster");
    setText(team.manager, "Skip Jones");
    setText(team.coach, "Coach Smith");
    // Eighty players is more than one page holds. Positions cycle 2 to 9 and then 1, and only
    // player 2 gets an address.
    for (int k = 1; k <= 80; ++k) {
        PLAYER player = defaultPlayer();
        setText(player.name, ("Player Number " + std::to_string(k)).c_str());
        player.uniform = k;
        player.position = k % 9 + 1;
        PERSONAL_INFO info{};
        if (k == 2) {
            setText(info.address, "12 Elm Street");
            setText(info.city, "Springfield");
            setText(info.state, "IL");
            setText(info.zip, "62701");
        }
        AddRosterPlayer(team, player, info);
    }
    const QString teamPath = dir.filePath(QStringLiteral("long.tem"));
    ASSERT_TRUE(SaveTeam(team, teamPath.toStdString()));
    const PdfText roster = print({QStringLiteral("roster"), teamPath});
    // The roster must spill onto a second page for the first-page-only checks to mean anything.
    ASSERT_GE(roster.pages, 2);
    EXPECT_TRUE(roster.pageTexts[0].contains(QStringLiteral("Manager: Skip Jones")));
    EXPECT_TRUE(roster.pageTexts[0].contains(QStringLiteral("Coach: Coach Smith")));
    const QString all = roster.pageTexts.join(QString());
    // Counting over all pages shows that the manager line is printed exactly once.
    EXPECT_EQ(all.count(QStringLiteral("Manager:")), 1);
    for (int k = 1; k <= 80; ++k)
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("Player Number %1 ").arg(k))), 1) << k;
    EXPECT_TRUE(roster.pageTexts[1].contains(QStringLiteral("BO BH TH"))); // the heading on every page

    const PdfText addresses = print({QStringLiteral("addresses"), teamPath});
    // The address list also runs past one page, and the one address given shows city, state and
    // zip together.
    ASSERT_GE(addresses.pages, 2);
    EXPECT_TRUE(addresses.pageTexts[0].contains(QStringLiteral("Long Roster Address List")));
    EXPECT_TRUE(addresses.pageTexts[0].contains(QStringLiteral("#2, Player Number 2, First")));
    EXPECT_TRUE(addresses.pageTexts[0].contains(QStringLiteral("Springfield, IL 62701")));
}

} // namespace
} // namespace tallyvane::testing

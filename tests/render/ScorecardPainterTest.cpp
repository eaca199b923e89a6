// The scorecard painters (lineup column, at-bats grid) and tallyvane-cli scorecard, against golden pictures and
// against the rules a picture must keep whatever its pixels: the current lines highlighted, rows that move
// together when scrolled, and a whole card sized by its columns.

#include "GoldenImage.h"
#include "ScorecardFixtures.h"

#include "files/GameFile.h"
#include "files/Settings.h"
#include "model/Lineup.h"
#include "render/ScorecardPainter.h"

#include <QFile>
#include <cmath>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tallyvane;
using namespace tallyvane::testing;

namespace {

// The heading band plus nine 48-pixel rows, 449 pixels, used for every picture so nine spots fill
// it.
constexpr int kHeight = 17 + 9 * 48;

// Built from default Settings, so every check and golden picture shares one style.
ScorecardStyle testStyle()
{
    ScorecardStyle style = scorecardStyle(Settings{});
    return style;
}

// Paints the lineup column on a white image; verticalOffset is in pixels, so 48 scrolls one row.
QImage lineupPicture(const Game* game, int verticalOffset = 0, int width = 300)
{
    QImage image(width, kHeight, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    LineupView view;
    view.game = game;
    view.verticalOffset = verticalOffset;
    paintLineup(painter, QSizeF(width, kHeight), view, testStyle());
    return image;
}

// 500 pixels hold ten 50-pixel columns. With no game the layout stays default-built and topHalf
// keeps the view's default; otherwise the side shown is the one batting now and the current cell
// comes from the game's play position.
QImage atBatsPicture(const Game* game, const AT_BAT* working, int verticalOffset = 0, int firstColumn = 0)
{
    QImage image(500, kHeight, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    AtBatsView view;
    view.game = game;
    view.working = working;
    view.verticalOffset = verticalOffset;
    view.firstColumn = firstColumn;
    ScorecardLayout layout;
    if (game) {
        view.topHalf = game->topHalf != 0;
        layout = layoutScorecard(*game, view.topHalf, playPositionOf(*game));
    }
    paintAtBats(painter, QSizeF(500, kHeight), layout, view, testStyle());
    return image;
}

// The visitors' whole card as the command line draws it.
QImage wholeCardPicture(const Game& game)
{
    const Settings settings;
    // The size is fractional, so the image is rounded up to keep the card's last pixels inside it.
    const QSizeF size = wholeScorecardSize(game, true, settings);
    QImage image(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height())),
                 QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintWholeScorecard(painter, game, true, settings, testStyle());
    return image;
}

// Counts pixels of exactly this colour inside rect.
int pixelsOf(const QImage& image, const QRect& rect, const QColor& color)
{
    // QRect's right and bottom are inclusive, so the loops visit every pixel of rect, width times
    // height of them.
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y) == color)
                ++n;
    return n;
}

TEST(ScorecardPainter, LineupMatchesGolden)
{
    const auto game = scorecardGame();
    expectMatchesGolden(lineupPicture(game.get()), QStringLiteral("scorecard-lineup"));
}

TEST(ScorecardPainter, LineupHighlightsTheCurrentBattersLine)
{
    auto game = scorecardGame();
    const QColor highlight = testStyle().highlight;
    const LineupColumns columns = lineupColumns(300, testStyle());
    // The probe starts 25 pixels into the name column and ends 5 pixels short of the position
    // column.
    const QRect nameColumn(static_cast<int>(columns.name) + 25, 0,
                           static_cast<int>(columns.position - columns.name) - 30, kHeight);
    // Spot 4 has a pinch hitter: his is the lower line; spot 2 has no replaced player: the upper line.
    struct Case
    {
        int spot;
        bool lowerLine;
    };
    // Each spot has a 48-pixel band of two 24-pixel lines: for spot 4 the lower line starts at 17
    // + 3 * 48 + 24 = 185 and must have over 200 highlighted pixels, while the other line of the
    // spot, probed from 2 pixels into it, must have none.
    for (const Case c : {Case{4, true}, Case{2, false}, Case{9, false}}) {
        game->currentBattingSpot = c.spot;
        const QImage image = lineupPicture(game.get());
        const int lineTop = 17 + (c.spot - 1) * 48 + (c.lowerLine ? 24 : 0);
        EXPECT_GT(pixelsOf(image, QRect(nameColumn.left(), lineTop + 2, nameColumn.width(), 20), highlight), 200)
            << "spot " << c.spot;
        EXPECT_EQ(pixelsOf(image, QRect(nameColumn.left(), lineTop + (c.lowerLine ? -22 : 26), nameColumn.width(), 20),
                           highlight),
                  0)
            << "spot " << c.spot;
        // Nothing else in the column is highlighted.
        EXPECT_LT(pixelsOf(image, nameColumn, highlight), 24 * nameColumn.width()) << "spot " << c.spot;
    }
}

TEST(ScorecardPainter, ASpotHeldByThreePlayersShowsEachOnHisOwnLine)
{
    // The pinch hitter of the 6th stays in the field as the left fielder's replacement in the 7th.
    auto game = scorecardGame();
    game->currentInning = 7;
    addPinchHitter(*game, 4, 8, "Rollo Field", 44, pos::LeftField);
    game->currentBattingSpot = 4;
    // The picture is compared only once the spot has three holders, the case the test is named
    // for.
    const std::vector<const PLAYER*> holders = HoldersOfSpot(*game, 4);
    ASSERT_EQ(holders.size(), 3u);
    const QImage image = lineupPicture(game.get());
    expectMatchesGolden(image, QStringLiteral("scorecard-lineup-three-holders"));
    // The current batter's line is the last of the three.
    const LineupColumns columns = lineupColumns(300, testStyle());
    // The checks read the spot's 48 pixels as three 16-pixel lines: the first, from 17 + 3 * 48 =
    // 161, must carry no highlight and the third, 32 below, must, since the current batter is the
    // newest holder.
    const int top = 17 + 3 * 48;
    const QRect name(static_cast<int>(columns.name) + 25, top, 60, 16);
    EXPECT_EQ(pixelsOf(image, name, testStyle().highlight), 0);
    EXPECT_GT(pixelsOf(image, name.translated(0, 32), testStyle().highlight), 100);
}

TEST(ScorecardPainter, AtBatsMatchGolden)
{
    const auto game = scorecardGame();
    // A copy of the 7th inning's second stored at-bat is passed as the one being scored, with the
    // grid scrolled so column 2 is first.
    AT_BAT working = game->innings[6].top.atBats[1];
    expectMatchesGolden(atBatsPicture(game.get(), &working, 0, 2), QStringLiteral("scorecard-atbats"));
}

TEST(ScorecardPainter, CurrentCellShowsTheWorkingAtBat)
{
    auto game = scorecardGame();
    // The position of play at a new at-bat after the stored ones.
    game->currentAtBat = static_cast<int>(game->innings[6].top.atBats.size());
    game->currentBattingSpot = game->innings[6].top.atBats.back().batter.battingOrder % 9 + 1;
    const ScorecardLayout layout = layoutScorecard(*game, true, playPositionOf(*game));
    const CellPlace* current = layout.currentCell();
    ASSERT_NE(current, nullptr);
    // cellRect takes the same first column and offset as the pictures below, so the rectangle is
    // where that cell is drawn.
    const QRect cell = cellRect(*current, 2, 0).toRect();
    AT_BAT fresh = emptyAtBat();
    AT_BAT twoStrikes = fresh;
    twoStrikes.strikes = 2;
    // The two pictures differ only in the working at-bat's strikes, so the current cell must draw
    // the working at-bat.
    const QImage before = atBatsPicture(game.get(), &fresh, 0, 2);
    const QImage after = atBatsPicture(game.get(), &twoStrikes, 0, 2);
    EXPECT_GT(pixelsOf(before, cell, testStyle().highlight), 1000);
    EXPECT_NE(before.copy(cell), after.copy(cell));
    // Only that cell changed.
    QImage outside = after;
    // The cell and a margin of 4 pixels above and 2 on the other sides are covered in both
    // pictures, leaving only pixels outside it to compare.
    QPainter(&outside).fillRect(cell.adjusted(-2, -4, 2, 2), Qt::black);
    QImage outsideBefore = before;
    QPainter(&outsideBefore).fillRect(cell.adjusted(-2, -4, 2, 2), Qt::black);
    EXPECT_EQ(outside, outsideBefore);
}

TEST(ScorecardPainter, NoGameShowsBlankCellsOnly)
{
    // With no game the painter gets a default layout and no working at-bat, yet an empty grid is
    // expected, not a blank image.
    const QImage idle = atBatsPicture(nullptr, nullptr);
    const auto game = scorecardGame();
    AT_BAT working = game->innings[6].top.atBats[1];
    EXPECT_NE(idle, atBatsPicture(game.get(), &working));
    // The middle of every cell is blank.
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 10; ++column)
            EXPECT_EQ(idle.pixelColor(column * 50 + 6, 17 + row * 48 + 44), QColor(224, 224, 224));
}

TEST(ScorecardPainter, ScrolledRowsMoveTogetherByWholeRows)
{
    const auto game = scorecardGame();
    AT_BAT working = game->innings[6].top.atBats[1];
    // One row down: what was at y + 48 is now at y, in both pictures alike.
    const QImage lineup0 = lineupPicture(game.get(), 0);
    const QImage lineup1 = lineupPicture(game.get(), 48);
    const QImage grid0 = atBatsPicture(game.get(), &working, 0);
    const QImage grid1 = atBatsPicture(game.get(), &working, 48);
    // 65 is the band's 17 plus one row of 48: below the band, the picture scrolled by a row must
    // equal the unscrolled one from row 1 down, for 449 - 65 = 384 pixels; the band is left out of
    // the comparison.
    const int h = kHeight - 65;
    EXPECT_EQ(lineup1.copy(0, 17, 300, h), lineup0.copy(0, 65, 300, h));
    EXPECT_EQ(grid1.copy(0, 17, 500, h), grid0.copy(0, 65, 500, h));
}

TEST(ScorecardPainter, WholeCardIsSizedByItsColumnsAndRows)
{
    auto game = scorecardGame();
    const QSizeF nine = wholeScorecardSize(*game, true, Settings{});
    // The grid, the innings' totals under it and the home club's pitchers under them.
    const std::size_t pitchers = PitchersTable(*game, true, Settings{}).size();
    EXPECT_GE(pitchers, 2u);
    // An exact sum: the 449-pixel grid, the totals band, 10 pixels, the pitchers' table for that
    // many rows and 2 more.
    EXPECT_EQ(nine.height(), kHeight + kTotalsBandHeight + 10 + pitchersTableSize(pitchers).height() + 2);
    EXPECT_GE(nine.width(), kWholeCardLineupWidth + 9 * 50);
    // A batter round the order again in the 9th needs one more column.
    const int before = layoutScorecard(*game, true, std::nullopt).columns;
    HALF_INNING& ninth = game->innings[8].top;
    // Adds at-bats, each by the spot after the previous one, until the ninth half has ten, so the
    // tenth brings the inning's first batter round again and opens another column.
    while (static_cast<int>(ninth.atBats.size()) <= 9) {
        AT_BAT next = emptyAtBat();
        next.batter.battingOrder = ninth.atBats.back().batter.battingOrder % 9 + 1;
        ninth.atBats.push_back(next);
    }
    const int after = layoutScorecard(*game, true, std::nullopt).columns;
    EXPECT_EQ(after, before + 1);
    EXPECT_GT(wholeScorecardSize(*game, true, Settings{}).width(), kWholeCardLineupWidth + after * 50);
}

TEST(ScorecardPainter, ALabelReachingPastTheLastColumnIsNotCutAtTheCardsEdge)
{
    // The last batter of the 9th reached on an assist with an error and went to second on another: the label of
    // that base path reaches past the right edge of his cell.
    auto game = scorecardGame();
    AT_BAT& last = game->innings[8].top.atBats.back();
    // The batter is turned from an out into a runner who reached on an assist with an error and
    // stands on second, his first advance also an assist with an error, with the shortstop as the
    // second error's fielder.
    last.isOut = 0;
    last.outKind = OutKind::None;
    last.reachedBase = 1;
    last.onBaseKind = OnBaseKind::AssistWithError;
    last.base = 2;
    last.advanceKinds[0] = AdvanceKind::AssistWithError;
    last.errorFielders[1].position = pos::ShortStop;
    const QImage image = wholeCardPicture(*game);
    // The grid's right edge in card pixels for the fixture's nine columns; any dark pixel right of
    // it within the batter's row is label ink that must survive.
    const int gridRight = static_cast<int>(kWholeCardLineupWidth) + 9 * 50;
    const int row = last.batter.battingOrder - 1;
    int inked = 0;
    for (int y = 17 + row * 48; y < 17 + (row + 1) * 48; ++y)
        for (int x = gridRight; x < image.width(); ++x)
            inked += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(inked, 0);
}

// ---- the command line ----

struct CliRun
{
    int status = -1;
    QString out;
    QString err;
};

CliRun runScorecardCli(const QStringList& args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The display variables are removed so the command runs without the test's display, as on a
    // machine with none.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TV_CLI_PATH), QStringList{QStringLiteral("scorecard")} + args);
    // A run still going after 60 seconds yields the default CliRun, whose status of -1 fails every
    // check for success.
    if (!process.waitForFinished(60000))
        return {};
    // A crash counts as status -1 whatever exit code it leaves.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

class ScorecardCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every test starts from the fixture game saved in a fresh temporary directory, removed
        // with the fixture.
        ASSERT_TRUE(m_dir.isValid());
        auto game = scorecardGame();
        m_game = m_dir.filePath(QStringLiteral("game.gam"));
        const FileResult saved = SaveGame(*game, m_game.toStdString());
        ASSERT_TRUE(saved.ok) << saved.error;
    }
    QString file(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    QString m_game;
};

TEST_F(ScorecardCommandTest, PngOfEachTeamMatchesGolden)
{
    for (const QString& team : {QStringLiteral("visitors"), QStringLiteral("home")}) {
        const QString out = file(team + QStringLiteral(".png"));
        // Each team goes to its own file; success means exit status 0 and nothing on standard
        // error.
        const CliRun run = runScorecardCli({m_game, QStringLiteral("--team"), team, QStringLiteral("--out"), out});
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        EXPECT_TRUE(run.err.isEmpty()) << qPrintable(run.err);
        const QImage image(out);
        ASSERT_FALSE(image.isNull());
        expectMatchesGolden(image, QStringLiteral("scorecard-cli-") + team);
    }
}

TEST_F(ScorecardCommandTest, ScaleAndFormats)
{
    const QString one = file(QStringLiteral("one.png"));
    const QString two = file(QStringLiteral("two.png"));
    ASSERT_EQ(runScorecardCli({m_game, "--team", "home", "--out", one}).status, 0);
    ASSERT_EQ(runScorecardCli({m_game, "--team", "home", "--out", two, "--scale", "2"}).status, 0);
    // --scale 2 doubles both sides of the PNG.
    EXPECT_EQ(QImage(two).size(), QImage(one).size() * 2);

    const QString svg = file(QStringLiteral("card.svg"));
    const QString pdf = file(QStringLiteral("card.pdf"));
    // The format follows the output's extension: the SVG must hold an svg element and the text
    // Inning 9, and the PDF must begin with the PDF signature.
    ASSERT_EQ(runScorecardCli({m_game, "--team", "visitors", "--out", svg}).status, 0);
    ASSERT_EQ(runScorecardCli({m_game, "--team", "visitors", "--out", pdf}).status, 0);
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svgText = svgFile.readAll();
    EXPECT_TRUE(svgText.contains("<svg")) << svgText.left(200).constData();
    EXPECT_TRUE(svgText.contains("Inning 9"));
    QFile pdfFile(pdf);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdfFile.read(5) == "%PDF-");
}

TEST_F(ScorecardCommandTest, RefusalsWriteNothing)
{
    struct Case
    {
        QStringList args;
        QString named;
    };
    const QString png = file(QStringLiteral("out.png"));
    const QString missing = file(QStringLiteral("missing.gam"));
    // Each refusal must name its cause on standard error, the missing game's path, the .bmp output
    // path, the --team option for an unknown team or --scale for 0, and no case may leave either
    // output file behind.
    for (const Case& c : {Case{{missing, "--team", "home", "--out", png}, missing},
                          Case{{m_game, "--team", "home", "--out", file("out.bmp")}, file("out.bmp")},
                          Case{{m_game, "--team", "umpires", "--out", png}, QStringLiteral("--team")},
                          Case{{m_game, "--team", "home", "--out", png, "--scale", "0"}, QStringLiteral("--scale")}}) {
        const CliRun run = runScorecardCli(c.args);
        EXPECT_NE(run.status, 0) << qPrintable(c.args.join(' '));
        EXPECT_TRUE(run.err.contains(c.named)) << qPrintable(run.err);
        EXPECT_FALSE(QFile::exists(png));
        EXPECT_FALSE(QFile::exists(file("out.bmp")));
    }
}

TEST_F(ScorecardCommandTest, ADamagedLineupCountDrawsTheRowsThatHoldPlayers)
{
    // A lineup of 65535 and a batter at spot 32767: every other command reads the file; the picture must not ask
    // for a million rows nor flood the output.
    auto game = scorecardGame();
    // The damaged counts are set on the fixture and written with gameBytes straight to disk, so
    // the file holds exactly these values.
    game->visitors.battersInLineup = 65535;
    game->innings[2].top.atBats[0].batter.battingOrder = 32767;
    const QString damaged = file(QStringLiteral("damaged.gam"));
    QFile out(damaged);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    const std::string bytes = gameBytes(*game);
    out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    out.close();
    const QString png = file(QStringLiteral("damaged.png"));
    const CliRun run =
        runScorecardCli({damaged, QStringLiteral("--team"), QStringLiteral("visitors"), QStringLiteral("--out"), png});
    ASSERT_EQ(run.status, 0) << qPrintable(run.err);
    // A warning may appear, but standard error must stay under 300 characters.
    EXPECT_LT(run.err.size(), 300) << qPrintable(run.err.left(300));
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_LE(image.height(), 17 + 20 * 48 + 400); // at most the 20 rows a lineup bats, and the totals and pitchers
}

} // namespace

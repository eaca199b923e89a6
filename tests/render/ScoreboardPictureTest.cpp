// The floating windows' pictures: the scoreboard and the inning statistics against golden pictures, and the
// inning statistics' seams kept clear of the figures.

#include "GoldenImage.h"
#include "ScorecardFixtures.h"

#include "files/Settings.h"
#include "model/PlayState.h"
#include "render/ScoreboardPicture.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace tallyvane;
using namespace tallyvane::testing;

namespace {

// The visitors' 7th under way: the second batter up.
struct InPlay
{
    InPlay()
    {
        game = scorecardGame();
        working = FetchAtBat(*game, game->currentInning, true, game->currentAtBat, game->currentBattingSpot);
    }
    std::unique_ptr<Game> game;
    AT_BAT working;
};

template <typename Paint>
QImage picture(double scale, Paint paint)
{
    QImage image(static_cast<int>(kScoreboardWidth * scale), static_cast<int>(kScoreboardHeight * scale),
                 QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, QRectF(0, 0, image.width(), image.height()));
    return image;
}

TEST(ScoreboardPicture, ScoreboardAndInningStatsMatchGolden)
{
    const InPlay play;
    expectMatchesGolden(
        picture(1,
                [&](QPainter& p, const QRectF& r) { paintScoreboard(p, r, scoreboardView(*play.game, play.working)); }),
        QStringLiteral("scoreboard"));
    InningStatsView stats = inningStatsView(*play.game, play.working, Settings{});
    stats.pitchCountWarning = true;
    expectMatchesGolden(picture(2, [&](QPainter& p, const QRectF& r) { paintInningStats(p, r, stats); }),
                        QStringLiteral("inning-stats-x2"));
}

TEST(ScoreboardPicture, TheSeamsKeepClearOfTheFigures)
{
    const InPlay play;
    InningStatsView view = inningStatsView(*play.game, play.working, Settings{});
    view.game.runs = view.game.hits = view.game.errors = view.game.leftOnBase = 88;
    const QImage image = picture(1, [&](QPainter& p, const QRectF& r) { paintInningStats(p, r, view); });
    // The seams' red is nowhere between the margins, where the labels and the two columns of figures are.
    int seam = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 14; x < image.width() - 14; ++x) {
            const QColor c = image.pixelColor(x, y);
            seam += c.red() > 150 && c.green() < 140 && c.blue() < 140 ? 1 : 0;
        }
    EXPECT_EQ(seam, 0);
}

} // namespace

// tallyvane-cli render, run as a process without a display, on a game file written through the core.

#include "AtBatFixtures.h"
#include "CliRun.h"
#include "GoldenImage.h"

#include "files/GameFile.h"
#include "model/Game.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace tallyvane;
using namespace tallyvane::testing;

namespace {

// Each test gets a fresh temporary directory with a game saved through SaveGame. The bottom of the
// third holds a single and then a home run, and the top of the third holds a called third strike.
class RenderCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        auto game = std::make_unique<Game>();
        // Two at-bats in the bottom of the third, so a wrong inning, half or slot shows.
        HALF_INNING& half = game->half(2, false);
        half.atBats = {single(), homeRunWithRbis()};
        game->half(2, true).atBats = {calledThirdStrike()};
        m_game = m_dir.filePath(QStringLiteral("game.gam"));
        const FileResult saved = SaveGame(*game, m_game.toStdString());
        ASSERT_TRUE(saved.ok) << saved.error;
    }

    QStringList args(const QString& atBat, const QString& variant, const QString& out) const
    {
        // At-bat slots are one-based: 1 picks the single and 2 the home run.
        return {QStringLiteral("render"),    m_game,
                QStringLiteral("--inning"),  QStringLiteral("3"),
                QStringLiteral("--half"),    QStringLiteral("bottom"),
                QStringLiteral("--at-bat"),  atBat,
                QStringLiteral("--variant"), variant,
                QStringLiteral("--out"),     out};
    }

    QTemporaryDir m_dir;
    QString m_game;
};

TEST_F(RenderCommandTest, DrawsTheChosenStoredAtBatLikeTheGolden)
{
    const QString out = m_dir.filePath(QStringLiteral("ab.png"));
    const CliRun run = runCli(args(QStringLiteral("2"), QStringLiteral("cell"), out)
                              << QStringLiteral("--scale") << QStringLiteral("2"));
    ASSERT_EQ(run.status, 0) << qPrintable(run.err);
    const QImage image(out);
    ASSERT_FALSE(image.isNull());
    // A cell at scale 2 comes out 100 by 96, twice its 50 by 48 size.
    EXPECT_EQ(image.size(), QSize(100, 96));
    // The same golden as the in-process drawing of that at-bat: the command picks the right one and draws it alike.
    if (!regeneratingGoldens())
        expectMatchesGolden(image, QStringLiteral("home-run-rbis-cell"));
}

TEST_F(RenderCommandTest, WritesSvgWithTheMarksAsText)
{
    const QString out = m_dir.filePath(QStringLiteral("ab.svg"));
    const CliRun run = runCli(args(QStringLiteral("1"), QStringLiteral("panel"), out));
    ASSERT_EQ(run.status, 0) << qPrintable(run.err);
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).constData();
    // The panel's viewBox is its 231 by 152 size, and the marks are written as text elements.
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 231 152\""));
    EXPECT_TRUE(svg.contains(">1B<")); // the single's code
}

TEST_F(RenderCommandTest, RefusesWhatItCannotDrawAndWritesNothing)
{
    const struct
    {
        const char* what;
        const char* atBat;
        const char* variant;
        const char* out;
        const char* message;
        int status;
    } cases[] = {
        {"slot past the stored at-bats", "3", "cell", "no.png", "the bottom of inning 3 holds 2 at-bats, not 3", 1},
        {"unknown picture kind", "1", "cell", "no.bmp", "unknown kind of picture", 1},
        {"unknown variant", "1", "poster", "no.png", "--variant", 2},
    };
    for (const auto& c : cases) {
        const QString out = m_dir.filePath(QString::fromLatin1(c.out));
        const CliRun run = runCli(args(QString::fromLatin1(c.atBat), QString::fromLatin1(c.variant), out));
        EXPECT_EQ(run.status, c.status) << c.what;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << c.what << ": " << qPrintable(run.err);
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << c.what << ": one line";
        // Each case has its own output name, so a file left behind by one case cannot be mistaken
        // for another's.
        EXPECT_FALSE(QFile::exists(out)) << c.what;
    }
}

} // namespace

// tallyvane-cli spray and pitchplot: the points and figures as JSON, the pictures against goldens, and a game file
// that cannot be read refused in one line with nothing written.

#include "CliRun.h"
#include "GoldenImage.h"

#include "files/GameFile.h"
#include "model/Game.h"
#include "model/Vocabulary.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace tallyvane;
using namespace tallyvane::testing;

namespace {

// Starts from emptyAtBat and fills in only the batter's name and the first pitcher slot's name;
// each caller sets every other field it relies on.
AT_BAT atBatOf(const char* batter, const char* pitcher)
{
    AT_BAT ab = emptyAtBat();
    setText(ab.batter.name, batter);
    setText(ab.pitchers[0].pitcher.name, pitcher);
    return ab;
}

// Builds one pitch for the named pitcher and sets inUse to 1. The right flag is the batter's side,
// which pitchplot reports as each mark's side: false gives "left" below.
PITCH pitchOf(const char* pitcher, bool strike, bool hit, int kind, float speed, bool right, int x, int y)
{
    PITCH p;
    setText(p.pitcher.name, pitcher);
    p.wasStrike = strike;
    p.resultedInHit = hit;
    p.kind = kind;
    p.speed = speed;
    p.inUse = 1;
    p.batterBatsRight = right;
    p.x = x;
    p.y = y;
    return p;
}

class PlotCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        auto game = std::make_unique<Game>();
        setText(game->visitors.name, "Owls");
        setText(game->home.name, "Larks");
        // Ann singles to right-centre on a hit slider after a called strike; Bo flies out to centre, unmarked, on
        // a ball and a fast ball in play; a reliever walks Cy (never plotted).
        AT_BAT single = atBatOf("Ann", "Pat");
        single.reachedBase = 1;
        single.onBaseKind = OnBaseKind::Single;
        single.base = 1;
        single.hitX = 120;
        single.hitY = 40;
        // Pat's four pitches produce the figures expected below. Speeds 90, 80, 70 and 92 average
        // 83. The fly-out's second pitch is marked both strike and hit but is expected as a strike
        // only, so two strikes make 50% and one hit makes 25%.
        single.pitches[0] = pitchOf("Pat", true, false, 0, 90, true, 59, 94);
        single.pitches[1] = pitchOf("Pat", false, true, 7, 80, true, 70, 100);
        AT_BAT flyOut = atBatOf("Bo", "Pat");
        flyOut.isOut = 1;
        flyOut.outKind = OutKind::FliedOut;
        flyOut.outFielderCount = 1;
        flyOut.outFielders[0].position = 8;
        flyOut.pitches[0] = pitchOf("Pat", false, false, 7, 70, false, 20, 60);
        flyOut.pitches[1] = pitchOf("Pat", true, true, 0, 92, false, 60, 110);
        AT_BAT walk = atBatOf("Cy", "Pat");
        // Rex sits in the walk's second pitcher slot and throws its pitch, so he is the second
        // name in the spray's pitcher list.
        setText(walk.pitchers[1].pitcher.name, "Rex");
        walk.reachedBase = 1;
        walk.onBaseKind = OnBaseKind::BaseOnBalls;
        walk.base = 1;
        walk.hitX = 30;
        walk.hitY = 30;
        walk.pitches[0] = pitchOf("Rex", false, false, 4, 75, true, 100, 20);
        // All three at-bats go in the top of the first. The walk's stored point (30, 30) must not
        // appear among the spray's hits.
        game->innings[0].top.atBats = {single, flyOut, walk};
        m_game = m_dir.filePath(QStringLiteral("game.gam"));
        const FileResult saved = SaveGame(*game, m_game.toStdString());
        ASSERT_TRUE(saved.ok) << saved.error;
    }

    QJsonObject json(QStringList args) const
    {
        // The game path goes right after the command word and --json is appended, so callers pass
        // only the command and its options. Output that is not a JSON object parses to an empty
        // object and fails the checks that follow.
        args.insert(1, m_game);
        args << QStringLiteral("--json");
        const CliRun run = runCli(args);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        return QJsonDocument::fromJson(run.out).object();
    }

    QTemporaryDir m_dir;
    QString m_game;
};

} // namespace

TEST_F(PlotCommandsTest, SprayPointsForEveryoneAndForOneBatter)
{
    const QJsonObject all = json({QStringLiteral("spray")});
    // Only Ann's single gives a hit point; the walk is left out even though it reached base.
    EXPECT_EQ(all[QStringLiteral("hits")].toArray(), (QJsonArray{QJsonArray{120, 40}}));
    EXPECT_EQ(all[QStringLiteral("outs")].toArray(), (QJsonArray{QJsonArray{83, 16}}));
    // The pitchers come in order, with the all-pitchers choice last.
    EXPECT_EQ(all[QStringLiteral("pitchers")].toArray(),
              (QJsonArray{QStringLiteral("Pat"), QStringLiteral("Rex"), QStringLiteral("ALL PITCHERS")}));
    // Bo made only the fly-out, so his chart has one out and no hits.
    const QJsonObject bo = json({QStringLiteral("spray"), QStringLiteral("--batter"), QStringLiteral("Bo")});
    EXPECT_TRUE(bo[QStringLiteral("hits")].toArray().isEmpty());
    EXPECT_EQ(bo[QStringLiteral("outs")].toArray().size(), 1);
}

TEST_F(PlotCommandsTest, PitchFiguresFollowTheChoices)
{
    const QJsonObject all = json({QStringLiteral("pitchplot"), QStringLiteral("--pitcher"), QStringLiteral("Pat")});
    // --pitcher Pat leaves out Rex's pitch, so four remain out of five.
    EXPECT_EQ(all[QStringLiteral("pitches")].toInt(), 4);
    EXPECT_DOUBLE_EQ(all[QStringLiteral("averageSpeed")].toDouble(), 83.0);
    EXPECT_DOUBLE_EQ(all[QStringLiteral("strikePercent")].toDouble(), 50.0);
    EXPECT_DOUBLE_EQ(all[QStringLiteral("hitPercent")].toDouble(), 25.0);
    // Both kind-7 pitches count, one from each of Pat's at-bats.
    const QJsonObject sliders = json({QStringLiteral("pitchplot"), QStringLiteral("--type"), QStringLiteral("Slider")});
    EXPECT_EQ(sliders[QStringLiteral("pitches")].toInt(), 2);
    const QJsonObject noStrikes =
        json({QStringLiteral("pitchplot"), QStringLiteral("--hide"), QStringLiteral("strikes")});
    // Hiding the two strikes among the five pitches leaves three, with 0% strikes.
    EXPECT_EQ(noStrikes[QStringLiteral("pitches")].toInt(), 3);
    EXPECT_DOUBLE_EQ(noStrikes[QStringLiteral("strikePercent")].toDouble(), 0.0);
    const QJsonArray marks = noStrikes[QStringLiteral("marks")].toArray();
    // With strikes hidden, the marks run: the single's hit, the fly-out's ball, then the walk's
    // pitch. The second mark's batter has right set to false, hence "left".
    EXPECT_EQ(marks[1].toObject()[QStringLiteral("side")].toString(), QStringLiteral("left"));
}

TEST_F(PlotCommandsTest, PicturesMatchTheirGoldens)
{
    const QString spray = m_dir.filePath(QStringLiteral("spray.png"));
    const QString plot = m_dir.filePath(QStringLiteral("plot.png"));
    // Writing PNG files with --out takes the non-JSON path; both runs must succeed before their
    // images are compared.
    ASSERT_EQ(runCli({QStringLiteral("spray"), m_game, QStringLiteral("--out"), spray}).status, 0);
    ASSERT_EQ(runCli({QStringLiteral("pitchplot"), m_game, QStringLiteral("--out"), plot}).status, 0);
    expectMatchesGolden(QImage(spray), QStringLiteral("cli-spray-chart"));
    expectMatchesGolden(QImage(plot), QStringLiteral("cli-pitching-plots"));
}

TEST_F(PlotCommandsTest, AnUnreadableGameOrABadChoiceIsRefusedInOneLine)
{
    const QString broken = m_dir.filePath(QStringLiteral("broken.gam"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a game");
    file.close();
    const QString out = m_dir.filePath(QStringLiteral("none.png"));
    // The four refusals are a file that is not a game, an unknown pitch type, an unknown --hide
    // choice, and spray with neither --out nor --json.
    const QStringList refused[] = {
        {QStringLiteral("spray"), broken, QStringLiteral("--out"), out},
        {QStringLiteral("pitchplot"), m_game, QStringLiteral("--type"), QStringLiteral("Spitter"),
         QStringLiteral("--out"), out},
        {QStringLiteral("pitchplot"), m_game, QStringLiteral("--hide"), QStringLiteral("fouls"),
         QStringLiteral("--json")},
        {QStringLiteral("spray"), m_game},
    };
    for (const QStringList& args : refused) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.status, 1) << args.join(u' ').toStdString();
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        // All cases share one output path, so no case may have created it.
        EXPECT_FALSE(QFile::exists(out));
    }
}

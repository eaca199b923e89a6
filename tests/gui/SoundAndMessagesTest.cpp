// Sounds and message boxes: the wave resources, blocking playback on ALSA's "null" device, silence when sound is
// off or there is no device, and the warning and question sounds before their messages.

#include "GuiTestSupport.h"

#include "common/SoundPlayer.h"
#include "common/PictureLabel.h"

#include <QFile>
#include <QtEndian>

using namespace tallyvane;
using namespace tallyvane::testing;

namespace {

// Builds a minimal RIFF/WAVE file: a 16-byte "fmt " chunk followed by one "data" chunk, with every
// size and number written little-endian. For wave(1, 22050, 16, 1, 400 bytes) the byte rate is
// 22050*1*16/8 = 44100 and the block align is 2. The body is 4+8+16+8+400 = 436 bytes, so the
// whole file is 444 bytes.
QByteArray wave(int channels, int rate, int bits, int format, const QByteArray& data)
{
    // Takes an int but keeps only its low 16 bits, written as two little-endian bytes.
    auto le16 = [](int v) {
        QByteArray b(2, 0);
        qToLittleEndian<quint16>(static_cast<quint16>(v), b.data());
        return b;
    };
    auto le32 = [](quint32 v) {
        QByteArray b(4, 0);
        qToLittleEndian<quint32>(v, b.data());
        return b;
    };
    // Field order of the format chunk: format tag, channels, sample rate, byte rate, block align,
    // bits per sample.
    QByteArray fmt = le16(format) + le16(channels) + le32(static_cast<quint32>(rate)) +
                     le32(static_cast<quint32>(rate * channels * bits / 8)) + le16(channels * bits / 8) + le16(bits);
    QByteArray body = "WAVE" + QByteArray("fmt ") + le32(static_cast<quint32>(fmt.size())) + fmt + "data" +
                      le32(static_cast<quint32>(data.size())) + data;
    // The RIFF size counts everything after itself, so it excludes the first eight bytes.
    return "RIFF" + le32(static_cast<quint32>(body.size())) + body;
}

} // namespace

class SoundAndMessagesTest : public QObject
{
    Q_OBJECT
private slots:
    void everySoundResourceIsAPlayableWave();
    void brokenWavesAreRefused_data();
    void brokenWavesAreRefused();
    void playsOnTheNullDeviceAndStaysSilentWithoutOne();
    void soundOffPlaysNothingNotEvenWarnings();
    void warningsAndQuestionsComeAfterTheirSounds();
    void everyPictureResourceLoads();
};

void SoundAndMessagesTest::everySoundResourceIsAPlayableWave()
{
    GuiFixture f;
    // Thirteen sound resources, 500 through 512 inclusive; the failing id is printed when one will
    // not open.
    for (int id = 500; id <= 512; ++id) {
        QFile file(QStringLiteral(":/sounds/%1.wav").arg(id));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(QString::number(id)));
        SoundPlayer::Wave w;
        QVERIFY(SoundPlayer::parseWave(file.readAll(), w));
        QCOMPARE(w.channels, 1);
        // More than 1000 frames, so an empty or stub resource fails here.
        QVERIFY(w.frames.size() > 1000);
        // Short sounds: well under a second each.
        QVERIFY(w.frames.size() < w.rate * 2);
    }
}

void SoundAndMessagesTest::brokenWavesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    // 400 bytes of PCM, which is 200 frames at 16-bit mono.
    const QByteArray pcm(400, '\x01');
    QTest::newRow("good") << wave(1, 22050, 16, 1, pcm) << true;
    // Two channels are accepted; only six channels, eight bits and a format tag other than 1 are
    // refused among the built cases.
    QTest::newRow("stereo") << wave(2, 44100, 16, 1, pcm) << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("not riff") << QByteArray("RIFX0000WAVE") << false;
    QTest::newRow("8 bit") << wave(1, 22050, 8, 1, pcm) << false;
    QTest::newRow("compressed") << wave(1, 22050, 16, 2, pcm) << false;
    QTest::newRow("six channels") << wave(6, 22050, 16, 1, pcm) << false;
    // The header takes 44 bytes, so cutting at 60 leaves 16 of the 400 data bytes the chunk
    // declares.
    QTest::newRow("truncated data") << wave(1, 22050, 16, 1, pcm).left(60) << false;
    QByteArray noFormat = wave(1, 22050, 16, 1, pcm);
    // Offset 12 is the "fmt " chunk id, just after "RIFF", the size and "WAVE". Renaming it leaves
    // a file whose first recognised chunk is the data.
    noFormat.replace(12, 4, "junk");
    QTest::newRow("data before format") << noFormat << false;
}

void SoundAndMessagesTest::brokenWavesAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    SoundPlayer::Wave w;
    QCOMPARE(SoundPlayer::parseWave(bytes, w), ok);
}

void SoundAndMessagesTest::playsOnTheNullDeviceAndStaysSilentWithoutOne()
{
    SoundPlayer player;
    player.setDevice("null");
    QVERIFY(player.play(503));
    QVERIFY(player.play(511));
    QCOMPARE(player.playedCount(), 2);
    // There is no sound resource 599: play fails and the played count stays at 2.
    QVERIFY(!player.play(599));
    QCOMPARE(player.playedCount(), 2);

    SoundPlayer missing;
    missing.setDevice("tallyvane_no_such_device");
    // A device that cannot be opened makes play fail without counting, so a missing device stays
    // silent rather than erroring.
    QVERIFY(!missing.play(501));
    QCOMPARE(missing.playedCount(), 0);
}

void SoundAndMessagesTest::soundOffPlaysNothingNotEvenWarnings()
{
    GuiFixture f;
    f.shell->settings.soundIsOn = false;
    MessageBox::warning(nullptr, Message{"Careful", "Caption", Icon::Warning, Buttons::Ok});
    MessageBox::setNextAnswer(Answer::Yes);
    QCOMPARE(MessageBox::question(nullptr, Message{"Sure?", "Caption", Icon::Question, Buttons::YesNo}), Answer::Yes);
    // A direct playSound is silenced as well, not just the sounds that come with message boxes.
    f.shell->playSound(504);
    QVERIFY(f.sounds().empty());
    QCOMPARE(f.shell->sounds.playedCount(), 0);
    // With sound off both message boxes are still shown and recorded.
    QCOMPARE(MessageBox::shownMessages().size(), std::size_t(2));
}

void SoundAndMessagesTest::warningsAndQuestionsComeAfterTheirSounds()
{
    GuiFixture f;
    // A warning plays sound 503 before it is answered.
    QCOMPARE(MessageBox::warning(nullptr, Message{"Careful", "", Icon::Warning, Buttons::Ok}), Answer::Ok);
    QCOMPARE(f.sounds(), std::vector<int>{503});
    // With no answer set beforehand, the question returns No and is counted as unanswered; it adds
    // sound 501 after the warning's 503.
    QCOMPARE(MessageBox::question(nullptr, Message{"Sure?", "", Icon::Question, Buttons::YesNo}), Answer::No);
    QCOMPARE(MessageBox::unansweredQuestions(), 1);
    QCOMPARE(f.sounds(), (std::vector<int>{503, 501}));
    QCOMPARE(f.shell->sounds.playedCount(), 2);
    GuiPrompter prompter(nullptr);
    prompter.playSound(505);
    MessageBox::setNextAnswer(Answer::Cancel);
    // The last sound recorded is still the 505 asked for, so showing this question through the
    // prompter adds no sound after it.
    QCOMPARE(prompter.show(Message{"Save?", "", Icon::Question, Buttons::YesNoCancel}), Answer::Cancel);
    QCOMPARE(f.sounds().back(), 505);
    QCOMPARE(MessageBox::shownMessages().back().text, std::string("Save?"));
}

void SoundAndMessagesTest::everyPictureResourceLoads()
{
    GuiFixture f;
    for (int id : {1, 137, 501, 1000, 1135})
        QVERIFY2(!programPicture(id).isNull(), qPrintable(QString::number(id)));
    // Resource 1000 is the one picture checked for size.
    QCOMPARE(programPicture(1000).size(), QSize(384, 300));
    PictureLabel label;
    // There is no picture resource 4242: setResource fails, shows the message below with an empty
    // caption, and leaves no picture.
    QVERIFY(!label.setResource(4242));
    QCOMPARE(f.messageTexts(), std::vector<std::string>{"Cannot access bitmap resource"});
    QCOMPARE(MessageBox::shownMessages()[0].caption, std::string());
    // A missing file fails as well and leaves the label without a picture.
    QVERIFY(!label.setFile(f.path(QStringLiteral("missing.bmp"))));
    QVERIFY(!label.hasPicture());
}

QTEST_MAIN(SoundAndMessagesTest)
#include "SoundAndMessagesTest.moc"

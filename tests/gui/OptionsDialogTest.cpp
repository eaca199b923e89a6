// The Options dialog: every setting round-trips through OK and the settings file, Cancel changes nothing, the
// two resets give the presets, and the face list keeps an unknown face.

#include "GuiTestSupport.h"

#include "shell/ColorSwatch.h"
#include "shell/OptionsDialog.h"
#include "views/PaneColors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

using namespace tallyvane;
using namespace tallyvane::testing;

// Each private slot below runs as its own Qt Test case, and each builds a fresh GuiFixture, so no
// setting changed in one case reaches the next.
class OptionsDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void opensOnTheSettings();
    void okStoresEverySettingAndTheFileKeepsThem();
    void cancelChangesNothing();
    void resetButtonsGiveThePresets();
    void unknownFaceLeavesTheListUnselectedAndTheFaceAlone();
    void numbersStayInTheirRanges();
};

// Three settings are changed before the dialog is built, so the checks show the constructor reads
// the shell's settings rather than defaults; it also shows the first tab current, the password
// masked, and the face list preselecting its second fixed entry.
void OptionsDialogTest::opensOnTheSettings()
{
    GuiFixture f;
    f.shell->settings.soundIsOn = false;
    f.shell->settings.outsPerInning = 4;
    f.shell->settings.serverName = "ftp.example.org";
    OptionsDialog d(*f.shell);
    QCOMPARE(d.windowTitle(), QStringLiteral("Tallyvane Options"));
    QCOMPARE(d.tabs()->count(), 4);
    QCOMPARE(d.tabs()->tabText(0), QStringLiteral("Display Options"));
    QCOMPARE(d.tabs()->tabText(3), QStringLiteral("Server Options"));
    QCOMPARE(d.tabs()->currentIndex(), 0);
    QVERIFY(!d.soundBox()->isChecked());
    QCOMPARE(d.outsSpin()->value(), 4);
    QCOMPARE(d.serverEdit()->text(), QStringLiteral("ftp.example.org"));
    QCOMPARE(d.passwordEdit()->echoMode(), QLineEdit::Password);
    QCOMPARE(d.displayColorList()->count(), 9);
    QCOMPARE(d.displayColorList()->currentIndex(), 0);
    QCOMPARE(d.displaySwatch()->color(), colorFromSetting(12632256));
    QCOMPARE(d.faceList()->itemText(0), QStringLiteral("Variable Width"));
    QCOMPARE(d.faceList()->itemText(1), QStringLiteral("Fixed Width"));
    QCOMPARE(d.faceList()->currentIndex(), 1);
    // Choosing another entry in the colour list must repaint the swatch at once with that entry's
    // stored colour, without any OK.
    d.displayColorList()->setCurrentIndex(4);
    QCOMPARE(d.displaySwatch()->color(), QColor(0, 0, 255));
}

// Every control on the four tabs is changed, then accept() must copy each of them into the shell's
// Settings; the second half writes and rereads the file.
void OptionsDialogTest::okStoresEverySettingAndTheFileKeepsThem()
{
    GuiFixture f;
    OptionsDialog d(*f.shell);
    d.hitToBox()->setChecked(false);
    d.pitchDataBox()->setChecked(false);
    d.soundBox()->setChecked(false);
    d.inningPromptBox()->setChecked(true);
    d.displayColorList()->setCurrentIndex(3);
    // setNextColor queues the colour that the following changeDisplayColor takes, so no colour
    // picker opens, and the swatch must show it before OK.
    OptionsDialog::setNextColor(QColor(10, 20, 30));
    d.changeDisplayColor();
    QCOMPARE(d.displaySwatch()->color(), QColor(10, 20, 30));
    d.strikesSpin()->setValue(2);
    d.ballsSpin()->setValue(3);
    d.outsSpin()->setValue(5);
    d.inningsSpin()->setValue(7);
    d.htmlColorList()->setCurrentIndex(1);
    OptionsDialog::setNextColor(QColor(1, 2, 3));
    d.changeHtmlColor();
    d.faceList()->setCurrentIndex(0);
    d.bodySizeSpin()->setValue(5);
    d.headerSizeSpin()->setValue(6);
    d.serverEdit()->setText(QStringLiteral("ftp.example.org"));
    d.userEdit()->setText(QStringLiteral("scorer"));
    d.passwordEdit()->setText(QStringLiteral("s3cret"));
    d.uploadDirEdit()->setText(QStringLiteral("/www/games"));
    d.timeDelaySpin()->setValue(90);
    // QDialog::result() is 1 for Accepted.
    d.accept();
    QCOMPARE(d.result(), 1);

    const Settings& s = f.shell->settings;
    QCOMPARE(s.recordHitToData, false);
    QCOMPARE(s.recordPitchData, false);
    QCOMPARE(s.soundIsOn, false);
    QCOMPARE(s.promptForInningAdvance, true);
    // Colours are stored as red + 256 * green + 65536 * blue, so (10, 20, 30) gives 10 + 5120 +
    // 1966080 = 1971210.
    QCOMPARE(s.lineupTextColor, 10u + 256u * 20u + 65536u * 30u);
    // Only the selected colour entry was changed, so this other display colour keeps its starting
    // value.
    QCOMPARE(s.lineupFirstPlayerBkgdColor, 12632256u);
    QCOMPARE(s.strikesPerOut, 2);
    QCOMPARE(s.ballsPerWalk, 3);
    QCOMPARE(s.outsPerInning, 5);
    QCOMPARE(s.inningsPerGame, 7);
    QCOMPARE(s.htmlHeaderColor, 1u + 256u * 2u + 65536u * 3u);
    QCOMPARE(s.htmlFontFaceName, std::string("Variable Width"));
    QCOMPARE(s.htmlBodyFontSize, 5);
    QCOMPARE(s.htmlHeaderFontSize, 6);
    QCOMPARE(s.serverName, std::string("ftp.example.org"));
    QCOMPARE(s.userName, std::string("scorer"));
    QCOMPARE(s.password, std::string("s3cret"));
    QCOMPARE(s.uploadDir, std::string("/www/games"));
    QCOMPARE(s.timeDelay, 90);
    // The password went to the credential store, never to the file.
    QCOMPARE(f.shell->credentials->password("ftp.example.org", "scorer"), std::optional<std::string>("s3cret"));
    // The file written by writeSettings is read into a fresh Settings, and settingsText of both
    // must match, so every field survives the round trip; the last check shows settingsText never
    // carries the password even though s.password holds it.
    QVERIFY(f.shell->writeSettings());
    Settings reread;
    ReadSettings(reread, f.dir.path().toStdString());
    QCOMPARE(settingsText(reread), settingsText(s));
    QVERIFY(settingsText(s).find("s3cret") == std::string::npos);
}

// The same kinds of edits as the OK case, including a reset and a picked colour, are made and then
// rejected; the settings text must be byte-for-byte what it was.
void OptionsDialogTest::cancelChangesNothing()
{
    GuiFixture f;
    const std::string before = settingsText(f.shell->settings);
    OptionsDialog d(*f.shell);
    d.soundBox()->setChecked(false);
    d.resetDisplayColors();
    OptionsDialog::setNextColor(Qt::red);
    d.changeHtmlColor();
    d.serverEdit()->setText(QStringLiteral("elsewhere"));
    d.passwordEdit()->setText(QStringLiteral("pw"));
    d.reject();
    QCOMPARE(settingsText(f.shell->settings), before);
    // Checked apart from settingsText, because that text leaves the password out.
    QCOMPARE(f.shell->settings.password, std::string());
}

// Each reset button rewrites the dialog's copies of its colour group, and OK stores them;
// resetDisplayColors shows at once on the swatch.
void OptionsDialogTest::resetButtonsGiveThePresets()
{
    GuiFixture f;
    OptionsDialog d(*f.shell);
    d.resetDisplayColors();
    QCOMPARE(d.displaySwatch()->color(), QColor(Qt::white));
    d.resetHtmlColors();
    d.accept();
    const Settings& s = f.shell->settings;
    QCOMPARE(s.lineupFirstPlayerBkgdColor, 16777215u);
    QCOMPARE(s.lineupHighlightColor, 16777088u);
    QCOMPARE(s.lineupSecondPlayerBkgdColor, 12632256u);
    QCOMPARE(s.pitchDataCurrentBallColor, 16776960u);
    QCOMPARE(s.pitchDataNotStrikeBallColor, 8454016u);
    QCOMPARE(s.htmlHeaderColor, 8404992u);
    // Same packing as the stored colours: 8404992 = 0 + 64 * 256 + 128 * 65536, giving (0, 64,
    // 128).
    QCOMPARE(colorFromSetting(s.htmlHeaderColor), QColor(0, 64, 128));
    QCOMPARE(s.htmlHeaderFontColor, 16777215u);
    QCOMPARE(s.htmlPageBgColor, 14680061u);
}

void OptionsDialogTest::unknownFaceLeavesTheListUnselectedAndTheFaceAlone()
{
    GuiFixture f;
    f.shell->settings.htmlFontFaceName = "No Such Face Anywhere";
    {
        OptionsDialog d(*f.shell);
        // A face name matching no entry leaves the list with no selection, and accepting then must
        // not overwrite the stored name.
        QCOMPARE(d.faceList()->currentIndex(), -1);
        d.accept();
        QCOMPARE(f.shell->settings.htmlFontFaceName, std::string("No Such Face Anywhere"));
    }
    OptionsDialog d(*f.shell);
    // Entry 2 must exist, past the two fixed entries, for the pick below.
    QVERIFY(d.faceList()->count() > 2);
    d.faceList()->setCurrentIndex(2);
    const QString picked = d.faceList()->currentText();
    d.accept();
    QCOMPARE(f.shell->settings.htmlFontFaceName, picked.toStdString());
}

// QSpinBox clamps setValue to its minimum and maximum, so a value 5 past either bound must land on
// the bound; for outs, 15 becomes 10 and -4 becomes 1.
void OptionsDialogTest::numbersStayInTheirRanges()
{
    GuiFixture f;
    OptionsDialog d(*f.shell);
    const struct
    {
        QSpinBox* spin;
        int low, high;
    } ranges[] = {{d.strikesSpin(), 1, 3},     {d.ballsSpin(), 1, 4},     {d.outsSpin(), 1, 10},
                  {d.inningsSpin(), 1, 9},     {d.bodySizeSpin(), 1, 20}, {d.headerSizeSpin(), 1, 20},
                  {d.timeDelaySpin(), 10, 300}};
    for (const auto& r : ranges) {
        r.spin->setValue(r.high + 5);
        QCOMPARE(r.spin->value(), r.high);
        r.spin->setValue(r.low - 5);
        QCOMPARE(r.spin->value(), r.low);
    }
}

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(OptionsDialogTest)
#include "OptionsDialogTest.moc"

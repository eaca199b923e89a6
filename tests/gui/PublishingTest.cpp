// Sending the windows' pages to the web server, against the in-memory server: the FTP popup's items, automatic
// sending with its check mark and idle check, the status log, the messages, the page names and the Time Delay's
// item text.

#include "GuiTestSupport.h"
#include "ScoringWindowFixture.h"

#include "boxscore/BoxScoreWindow.h"
#include "common/CommandIds.h"
#include "common/LiveWindows.h"
#include "common/Publishing.h"
#include "files/GameFile.h"
#include "files/TeamFile.h"
#include "model/TextCodec.h"
#include "sending/SendFileDialog.h"
#include "stats/StatisticsWindow.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <mutex>

using namespace tallyvane;
using namespace tallyvane::testing;

namespace {

// The in-memory server, shared by every channel the windows open (each channel's uploader forwards to it).
struct SharedServer
{
    // The test's own reads of server take this mutex as well, so a check never runs in the middle
    // of a forwarded upload call.
    std::mutex lock;
    FakeUploader server;
};

// Holds no upload state of its own: each override locks the shared mutex and calls the one
// FakeUploader, so every channel and the test see the same files, put count, mode and alive flag.
class ForwardingUploader : public Uploader
{
public:
    explicit ForwardingUploader(std::shared_ptr<SharedServer> shared) : m_shared(std::move(shared)) {}
    int connect(const std::string& s, const std::string& u, const std::string& p) override
    {
        return with([&](FakeUploader& f) { return f.connect(s, u, p); });
    }
    int setServerDir(const std::string& d) override
    {
        return with([&](FakeUploader& f) { return f.setServerDir(d); });
    }
    int setLocalDir(const std::string& d) override
    {
        return with([&](FakeUploader& f) { return f.setLocalDir(d); });
    }
    int setMode(char m) override
    {
        return with([&](FakeUploader& f) { return f.setMode(m); });
    }
    int putFile(const std::string& n) override
    {
        return with([&](FakeUploader& f) { return f.putFile(n); });
    }
    int hello() override
    {
        return with([&](FakeUploader& f) { return f.hello(); });
    }
    std::string errorText(int code) override
    {
        std::lock_guard guard(m_shared->lock);
        return m_shared->server.errorText(code);
    }
    void close() override
    {
        std::lock_guard guard(m_shared->lock);
        m_shared->server.close();
    }

private:
    // with holds the lock for the whole forwarded call and returns its int result. errorText and
    // close take the lock themselves because they return no int.
    template <class F>
    int with(F f)
    {
        std::lock_guard guard(m_shared->lock);
        return f(m_shared->server);
    }
    std::shared_ptr<SharedServer> m_shared;
};

// Installs a factory so that each uploader Publishing creates from now on forwards to one shared
// server, and the atomic flag handed to the factory is ignored. It also fills in the server
// settings. The password set here is the one a later case changes to make the connection fail.
std::shared_ptr<SharedServer> useFakeServer(GuiFixture& f)
{
    auto shared = std::make_shared<SharedServer>();
    Publishing::setUploaderFactory(
        [shared](std::shared_ptr<std::atomic<bool>>) { return std::make_unique<ForwardingUploader>(shared); });
    f.shell->settings.serverName = "ftp.example.org";
    f.shell->settings.userName = "scorer";
    f.shell->settings.password = "secret";
    f.shell->settings.uploadDir = "www";
    return shared;
}

// Runs the event loop until the condition holds or a few seconds passed.
bool eventually(const std::function<bool()>& condition, int waitMs = 5000)
{
    // qWait keeps processing events while polling every 20 ms, so results the channels post can
    // reach the windows. The condition is evaluated once more at the end, so one that turns true
    // right at the deadline still passes.
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < waitMs)
        QTest::qWait(20);
    return condition();
}

QStringList logLines(QPlainTextEdit* log)
{
    // SkipEmptyParts drops blank pieces, the one after the final newline included, so last() is
    // the last line written to the log.
    return log->toPlainText().split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class PublishingTest : public QObject
{
    Q_OBJECT
private slots:
    void boxScoreSentEverySecondsWhileScoringAndStoppedWhenTheServerGoes();
    void statisticsSentOnceFromFilesAndAWrongPasswordIsTold();
    void theSendDialogSendsAGameFileByteForByte();
    void screenshots();
};

void PublishingTest::boxScoreSentEverySecondsWhileScoringAndStoppedWhenTheServerGoes()
{
    GuiFixture f;
    const auto shared = useFakeServer(f);
    ScoringWindow scoring(f);
    GameDocument& doc = scoring.document();
    // The walk gives the box score a live at-bat to show and send.
    for (int ball = 0; ball < 4; ++ball)
        doc.run(PanelCommand::Ball);
    scoring.window.client()->runCommand(cmd::BoxScores);
    // The box score window that the command opened is found through the live windows. qobject_cast
    // gives null if that window is not a BoxScoreWindow, and the next check catches this.
    auto* box = qobject_cast<BoxScoreWindow*>(scoring.window.client()->liveWindows().window(LiveWindows::BoxScore));
    QVERIFY(box);
    Publishing& publishing = *box->publishing();
    QVERIFY(publishing.everyAction());
    QCOMPARE(publishing.everyAction()->text(), QStringLiteral("Send HTML Every 60 &Seconds"));
    // While scoring, the FTP button's menu has two items: the once item and the every item.
    QCOMPARE(box->ftpButton()->menu()->actions().size(), 2);

    // A new Time Delay names the item at once.
    f.shell->settings.timeDelay = 1;
    // The new delay reaches the item text through updateAllItemTexts, here changing 60 to 1.
    Publishing::updateAllItemTexts();
    QCOMPARE(publishing.everyAction()->text(), QStringLiteral("Send HTML Every 1 &Seconds"));

    // On: sent at once, live, under the game's name; the check mark on and Send Once grayed.
    publishing.everyAction()->trigger();
    QVERIFY(publishing.everyAction()->isChecked());
    QVERIFY(!publishing.onceAction()->isEnabled());
    const std::string name = "www/live_BOXSCORE.HTM";
    QVERIFY(eventually([&] {
        std::lock_guard guard(shared->lock);
        return shared->server.files.count(name) > 0;
    }));
    {
        // The page is read under the lock, so a later upload cannot replace it during the checks.
        std::lock_guard guard(shared->lock);
        const std::string& page = shared->server.files.at(name);
        // Time Delay 1 plus an upload of no whole second.
        QVERIFY2(page.find("<meta http-equiv=\"Refresh\" content=1>") != std::string::npos,
                 page.substr(0, 400).c_str());
        // HTML pages go up in mode 'A'. The game file in the send dialog case goes up in 'B'.
        QCOMPARE(shared->server.mode, 'A');
    }
    // The log's lines come back after the page is on the server.
    QVERIFY(publishing.channel().waitForIdle(5000));
    const QStringList first = logLines(box->findChild<QPlainTextEdit*>(QStringLiteral("id104")));
    QCOMPARE(first.value(0), QStringLiteral("Connecting to \"ftp.example.org\""));
    QVERIFY(first.contains(QStringLiteral("Changing server directory to \"www\"")));
    QVERIFY(first.last().startsWith(QStringLiteral("Upload successful at ")));

    // The idle check sends again once the Time Delay has passed.
    QVERIFY(eventually([&] {
        std::lock_guard guard(shared->lock);
        return shared->server.puts >= 2;
    }));

    // The server goes away: the next turn stops automatic sending, takes the check mark off and says why.
    {
        std::lock_guard guard(shared->lock);
        shared->server.alive = false;
    }
    // The failed send takes the check mark off without any click and enables the once item again.
    QVERIFY(eventually([&] { return !publishing.everyAction()->isChecked(); }));
    QVERIFY(publishing.onceAction()->isEnabled());
    QVERIFY(logLines(box->findChild<QPlainTextEdit*>(QStringLiteral("id104")))
                .last()
                .startsWith(QStringLiteral("Auto Update stopped: the server no longer answers")));

    // On and off again by hand: "Auto Update Canceled".
    {
        std::lock_guard guard(shared->lock);
        shared->server.alive = true;
    }
    // The channel is waited on between the two triggers so the first send finishes before the
    // second trigger turns sending off, which leaves "Auto Update Canceled" as the last log line.
    publishing.everyAction()->trigger();
    QVERIFY(publishing.channel().waitForIdle(5000));
    publishing.everyAction()->trigger();
    QVERIFY(publishing.channel().waitForIdle(5000));
    QVERIFY(!publishing.everyAction()->isChecked());
    QCOMPARE(logLines(box->findChild<QPlainTextEdit*>(QStringLiteral("id104"))).last(),
             QStringLiteral("Auto Update Canceled"));
}

void PublishingTest::statisticsSentOnceFromFilesAndAWrongPasswordIsTold()
{
    GuiFixture f;
    const auto shared = useFakeServer(f);
    Game game = simulatedGameSetup(3);
    const QString path = f.path(QStringLiteral("night game.gam"));
    QVERIFY(SaveGame(game, path.toStdString()));
    StatisticsWindowSetup setup;
    setup.settings = &f.shell->settings;
    setup.programDir = f.dir.path();
    setup.games = {path.toStdString()};
    setup.club = fieldUtf8(game.home.name);
    StatisticsWindow w(setup);
    Publishing& publishing = *w.publishing();
    // Opened with no game scored: Send Once only.
    QVERIFY(!publishing.everyAction());
    QCOMPARE(w.ftpButton()->menu()->actions().size(), 1);

    publishing.onceAction()->trigger();
    QVERIFY(publishing.channel().waitForIdle(5000));
    // The game's name and the club's, their blanks taken out.
    std::string club = fieldUtf8(game.home.name);
    // Blanks are taken out of the club name the same way as from the file name: "night game.gam"
    // gives "nightgame", and the page is "www/nightgame_" plus the club plus "_B.HTM".
    club.erase(std::remove(club.begin(), club.end(), ' '), club.end());
    const std::string name = "www/nightgame_" + club + "_B.HTM";
    {
        std::lock_guard guard(shared->lock);
        // On failure the message shows the first file the server did get, or "nothing sent".
        QVERIFY2(shared->server.files.count(name) > 0,
                 shared->server.files.empty() ? "nothing sent" : shared->server.files.begin()->first.c_str());
        // The page passes with the HTML tag in either upper or lower case.
        QVERIFY(shared->server.files.at(name).find("<HTML>") != std::string::npos ||
                shared->server.files.at(name).find("<html>") != std::string::npos);
    }

    // A wrong password: the log line and message 202, nothing more on the server.
    f.shell->settings.password = "guess";
    publishing.onceAction()->trigger();
    QVERIFY(publishing.channel().waitForIdle(5000));
    QVERIFY(eventually([&] { return !f.messageTexts().empty(); }));
    QCOMPARE(f.messageTexts().back(),
             std::string("Can't connect to FTP server.   Make sure the settings under Server Options are correct."));
    QCOMPARE(logLines(w.findChild<QPlainTextEdit*>(QStringLiteral("id104"))).last(),
             QStringLiteral("Can't connect to FTP server"));
}

void PublishingTest::theSendDialogSendsAGameFileByteForByte()
{
    GuiFixture f;
    const auto shared = useFakeServer(f);
    Game game = simulatedGameSetup(5);
    const QString path = f.path(QStringLiteral("sunday.gam"));
    // The game's bytes on disk are kept to compare with what arrives on the server.
    QVERIFY(SaveGame(game, path.toStdString()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    Team team;
    setText(team.name, "Club");
    // The team file sits in the same folder, so the game list's leaving it out shows the list
    // filters by type.
    QVERIFY(SaveTeam(team, f.path(QStringLiteral("club.tem")).toStdString()));

    SendFileDialog dialog(f.shell->settings, f.dir.path());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Send a game or team file to your server"));
    // Field 201 opens with the server name from the settings, and field 203 hides what is typed in
    // it.
    QCOMPARE(dialog.field(201)->text(), QStringLiteral("ftp.example.org"));
    QCOMPARE(dialog.field(203)->echoMode(), QLineEdit::Password);
    QList<QListWidgetItem*> games = dialog.fileList()->findItems(QStringLiteral("sunday.gam"), Qt::MatchExactly);
    QCOMPARE(games.size(), 1);
    QVERIFY(dialog.fileList()->findItems(QStringLiteral("club.tem"), Qt::MatchExactly).isEmpty());
    dialog.fileList()->setCurrentItem(games.front());
    dialog.sendButton()->click();
    QVERIFY(dialog.channel() && dialog.channel()->waitForIdle(5000));
    {
        std::lock_guard guard(shared->lock);
        // The game file went up in mode 'B', and its stored content matches the file on disk
        // exactly.
        QCOMPARE(shared->server.mode, 'B');
        QVERIFY(shared->server.files.at("www/sunday.gam") == bytes.toStdString());
    }
    QVERIFY(dialog.statusLog()->toPlainText().contains(QStringLiteral("Upload successful at ")));

    // Team files; the folder typed for this run only: Done keeps it, the settings stay as they were.
    dialog.typeBox()->setCurrentIndex(1);
    QCOMPARE(dialog.fileList()->findItems(QStringLiteral("club.tem"), Qt::MatchExactly).size(), 1);
    dialog.field(204)->setText(QStringLiteral("teams"));
    dialog.findChild<QPushButton*>(QStringLiteral("id162"))->click();
    // runValues is read through the class, not the dialog, and holds the typed folder while the
    // shell settings keep "www".
    QCOMPARE(SendFileDialog::runValues().uploadDir, std::string("teams"));
    QCOMPARE(f.shell->settings.uploadDir, std::string("www"));
}

void PublishingTest::screenshots()
{
    const QString dir = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        QSKIP("TV_SCREENSHOT_DIR not set");
    GuiFixture f;
    useFakeServer(f);
    ScoringWindow scoring(f);
    GameDocument& doc = scoring.document();
    // Two walks, and a count on the next batter.
    for (int batter = 0; batter < 2; ++batter) {
        for (int pitch = 0; pitch < 4; ++pitch)
            doc.run(PanelCommand::Ball);
        doc.run(PanelCommand::NextAtBat);
    }
    doc.run(PanelCommand::Ball);
    doc.run(PanelCommand::Strike);
    scoring.window.client()->runCommand(cmd::BoxScores);
    auto* box = qobject_cast<BoxScoreWindow*>(scoring.window.client()->liveWindows().window(LiveWindows::BoxScore));
    QVERIFY(box);
    // Automatic sending is turned on and the channel waited on, so the status log has lines before
    // the window is grabbed.
    box->publishing()->everyAction()->trigger();
    QVERIFY(box->publishing()->channel().waitForIdle(5000));
    box->show();
    QCoreApplication::processEvents();
    QVERIFY(box->grab().save(dir + QStringLiteral("/publishing-status-log.png")));
    QMenu* menu = box->ftpButton()->menu();
    // The menu pops up just below the FTP button: the button's bottom-left corner mapped to screen
    // coordinates.
    menu->popup(box->ftpButton()->mapToGlobal(QPoint(0, box->ftpButton()->height())));
    QCoreApplication::processEvents();
    QVERIFY(menu->grab().save(dir + QStringLiteral("/publishing-popup.png")));
    menu->hide();
    // The phone page as sent, for tools/docs-screenshots.sh to photograph at a phone's width.
    const std::vector<PublishedPage> pages = box->pagesToSend(PageMode{true, 64});
    // Two pages come back here, and the second is the one written to the file.
    QCOMPARE(pages.size(), std::size_t(2));
    QFile page(dir + QStringLiteral("/live-page.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write(QByteArray::fromStdString(pages[1].text));

    // File > Send with a game chosen, after sending it.
    Game sunday = simulatedGameSetup(5);
    QVERIFY(SaveGame(sunday, f.path(QStringLiteral("sunday.gam")).toStdString()));
    SendFileDialog send(f.shell->settings, f.dir.path());
    QList<QListWidgetItem*> games = send.fileList()->findItems(QStringLiteral("sunday.gam"), Qt::MatchExactly);
    QCOMPARE(games.size(), 1);
    send.fileList()->setCurrentItem(games.front());
    send.sendButton()->click();
    QVERIFY(send.channel() && send.channel()->waitForIdle(5000));
    // The dialog is resized before it is shown so the image has a fixed size.
    send.resize(460, 560);
    send.show();
    QCoreApplication::processEvents();
    QVERIFY(send.grab().save(dir + QStringLiteral("/send-dialog.png")));
}

// QTEST_MAIN supplies main and the application. The moc include is needed for the Q_OBJECT class
// in this .cpp.
QTEST_MAIN(PublishingTest)
#include "PublishingTest.moc"

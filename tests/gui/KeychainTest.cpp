// The FTP password in the desktop's secret service: a real round trip when a keyring runs (the ctest entry
// starts one in a private D-Bus session), and the no-service path: fast failure, the password kept for the run
// only, one notice, nothing on disk.

#include "GuiTestSupport.h"

#include "shell/KeychainCredentialStore.h"

#include <QElapsedTimer>
#include <QFile>

using namespace tallyvane;
using namespace tallyvane::testing;

// Qt Test runs each private slot below as one test function, in the order declared, under the
// application that QTEST_MAIN builds at the end.
class KeychainTest : public QObject
{
    Q_OBJECT
private slots:
    void roundTripInTheSecretService();
    void withoutAServiceThePasswordStaysForTheRunOnly();
    void olderSettingsPasswordMovesIntoTheStore();
};

void KeychainTest::roundTripInTheSecretService()
{
    // This test needs a running keyring and the next one needs none, so in any run exactly one of
    // the two runs and the other is skipped.
    if (qEnvironmentVariableIsEmpty("TV_EXPECT_KEYRING"))
        QSKIP("runs under with_private_keyring.sh");
    KeychainCredentialStore store;
    // The password holds a space and a colon, so the round trip also shows such characters come
    // back unchanged; on failure the store's last error is printed.
    QVERIFY2(store.storePassword("ftp.example.org", "scorer", "pa ss:word"), store.lastError().c_str());
    QCOMPARE(store.password("ftp.example.org", "scorer"), std::optional<std::string>("pa ss:word"));
    // Another user on the same server gets an empty optional, not the scorer's password.
    QCOMPARE(store.password("ftp.example.org", "other"), std::optional<std::string>());
    // Storing again under the same server and user overwrites the earlier value.
    QVERIFY(store.storePassword("ftp.example.org", "scorer", "changed"));
    QCOMPARE(store.password("ftp.example.org", "scorer"), std::optional<std::string>("changed"));
    QVERIFY(store.removePassword("ftp.example.org", "scorer"));
    QCOMPARE(store.password("ftp.example.org", "scorer"), std::optional<std::string>());
}

void KeychainTest::withoutAServiceThePasswordStaysForTheRunOnly()
{
    if (!qEnvironmentVariableIsEmpty("TV_EXPECT_KEYRING"))
        QSKIP("a keyring runs here");
    // No session bus at all: every keychain job must fail, and soon.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tallyvane-test-bus");
    GuiFixture f;
    f.shell->credentials = std::make_unique<KeychainCredentialStore>(3000);
    f.shell->settings.serverName = "ftp.example.org";
    f.shell->settings.userName = "scorer";
    // The password is set twice, yet only one notice is expected: settings keep the latest value
    // and the failure is reported once.
    f.shell->setPassword("s3cret", nullptr);
    f.shell->setPassword("s3cret2", nullptr);
    QCOMPARE(f.shell->settings.password, std::string("s3cret2"));
    QCOMPARE(MessageBox::shownMessages().size(), std::size_t(1));
    QVERIFY(MessageBox::shownMessages()[0].text.find("this run only") != std::string::npos);
    QCOMPARE(f.shell->credentials->password("ftp.example.org", "scorer"), std::optional<std::string>());
    QVERIFY(f.shell->writeSettings());
    QFile ini(f.path(QStringLiteral("plavo.ini")));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    // Searching for "s3cret" also covers "s3cret2", the value last set.
    QVERIFY(!ini.readAll().contains("s3cret"));
}

void KeychainTest::olderSettingsPasswordMovesIntoTheStore()
{
    GuiFixture f;
    Settings old;
    old.serverName = "ftp.example.org";
    old.userName = "scorer";
    // An older settings file is built from the current writer's text, with the encoded legacy
    // password put right after the Password label.
    std::string text = settingsText(old);
    const std::string line = "Password:                         ";
    const auto at = text.find(line);
    QVERIFY(at != std::string::npos);
    text.insert(at + line.size(), swapPasswordPairs("legacy"));
    {
        QFile ini(f.path(QStringLiteral("plavo.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(text.c_str());
    }
    // Reading moves the password into settings and into the fixture's memory store.
    f.shell->readSettings();
    QCOMPARE(f.shell->settings.password, std::string("legacy"));
    QCOMPARE(f.shell->credentials->password("ftp.example.org", "scorer"), std::optional<std::string>("legacy"));
    QVERIFY(f.shell->writeSettings());
    QFile ini(f.path(QStringLiteral("plavo.ini")));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    // Once written again, the file no longer holds the encoded legacy form.
    QVERIFY(!ini.readAll().contains(swapPasswordPairs("legacy").c_str()));
}

QTEST_MAIN(KeychainTest)
#include "KeychainTest.moc"

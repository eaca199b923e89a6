// The publisher over libcurl against a real FTP server on 127.0.0.1 (pyftpdlib, started and stopped by each
// test): pages and files arrive as they should, failures give the windows' messages, a server that goes away stops
// automatic sending, names from games stay inside both folders, and explicit TLS checks the certificate.

#include "net/CurlUploader.h"
#include "publishing/PageNames.h"
#include "publishing/Publisher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tallyvane {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps bytes such as \r\n and \0 exactly. A missing file gives an empty string.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The temporary stream is destroyed at the end of the statement, so the file is complete and
// closed before the next line uses it.
void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A scratch folder with the server's root ("server/www" exists) and the program folder ("local").
class Scratch
{
public:
    // The folder name joins the current test's name and the process id, so tests and parallel runs
    // never share a folder. remove_all clears leftovers from a run that was killed.
    // current_test_info is null outside a running test, so a Scratch must be built inside one.
    Scratch()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::temp_directory_path() / ("tv-ftp-" + std::string(info->name()) + "-" + std::to_string(getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "server" / "www");
        fs::create_directories(m_root / "local");
    }
    // Everything under the root is removed, including files the server wrote.
    ~Scratch() { fs::remove_all(m_root); }
    fs::path root() const { return m_root; }
    fs::path server() const { return m_root / "server"; }
    fs::path local() const { return m_root / "local"; }

private:
    fs::path m_root;
};

// Runs the FTP server script as a child process for the lifetime of the object. The parent waits
// for the ready file and reads the listening port from it.
class LoopbackFtpServer
{
public:
    LoopbackFtpServer(const fs::path& dir, const fs::path& ready, const std::string& cert = {},
                      bool tlsRequired = false)
    {
        m_pid = fork();
        if (m_pid == 0) {
            std::vector<std::string> args = {
                "/usr/bin/python3", TV_FTP_SERVER_SCRIPT, "--dir",  dir.string(), "--user",
                "scorer",           "--password",         "s3cret", "--ready",    ready.string()};
            if (!cert.empty()) {
                args.push_back("--cert");
                args.push_back(cert);
            }
            if (tlsRequired)
                args.push_back("--tls-required");
            // execv needs a null-terminated array of mutable char pointers. They point into args,
            // which stays alive because execv either replaces the process or falls through to
            // _exit.
            std::vector<char*> argv;
            for (std::string& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            // The server's own log would run through the test's output.
            if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) {
                dup2(quiet, 1);
                dup2(quiet, 2);
            }
            execv(argv[0], argv.data());
            // If execv fails, the child leaves at once with 127, without running the handlers and
            // destructors copied from the test process.
            _exit(127);
        }
        // The parent polls for at most 500 × 10 ms = 5 s. If the ready file never appears, m_port
        // stays 0, and the tests catch that with ASSERT_GT.
        for (int i = 0; i < 500 && !fs::exists(ready); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream(ready) >> m_port;
    }
    ~LoopbackFtpServer() { stop(); }
    // waitpid reaps the killed child. Setting m_pid to -1 makes a later call, such as the
    // destructor after an explicit stop(), do nothing.
    void stop()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }
    int port() const { return m_port; }
    std::string url(const char* scheme = "ftp") const
    {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(m_port);
    }

private:
    pid_t m_pid = -1;
    int m_port = 0;
};

// Records what the publisher reports, so tests can check both log lines and messages. log() joins
// the lines with no separator, for substring searches.
struct Window : PublishingReport
{
    std::vector<std::string> lines;
    std::vector<std::string> messages;
    void logLine(const std::string& line) override { lines.push_back(line); }
    void showMessage(const Message& message) override { messages.push_back(message.text); }
    std::string log() const
    {
        std::string all;
        for (const std::string& l : lines)
            all += l;
        return all;
    }
};

class UploadEndToEnd : public ::testing::Test
{
protected:
    // Members are built in declaration order, so the folders exist before the server starts. In
    // reverse, the server is killed before Scratch deletes its folder.
    UploadEndToEnd() : server(scratch.server(), scratch.root() / "ready")
    {
        options = {server.url(), "scorer", "s3cret", "www"};
    }
    Scratch scratch;
    LoopbackFtpServer server;
    ServerOptions options;
    Window window;
};

TEST_F(UploadEndToEnd, PagesAndFilesArriveAsTheyWere)
{
    ASSERT_GT(server.port(), 0);
    CurlUploader uploader;
    Publisher publisher(uploader, window, scratch.local().string());
    // The page name comes from a game path containing a space; the server-side name below is
    // "MyGame_BOXSCORE.HTM".
    const PublishedPage page{boxScorePageName("/games/My Game.gam"), "<HTML>\nline one\nline two\n</HTML>\n"};
    ASSERT_TRUE(publisher.sendOnce(options, page)) << window.log();
    EXPECT_EQ(readFile(scratch.server() / "www" / "MyGame_BOXSCORE.HTM"), page.text);
    EXPECT_NE(window.log().find("Upload successful at "), std::string::npos);
    // The password never appears in the log.
    EXPECT_EQ(window.log().find("s3cret"), std::string::npos);

    // A game file in binary: every byte, line ends and all.
    const std::string game("GAME\r\n\x00\x01\n\r\xff end", 16);
    writeFile(scratch.local() / "night.gam", game);
    // sendFile takes the name relative to the program folder given to the Publisher.
    ASSERT_TRUE(publisher.sendFile(options, "night.gam")) << window.log();
    EXPECT_EQ(readFile(scratch.server() / "www" / "night.gam"), game);

    // A folder given from the server's root, and the root itself.
    options.uploadDir = "/www";
    EXPECT_TRUE(publisher.sendOnce(options, page)) << window.log();
    options.uploadDir = "";
    EXPECT_TRUE(publisher.sendOnce(options, page)) << window.log();
    EXPECT_TRUE(fs::exists(scratch.server() / "MyGame_BOXSCORE.HTM"));
}

TEST_F(UploadEndToEnd, WrongPasswordAndMissingFolderAreTold)
{
    CurlUploader uploader;
    Publisher publisher(uploader, window, scratch.local().string());
    const PublishedPage page{"x_BOXSCORE.HTM", "page\n"};
    options.password = "guess";
    EXPECT_FALSE(publisher.sendOnce(options, page));
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0], cannotConnectMessage().text);
    EXPECT_EQ(window.log().find("guess"), std::string::npos);
    options.password = "s3cret";
    // With the right password restored, a folder that does not exist gives the second message.
    options.uploadDir = "missing";
    EXPECT_FALSE(publisher.sendOnce(options, page));
    ASSERT_EQ(window.messages.size(), 2u);
    EXPECT_EQ(window.messages[1], cannotSetServerDirMessage().text);
    // A server without TLS when TLS is required: refused before the password is sent.
    options.uploadDir = "www";
    CurlUploaderOptions tls;
    tls.requireTls = true;
    CurlUploader demanding(tls);
    EXPECT_FALSE(Publisher(demanding, window, scratch.local().string()).sendOnce(options, page));
    EXPECT_EQ(window.messages.back(), cannotConnectMessage().text);
    options.server = "http://127.0.0.1";
    // An http address is refused with the same connection message.
    EXPECT_FALSE(publisher.sendOnce(options, page));
    EXPECT_EQ(window.messages.back(), cannotConnectMessage().text);
    // Nothing reached the server.
    EXPECT_TRUE(fs::is_empty(scratch.server() / "www"));
}

TEST_F(UploadEndToEnd, NamesFromGamesStayInsideBothFolders)
{
    CurlUploader uploader;
    Publisher publisher(uploader, window, scratch.local().string());
    // The game path contains "..", a CR LF pair and an FTP command, and the last argument is
    // "../evil". The page must still land as one plain file.
    const std::string name = statsPageName({"/g/../../evil\r\nDELE x.gam"}, true, StatsTab::Club, "../evil", false);
    ASSERT_TRUE(publisher.sendOnce(options, PublishedPage{name, "page\n"})) << window.log();
    // One file, in the server folder and in the program folder, nowhere else.
    std::vector<fs::path> stored;
    // Every regular file under the root is counted except "ready". The two expected files are the
    // uploaded page and the copy kept in the program folder.
    for (const auto& entry : fs::recursive_directory_iterator(scratch.root()))
        if (entry.is_regular_file() && entry.path().filename() != "ready")
            stored.push_back(fs::relative(entry.path(), scratch.root()));
    ASSERT_EQ(stored.size(), 2u);
    for (const fs::path& path : stored)
        EXPECT_TRUE(path.parent_path() == "server/www" || path.parent_path() == "local") << path;
}

TEST_F(UploadEndToEnd, AServerThatStopsEndsAutomaticSending)
{
    CurlUploaderOptions quick;
    // Short connect and low-speed limits, so the stopped server is noticed well within the
    // 10-second bound checked below.
    quick.connectTimeoutSeconds = 2;
    quick.lowSpeedSeconds = 2;
    CurlUploader uploader(quick);
    Publisher publisher(uploader, window, scratch.local().string());
    const PublishedPage page{"live_BOXSCORE.HTM", "page\n"};
    // switchOn starts automatic sending, and idleUpload repeats the upload while the server is
    // still up.
    ASSERT_TRUE(publisher.switchOn(options, page)) << window.log();
    ASSERT_TRUE(publisher.idleUpload(page)) << window.log();
    server.stop();
    const auto start = std::chrono::steady_clock::now();
    // After the server is gone, one failed idle upload is enough to switch automatic sending off
    // and log that it stopped.
    EXPECT_FALSE(publisher.idleUpload(page));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_FALSE(publisher.state().automatic);
    EXPECT_NE(window.lines.back().find("Auto Update stopped"), std::string::npos) << window.log();
}

TEST_F(UploadEndToEnd, TheCommandLineSendsTheBoxScoreAndThePhonePage)
{
    const std::string root = scratch.root().string();
    // simulate writes sim-3.gam into the program folder.
    ASSERT_EQ(std::system(("'" + std::string(TV_CLI_PATH) + "' simulate --games 1 --seed 3 --out '" + root +
                           "/local' >/dev/null")
                              .c_str()),
              0);
    // The template has two %s slots filled by snprintf: the password passed through the
    // environment variable, then extra arguments.
    const std::string publish = "cd '" + root + "/local' && TALLYVANE_FTP_PASSWORD=%s '" + TV_CLI_PATH +
                                "' publish sim-3.gam --server " + server.url() + " --user scorer --dir www %s >'" +
                                root + "/out' 2>&1";
    char command[2048];
    std::snprintf(command, sizeof command, publish.c_str(), "guess", "");
    // With the wrong password the command fails and nothing reaches the server.
    EXPECT_NE(std::system(command), 0);
    EXPECT_TRUE(fs::is_empty(scratch.server() / "www"));
    // With "--every 1 --count 2" it sends repeatedly and then cancels. The box score carries a
    // refresh tag and the phone page carries a device-width viewport.
    std::snprintf(command, sizeof command, publish.c_str(), "s3cret", "--every 1 --count 2");
    ASSERT_EQ(std::system(command), 0) << readFile(scratch.root() / "out");
    const std::string box = readFile(scratch.server() / "www" / "sim-3_BOXSCORE.HTM");
    const std::string phone = readFile(scratch.server() / "www" / "sim-3_LIVE.HTM");
    EXPECT_NE(box.find("http-equiv=\"Refresh\""), std::string::npos);
    EXPECT_NE(phone.find("width=device-width"), std::string::npos);
    const std::string log = readFile(scratch.root() / "out");
    EXPECT_NE(log.find("Auto Update Canceled"), std::string::npos) << log;
    EXPECT_EQ(log.find("s3cret"), std::string::npos);
}

TEST(UploadTls, ExplicitTlsChecksTheCertificateAndCanBeRequired)
{
    Scratch scratch;
    const fs::path pem = scratch.root() / "server.pem";
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
                             "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
                             pem.string() + "' -out '" + pem.string() + ".crt' >/dev/null 2>&1 && cat '" +
                             pem.string() + ".crt' >> '" + pem.string() + "'";
    ASSERT_EQ(std::system(make.c_str()), 0);
    // The last argument makes the server require TLS.
    LoopbackFtpServer server(scratch.server(), scratch.root() / "ready", pem.string(), true);
    ASSERT_GT(server.port(), 0);
    Window window;
    const PublishedPage page{"tls_BOXSCORE.HTM", "secret page\n"};
    ServerOptions options{server.url(), "scorer", "s3cret", "www", true};
    // Refused as plain FTP, the server demanding TLS; "ftpes://" asks for it from the address alone.
    CurlUploader plain;
    EXPECT_FALSE(Publisher(plain, window, scratch.local().string()).sendOnce(options, page));

    // An authority the program does not know: refused.
    CurlUploaderOptions unknown;
    unknown.requireTls = true;
    CurlUploader refused(unknown);
    EXPECT_FALSE(Publisher(refused, window, scratch.local().string()).sendOnce(options, page));
    // Trusted, TLS required: sent, and no plain-FTP warning.
    CurlUploaderOptions trusted = unknown;
    // Trusting the generated certificate lets the upload through, and no "Plain FTP" warning is
    // logged.
    trusted.caFile = pem.string() + ".crt";
    CurlUploader secure(trusted);
    window.lines.clear();
    ASSERT_TRUE(Publisher(secure, window, scratch.local().string()).sendOnce(options, page)) << window.log();
    EXPECT_EQ(readFile(scratch.server() / "www" / "tls_BOXSCORE.HTM"), page.text);
    EXPECT_EQ(window.log().find("Plain FTP"), std::string::npos);
    CurlUploaderOptions byAddress;
    byAddress.caFile = trusted.caFile;
    CurlUploader explicitTls(byAddress);
    ServerOptions ftpes = options;
    ftpes.server = server.url("ftpes");
    // Neither the uploader options nor the server options require TLS here; the ftpes scheme alone
    // brings it in.
    ftpes.requireTls = false;
    window.lines.clear();
    EXPECT_TRUE(Publisher(explicitTls, window, scratch.local().string()).sendOnce(ftpes, page)) << window.log();
    EXPECT_EQ(window.log().find("Plain FTP"), std::string::npos);
}

} // namespace
} // namespace tallyvane

/*
 * Drives Publisher against a fake upload server and a recording window, checking what it logs,
 * what it shows and what ends up on the server. The fixture's publisher writes pages into a fresh
 * temporary folder, reads the clock from the fixture's now field and formats every time as one
 * fixed string, so the log lines are predictable. The tests cover a single send, each connect
 * failure, a refused transfer mode, a page that cannot be written locally, automatic sending on a
 * delay with its stop reasons, byte-exact file uploads, and the rules that turn game paths and
 * team names into page names.
 */
#include "publishing/PageNames.h"
#include "publishing/Publisher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tallyvane {
namespace {

namespace fs = std::filesystem;

// The window's side: the log and the message boxes it was shown.
struct Window : PublishingReport
{
    // Every log line and message text, kept in the order Publisher reported them.
    std::vector<std::string> lines;
    std::vector<std::string> messages;
    void logLine(const std::string& line) override { lines.push_back(line); }
    void showMessage(const Message& message) override { messages.push_back(message.text); }
};

class PublisherTest : public ::testing::Test
{
protected:
    // The folder name carries the process id so separate runs do not share it. The publisher is
    // declared after server, window and now, so the references it takes already exist, and its
    // clock lambda reads now on each call, which lets a test advance time by changing now.
    PublisherTest()
        : dir(fs::temp_directory_path() / ("tv-publisher-" + std::to_string(::getpid()))),
          publisher(
              server, window, dir.string(), [this] { return now; }, [](std::time_t) { return "12:00:00"; })
    {
        // Wiped and recreated so that no file from an earlier run remains.
        fs::remove_all(dir);
        fs::create_directories(dir);
        options = {"ftp.example.org", "scorer", "secret", "www"};
    }
    ~PublisherTest() override { fs::remove_all(dir); }

    // The five CR LF-ended lines of a successful plain send: connect, the unencrypted-password
    // warning, the directory change, the local path uploaded, and the success time from the fixed
    // formatter.
    std::vector<std::string> expectedSend(const std::string& name) const
    {
        return {"Connecting to \"ftp.example.org\"\r\n",
                "Plain FTP: the password travels unencrypted (ftps:// or sftp:// keep it secret)\r\n",
                "Changing server directory to \"www\"\r\n", "Uploading " + (dir / name).string() + "\r\n",
                "Upload successful at 12:00:00\r\n"};
    }

    fs::path dir;
    FakeUploader server;
    Window window;
    std::time_t now = 1000;
    Publisher publisher;
    ServerOptions options;
    const PublishedPage page{"Night_BOXSCORE.HTM", "<HTML>\nscore\n</HTML>\n"};
};

TEST_F(PublisherTest, SendOnceStoresThePageAndClosesTheChannel)
{
    // A page goes in ASCII mode ('A') into the upload folder, and the channel is closed exactly
    // once, leaving the publisher disconnected with the clock value of 1000 as last success.
    EXPECT_TRUE(publisher.sendOnce(options, page));
    EXPECT_EQ(window.lines, expectedSend("Night_BOXSCORE.HTM"));
    EXPECT_TRUE(window.messages.empty());
    EXPECT_EQ(server.files.at("www/Night_BOXSCORE.HTM"), page.text);
    EXPECT_EQ(server.mode, 'A');
    EXPECT_EQ(server.closes, 1);
    EXPECT_FALSE(publisher.state().connected);
    EXPECT_EQ(publisher.state().lastSuccess, 1000);

    // A secure server is not warned about.
    window.lines.clear();
    options.server = "sftp://example.org";
    publisher.sendOnce(options, page);
    EXPECT_EQ(window.lines[1], "Changing server directory to \"www\"\r\n");
}

TEST_F(PublisherTest, FailuresToConnectAreLoggedAndShown)
{
    // Each case spoils one input, then gives the expected last log line, the single message box
    // and the close count: 0 when the connection was never made, 1 once it was.
    struct Case
    {
        const char* name;
        void (*spoil)(FakeUploader&, ServerOptions&, fs::path&);
        std::string lastLine;
        Message message;
        int closes;
    };
    const Case cases[] = {
        {"wrong password", [](FakeUploader&, ServerOptions& o, fs::path&) { o.password = "guess"; },
         "Can't connect to FTP server\r\n", cannotConnectMessage(), 0},
        {"no server", [](FakeUploader& s, ServerOptions&, fs::path&) { s.reachable = false; },
         "Can't connect to FTP server\r\n", cannotConnectMessage(), 0},
        {"missing folder", [](FakeUploader&, ServerOptions& o, fs::path&) { o.uploadDir = "nowhere"; },
         "Can't set server directory\r\n", cannotSetServerDirMessage(), 1},
        {"local folder gone", [](FakeUploader&, ServerOptions&, fs::path& d) { fs::remove_all(d); },
         "Can't set local directory\r\n", cannotSetLocalDirMessage(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh server, window and local folder per case, so that one case's failure cannot leak
        // into the next.
        FakeUploader fresh;
        Window seen;
        ServerOptions o = options;
        fs::path local = dir / "local";
        fs::create_directories(local);
        c.spoil(fresh, o, local);
        Publisher p(fresh, seen, local.string(), [] { return std::time_t(5); });
        EXPECT_FALSE(p.sendOnce(o, page));
        EXPECT_EQ(seen.lines.back(), c.lastLine);
        ASSERT_EQ(seen.messages.size(), 1u);
        EXPECT_EQ(seen.messages[0], c.message.text);
        EXPECT_EQ(c.message.caption, "Error");
        EXPECT_EQ(fresh.closes, c.closes);
        EXPECT_TRUE(fresh.files.empty());
        for (const std::string& line : seen.lines)
            EXPECT_EQ(line.find("guess"), std::string::npos) << "the password never reaches the log";
    }
}

TEST_F(PublisherTest, ARefusedModeIsLoggedAndTheUploadStillTried)
{
    // The refusal is logged as the fourth line, right after the directory change, and the upload
    // still goes ahead and succeeds.
    server.refuseMode = true;
    EXPECT_TRUE(publisher.sendOnce(options, page));
    EXPECT_EQ(window.lines[3], "Transfer mode refused\r\n");
    EXPECT_EQ(window.lines.back(), "Upload successful at 12:00:00\r\n");
}

TEST_F(PublisherTest, APageThatCannotBeWrittenIsNotSent)
{
    // An older page of that name is on the server and a folder stands where the page would be written.
    server.files["www/Night_BOXSCORE.HTM"] = "old";
    fs::create_directories(dir / "Night_BOXSCORE.HTM" / "x");
    // The send stops before any upload: no put reaches the server, the older copy stays, the last
    // line starts with the write failure, and no success line is logged.
    EXPECT_FALSE(publisher.sendOnce(options, page));
    EXPECT_EQ(server.puts, 0);
    EXPECT_EQ(server.files.at("www/Night_BOXSCORE.HTM"), "old");
    EXPECT_EQ(window.lines.back().rfind("Can't write \"", 0), 0u) << window.lines.back();
    for (const std::string& line : window.lines)
        EXPECT_EQ(line.find("Upload successful"), std::string::npos);
}

TEST_F(PublisherTest, AutomaticSendingRunsAtTheDelayAndStopsSayingWhy)
{
    // On: the page goes at once.
    EXPECT_TRUE(publisher.switchOn(options, page));
    EXPECT_TRUE(publisher.state().automatic && publisher.state().connected);
    EXPECT_EQ(server.puts, 1);
    // due compares the clock with the last success: 59 seconds on it is not yet due, and at
    // exactly 60 it is.
    EXPECT_FALSE(publisher.due(60));
    now += 59;
    EXPECT_FALSE(publisher.due(60));
    now += 1;
    EXPECT_TRUE(publisher.due(60));
    // The idle upload reuses the open connection, so the server has still seen only one greeting
    // while the puts rise to two.
    EXPECT_TRUE(publisher.idleUpload(page));
    EXPECT_EQ(server.hellos, 1);
    EXPECT_EQ(server.puts, 2);
    EXPECT_EQ(publisher.state().lastSuccess, now);

    // The server drops the connection: the next due upload stops automatic sending with a line saying why.
    now += 60;
    server.alive = false;
    EXPECT_FALSE(publisher.idleUpload(page));
    EXPECT_FALSE(publisher.state().automatic);
    EXPECT_FALSE(publisher.state().connected);
    EXPECT_EQ(window.lines.back(),
              "Auto Update stopped: the server no longer answers (Connection to the server lost)\r\n");
    // With automatic sending off, due reports false even once the delay has passed.
    EXPECT_FALSE(publisher.due(60));

    // On again; a failed transfer stops it too.
    server.alive = true;
    server.failTransfers = true;
    // switchOn fails and turns automatic sending off when its own first upload fails, logging the
    // reason.
    EXPECT_FALSE(publisher.switchOn(options, page));
    EXPECT_FALSE(publisher.state().automatic);
    EXPECT_EQ(window.lines.back(), "Auto Update stopped: the upload failed\r\n");

    // A connection that fails leaves it off; switching off says so and closes.
    server.failTransfers = false;
    options.password = "wrong";
    EXPECT_FALSE(publisher.switchOn(options, page));
    EXPECT_FALSE(publisher.state().automatic || publisher.state().connected);
    options.password = "secret";
    EXPECT_TRUE(publisher.switchOn(options, page));
    // Recorded so that switchOff and then closing can each be shown to close the channel exactly
    // once more.
    const int closes = server.closes;
    publisher.switchOff();
    EXPECT_EQ(window.lines.back(), "Auto Update Canceled\r\n");
    EXPECT_EQ(server.closes, closes + 1);

    // Closing the window closes a channel that still answers.
    EXPECT_TRUE(publisher.switchOn(options, page));
    publisher.closing();
    EXPECT_EQ(server.closes, closes + 2);
    EXPECT_FALSE(publisher.state().automatic || publisher.state().connected);
}

TEST_F(PublisherTest, GameAndTeamFilesGoByteForByte)
{
    // CR LF, a zero byte and a 0xff byte survive only an exact binary copy; the explicit length of
    // 15 keeps the string from stopping at the zero.
    const std::string bytes("GAME\r\n\0\xff binary", 15);
    FILE* file = std::fopen((dir / "night.gam").c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    EXPECT_TRUE(publisher.sendFile(options, "night.gam"));
    // Game and team files use binary mode ('B'), and the stored bytes must match exactly.
    EXPECT_EQ(server.mode, 'B');
    EXPECT_EQ(server.files.at("www/night.gam"), bytes);
}

TEST(PageNames, NamesFromGamesAndTeamsAreBareAndSafe)
{
    // Only the base name of the game is kept, from either slash style, with the spaces removed;
    // the inner dot of "a b.c" stays.
    EXPECT_EQ(boxScorePageName("/home/scorer/My Games/Night Game.gam"), "NightGame_BOXSCORE.HTM");
    EXPECT_EQ(boxScorePageName("C:\\Games\\a b.c.gam"), "ab.c_BOXSCORE.HTM");
    // The stats name joins the game names (first and last only, as "one_lastone" shows), the tab
    // or team name, and B or P chosen by the last flag.
    EXPECT_EQ(statsPageName({"/g/Night Game.gam"}, false, StatsTab::Opponents, "Owls", false),
              "NightGame_Opponents_B.HTM");
    EXPECT_EQ(
        statsPageName({"/g/one.gam", "/g/two.gam", "/g/last one.gam"}, false, StatsTab::Club, "River Foxes", true),
        "one_lastone_RiverFoxes_P.HTM");
    EXPECT_EQ(statsPageName({"/g/live.gam"}, true, StatsTab::Combined, "Owls", false), "live_Combined_B.HTM");
    // Names that would leave the folder or break a server command.
    EXPECT_EQ(statsPageName({"/g/x.gam"}, true, StatsTab::Club, "../../etc", false), "x_.._.._etc_B.HTM");
    // CR, LF and '%' become underscores and spaces vanish, while a bare ".." gets a leading
    // underscore.
    EXPECT_EQ(safeFileNamePart("Owls\r\nDELE index.html"), "Owls__DELEindex.html");
    EXPECT_EQ(safeFileNamePart(".."), "_..");
    EXPECT_EQ(safeFileNamePart("50%"), "50_");
    // Only the last path element is kept, so a ".." earlier in the path has no effect.
    EXPECT_EQ(gameBaseName("/games/../x"), "x");
}

} // namespace
} // namespace tallyvane

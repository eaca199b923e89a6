// Publishing: from a new pitch to the live pages stored on a loopback FTP server (the box score and the phone page
// made from the game, the connection asked, both pages put), and how long the window's thread is held when it asks
// a channel to send to a server that never answers.

#include "SyntheticGame.h"

#include "common/PublishingChannel.h"
#include "files/Settings.h"
#include "net/CurlUploader.h"
#include "publishing/LivePage.h"
#include "publishing/PageNames.h"
#include "reports/BoxScoreReport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tallyvane {
namespace {

namespace fs = std::filesystem;

struct Quiet : PublishingReport
{
    void logLine(const std::string&) override {}
    void showMessage(const Message&) override {}
};

class LoopbackServer
{
public:
    explicit LoopbackServer(const fs::path& root) : m_root(root)
    {
        fs::create_directories(root / "server" / "www");
        fs::create_directories(root / "local");
        const fs::path ready = root / "ready";
        m_pid = fork();
        if (m_pid == 0) {
            freopen("/dev/null", "w", stderr);
            execl("/usr/bin/python3", "python3", TV_FTP_SERVER_SCRIPT, "--dir", (root / "server").c_str(), "--user",
                  "scorer", "--password", "s3cret", "--ready", ready.c_str(), nullptr);
            _exit(127);
        }
        for (int i = 0; i < 500 && !fs::exists(ready); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream(ready) >> m_port;
    }
    ~LoopbackServer()
    {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        fs::remove_all(m_root);
    }
    std::string url() const { return "ftp://127.0.0.1:" + std::to_string(m_port); }

private:
    fs::path m_root;
    pid_t m_pid = -1;
    int m_port = 0;
};

std::vector<PublishedPage> livePages(const Game& game, const Settings& settings)
{
    BoxScoreReport report;
    report.build(game, settings);
    PublishedPage box{boxScorePageName("/games/live.gam"), {}};
    WriteBoxScorePage(box.text, report, BoxScoreForm::Html, settings, PageMode{true, 60}, currentPageTime());
    return {box, PublishedPage{livePageName("/games/live.gam"), livePage(game, 60, currentPageTime())}};
}

void BM_PitchToLivePagesStored(benchmark::State& state)
{
    const fs::path root = fs::temp_directory_path() / ("tv-bench-publish-" + std::to_string(getpid()));
    LoopbackServer server(root);
    const Settings settings;
    Game game = testing::SyntheticGame(5, "Owls", "Herons").build(9);
    CurlUploader uploader;
    Quiet quiet;
    Publisher publisher(uploader, quiet, (root / "local").string());
    const ServerOptions options{server.url(), "scorer", "s3cret", "www"};
    if (!publisher.switchOn(options, livePages(game, settings))) {
        state.SkipWithError("the loopback server did not take the pages");
        return;
    }
    for (auto _ : state) {
        game.innings[8].bottom.atBats.back().balls ^= 1; // a pitch changed the game
        if (!publisher.idleUpload(livePages(game, settings))) {
            state.SkipWithError("upload failed");
            break;
        }
    }
}
BENCHMARK(BM_PitchToLivePagesStored)->Unit(benchmark::kMillisecond)->UseRealTime();

// The longest the window's thread is held by a request to a server that takes the connection and never answers.
void BM_WindowThreadHeldBySilentServer(benchmark::State& state)
{
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(silent, 8);
    socklen_t length = sizeof address;
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string url = "ftp://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    const fs::path local = fs::temp_directory_path();
    double longest = 0;
    for (auto _ : state) {
        PublishingChannel channel(QString::fromStdString(local.string()),
                                  [](std::shared_ptr<std::atomic<bool>> abort) -> std::unique_ptr<Uploader> {
                                      CurlUploaderOptions options;
                                      options.abort = std::move(abort);
                                      return std::make_unique<CurlUploader>(options);
                                  });
        QElapsedTimer held;
        held.start();
        channel.switchOn(ServerOptions{url, "scorer", "s3cret", "www"}, {PublishedPage{"x.HTM", "page\n"}});
        longest = std::max(longest, held.nsecsElapsed() / 1e6);
        // The window goes on with its events while the channel waits for the server.
        for (int turn = 0; turn < 20; ++turn) {
            held.restart();
            QCoreApplication::processEvents();
            longest = std::max(longest, held.nsecsElapsed() / 1e6);
            QThread::msleep(5);
        }
        state.PauseTiming();
        channel.closing(0); // the window closes at once: the request is cut off
        state.ResumeTiming();
    }
    state.counters["longest_ms"] = longest;
    close(silent);
}
BENCHMARK(BM_WindowThreadHeldBySilentServer)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace tallyvane

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    tallyvane::startUploadLayer();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tallyvane::releaseUploadLayer();
    return 0;
}

/*
 * Wires the publish subcommand. The options go into a shared PublishOptions, and the returned
 * action runs runPublish, which builds a box score page and a live page from the game file and
 * hands them to a Publisher that sends through a CurlUploader. Without --every the pages are sent
 * once. With --every the Publisher is switched on and polled until a signal arrives, the --count
 * limit is reached or a send fails. Status lines go to the output stream and messages to the error
 * stream through Console. The pages pass through a temporary folder named after the process id,
 * which is removed when the run ends.
 */
#include "PublishCommand.h"

#include "FileFaults.h"
#include "SettingsOption.h"

#include "net/CurlUploader.h"
#include "publishing/LivePage.h"
#include "publishing/PageNames.h"
#include "publishing/Publisher.h"
#include "reports/BoxScoreReport.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>

namespace tallyvane::cli {

namespace {

namespace fs = std::filesystem;

struct PublishOptions
{
    std::string game;
    std::string server;
    std::string user;
    std::string dir;
    int every = 0;
    int count = 0;
    bool requireTls = false;
    std::string caFile;
    std::string settingsFile;
};

// This flag is set by the SIGINT and SIGTERM handlers and read by the sending loop. It is atomic
// because a signal handler writes it.
std::atomic<bool> g_stop{false};

// The status log on standard output, the message boxes on standard error.
struct Console : PublishingReport
{
    std::ostream& out;
    std::ostream& err;
    Console(std::ostream& o, std::ostream& e) : out(o), err(e) {}
    void logLine(const std::string& line) override
    {
        // substr up to the first CRLF keeps only the line's first part. A line without one is
        // written whole, because find gives npos. The flush makes each status line show at once,
        // even when the output is piped.
        out << line.substr(0, line.find("\r\n")) << '\n';
        out.flush();
    }
    void showMessage(const Message& message) override { err << "tallyvane-cli: " << message.text << '\n'; }
};

// A folder of the run's own for the pages, removed at the end.
class PageFolder
{
public:
    // The folder name carries the process id. Removing it first clears whatever an earlier process
    // with the same id left behind.
    PageFolder() : m_path(fs::temp_directory_path() / ("tallyvane-publish-" + std::to_string(getpid())))
    {
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~PageFolder()
    {
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    std::string path() const { return m_path.string(); }

private:
    fs::path m_path;
};

// Reads the game file again on every call and returns the box score page and the live page. mode
// says whether the pages refresh and how often.
std::vector<PublishedPage> pagesOf(const PublishOptions& options, const Settings& settings, const PageMode& mode)
{
    const std::unique_ptr<Game> game = readGameFile(options.game);
    BoxScoreReport report;
    report.build(*game, settings);
    PublishedPage box{boxScorePageName(options.game), {}};
    WriteBoxScorePage(box.text, report, BoxScoreForm::Html, settings, mode, currentPageTime());
    PublishedPage live{livePageName(options.game), livePage(*game, mode.refreshPeriod, currentPageTime())};
    return {box, live};
}

void runPublish(const PublishOptions& options, std::ostream& out, std::ostream& err)
{
    // The password is read only from the environment, and a missing variable stops the run before
    // anything is started.
    const char* password = std::getenv("TALLYVANE_FTP_PASSWORD");
    if (!password)
        throw std::runtime_error("publish: set TALLYVANE_FTP_PASSWORD to the server's password");
    const Settings settings = settingsOption(options.settingsFile);
    // The upload layer is started once here. The Release guard below calls releaseUploadLayer on
    // every way out of this function, including a throw.
    if (!startUploadLayer())
        throw std::runtime_error("publish: the file transfer layer (libcurl) could not be started");
    struct Release
    {
        ~Release() { releaseUploadLayer(); }
    } release;

    CurlUploaderOptions transfer;
    transfer.requireTls = options.requireTls;
    transfer.caFile = options.caFile;
    // The objects below are destroyed in reverse order, so the publisher goes before the folder,
    // the console and the uploader it uses.
    CurlUploader uploader(transfer);
    Console console(out, err);
    PageFolder folder;
    Publisher publisher(uploader, console, folder.path());
    const ServerOptions server{options.server, options.user, password, options.dir, options.requireTls};

    // every stays 0 unless --every is given, because CLI11 limits it to 1 to 86400 seconds, so 0
    // means a single send.
    if (options.every <= 0) {
        if (!publisher.sendOnce(server, pagesOf(options, settings, PageMode{})))
            throw std::runtime_error("publish: the pages were not sent");
        return;
    }
    g_stop = false;
    // The lambdas capture nothing, so they convert to the plain function pointers that std::signal
    // takes. They only set the atomic flag.
    std::signal(SIGINT, [](int) { g_stop = true; });
    std::signal(SIGTERM, [](int) { g_stop = true; });
    Settings timed = settings;
    // The copy carries --every as the time delay, so liveRefreshPeriod bases the pages' refresh on
    // the sending interval, not on the settings file.
    timed.timeDelay = options.every;
    // The live mode is recomputed before each send because it depends on how long the last upload
    // took.
    const auto liveMode = [&] { return PageMode{true, liveRefreshPeriod(timed, publisher.state().lastUploadSeconds)}; };
    if (!publisher.switchOn(server, pagesOf(options, settings, liveMode())))
        throw std::runtime_error("publish: automatic sending could not start");
    // switchOn already sent the pages once, so the count starts at 1. For example, with --count 3
    // the loop makes two more sends and then stops.
    int sent = 1;
    // A count of 0 means no limit. The 200 ms sleep bounds how long a signal waits before the loop
    // ends, and publisher.due decides when the interval has passed.
    while (!g_stop && (options.count <= 0 || sent < options.count)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (!publisher.due(options.every))
            continue;
        if (!publisher.idleUpload(pagesOf(options, settings, liveMode())))
            throw std::runtime_error("publish: automatic sending stopped");
        ++sent;
    }
    // This is reached after a signal or the count limit, and it turns automatic sending off before
    // the Release guard shuts the layer down.
    publisher.switchOff();
}

} // namespace

std::pair<CLI::App*, std::function<void()>> addPublishCommand(CLI::App& app, std::ostream& out, std::ostream& err)
{
    // Shared so that the returned action still holds the options after this function returns. out
    // and err are captured by reference, so both must outlive it.
    auto options = std::make_shared<PublishOptions>();
    CLI::App* sub = app.add_subcommand(
        "publish", "Send a game's box score and phone page to a web server (FTP, FTPS or SFTP), once or every few "
                   "seconds; the password comes from TALLYVANE_FTP_PASSWORD");
    sub->add_option("GAME", options->game, "Game file (.gam)")->required();
    sub->add_option("--server", options->server, "ftp://host, ftps://host, sftp://host, or a host name (plain FTP)")
        ->required();
    sub->add_option("--user", options->user, "User name on the server")->required();
    sub->add_option("--dir", options->dir, "Folder on the server (default: the login folder)");
    // The range check means a given --every is never 0, which keeps the single-send path for when
    // the option is absent.
    sub->add_option("--every", options->every, "Send again every so many seconds until interrupted")
        ->check(CLI::Range(1, 86400));
    sub->add_option("--count", options->count, "With --every: stop after so many sends")->check(CLI::Range(1, 1000000));
    sub->add_flag("--require-tls", options->requireTls, "Refuse a plain FTP login (explicit TLS on ftp://)");
    sub->add_option("--ca", options->caFile, "Certificate authority file to trust besides the system's");
    sub->add_option("--settings", options->settingsFile, "Settings file (plavo.ini) for the page's style");
    return {sub, [options, &out, &err] { runPublish(*options, out, err); }};
}

} // namespace tallyvane::cli

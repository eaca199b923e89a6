#pragma once

// Sending a window's page to the web server: the connect sequence (server, folder on the server, local folder), one
// upload (write the page into the program folder, then put it by its bare name), Send Once, automatic sending
// switched on and off, the idle check's upload and the window's closing. Every step is told to the window's status
// log; failures to connect show their message box. One Publisher per channel; it is not shared between threads.

#include "model/Prompter.h"
#include "publishing/Uploader.h"

#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace tallyvane {

struct ServerOptions
{
    std::string server; // a host name, or a URL: ftp://, ftps:// or sftp://
    std::string user;
    std::string password;
    std::string uploadDir;
    bool requireTls = false; // refuse a plain FTP connection instead of sending the password in the clear
};

class PublishingReport
{
public:
    virtual ~PublishingReport() = default;
    // A status log line, ending in "\r\n".
    virtual void logLine(const std::string& line) = 0;
    virtual void showMessage(const Message& message) = 0;
};

struct PublishedPage
{
    std::string name; // bare file name, made safe (PageNames.h)
    std::string text; // line ends as LF; text mode sends them as the server's
    char mode = 'A';
};

struct PublishingState
{
    bool connected = false;
    bool automatic = false;
    bool inProgress = false;
    std::time_t lastSuccess = 0;
    int lastUploadSeconds = 0;

    bool operator==(const PublishingState&) const = default;
};

// Whether automatic sending should send now: connected, automatic, no upload running, Time Delay seconds since
// the last successful upload.
bool isDue(const PublishingState& state, std::time_t now, int timeDelay);

// The message boxes of the publishing windows (caption "Error").
Message cannotConnectMessage();      // 202
Message cannotSetServerDirMessage(); // 203
Message cannotSetLocalDirMessage();  // 204

// Whether a server setting means plain FTP (no scheme, or ftp://): the password then travels unencrypted.
// ftpes:// (explicit TLS required), ftps:// and sftp:// keep it secret.
bool isPlainFtp(const std::string& server);

class Publisher
{
public:
    using Clock = std::function<std::time_t()>;
    // "%X": the time of day as the locale writes it.
    using TimeText = std::function<std::string(std::time_t)>;

    Publisher(Uploader& uploader, PublishingReport& report, std::string localDir, Clock clock = {},
              TimeText timeText = {});

    bool connect(const ServerOptions& options);
    // Writes the page into the local folder and puts it. A page that cannot be written is not sent.
    bool uploadPage(const PublishedPage& page);
    // The pages one after the other (a window's page, and the phone page beside it); stops at a failure.
    bool uploadPages(const std::vector<PublishedPage>& pages);
    // Connect, upload, close; the state is left as it was.
    bool sendOnce(const ServerOptions& options, const std::vector<PublishedPage>& pages);
    bool sendOnce(const ServerOptions& options, const PublishedPage& page)
    {
        return sendOnce(options, std::vector<PublishedPage>{page});
    }
    // A file already in the local folder (the Send dialog's game or team file), sent byte for byte.
    bool sendFile(const ServerOptions& options, const std::string& name);

    // Automatic sending: on connects and sends at once; off closes and logs "Auto Update Canceled".
    bool switchOn(const ServerOptions& options, const std::vector<PublishedPage>& pages);
    bool switchOn(const ServerOptions& options, const PublishedPage& page)
    {
        return switchOn(options, std::vector<PublishedPage>{page});
    }
    void switchOff();
    // isDue at the publisher's clock.
    bool due(int timeDelay) const;
    // The idle check's upload: the connection is asked first; a dead one stops automatic sending.
    bool idleUpload(const std::vector<PublishedPage>& pages);
    bool idleUpload(const PublishedPage& page) { return idleUpload(std::vector<PublishedPage>{page}); }
    // The window closes: the channel is closed when it still answers; automatic sending ends.
    void closing();

    const PublishingState& state() const { return m_state; }

private:
    void log(const std::string& line) { m_report.logLine(line + "\r\n"); }
    // Mode, "Uploading", the transfer timed, and its outcome in the log.
    bool put(const std::string& name, char mode);
    void stopAutomatic(const std::string& why);

    Uploader& m_uploader;
    PublishingReport& m_report;
    std::string m_localDir;
    Clock m_clock;
    TimeText m_timeText;
    PublishingState m_state;
};

} // namespace tallyvane

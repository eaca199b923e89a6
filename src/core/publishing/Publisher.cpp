/*
 * Drives an Uploader through connect, upload and close for one publishing channel, and keeps a
 * PublishingState of the connection, automatic sending and the latest upload times. connect must
 * succeed before anything is put. Each failed connect step logs a line and shows its message box,
 * and a failure after the connection is made also closes it. uploadPage writes the page locally
 * and then puts it, and any failure stops automatic sending and marks the channel disconnected.
 * sendOnce and sendFile each wrap one connect, upload and close, while switchOn, idleUpload,
 * switchOff and closing run the automatic cycle, timed by isDue against the injected clock.
 */
#include "publishing/Publisher.h"

#include "files/SaveFile.h"

#include <array>

namespace tallyvane {

namespace {

Message errorMessage(const char* text)
{
    return Message{text, "Error", Icon::Error, Buttons::Ok};
}

std::string localTimeText(std::time_t when)
{
    // localtime_r fills a caller-owned struct; "%X" writes the time of day as the current locale
    // does.
    std::tm local{};
    localtime_r(&when, &local);
    std::array<char, 64> text{};
    std::strftime(text.data(), text.size(), "%X", &local);
    return text.data();
}

} // namespace

Message cannotConnectMessage()
{
    return errorMessage("Can't connect to FTP server.   Make sure the settings under Server Options are correct.");
}

Message cannotSetServerDirMessage()
{
    return errorMessage("Can't set server directory.   Make sure the settings under Server Options are correct.");
}

Message cannotSetLocalDirMessage()
{
    return errorMessage("Can't set local directory.");
}

bool isPlainFtp(const std::string& server)
{
    const std::size_t scheme = server.find("://");
    if (scheme == std::string::npos)
        return true;
    std::string name = server.substr(0, scheme);
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name == "ftp";
}

// An empty clock or timeText is replaced by std::time and localTimeText, so callers can pass their
// own to control times.
Publisher::Publisher(Uploader& uploader, PublishingReport& report, std::string localDir, Clock clock, TimeText timeText)
    : m_uploader(uploader), m_report(report), m_localDir(std::move(localDir)),
      m_clock(clock ? std::move(clock) : Clock([] { return std::time(nullptr); })),
      m_timeText(timeText ? std::move(timeText) : TimeText(localTimeText))
{
}

bool Publisher::connect(const ServerOptions& options)
{
    log("Connecting to \"" + options.server + "\"");
    if (isPlainFtp(options.server) && !options.requireTls)
        log("Plain FTP: the password travels unencrypted (ftps:// or sftp:// keep it secret)");
    // Uploader calls report failure as a negative code.
    if (m_uploader.connect(options.server, options.user, options.password) < 0) {
        log("Can't connect to FTP server");
        m_report.showMessage(cannotConnectMessage());
        return false;
    }
    log("Changing server directory to \"" + options.uploadDir + "\"");
    if (m_uploader.setServerDir(options.uploadDir) < 0) {
        log("Can't set server directory");
        m_report.showMessage(cannotSetServerDirMessage());
        m_uploader.close();
        return false;
    }
    if (m_uploader.setLocalDir(m_localDir) < 0) {
        log("Can't set local directory");
        m_report.showMessage(cannotSetLocalDirMessage());
        m_uploader.close();
        return false;
    }
    return true;
}

bool Publisher::put(const std::string& name, char mode)
{
    // A failure to set the mode is only logged, and the upload is still tried.
    if (const int code = m_uploader.setMode(mode); code < 0)
        log(m_uploader.errorText(code));
    log("Uploading " + m_localDir + "/" + name);
    const std::time_t start = m_clock();
    const int code = m_uploader.putFile(name);
    // Measured on failure too; lastSuccess moves only when the put succeeds.
    m_state.lastUploadSeconds = static_cast<int>(m_clock() - start);
    if (code < 0) {
        log(m_uploader.errorText(code));
        return false;
    }
    m_state.lastSuccess = m_clock();
    log("Upload successful at " + m_timeText(m_state.lastSuccess));
    return true;
}

bool Publisher::uploadPage(const PublishedPage& page)
{
    // Held true across write and put, so isDue reports not due meanwhile.
    m_state.inProgress = true;
    const std::string path = m_localDir + "/" + page.name;
    std::string why;
    // The page is written whole or not at all; an older page of the name must not go out in its place.
    if (const FileResult written = writeFileSafely(path, page.text, Durability::Atomic); !written) {
        log("Can't write \"" + path + "\": " + written.error);
        why = "the page could not be written";
    } else if (!put(page.name, page.mode)) {
        why = "the upload failed";
    }
    m_state.inProgress = false;
    if (why.empty())
        return true;
    // Stops automatic sending first, so the reason is logged while it is still on.
    stopAutomatic(why);
    m_state.connected = false;
    return false;
}

bool Publisher::uploadPages(const std::vector<PublishedPage>& pages)
{
    for (const PublishedPage& page : pages)
        if (!uploadPage(page))
            return false;
    return true;
}

bool Publisher::sendOnce(const ServerOptions& options, const std::vector<PublishedPage>& pages)
{
    if (!connect(options))
        return false;
    // uploadPage clears automatic and connected on failure; the snapshot restores both afterwards.
    const PublishingState before = m_state;
    const bool sent = uploadPages(pages);
    m_uploader.close();
    // Send Once leaves automatic sending as it was (it is grayed while that is on).
    m_state.connected = before.connected;
    m_state.automatic = before.automatic;
    return sent;
}

bool Publisher::sendFile(const ServerOptions& options, const std::string& name)
{
    if (!connect(options))
        return false;
    // Mode 'B' sends the file unchanged, without converting line ends.
    const bool sent = put(name, 'B');
    m_uploader.close();
    return sent;
}

bool Publisher::switchOn(const ServerOptions& options, const std::vector<PublishedPage>& pages)
{
    // Set before connecting and cleared again if connect fails.
    m_state.automatic = true;
    m_state.connected = true;
    if (!connect(options)) {
        m_state.automatic = false;
        m_state.connected = false;
        return false;
    }
    return uploadPages(pages);
}

void Publisher::switchOff()
{
    m_state.connected = false;
    m_state.automatic = false;
    m_uploader.close();
    log("Auto Update Canceled");
}

bool isDue(const PublishingState& state, std::time_t now, int timeDelay)
{
    // With lastSuccess 1000 and a delay of 30, isDue first gives true at 1030; a lastSuccess of 0
    // makes the first check due at once.
    return state.connected && state.automatic && !state.inProgress && now - state.lastSuccess >= timeDelay;
}

bool Publisher::due(int timeDelay) const
{
    return isDue(m_state, m_clock(), timeDelay);
}

bool Publisher::idleUpload(const std::vector<PublishedPage>& pages)
{
    if (!m_state.connected || !m_state.automatic)
        return false;
    // hello probes the connection before anything is sent.
    if (const int code = m_uploader.hello(); code < 0) {
        m_state.connected = false;
        stopAutomatic("the server no longer answers (" + m_uploader.errorText(code) + ")");
        return false;
    }
    return uploadPages(pages);
}

void Publisher::closing()
{
    // Closes only a connection that still answers; the state is cleared either way.
    if (m_state.connected && m_uploader.hello() >= 0)
        m_uploader.close();
    m_state.connected = false;
    m_state.automatic = false;
}

void Publisher::stopAutomatic(const std::string& why)
{
    // Returns early when automatic sending is already off, so the stop is logged only once per
    // run.
    if (!m_state.automatic)
        return;
    m_state.automatic = false;
    log("Auto Update stopped: " + why);
}

} // namespace tallyvane

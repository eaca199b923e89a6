#pragma once

// The upload interface over libcurl. The server setting is a host name (plain FTP, as the settings have always
// meant) or a URL: ftp://host[:port], ftps://host[:port] (TLS from the start), ftpes://host[:port] (explicit TLS
// required) or sftp://host[:port]. With requireTls (or ftpes://) an FTP server must agree to explicit TLS for the
// login and its commands or the connection is refused. An SFTP server's key must be in the user's known_hosts.
// Certificates are checked against the system's authorities (or caFile). Every network call gives up after its
// time-out, so a server that does not answer cannot hold a thread for long. The password is never logged.

#include "publishing/Uploader.h"

#include <atomic>
#include <memory>
#include <string>

namespace tallyvane {

// Starts libcurl once for the program (at start-up, before any thread uses it); false when it cannot be started.
bool startUploadLayer();
// Releases it at exit.
void releaseUploadLayer();

struct CurlUploaderOptions
{
    long connectTimeoutSeconds = 10;
    long lowSpeedSeconds = 20; // a transfer slower than 1 byte a second for this long fails
    bool requireTls = false;
    std::string caFile;     // extra authority to trust (a test server's certificate)
    std::string knownHosts; // SFTP: the known_hosts file (default ~/.ssh/known_hosts)
    // Set from another thread to cut a transfer short (a window closing after its wait).
    std::shared_ptr<std::atomic<bool>> abort;
};

class CurlUploader : public Uploader
{
public:
    explicit CurlUploader(CurlUploaderOptions options = {});
    ~CurlUploader() override;
    CurlUploader(const CurlUploader&) = delete;
    CurlUploader& operator=(const CurlUploader&) = delete;

    int connect(const std::string& server, const std::string& user, const std::string& password) override;
    int setServerDir(const std::string& dir) override;
    int setLocalDir(const std::string& dir) override;
    int setMode(char mode) override;
    int putFile(const std::string& name) override;
    int hello() override;
    std::string errorText(int code) override;
    void close() override;

    // The URL of the server folder, for messages and tests (no password in it).
    const std::string& folderUrl() const { return m_folderUrl; }

private:
    struct Handle;
    int perform(const std::string& url, bool keepAlive);

    CurlUploaderOptions m_options;
    std::unique_ptr<Handle> m_handle;
    std::string m_baseUrl;   // scheme://host[:port]
    std::string m_folderUrl; // with the server folder, ending in '/'
    std::string m_localDir;
    bool m_text = true;
    bool m_sftp = false;
    std::string m_lastError;
    std::string m_knownHosts;
};

// "ftp://host" for a bare host name; a URL as given (without a trailing '/'). Empty for an unknown scheme.
std::string serverBaseUrl(const std::string& server);

} // namespace tallyvane

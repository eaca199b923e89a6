/*
 * Uploads files to an FTP, FTPS or SFTP server through one libcurl easy handle that lives from
 * connect to close. connect builds the base URL, sets up the handle and probes the starting folder
 * without transferring a body. setServerDir probes a folder and keeps its URL only if that works,
 * and putFile uploads one local file there, then restores the no-body probe mode. Server calls go
 * through perform, which returns 0 or the negated CURLcode and records the error text; local
 * failures use codes below -1000. startUploadLayer must run before any connection, and
 * releaseUploadLayer after the last one.
 */
#include "net/CurlUploader.h"

#include <curl/curl.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace tallyvane {

namespace {

// These values lie below -1000, apart from the negated curl codes, which is how errorText tells
// the two apart.
enum LocalCode
{
    NoLocalFolder = -1001,
    NoLocalFile = -1002,
    NotConnected = -1003,
    UnknownScheme = -1004,
};

std::string lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Each segment of a path percent-encoded: a name can never add a segment or a command.
std::string escapedPath(CURL* curl, const std::string& path)
{
    std::string out;
    std::size_t begin = 0;
    // Using <= processes the last segment; empty segments from leading, doubled or trailing
    // slashes are dropped, so "a b//c/" becomes "a%20b/c".
    while (begin <= path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string::npos)
            end = path.size();
        if (end > begin) {
            char* segment = curl_easy_escape(curl, path.data() + begin, static_cast<int>(end - begin));
            if (!out.empty())
                out += '/';
            out += segment ? segment : "";
            // curl_free accepts a null pointer, so a failed escape needs no special case.
            curl_free(segment);
        }
        begin = end + 1;
    }
    return out;
}

} // namespace

// Owns the easy handle, the quote list and the error buffer, whose address is registered with the
// handle; the destructor frees the list and then the handle.
struct CurlUploader::Handle
{
    CURL* curl = nullptr;
    curl_slist* quote = nullptr;
    char error[CURL_ERROR_SIZE]{};
    ~Handle()
    {
        if (quote)
            curl_slist_free_all(quote);
        if (curl)
            curl_easy_cleanup(curl);
    }
};

bool startUploadLayer()
{
    return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

void releaseUploadLayer()
{
    curl_global_cleanup();
}

std::string serverBaseUrl(const std::string& server)
{
    std::string url = server;
    // Trailing slashes and spaces are stripped before the scheme is looked for, so "host/ "
    // becomes "host".
    while (!url.empty() && (url.back() == '/' || url.back() == ' '))
        url.pop_back();
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos)
        return url.empty() ? std::string() : "ftp://" + url;
    std::string name = lower(url.substr(0, scheme));
    if (name == "ftpes") // FTP with explicit TLS required (the requirement is the uploader's)
        name = "ftp";
    if (name != "ftp" && name != "ftps" && name != "sftp")
        return {};
    // Only the host (and port) of a URL: a path belongs in Upload Dir.
    const std::size_t path = url.find('/', scheme + 3);
    return name + url.substr(scheme, path == std::string::npos ? std::string::npos : path - scheme);
}

CurlUploader::CurlUploader(CurlUploaderOptions options) : m_options(std::move(options)) {}

CurlUploader::~CurlUploader() = default;

int CurlUploader::perform(const std::string& url, bool keepAlive)
{
    CURL* curl = m_handle->curl;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // The NOOP list is attached only for keep-alive calls and never on SFTP; clearing it on other
    // calls keeps the command from running before every transfer.
    curl_easy_setopt(curl, CURLOPT_QUOTE, keepAlive && !m_sftp ? m_handle->quote : nullptr);
    // The buffer is cleared before each transfer, so an old message is never reported for a new
    // failure.
    m_handle->error[0] = '\0';
    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK)
        return 0;
    m_lastError = m_handle->error[0] ? m_handle->error : curl_easy_strerror(code);
    // Negating keeps success at 0 and failures below zero, and curl codes stay well above the
    // local codes.
    return -static_cast<int>(code);
}

int CurlUploader::connect(const std::string& server, const std::string& user, const std::string& password)
{
    // Any previous connection is freed first, so a repeated connect starts from a fresh handle.
    close();
    m_baseUrl = serverBaseUrl(server);
    if (m_baseUrl.empty()) {
        m_lastError = "The server must be a host name or an ftp://, ftps:// or sftp:// address";
        return UnknownScheme;
    }
    m_sftp = m_baseUrl.rfind("sftp://", 0) == 0;
    const bool requireTls = m_options.requireTls || lower(server).rfind("ftpes://", 0) == 0;
    m_handle = std::make_unique<Handle>();
    m_handle->curl = curl_easy_init();
    if (!m_handle->curl) {
        m_lastError = "The transfer layer could not start a connection";
        m_handle.reset();
        return NotConnected;
    }
    CURL* curl = m_handle->curl;
    // libcurl is told not to use signals, which matters when transfers run outside the main
    // thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, m_handle->error);
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, m_options.connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, m_options.lowSpeedSeconds);
    // A transfer is aborted when it stays under 1 byte per second for lowSpeedSeconds.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, m_options.lowSpeedSeconds);
    // Missing folders are not created, so a wrong Upload Dir fails instead of building new
    // folders.
    curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, 0L);
    if (m_options.abort) {
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, m_options.abort.get());
        // The unary + turns the lambda into a plain function pointer for the C API; returning
        // nonzero once the flag is set aborts the transfer.
        curl_easy_setopt(
            curl, CURLOPT_XFERINFOFUNCTION, +[](void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
                return static_cast<std::atomic<bool>*>(flag)->load() ? 1 : 0;
            });
    }
    // Required TLS protects the login and every command; the pages themselves are public.
    if (m_baseUrl.rfind("ftp://", 0) == 0 && requireTls)
        curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_CONTROL));
    if (!m_options.caFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, m_options.caFile.c_str());
    if (m_sftp) {
        // The server's key must be the one the user's known_hosts holds; an unknown or changed key is refused.
        const char* home = std::getenv("HOME");
        // By default the file is $HOME/.ssh/known_hosts; with HOME unset, the path becomes
        // /.ssh/known_hosts.
        m_knownHosts =
            m_options.knownHosts.empty() ? std::string(home ? home : "") + "/.ssh/known_hosts" : m_options.knownHosts;
        curl_easy_setopt(curl, CURLOPT_SSH_KNOWNHOSTS, m_knownHosts.c_str());
    }
    // In no-body mode a request only logs in and enters the folder, which makes it a probe that
    // transfers nothing.
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    m_handle->quote = curl_slist_append(nullptr, "NOOP");
    // For SFTP, /~/ is the user's home folder; for FTP, a bare / leaves the client in the login
    // folder.
    m_folderUrl = m_baseUrl + (m_sftp ? "/~/" : "/");
    const int code = perform(m_folderUrl, false);
    // A failed probe drops the handle, so later calls report Not connected instead of using a
    // half-set connection.
    if (code < 0)
        m_handle.reset();
    return code;
}

int CurlUploader::setServerDir(const std::string& dir)
{
    if (!m_handle) {
        m_lastError = "Not connected";
        return NotConnected;
    }
    // Only a leading slash makes the folder absolute; any other path is taken relative to the
    // starting folder.
    const bool absolute = !dir.empty() && dir.front() == '/';
    const std::string path = escapedPath(m_handle->curl, dir);
    std::string url;
    if (m_sftp)
        url = m_baseUrl + (absolute ? "/" : "/~/") + path;
    else
        url = m_baseUrl + "/" + (absolute ? "%2F" : "") + path;
    // The trailing slash makes libcurl treat the URL as a folder to enter, not a file.
    if (url.back() != '/')
        url += '/';
    const int code = perform(url, false);
    // On failure the previous folder stays current.
    if (code == 0)
        m_folderUrl = url;
    return code;
}

int CurlUploader::setLocalDir(const std::string& dir)
{
    std::error_code error;
    if (dir.empty() || !std::filesystem::is_directory(dir, error)) {
        m_lastError = "No such local folder: " + dir;
        return NoLocalFolder;
    }
    m_localDir = dir;
    return 0;
}

int CurlUploader::setMode(char mode)
{
    m_text = mode == 'A';
    return 0;
}

int CurlUploader::putFile(const std::string& name)
{
    if (!m_handle) {
        m_lastError = "Not connected";
        return NotConnected;
    }
    const std::string path = m_localDir + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        m_lastError = "Cannot read " + path;
        return NoLocalFile;
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    CURL* curl = m_handle->curl;
    curl_easy_setopt(curl, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READDATA, file);
    // If the size cannot be read, 0 is given as the upload size.
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(error ? 0 : size));
    // Text mode applies only to FTP, where mode 'A' asks for an ASCII transfer; SFTP always sends
    // the bytes as they are.
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, m_text && !m_sftp ? 1L : 0L);
    const int code = perform(m_folderUrl + escapedPath(curl, name), false);
    // The handle is put back into no-body probe mode, so later setServerDir and hello calls do not
    // try to upload.
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(curl, CURLOPT_READDATA, nullptr);
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    std::fclose(file);
    return code;
}

int CurlUploader::hello()
{
    if (!m_handle) {
        m_lastError = "Not connected";
        return NotConnected;
    }
    // Probes the current folder with the NOOP command attached, which keeps an FTP control
    // connection busy between uploads.
    return perform(m_folderUrl, true);
}

std::string CurlUploader::errorText(int code)
{
    if (!m_lastError.empty())
        return m_lastError;
    // A recorded message takes precedence; otherwise local codes get a generic text and curl codes
    // are turned back into a CURLcode for libcurl's own message.
    return code <= -1000 ? "Transfer error " + std::to_string(code) : curl_easy_strerror(static_cast<CURLcode>(-code));
}

void CurlUploader::close()
{
    // The Handle destructor frees the quote list and the easy handle, which ends the connection.
    m_handle.reset();
}

} // namespace tallyvane

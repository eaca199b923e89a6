#pragma once

// One connection to the league's web server, as the publishing windows use it: log in, enter the server folder, set
// the local folder and the transfer mode, put a file by its bare name, a harmless "are you there", the text of a
// failure, and close. Every call returns a negative code on failure. The program's layer speaks FTP, FTPS and SFTP
// over libcurl; the tests use FakeUploader.

#include <map>
#include <set>
#include <string>

namespace tallyvane {

class Uploader
{
public:
    virtual ~Uploader() = default;
    virtual int connect(const std::string& server, const std::string& user, const std::string& password) = 0;
    virtual int setServerDir(const std::string& dir) = 0;
    virtual int setLocalDir(const std::string& dir) = 0;
    // 'A' text (line ends as the server's), 'B' binary (byte for byte).
    virtual int setMode(char mode) = 0;
    // name is a bare file name in the local folder; stored under the same name in the server folder.
    virtual int putFile(const std::string& name) = 0;
    virtual int hello() = 0;
    virtual std::string errorText(int code) = 0;
    virtual void close() = 0;
};

// A server in memory: its users, folders and the files put into them, with failures to order.
class FakeUploader : public Uploader
{
public:
    enum Code
    {
        Ok = 0,
        CannotConnect = -1,
        LoginDenied = -2,
        NoSuchFolder = -3,
        BadLocalFolder = -4,
        ModeRefused = -5,
        TransferFailed = -6,
        NotConnected = -7,
        ServerGone = -8
    };

    // The server's state.
    bool reachable = true;
    std::string user = "scorer";
    std::string password = "secret";
    std::set<std::string> folders = {"", "/", "www"};
    bool refuseMode = false;
    bool failTransfers = false;
    bool alive = true;                        // false: the connection has dropped (hello and transfers fail)
    std::map<std::string, std::string> files; // "folder/name" -> bytes as stored
    // What the program did.
    int connects = 0, closes = 0, hellos = 0, puts = 0;
    char mode = 'B';
    bool connected = false;

    int connect(const std::string& server, const std::string& user, const std::string& password) override;
    int setServerDir(const std::string& dir) override;
    int setLocalDir(const std::string& dir) override;
    int setMode(char mode) override;
    int putFile(const std::string& name) override;
    int hello() override;
    std::string errorText(int code) override;
    void close() override;

private:
    std::string m_serverDir;
    std::string m_localDir;
};

} // namespace tallyvane

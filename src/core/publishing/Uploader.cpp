/*
 * Implements an in-memory server for tests. connect checks reachability and the stored user and
 * password. The folder setters check the folder set and the local disk, and putFile copies a local
 * file's bytes into the files map. Every counter goes up on each call, even a failing one, so
 * tests see attempts as well as results.
 */
#include "publishing/Uploader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tallyvane {

int FakeUploader::connect(const std::string&, const std::string& userName, const std::string& secret)
{
    // Counted before any check, so an unreachable or refused connect still shows in connects.
    ++connects;
    if (!reachable)
        return CannotConnect;
    if (userName != user || secret != password)
        return LoginDenied;
    connected = true;
    alive = true;
    return Ok;
}

int FakeUploader::setServerDir(const std::string& dir)
{
    if (!connected)
        return NotConnected;
    // Only folders already in the set are accepted; the default set includes the empty name, "/"
    // and "www".
    if (!folders.count(dir))
        return NoSuchFolder;
    m_serverDir = dir;
    return Ok;
}

int FakeUploader::setLocalDir(const std::string& dir)
{
    if (dir.empty() || !std::filesystem::is_directory(dir))
        return BadLocalFolder;
    m_localDir = dir;
    return Ok;
}

int FakeUploader::setMode(char wanted)
{
    if (refuseMode)
        return ModeRefused;
    mode = wanted;
    return Ok;
}

int FakeUploader::putFile(const std::string& name)
{
    ++puts;
    if (!connected || !alive)
        return ServerGone;
    if (failTransfers)
        return TransferFailed;
    // Reads the whole file in binary whatever mode was set, so the stored bytes match the local
    // file byte for byte.
    std::ifstream in(m_localDir + "/" + name, std::ios::binary);
    if (!in)
        return TransferFailed;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // The key is server folder, slash, name: folder "www" and "box.htm" give "www/box.htm", and an
    // empty folder gives "/box.htm".
    files[m_serverDir + "/" + name] = bytes.str();
    return Ok;
}

int FakeUploader::hello()
{
    ++hellos;
    return connected && alive ? Ok : ServerGone;
}

std::string FakeUploader::errorText(int code)
{
    switch (code) {
    case CannotConnect:
        return "Couldn't connect to server";
    case LoginDenied:
        return "Login denied";
    case NoSuchFolder:
        return "Access denied to remote resource";
    case BadLocalFolder:
        return "No such local folder";
    case ModeRefused:
        return "Transfer mode refused";
    case TransferFailed:
        return "Upload failed";
    case NotConnected:
        return "Not connected";
    case ServerGone:
        return "Connection to the server lost";
    default:
        return "Error " + std::to_string(code);
    }
}

void FakeUploader::close()
{
    ++closes;
    // alive is left as it was; the next successful connect sets both flags again.
    connected = false;
}

} // namespace tallyvane

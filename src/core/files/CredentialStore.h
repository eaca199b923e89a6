#pragma once

// Protected per-user storage of the FTP password, kept under the server and user names. The windowed program
// puts the desktop's secret service behind this; tests use the in-memory store.

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace tallyvane {

class CredentialStore
{
public:
    virtual ~CredentialStore() = default;
    virtual bool storePassword(const std::string& server, const std::string& user, const std::string& password) = 0;
    virtual std::optional<std::string> password(const std::string& server, const std::string& user) = 0;
    virtual bool removePassword(const std::string& server, const std::string& user) = 0;
};

class MemoryCredentialStore : public CredentialStore
{
public:
    bool storePassword(const std::string& server, const std::string& user, const std::string& password) override
    {
        m_entries[{server, user}] = password;
        return true;
    }
    std::optional<std::string> password(const std::string& server, const std::string& user) override
    {
        auto it = m_entries.find({server, user});
        if (it == m_entries.end())
            return std::nullopt;
        return it->second;
    }
    bool removePassword(const std::string& server, const std::string& user) override
    {
        return m_entries.erase({server, user}) > 0;
    }
    std::size_t size() const { return m_entries.size(); }

private:
    std::map<std::pair<std::string, std::string>, std::string> m_entries;
};

} // namespace tallyvane

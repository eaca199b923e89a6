#pragma once

// The FTP password in the desktop's secret service (through QtKeychain). Every call gives up after a timeout, so
// a keyring that waits for an unlock dialog, or no keyring at all, never hangs the program.

#include "files/CredentialStore.h"

namespace tallyvane {

class KeychainCredentialStore : public CredentialStore
{
public:
    explicit KeychainCredentialStore(int timeoutMs = 5000) : m_timeoutMs(timeoutMs) {}

    bool storePassword(const std::string& server, const std::string& user, const std::string& password) override;
    std::optional<std::string> password(const std::string& server, const std::string& user) override;
    bool removePassword(const std::string& server, const std::string& user) override;

    // Why the last call failed ("" when it succeeded).
    const std::string& lastError() const { return m_lastError; }

private:
    int m_timeoutMs;
    std::string m_lastError;
};

} // namespace tallyvane

/*
 * Stores, reads and removes FTP passwords in QtKeychain under one service name, each keyed by user
 * and server. Every call builds a job and runs it through runJob, which turns a local event loop
 * until the job finishes or the timeout fires, and then records the outcome in m_lastError. The
 * jobs are held by a unique_ptr whose deleter calls deleteLater rather than delete.
 */
#include "shell/KeychainCredentialStore.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <memory>

namespace tallyvane {

namespace {

const QString kService = QStringLiteral("Quarnel Tallyvane FTP");

// User "u" on server "s" gives the key "u@s".
QString keyOf(const std::string& server, const std::string& user)
{
    return QString::fromStdString(user) + u'@' + QString::fromStdString(server);
}

struct JobDeleter
{
    void operator()(QKeychain::Job* job) const { job->deleteLater(); }
};
template <class T>
using JobPtr = std::unique_ptr<T, JobDeleter>;

// Runs the job to its end or until the timeout; false on timeout.
bool runJob(QKeychain::Job* job, int timeoutMs)
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&finished, &loop] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // Turning auto-delete off keeps the job alive after it finishes, so that its error and data
    // can still be read; JobPtr disposes of it afterwards.
    job->setAutoDelete(false);
    job->start();
    // A job that has already finished inside start() skips the loop, which would otherwise wait
    // for the timer.
    if (!finished)
        loop.exec();
    return finished;
}

} // namespace

bool KeychainCredentialStore::storePassword(const std::string& server, const std::string& user,
                                            const std::string& password)
{
    JobPtr<QKeychain::WritePasswordJob> job(new QKeychain::WritePasswordJob(kService));
    // No fallback to the library's unencrypted storage: a missing secret service makes the call
    // fail instead.
    job->setInsecureFallback(false);
    job->setKey(keyOf(server, user));
    job->setTextData(QString::fromStdString(password));
    if (!runJob(job.get(), m_timeoutMs)) {
        m_lastError = "the password store did not answer in time";
        return false;
    }
    // On success, lastError is the empty string; otherwise it holds the library's error text.
    m_lastError = job->error() == QKeychain::NoError ? "" : job->errorString().toStdString();
    return job->error() == QKeychain::NoError;
}

std::optional<std::string> KeychainCredentialStore::password(const std::string& server, const std::string& user)
{
    JobPtr<QKeychain::ReadPasswordJob> job(new QKeychain::ReadPasswordJob(kService));
    job->setInsecureFallback(false);
    job->setKey(keyOf(server, user));
    if (!runJob(job.get(), m_timeoutMs)) {
        m_lastError = "the password store did not answer in time";
        return std::nullopt;
    }
    // A key that is not stored comes back as a job error, so the result is nullopt with that error
    // text.
    if (job->error() != QKeychain::NoError) {
        m_lastError = job->errorString().toStdString();
        return std::nullopt;
    }
    m_lastError.clear();
    return job->textData().toStdString();
}

bool KeychainCredentialStore::removePassword(const std::string& server, const std::string& user)
{
    JobPtr<QKeychain::DeletePasswordJob> job(new QKeychain::DeletePasswordJob(kService));
    job->setInsecureFallback(false);
    job->setKey(keyOf(server, user));
    if (!runJob(job.get(), m_timeoutMs)) {
        m_lastError = "the password store did not answer in time";
        return false;
    }
    m_lastError = job->error() == QKeychain::NoError ? "" : job->errorString().toStdString();
    return job->error() == QKeychain::NoError;
}

} // namespace tallyvane

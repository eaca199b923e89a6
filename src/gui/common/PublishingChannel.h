#pragma once

// One publishing window's channel to the web server: its publisher and connection live on a thread of their own,
// so that a slow or silent server never holds the window while a game is scored. Requests run in the order given;
// the log lines, message boxes and the publisher's state come back on the window's thread.

#include "publishing/Publisher.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QPlainTextEdit;
class QThread;
class QWidget;

namespace tallyvane {

using UploaderFactory = std::function<std::unique_ptr<Uploader>(std::shared_ptr<std::atomic<bool>> abort)>;

class PublishingChannel : public QObject
{
    Q_OBJECT
public:
    PublishingChannel(const QString& localDir, UploaderFactory makeUploader, QObject* parent = nullptr);
    // Closes the channel as closing() does.
    ~PublishingChannel() override;

    void sendOnce(const ServerOptions& options, std::vector<PublishedPage> pages);
    void sendFile(const ServerOptions& options, const std::string& name);
    void switchOn(const ServerOptions& options, std::vector<PublishedPage> pages);
    void switchOff();
    void idleUpload(std::vector<PublishedPage> pages);
    // Waits up to waitMs for the requests under way, closes the connection when it still answers, and stops the
    // thread; a transfer still running after the wait is aborted.
    void closing(int waitMs = 30000);

    // The publisher's state as last reported, and whether requests are still queued or running.
    const PublishingState& state() const { return m_state; }
    bool busy() const { return m_pending > 0; }
    // Whether the idle check should send: the state's due time reached and nothing under way.
    bool due(int timeDelay) const;
    // Blocks until every request given so far has run (tests, closing).
    bool waitForIdle(int waitMs);
    // The log lines go to the end of log (while it lives) and the messages into boxes over window.
    void showIn(QPlainTextEdit* log, QWidget* window);

signals:
    void logLine(const QString& line);
    void messageShown(const QString& text, const QString& caption);
    void stateChanged();

private:
    void run(std::function<void(Publisher&)> job);

    class Worker;
    QThread* m_thread;
    Worker* m_worker;
    std::shared_ptr<std::atomic<bool>> m_abort;
    PublishingState m_state;
    int m_pending = 0;
    bool m_closed = false;
};

} // namespace tallyvane

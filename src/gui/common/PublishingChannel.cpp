/*
 * Each request is wrapped by run() into a job posted to the Worker, which lives on the channel's
 * own QThread and owns the uploader and the Publisher, so jobs run one at a time in the order
 * posted. After each job the publisher's state is copied and posted back to the channel's thread,
 * where m_state is replaced, m_pending drops and stateChanged is emitted. The Worker's report
 * posts log lines and messages back the same way, as signals. closing() queues the publisher's
 * close and a thread quit behind all earlier jobs, waits for them, and sets the shared abort flag
 * only if the wait runs out.
 */
#include "common/PublishingChannel.h"

#include "common/MessageBox.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QElapsedTimer>
#include <QThread>

namespace tallyvane {

// Lives on the channel's thread: the uploader, the publisher, and the report that sends back what it says.
class PublishingChannel::Worker : public QObject, public PublishingReport
{
public:
    // m_publisher is built on *m_uploader, which works only because m_uploader is declared before
    // m_publisher and so is initialised first; reordering the fields would hand the publisher a
    // null uploader.
    Worker(PublishingChannel* channel, const QString& localDir, std::unique_ptr<Uploader> uploader)
        : m_channel(channel), m_uploader(std::move(uploader)), m_publisher(*m_uploader, *this, localDir.toStdString())
    {
    }

    void logLine(const std::string& line) override
    {
        const QString text = QString::fromStdString(line);
        // Called on the worker thread; invokeMethod with m_channel as context queues the lambda to
        // the channel's thread, so the signal and its slots run there. The text is captured by
        // value so it outlives line.
        QMetaObject::invokeMethod(m_channel, [channel = m_channel, text] { emit channel->logLine(text); });
    }

    void showMessage(const Message& message) override
    {
        const QString text = QString::fromStdString(message.text);
        const QString caption = QString::fromStdString(message.caption);
        QMetaObject::invokeMethod(m_channel,
                                  [channel = m_channel, text, caption] { emit channel->messageShown(text, caption); });
    }

    Publisher& publisher() { return m_publisher; }

private:
    PublishingChannel* m_channel;
    std::unique_ptr<Uploader> m_uploader;
    Publisher m_publisher;
};

PublishingChannel::PublishingChannel(const QString& localDir, UploaderFactory makeUploader, QObject* parent)
    : QObject(parent), m_thread(new QThread), m_abort(std::make_shared<std::atomic<bool>>(false))
{
    // The abort flag is shared with the uploader so that closing() can cut off a transfer from the
    // window's thread while the worker is blocked in it.
    m_worker = new Worker(this, localDir, makeUploader(m_abort));
    // The Worker has no parent, which moveToThread needs; from here its queued calls run on
    // m_thread.
    m_worker->moveToThread(m_thread);
    // The Worker is freed once the thread finishes, so nothing may be posted to it after
    // closing().
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
}

PublishingChannel::~PublishingChannel()
{
    // A no-op when closing() already ran; either way the thread has stopped before it is deleted.
    closing();
    delete m_thread;
}

void PublishingChannel::run(std::function<void(Publisher&)> job)
{
    // After closing, requests are dropped without raising m_pending, so busy() stays false.
    if (m_closed)
        return;
    // Counts jobs posted but not yet reported back; it is changed only on the channel's thread,
    // since the decrement is posted back here.
    ++m_pending;
    QMetaObject::invokeMethod(m_worker, [this, worker = m_worker, job = std::move(job)] {
        job(worker->publisher());
        // The state is copied on the worker thread so the channel's thread never reads the
        // publisher itself.
        const PublishingState state = worker->publisher().state();
        // Posted back to the channel's thread; if the thread has already stopped, closing()
        // delivers these with sendPostedEvents so m_pending still reaches zero.
        QMetaObject::invokeMethod(this, [this, state] {
            m_state = state;
            --m_pending;
            emit stateChanged();
        });
    });
}

void PublishingChannel::sendOnce(const ServerOptions& options, std::vector<PublishedPage> pages)
{
    run([options, pages = std::move(pages)](Publisher& p) { p.sendOnce(options, pages); });
}

void PublishingChannel::sendFile(const ServerOptions& options, const std::string& name)
{
    run([options, name](Publisher& p) { p.sendFile(options, name); });
}

void PublishingChannel::switchOn(const ServerOptions& options, std::vector<PublishedPage> pages)
{
    // The check mark goes on at once; the state that comes back says whether it stays.
    m_state.automatic = true;
    // Replaced by the state reported once the publisher's switchOn has run.
    m_state.connected = true;
    run([options, pages = std::move(pages)](Publisher& p) { p.switchOn(options, pages); });
}

void PublishingChannel::switchOff()
{
    // Cleared at once as well, so the check mark goes off before the publisher has answered.
    m_state.automatic = false;
    m_state.connected = false;
    run([](Publisher& p) { p.switchOff(); });
}

void PublishingChannel::idleUpload(std::vector<PublishedPage> pages)
{
    run([pages = std::move(pages)](Publisher& p) { p.idleUpload(pages); });
}

bool PublishingChannel::due(int timeDelay) const
{
    // Never due while a job is queued or running, so a slow upload cannot pile idle uploads up
    // behind it.
    return !busy() && isDue(m_state, std::time(nullptr), timeDelay);
}

bool PublishingChannel::waitForIdle(int waitMs)
{
    QElapsedTimer clock;
    clock.start();
    // Runs this thread's event loop so the posted replies that decrement m_pending are delivered;
    // without processEvents the count could never drop. The short sleep keeps the loop from
    // spinning.
    while (m_pending > 0 && clock.elapsed() < waitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    // False when the time ran out with jobs still pending.
    return m_pending == 0;
}

void PublishingChannel::showIn(QPlainTextEdit* log, QWidget* window)
{
    // log and window are the connections' context objects, so each connection ends when its widget
    // is destroyed.
    connect(this, &PublishingChannel::logLine, log, [log](const QString& line) {
        log->moveCursor(QTextCursor::End);
        // Carriage returns are removed, so "\r\n" line ends show as single breaks; no newline is
        // added, so the lines bring their own.
        log->insertPlainText(QString(line).remove(u'\r'));
        log->moveCursor(QTextCursor::End);
    });
    connect(this, &PublishingChannel::messageShown, window, [window](const QString& text, const QString& caption) {
        MessageBox::warning(window, Message{text.toStdString(), caption.toStdString(), Icon::Error, Buttons::Ok});
    });
}

void PublishingChannel::closing(int waitMs)
{
    if (m_closed)
        return;
    // Queued behind every earlier request, so the connection is closed only after they have run.
    run([](Publisher& p) { p.closing(); });
    // The thread stops once everything asked before has run.
    QMetaObject::invokeMethod(m_worker, [] { QThread::currentThread()->quit(); });
    // Set only after the close job is queued, since run() drops every job once m_closed is true.
    m_closed = true;
    // An upload under way may finish (the window waits for it); after that it is cut off.
    if (!m_thread->wait(waitMs)) {
        // After the flag is set the wait has no limit, so the thread stops only when the uploader
        // gives up on the flag.
        m_abort->store(true);
        m_thread->wait();
    }
    // The thread has stopped, but the state replies it posted may still wait in this object's
    // queue; delivering them now brings m_pending to zero before the flags are cleared.
    QCoreApplication::sendPostedEvents(this);
    // Cleared after the replies are delivered, so a late reply cannot leave automatic sending on.
    m_state.automatic = false;
    m_state.connected = false;
}

} // namespace tallyvane

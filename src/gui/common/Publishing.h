#pragma once

// What the statistics and box score windows share to send their page to the web server: the FTP popup's items
// ("Send HTML &Once", and while a game is scored "Send HTML Every %d &Seconds" with its check mark), the status
// log, the once-a-second idle check of automatic sending, and the channel that does the sending off the window's
// thread. The window gives the pages; this object does the rest.

#include "common/PublishingChannel.h"
#include "common/PublishingControls.h"
#include "reports/HtmlStyle.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QAction;
class QTimer;
class QWidget;

namespace tallyvane {

struct Settings;

struct PublishingSetup
{
    Settings* settings = nullptr; // server, user, password, folder and Time Delay
    QString localDir;             // the program folder: pages are written there before they are sent
    bool live = false;            // opened while a game is scored: automatic sending is offered
    // The window's pages as they would be sent now; mode says whether they are live and their refresh period.
    std::function<std::vector<PublishedPage>(const PageMode& mode)> pages;
};

class Publishing : public QObject
{
    Q_OBJECT
public:
    Publishing(QWidget* window, const PublishingControls& controls, PublishingSetup setup);
    ~Publishing() override;

    QAction* onceAction() const { return m_once.data(); }
    QAction* everyAction() const { return m_every.data(); } // null when the window was opened with no game scored
    PublishingChannel& channel() { return *m_channel; }

    void sendOnce();
    void toggleAutomatic();
    // Automatic sending's turn: sends when it is due (Time Delay since the last successful upload).
    void idleCheck();
    // Item 402's text from the current Time Delay.
    void updateItemText();
    // The window closes: waits up to 30 seconds for an upload under way, then closes the channel.
    void closing();

    // The server options of the settings.
    ServerOptions serverOptions() const;

    // The uploaders every channel makes from now on (the program's libcurl one by default; tests use a fake).
    static void setUploaderFactory(UploaderFactory factory);
    static UploaderFactory uploaderFactory();
    // Every open window's Publishing: Time Delay changed in Options.
    static void updateAllItemTexts();

private:
    void showState();

    PublishingSetup m_setup;
    PublishingChannel* m_channel;
    // The window's widgets may go before this object while the window is destroyed.
    QPointer<QAction> m_once;
    QPointer<QAction> m_every;
    QTimer* m_idle;
};

} // namespace tallyvane

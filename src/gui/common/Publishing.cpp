/*
 * Attaches a publishing controller to a window. It builds the FTP button's menu and drives a
 * PublishingChannel that uploads the pages made by the setup's pages callback. It also polls that
 * channel once a second for an automatic upload that is due. Each instance registers in a static
 * list so a settings change can rewrite every menu text, and removes itself on destruction.
 */
#include "common/Publishing.h"

#include "files/Settings.h"
#include "net/CurlUploader.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace tallyvane {

namespace {

UploaderFactory& factory()
{
    // The default factory builds a CurlUploader that watches the given abort flag;
    // setUploaderFactory replaces it for the whole program.
    static UploaderFactory make = [](std::shared_ptr<std::atomic<bool>> abort) -> std::unique_ptr<Uploader> {
        CurlUploaderOptions options;
        options.abort = std::move(abort);
        return std::make_unique<CurlUploader>(options);
    };
    return make;
}

std::vector<Publishing*>& openPublishing()
{
    static std::vector<Publishing*> open;
    return open;
}

} // namespace

void Publishing::setUploaderFactory(UploaderFactory make)
{
    factory() = std::move(make);
}

UploaderFactory Publishing::uploaderFactory()
{
    return factory();
}

void Publishing::updateAllItemTexts()
{
    for (Publishing* publishing : openPublishing())
        publishing->updateItemText();
}

Publishing::Publishing(QWidget* window, const PublishingControls& controls, PublishingSetup setup)
    : QObject(window), m_setup(std::move(setup)), m_channel(new PublishingChannel(m_setup.localDir, factory(), this)),
      m_idle(new QTimer(this))
{
    auto* menu = new QMenu(controls.ftp);
    m_once = menu->addAction(tr("Send HTML &Once"));
    m_once->setObjectName(QStringLiteral("id401"));
    connect(m_once, &QAction::triggered, this, &Publishing::sendOnce);
    // m_every is set only for live pages; toggleAutomatic, updateItemText and showState all check
    // it before use.
    if (m_setup.live) {
        m_every = menu->addAction(QString());
        m_every->setObjectName(QStringLiteral("id402"));
        m_every->setCheckable(true);
        connect(m_every, &QAction::triggered, this, &Publishing::toggleAutomatic);
        updateItemText();
    }
    controls.ftp->setMenu(menu);
    controls.ftp->setToolTip(tr("Send the page to the web server set under Options > Server Options"));

    m_channel->showIn(controls.status, window);
    connect(m_channel, &PublishingChannel::stateChanged, this, &Publishing::showState);
    connect(m_idle, &QTimer::timeout, this, &Publishing::idleCheck);
    m_idle->start(1000);
    openPublishing().push_back(this);
}

Publishing::~Publishing()
{
    auto& open = openPublishing();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    m_idle->stop();
    m_channel->closing();
}

ServerOptions Publishing::serverOptions() const
{
    const Settings& s = *m_setup.settings;
    return ServerOptions{s.serverName, s.userName, s.password, s.uploadDir};
}

void Publishing::sendOnce()
{
    // A one-off send is refused while automatic sending runs or an upload is still in flight.
    if (m_channel->state().automatic || m_channel->busy())
        return;
    m_channel->sendOnce(serverOptions(), m_setup.pages(PageMode{}));
}

void Publishing::toggleAutomatic()
{
    if (!m_every)
        return;
    if (m_channel->state().automatic) {
        m_channel->switchOff();
    } else {
        // The live pages' refresh period comes from the settings and the seconds recorded for the
        // last upload.
        const PageMode live{true, liveRefreshPeriod(*m_setup.settings, m_channel->state().lastUploadSeconds)};
        m_channel->switchOn(serverOptions(), m_setup.pages(live));
    }
    showState();
}

void Publishing::idleCheck()
{
    // The timer fires every second, but an upload happens only when the channel reports one due
    // for the configured delay.
    if (!m_channel->due(m_setup.settings->timeDelay))
        return;
    const PageMode live{true, liveRefreshPeriod(*m_setup.settings, m_channel->state().lastUploadSeconds)};
    m_channel->idleUpload(m_setup.pages(live));
}

void Publishing::updateItemText()
{
    if (m_every)
        m_every->setText(tr("Send HTML Every %1 &Seconds").arg(m_setup.settings->timeDelay));
}

void Publishing::closing()
{
    m_idle->stop();
    m_channel->closing();
    showState();
}

void Publishing::showState()
{
    // Send Once is disabled while automatic sending is on, matching the refusal in sendOnce.
    const bool automatic = m_channel->state().automatic;
    if (m_every)
        m_every->setChecked(automatic);
    if (m_once)
        m_once->setEnabled(!automatic);
}

} // namespace tallyvane

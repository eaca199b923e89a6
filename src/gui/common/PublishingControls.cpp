#include "common/PublishingControls.h"

#include "common/PictureLabel.h"

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tallyvane {

namespace {

// What the status log and the FTP items say until pages can be sent.
const char* const kFtpHint = "Will send the page to the web server (not available yet)";

} // namespace

PublishingControls makePublishingControls(QWidget* parent, bool live, int timeDelay)
{
    PublishingControls c;
    c.ftp = new QPushButton(QObject::tr("FTP"), parent);
    c.ftp->setObjectName(QStringLiteral("id159"));
    auto* menu = new QMenu(c.ftp);
    QAction* once = menu->addAction(QObject::tr("Send HTML &Once"));
    once->setEnabled(false);
    once->setToolTip(QObject::tr(kFtpHint));
    if (live) {
        QAction* every = menu->addAction(QObject::tr("Send HTML Every %1 &Seconds").arg(timeDelay));
        every->setEnabled(false);
        every->setToolTip(QObject::tr(kFtpHint));
    }
    menu->setToolTipsVisible(true);
    c.ftp->setMenu(menu);
    c.ftp->setToolTip(QObject::tr(kFtpHint));
    c.statusLabel = new QLabel(QObject::tr("FTP Status :"), parent);
    c.statusLabel->setObjectName(QStringLiteral("id103"));
    c.status = new QPlainTextEdit(parent);
    c.status->setObjectName(QStringLiteral("id104"));
    c.status->setReadOnly(true);
    c.status->setMaximumHeight(c.status->fontMetrics().lineSpacing() * 3 + 8);
    QPalette white = c.status->palette();
    white.setColor(QPalette::Base, Qt::white);
    c.status->setPalette(white);
    for (int i = 0; i < 2; ++i) {
        c.pictures[i] = new PictureLabel(parent);
        c.pictures[i]->setObjectName(QStringLiteral("id%1").arg(i == 0 ? 135 : 235));
        c.pictures[i]->setResource(501);
        c.pictures[i]->setToolTip(QObject::tr("Baseball"));
    }
    return c;
}

} // namespace tallyvane

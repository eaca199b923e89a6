/*
 * Creates the publishing widgets under parent without laying them out; the caller places them and
 * Publishing wires the button's popup and the log's lines.
 */
#include "common/PublishingControls.h"

#include "common/PictureLabel.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tallyvane {

PublishingControls makePublishingControls(QWidget* parent)
{
    PublishingControls c;
    c.ftp = new QPushButton(QObject::tr("FTP"), parent);
    c.ftp->setObjectName(QStringLiteral("id159"));
    // The popup's items are Publishing's.
    c.statusLabel = new QLabel(QObject::tr("FTP Status :"), parent);
    c.statusLabel->setObjectName(QStringLiteral("id103"));
    c.status = new QPlainTextEdit(parent);
    c.status->setObjectName(QStringLiteral("id104"));
    c.status->setReadOnly(true);
    // Three lines of text plus 8 pixels high at most; more lines scroll.
    c.status->setMaximumHeight(c.status->fontMetrics().lineSpacing() * 3 + 8);
    QPalette white = c.status->palette();
    white.setColor(QPalette::Base, Qt::white);
    c.status->setPalette(white);
    for (int i = 0; i < 2; ++i) {
        c.pictures[i] = new PictureLabel(parent);
        // The first picture is named id135, the second id235.
        c.pictures[i]->setObjectName(QStringLiteral("id%1").arg(i == 0 ? 135 : 235));
        c.pictures[i]->setResource(501);
        c.pictures[i]->setToolTip(QObject::tr("Baseball"));
    }
    return c;
}

} // namespace tallyvane

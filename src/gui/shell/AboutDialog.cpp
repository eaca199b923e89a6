/*
 * Builds the About box: a centred version line, an invitation and a button that hands the web site
 * to the desktop, then an OK row with a picture at each edge. Both pictures load the same
 * resource, and OK accepts the dialog.
 */
#include "shell/AboutDialog.h"

#include "common/PictureLabel.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tallyvane {

// Static, so the button's lambda can reach it without capturing the dialog.
QString AboutDialog::webSite()
{
    return QStringLiteral("https://tallyvane.example.org/");
}

AboutDialog::AboutDialog(QWidget* parent) : RememberPosDialog(parent)
{
    setWindowTitle(tr("About Quarnel Tallyvane"));
    auto* version = new QLabel(tr("Quarnel Tallyvane version %1").arg(QStringLiteral(TV_VERSION)), this);
    version->setAlignment(Qt::AlignCenter);
    auto* invite = new QLabel(tr("Visit our web site for news, help and updates:"), this);
    invite->setAlignment(Qt::AlignCenter);
    auto* site = new QPushButton(tr("&Web Site"), this);
    site->setObjectName(QStringLiteral("id104"));
    // The lambda captures nothing, and whether the desktop managed to open the address is not
    // checked.
    connect(site, &QPushButton::clicked, this, [] { QDesktopServices::openUrl(QUrl(webSite())); });
    auto* ok = new QPushButton(tr("OK"), this);
    // Default, so Enter closes the box.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* left = new PictureLabel(this);
    left->setObjectName(QStringLiteral("id501"));
    left->setResource(1135);
    auto* right = new PictureLabel(this);
    right->setObjectName(QStringLiteral("id502"));
    right->setResource(1135);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(version);
    layout->addWidget(invite);
    // The stretches on both sides centre the button.
    auto* siteRow = new QHBoxLayout;
    siteRow->addStretch();
    siteRow->addWidget(site);
    siteRow->addStretch();
    layout->addLayout(siteRow);
    // The pictures sit at the outer edges, and the stretches on both sides of OK keep it centred
    // between them.
    auto* okRow = new QHBoxLayout;
    okRow->addWidget(left);
    okRow->addStretch();
    okRow->addWidget(ok);
    okRow->addStretch();
    okRow->addWidget(right);
    layout->addLayout(okRow);
}

} // namespace tallyvane

/*
 * A help dialog whose QTextBrowser reads pages from the :/help resources and starts at index.html.
 * Back walks the browser's history and Contents returns to the index. showIndex keeps at most one
 * window alive and reuses it while it exists.
 */
#include "common/HelpBrowser.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tallyvane {

HelpBrowser::HelpBrowser(QWidget* parent) : QDialog(parent), m_browser(new QTextBrowser(this))
{
    setWindowTitle(tr("Quarnel Tallyvane Help"));
    setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setSearchPaths({QStringLiteral(":/help")});
    m_browser->setOpenExternalLinks(true);
    auto* back = new QPushButton(tr("&Back"), this);
    auto* contents = new QPushButton(tr("&Contents"), this);
    auto* close = new QPushButton(tr("&Close"), this);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(contents, &QPushButton::clicked, m_browser, &QTextBrowser::home);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // The browser reports history only when it changes, so Back starts disabled; the first page
    // has nothing to go back to.
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    back->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(contents);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addLayout(buttons);
    m_browser->setSource(QUrl(QStringLiteral("qrc:/help/index.html")));
    resize(640, 560);
}

HelpBrowser* HelpBrowser::showIndex(QWidget* parent)
{
    // QPointer turns null once the window, deleted on close, is gone, so the next call builds a
    // new one; a living window is sent home instead.
    static QPointer<HelpBrowser> window;
    if (!window) {
        window = new HelpBrowser(parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        window->m_browser->home();
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace tallyvane

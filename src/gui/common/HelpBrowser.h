#pragma once

// The program's help pages in a window of their own, opened at the contents page.

#include <QDialog>

class QTextBrowser;

namespace tallyvane {

class HelpBrowser : public QDialog
{
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    // Opens (or raises) the one help window at its contents page.
    static HelpBrowser* showIndex(QWidget* parent);
    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
};

} // namespace tallyvane

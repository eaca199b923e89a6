#pragma once

// The Box Score window: the box score of the game being scored (followed as it goes on, the view staying at the end
// of the play-by-play when it was there) or of a chosen game file, as lines of fixed-width text, with its export as
// a web page or a comma-separated file.

#include "common/GameDocument.h"
#include "common/RememberPosAndHandleAccelDialog.h"
#include "publishing/Publisher.h"
#include "reports/BoxScoreReport.h"

#include <QString>

#include <memory>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tallyvane {

class PrintService;
class Publishing;
struct Settings;

struct BoxScoreWindowSetup
{
    Settings* settings = nullptr;     // Outs Per Inning, page style
    PrintService* printer = nullptr;  // the shared printer, for Printer Setup
    GameDocument* document = nullptr; // while a game is scored: the window follows it
    QString gamePath;                 // otherwise the game file
    QString programDir;               // where pages are written before they are sent
    bool conventional = false;        // show the newspapers' form (the exports stay in the standard form)
};

class BoxScoreWindow : public RememberPosAndHandleAccelDialog
{
    Q_OBJECT
public:
    explicit BoxScoreWindow(BoxScoreWindowSetup setup, QWidget* parent = nullptr);
    ~BoxScoreWindow() override;

    // False when the game file could not be read (told); the window is then not to be shown.
    bool loaded() const { return m_game != nullptr || live(); }
    bool live() const { return !m_game && m_setup.document && m_setup.document->scoring(); }
    const BoxScoreReport& report() const { return m_report; }
    QListWidget* lines() const { return m_lines; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* ftpButton() const { return m_ftp; }
    Publishing* publishing() const { return m_publishing; }
    // The pages sent to the web server: the box score, and while a game is scored the phone page beside it.
    std::vector<PublishedPage> pagesToSend(const PageMode& mode) const;
    // Writes the box score: 0 HTML, 1 comma-separated. false when it could not be written (told).
    bool exportTo(const QString& path, int form);
    void exportBoxScore();

private:
    void rebuild();
    void documentChanged(GameDocument::Changes what);

    BoxScoreWindowSetup m_setup;
    std::unique_ptr<Game> m_game; // the game read from its file
    BoxScoreReport m_report;
    QListWidget* m_lines;
    QPushButton* m_print;
    QPushButton* m_ftp = nullptr;
    QPlainTextEdit* m_ftpStatus = nullptr;
    Publishing* m_publishing = nullptr;
};

} // namespace tallyvane

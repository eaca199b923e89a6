#pragma once

// The Statistics window: a club's batting, fielding, running and pitching statistics over the chosen games (or
// the game being scored, which it follows), with the club, Opponents and Combined tabs, the two pages, the splits,
// the innings per game, sorting by a column heading, the column layouts and the exports. Its rules are the
// core's StatisticsSession; the window shows the tables and hands over the user's choices.

#include "common/RememberPosAndHandleAccelDialog.h"
#include "common/GameDocument.h"
#include "files/GameFileSource.h"
#include "files/LayoutFile.h"
#include "publishing/Publisher.h"
#include "reports/HtmlStyle.h"
#include "stats/StatisticsSession.h"

#include <QString>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QHeaderView;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTableView;

namespace tallyvane {

class PrintService;
class Publishing;
class StatsTableModel;
struct Settings;

struct StatisticsWindowSetup
{
    Settings* settings = nullptr;     // rules, innings per game (written back at closing), page style
    QString programDir;               // where the layout files are kept and pages written before they are sent
    PrintService* printer = nullptr;  // the shared printer, for Printer Setup
    GameDocument* document = nullptr; // while a game is scored: the window follows it
    std::vector<std::string> games;   // otherwise the game files
    std::string club;                 // the club as the games name it
    bool allTeams = false;
};

class StatisticsWindow : public RememberPosAndHandleAccelDialog
{
    Q_OBJECT
public:
    explicit StatisticsWindow(StatisticsWindowSetup setup, QWidget* parent = nullptr);
    ~StatisticsWindow() override;

    const StatisticsSession& session() const { return m_session; }
    StatsPage page() const { return m_page; }
    StatsTab tab() const;
    const std::vector<ColumnLayout>& layout(StatsPage page) const { return m_layouts[pageIndex(page)]; }

    // The controls and commands (also reached by tests).
    QTableView* table() const { return m_table; }
    StatsTableModel* model() const { return m_model; }
    QTabBar* tabs() const { return m_tabs; }
    QTabBar* pages() const { return m_pages; }
    QRadioButton* splitButton(int split) const { return m_splits[static_cast<std::size_t>(split)]; }
    QComboBox* inningsList() const { return m_innings; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* ftpButton() const { return m_ftp; }
    void showTab(int index);
    void showPage(StatsPage page);
    void chooseSplit(int split);
    void chooseInnings(int innings);
    void clickHeading(int shownColumn);
    void editLayout(StatsPage page);
    // Writes the page shown: 0 HTML, 1 layout CSV, 2 full CSV. false when it could not be written (told).
    bool exportTo(const QString& path, int form);
    void exportPage();
    Publishing* publishing() const { return m_publishing; }
    // The page sent to the web server: the table shown, under its file name.
    std::vector<PublishedPage> pagesToSend(const PageMode& mode);
    void printTable();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    static std::size_t pageIndex(StatsPage page) { return page == StatsPage::Batting ? 0 : 1; }
    void recompute();
    void fillTable();
    void keepColumnWidths();
    void documentChanged(GameDocument::Changes what);
    // Unread games (when they are news) and, at opening, a club no game knows.
    void tellProblems(bool opening);
    std::string opponent() const;

    StatisticsWindowSetup m_setup;
    StatisticsSession m_session;
    std::unique_ptr<GameFileSource> m_files;
    StatsPage m_page = StatsPage::Batting;
    std::array<std::vector<ColumnLayout>, 2> m_layouts;
    std::vector<std::string> m_toldUnread;
    bool m_filling = false;
    bool m_shown = false;

    QTabBar* m_tabs;
    QTableView* m_table;
    StatsTableModel* m_model;
    QTabBar* m_pages;
    std::array<QRadioButton*, 3> m_splits{};
    QComboBox* m_innings;
    QPushButton* m_print;
    QPushButton* m_ftp = nullptr;
    QPlainTextEdit* m_ftpStatus = nullptr;
    Publishing* m_publishing = nullptr;
};

} // namespace tallyvane

/*
 * Builds a StatisticsSession from the setup's settings, club and all-teams flag, and shows one of
 * its tables in a QTableView through StatsTableModel, chosen by the tab (club, opponents,
 * combined) and the page (batting or pitching). Each choice the user makes (tab, page, split,
 * innings, heading click, layout edit) first saves the shown column widths into m_layouts with
 * keepColumnWidths, then changes the session, then calls fillTable to rebuild the model and
 * reapply the widths. The games come either from the game files (m_files) or from the scored
 * document's game plus its working at-bat, which is read again on each document change. m_filling
 * marks the spans where the code sets controls itself, so their signals are ignored. The layouts
 * are read from the program directory at construction, and done writes them back along with the
 * innings per game.
 */
#include "stats/StatisticsWindow.h"

#include "common/CommandIds.h"
#include "common/ExportFile.h"
#include "common/MessageBox.h"
#include "common/PrintService.h"
#include "print/ListPrintJobs.h"
#include "common/PictureLabel.h"
#include "common/Publishing.h"
#include "common/PublishingControls.h"
#include "publishing/PageNames.h"
#include "files/FileNames.h"
#include "files/SaveFile.h"
#include "files/Settings.h"
#include "model/PlayState.h"
#include "model/TextCodec.h"
#include "reports/StatsExport.h"
#include "stats/LayoutEditorDialog.h"
#include "stats/StatsTableModel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace tallyvane {

namespace {

// Indexed like pageIndex: 0 for batting, 1 for pitching.
const char* const kLayoutFiles[2] = {kBattingLayoutFile, kPitchingLayoutFile};

// The ampersand gives each radio button its keyboard mnemonic. Any split other than right or left
// gets the "All" wording.
QString splitCaption(StatsPage page, int split)
{
    if (page == StatsPage::Batting)
        return split == kSplitVsRight  ? QObject::tr("Vs &RH Pitchers")
               : split == kSplitVsLeft ? QObject::tr("Vs &LH Pitchers")
                                       : QObject::tr("Vs &All Pitchers");
    return split == kSplitVsRight  ? QObject::tr("Vs &RH Batters")
           : split == kSplitVsLeft ? QObject::tr("Vs &LH Batters")
                                   : QObject::tr("Vs &All Batters");
}

StatsQuery queryOf(const StatisticsWindowSetup& setup)
{
    StatsQuery query = statsQuery(*setup.settings);
    query.club = setup.club;
    query.allTeams = setup.allTeams;
    // The innings list has nine items and is indexed at innings - 1, so a stored 0 becomes 1
    // (index 0) and a stored 12 becomes 9 (index 8).
    query.inningsPerGame = std::clamp(query.inningsPerGame, 1, 9);
    return query;
}

} // namespace

StatisticsWindow::StatisticsWindow(StatisticsWindowSetup setup, QWidget* parent)
    : RememberPosAndHandleAccelDialog(parent), m_setup(std::move(setup)), m_session(queryOf(m_setup)),
      m_tabs(new QTabBar(this)), m_table(new QTableView(this)), m_model(new StatsTableModel(this)),
      m_pages(new QTabBar(this)), m_innings(new QComboBox(this)), m_print(new QPushButton(tr("&P"), this))
{
    setObjectName(QStringLiteral("StatisticsWindow"));
    setWindowTitle(tr("Statistics"));
    setModal(false);
    setSizeGripEnabled(true);
    for (std::size_t p = 0; p < 2; ++p) {
        // Each page starts from its default layout, which ReadLayoutFile is then given along with
        // the saved file's path.
        m_layouts[p] = defaultLayout(p == 0 ? StatsPage::Batting : StatsPage::Pitching);
        ReadLayoutFile(m_layouts[p],
                       QDir(m_setup.programDir).filePath(QString::fromLatin1(kLayoutFiles[p])).toStdString());
    }
    // Live only when a document exists and is scoring. Otherwise m_files is made from the game
    // list, and whether m_files is null is how recompute, opponent, pagesToSend and
    // documentChanged tell the two sources apart.
    const bool live = m_setup.document && m_setup.document->scoring();
    if (!live)
        m_files = std::make_unique<GameFileSource>(m_setup.games);

    // The club's tab, then its opponents and both together.
    m_tabs->setObjectName(QStringLiteral("id101"));
    m_tabs->setExpanding(false);
    m_tabs->addTab(QString::fromStdString(m_session.tabName(StatsTab::Club)));
    // With all teams there is only the one tab, so tab() can only yield Club.
    if (!m_session.allTeams()) {
        m_tabs->addTab(QString::fromStdString(m_session.tabName(StatsTab::Opponents)));
        m_tabs->addTab(QString::fromStdString(m_session.tabName(StatsTab::Combined)));
    }
    m_table->setObjectName(QStringLiteral("id170"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setShowGrid(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    // A list view's rows: one line of text each, as many players as fit.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed row height of the font's height plus 6 pixels.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setSectionsClickable(true);
    m_table->horizontalHeader()->setHighlightSections(false);
    // A minimum of 0 lets a layout width of 0 show as a zero-width column.
    m_table->horizontalHeader()->setMinimumSectionSize(0);
    m_pages->setObjectName(QStringLiteral("id181"));
    m_pages->setShape(QTabBar::RoundedSouth);
    m_pages->setExpanding(false);
    m_pages->addTab(tr("Batting/Fielding"));
    m_pages->addTab(tr("Pitching"));

    // The splits, left to right: all, left-handed, right-handed.
    auto* splitGroup = new QButtonGroup(this);
    auto* splitRow = new QHBoxLayout;
    // The split constants double as button ids and as indices into the three-slot m_splits, so
    // they must lie in 0..2.
    for (int split : {kSplitVsAll, kSplitVsLeft, kSplitVsRight}) {
        // Captions start with the batting wording because m_page starts as Batting; showPage
        // relabels them.
        auto* radio = new QRadioButton(splitCaption(StatsPage::Batting, split), this);
        radio->setObjectName(QStringLiteral("id%1").arg(185 + split));
        splitGroup->addButton(radio, split);
        m_splits[static_cast<std::size_t>(split)] = radio;
        splitRow->addWidget(radio);
    }
    m_splits[kSplitVsAll]->setChecked(true);
    auto* inningsLabel = new QLabel(tr("Innings Per Game"), this);
    inningsLabel->setObjectName(QStringLiteral("id997"));
    m_innings->setObjectName(QStringLiteral("id190"));
    for (int n = 1; n <= 9; ++n)
        m_innings->addItem(QString::number(n));
    m_innings->setCurrentIndex(m_session.inningsPerGame() - 1);

    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("id1"));
    m_print->setObjectName(QStringLiteral("id301"));
    // printTable dereferences m_setup.printer, so the print button is only enabled when a printer
    // is given.
    m_print->setEnabled(m_setup.printer != nullptr);
    m_print->setToolTip(tr("Print the table"));
    auto* printerSetup = new QPushButton(tr("&S"), this);
    printerSetup->setObjectName(QStringLiteral("id302"));
    printerSetup->setToolTip(tr("Printer Setup"));
    auto* exportButton = new QPushButton(tr("&E"), this);
    exportButton->setObjectName(QStringLiteral("id303"));
    exportButton->setToolTip(tr("Export the table as a web page or a comma-separated file"));
    auto* layoutButton = new QPushButton(tr("Edit &Layout"), this);
    layoutButton->setObjectName(QStringLiteral("id160"));
    auto* layoutMenu = new QMenu(layoutButton);
    layoutMenu->addAction(tr("Edit Batting Stats Layout ..."), this, [this] { editLayout(StatsPage::Batting); });
    layoutMenu->addAction(tr("Edit Pitching Stats Layout ..."), this, [this] { editLayout(StatsPage::Pitching); });
    layoutButton->setMenu(layoutMenu);
    const PublishingControls publishing = makePublishingControls(this);
    // Publishing calls pagesToSend back whenever it needs the page to send.
    m_publishing = new Publishing(this, publishing,
                                  PublishingSetup{m_setup.settings, m_setup.programDir, live,
                                                  [this](const PageMode& mode) { return pagesToSend(mode); }});
    m_ftp = publishing.ftp;
    m_ftpStatus = publishing.status;
    QLabel* ftpLabel = publishing.statusLabel;
    PictureLabel* const* pictures = publishing.pictures;

    // Grid columns: 0 the left picture, 1 to 3 the controls (column 2 stretches), 4 the right
    // picture.
    auto* bottom = new QGridLayout;
    bottom->addLayout(splitRow, 0, 1, Qt::AlignLeft);
    auto* inningsRow = new QHBoxLayout;
    inningsRow->addWidget(inningsLabel);
    inningsRow->addWidget(m_innings);
    bottom->addLayout(inningsRow, 0, 3, Qt::AlignRight);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {ok, m_print, printerSetup, exportButton, layoutButton, m_ftp})
        buttons->addWidget(b);
    buttons->addStretch();
    bottom->addLayout(buttons, 1, 1, 1, 3);
    auto* statusRow = new QHBoxLayout;
    statusRow->addSpacing(75);
    statusRow->addWidget(ftpLabel);
    statusRow->addWidget(m_ftpStatus, 1);
    statusRow->addSpacing(75);
    bottom->addLayout(statusRow, 2, 1, 1, 3);
    bottom->addWidget(pictures[0], 0, 0, 3, 1, Qt::AlignLeft | Qt::AlignBottom);
    bottom->addWidget(pictures[1], 0, 4, 3, 1, Qt::AlignRight | Qt::AlignBottom);
    bottom->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(m_tabs);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_pages);
    layout->addSpacing(6);
    layout->addLayout(bottom);
    resize(860, 520);

    // OK goes through done, which saves the layouts and the innings per game.
    connect(ok, &QPushButton::clicked, this, [this] { done(cmd::ResultOk); });
    connect(printerSetup, &QPushButton::clicked, this, [this] {
        if (m_setup.printer)
            m_setup.printer->setup(this);
    });
    connect(exportButton, &QPushButton::clicked, this, &StatisticsWindow::exportPage);
    connect(m_print, &QPushButton::clicked, this, &StatisticsWindow::printTable);
    // A tab change keeps the widths of the page shown, then fills the table from the new tab's
    // stats.
    connect(m_tabs, &QTabBar::currentChanged, this, [this] {
        if (m_filling)
            return;
        keepColumnWidths();
        fillTable();
    });
    // showPage's early return keeps this from looping when showPage sets the tab bar itself.
    connect(m_pages, &QTabBar::currentChanged, this,
            [this](int index) { showPage(index == 0 ? StatsPage::Batting : StatsPage::Pitching); });
    // idToggled fires for the unchecked button as well as the checked one, so only the checked one
    // is acted on.
    connect(splitGroup, &QButtonGroup::idToggled, this, [this](int split, bool checked) {
        if (checked && !m_filling)
            chooseSplit(split);
    });
    // The index is -1 when the list is emptied. Otherwise index 0 means one inning.
    connect(m_innings, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_filling && index >= 0)
            chooseInnings(index + 1);
    });
    connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this, &StatisticsWindow::clickHeading);
    if (m_setup.document)
        connect(m_setup.document, &GameDocument::changed, this, &StatisticsWindow::documentChanged);

    // The session must be computed before fillTable reads its tables. The window is not yet
    // visible here, so problems are left for showEvent to report.
    recompute();
    fillTable();
}

StatisticsWindow::~StatisticsWindow() = default;

StatsTab StatisticsWindow::tab() const
{
    // A currentIndex of -1 (no current tab) is treated as the club's tab.
    const int index = std::max(m_tabs->currentIndex(), 0);
    return index == 0 ? StatsTab::Club : index == 1 ? StatsTab::Opponents : StatsTab::Combined;
}

void StatisticsWindow::recompute()
{
    if (m_files) {
        m_session.recompute(*m_files);
    } else {
        // The working at-bat is merged into a copy of the game, so plays still being entered
        // count, and the copy is wrapped as a one-game source.
        const Game withWorking = WithWorkingAtBat(m_setup.document->game(), m_setup.document->workingAtBat());
        GamesInMemory game(withWorking);
        m_session.recompute(game);
    }
    // While the window is hidden, problems wait for showEvent's tellProblems(true).
    if (isVisible())
        tellProblems(false);
}

void StatisticsWindow::fillTable()
{
    // m_filling is set so the tab handler ignores any change the refill causes.
    m_filling = true;
    setWindowTitle(QString::fromStdString(m_session.caption(m_page)));
    const std::vector<ColumnLayout>& layout = m_layouts[pageIndex(m_page)];
    // The model keeps the session's table by reference until the next show.
    m_model->show(m_session.table(tab()), m_page, layout);
    QHeaderView* header = m_table->horizontalHeader();
    const StatsSheet* sheet = m_model->sheet();
    // Widths come from the sheet built on the layout and are clamped: a stored 5000 shows as 2000,
    // a negative one as 0.
    for (int c = 0; c < sheet->columnCount(); ++c)
        header->resizeSection(c, std::clamp(sheet->width(c), 0, 2000));
    m_filling = false;
}

// Copies each shown column's width back into the layout of the page the sheet was built for. That
// is the sheet's page rather than m_page, so widths always go to the layout they were drawn from.
// Without a sheet there is nothing to keep.
void StatisticsWindow::keepColumnWidths()
{
    const StatsSheet* sheet = m_model->sheet();
    if (!sheet)
        return;
    std::vector<ColumnLayout>& layout = m_layouts[pageIndex(sheet->page())];
    for (int c = 0; c < sheet->columnCount(); ++c)
        layout[static_cast<std::size_t>(sheet->column(c))].width = m_table->horizontalHeader()->sectionSize(c);
}

void StatisticsWindow::showTab(int index)
{
    // The tab bar's currentChanged handler does the refill.
    m_tabs->setCurrentIndex(index);
}

void StatisticsWindow::showPage(StatsPage page)
{
    // Returns early only when the page is already both chosen and drawn in the model.
    if (page == m_page && m_model->sheet() && m_model->sheet()->page() == page)
        return;
    keepColumnWidths();
    m_page = page;
    m_filling = true;
    m_pages->setCurrentIndex(page == StatsPage::Batting ? 0 : 1);
    // Relabels every split button for the page: batting splits name pitchers, pitching splits name
    // batters.
    for (int split = kSplitVsRight; split <= kSplitVsAll; ++split)
        m_splits[static_cast<std::size_t>(split)]->setText(splitCaption(page, split));
    // Each page keeps its own split in the session, so switching pages restores that page's
    // choice.
    m_splits[static_cast<std::size_t>(m_session.split(page))]->setChecked(true);
    m_filling = false;
    fillTable();
}

void StatisticsWindow::chooseSplit(int split)
{
    keepColumnWidths();
    m_session.setSplit(m_page, split);
    m_filling = true;
    // Checks the button for calls made from code; m_filling keeps the toggled handler from calling
    // back in.
    m_splits[static_cast<std::size_t>(split)]->setChecked(true);
    m_filling = false;
    // A split changes what the session counts, so it recomputes. chooseInnings, by contrast, only
    // refills.
    recompute();
    fillTable();
}

void StatisticsWindow::chooseInnings(int innings)
{
    keepColumnWidths();
    m_session.setInningsPerGame(innings);
    m_filling = true;
    m_innings->setCurrentIndex(innings - 1);
    m_filling = false;
    fillTable();
}

void StatisticsWindow::clickHeading(int shownColumn)
{
    const StatsSheet* sheet = m_model->sheet();
    // A section outside the shown columns is ignored.
    if (!sheet || shownColumn < 0 || shownColumn >= sheet->columnCount())
        return;
    keepColumnWidths();
    // Sorts by the layout's column index, not by the position shown.
    m_session.sortByColumn(m_page, sheet->column(shownColumn));
    fillTable();
}

void StatisticsWindow::editLayout(StatsPage page)
{
    // Saves the widths first, so the editor starts from what is on screen.
    keepColumnWidths();
    LayoutEditorDialog editor(m_layouts[pageIndex(page)], page, this);
    editor.exec();
    // The editor changed the layout as it went: however it closed, the page shows what it holds.
    if (page == m_page)
        fillTable();
}

std::string StatisticsWindow::opponent() const
{
    // Empty unless a live document is scoring; a window over files has no single opponent.
    if (m_files || !m_setup.document || !m_setup.document->scoring())
        return {};
    const Game& game = m_setup.document->game();
    // If the home team is the club, the opponent is the visitors; otherwise it is the home team.
    return textOf(game.home.name) == m_setup.club ? fieldUtf8(game.visitors.name) : fieldUtf8(game.home.name);
}

bool StatisticsWindow::exportTo(const QString& path, int form)
{
    keepColumnWidths();
    const Stat& stat = m_session.table(tab());
    std::string text;
    // Form 2 writes every column whatever the layout says, form 1 only the layout's columns, and
    // any other value the HTML page with a default PageMode.
    if (form == 2) {
        text = fullStatsCsv(stat, m_page);
    } else {
        const StatsSheet sheet(stat, m_page, m_layouts[pageIndex(m_page)]);
        if (form == 1) {
            text = statsLayoutCsv(sheet);
        } else {
            const StatsPageHeading heading{tab(), m_session.tabName(StatsTab::Club), opponent(),
                                           m_session.split(m_page)};
            WriteStatsPage(text, sheet, heading, *m_setup.settings, PageMode{}, currentPageTime());
        }
    }
    return writeExportFile(this, path, text);
}

std::vector<PublishedPage> StatisticsWindow::pagesToSend(const PageMode& mode)
{
    keepColumnWidths();
    // While scoring, the page name is built from the scored game's file path instead of the file
    // list.
    const bool scoring = !m_files;
    const std::vector<std::string> games =
        scoring ? std::vector<std::string>{fieldUtf8(m_setup.document->game().filePath)} : m_setup.games;
    PublishedPage page{
        statsPageName(games, scoring, tab(), m_session.tabName(StatsTab::Club), m_page == StatsPage::Pitching), {}};
    const StatsSheet sheet(m_session.table(tab()), m_page, m_layouts[pageIndex(m_page)]);
    const StatsPageHeading heading{tab(), m_session.tabName(StatsTab::Club), opponent(), m_session.split(m_page)};
    WriteStatsPage(page.text, sheet, heading, *m_setup.settings, mode, currentPageTime());
    // Always exactly one page: the tab and page shown.
    return {page};
}

void StatisticsWindow::printTable()
{
    keepColumnWidths();
    const StatsSheet sheet(m_session.table(tab()), m_page, m_layouts[pageIndex(m_page)]);
    const QString title =
        QString::fromStdString(statsPrintTitle(m_session.tabName(tab()), m_page, m_session.split(m_page)));
    // Requires m_setup.printer to be set; the print button is enabled only when it is.
    m_setup.printer->print(this, LinesPrintJob(QStringLiteral("Statistics"), title, statsTableLines(sheet)));
}

void StatisticsWindow::exportPage()
{
    // The filter entries' order matches exportTo's forms: HTML is 0, shown columns 1, all columns
    // 2.
    const QString filter = QStringLiteral("HTML (Web Page) Format (*.htm)|*.htm|"
                                          "Comma Delimited, Columns Shown (*.csv)|*.csv|"
                                          "Comma Delimited, All Columns (*.csv)|*.csv|");
    const std::string proposed = FileNameFromText(
        m_session.tabName(tab()) + (m_page == StatsPage::Batting ? " batting" : " pitching"), "statistics");
    // Nothing is written when the dialog gives no choice.
    if (const auto choice = chooseExportFile(this, tr("Export Statistics"), filter, 3, proposed))
        exportTo(choice->path, choice->form);
}

void StatisticsWindow::documentChanged(GameDocument::Changes what)
{
    // Closing is the registry's business; the game's end closes the window.
    if (what & GameDocument::Closed)
        return;
    // New league rules are pushed into the session, and the window then always recomputes.
    if (what & GameDocument::SettingsChanged) {
        const Settings& s = *m_setup.settings;
        m_session.setLeagueRules(s.strikesPerOut, s.ballsPerWalk, s.outsPerInning);
    }
    // A window over game files ignores edits to the game and reacts only to settings changes; a
    // live window follows every change.
    const bool follows = !m_files && m_setup.document->scoring();
    if (!(what & GameDocument::SettingsChanged) && !follows)
        return;
    keepColumnWidths();
    recompute();
    fillTable();
}

void StatisticsWindow::tellProblems(bool opening)
{
    const std::vector<std::string>& unread = m_session.unreadGames();
    // Warns only about a set of unread games it has not already reported: the same two unread
    // files after a recompute give no second warning. m_toldUnread is updated even when empty, so
    // a set that clears and comes back is reported again.
    if (!unread.empty() && unread != m_toldUnread) {
        const std::string text = unreadGamesText(unread, "statistics");
        MessageBox::warning(this, Message{text, "Games Not Read", Icon::Warning, Buttons::Ok});
    }
    m_toldUnread = unread;
    // A club that no game names is reported only once, when the window opens.
    if (opening && m_session.clubNotFound())
        MessageBox::show(this,
                         Message{"None of the chosen games has a club named \"" + m_session.tabName(StatsTab::Club) +
                                     "\", so its tables are empty.\n\nChoose the club as the games name it, "
                                     "or \"All Teams\".",
                                 "Club Not Found", Icon::Information, Buttons::Ok});
}

void StatisticsWindow::showEvent(QShowEvent* event)
{
    RememberPosAndHandleAccelDialog::showEvent(event);
    // The rest runs on the first show only.
    if (m_shown)
        return;
    m_shown = true;
    // Never narrower than it opened.
    setMinimumWidth(width());
    tellProblems(true);
}

void StatisticsWindow::done(int result)
{
    // Saves the current widths before writing. A path that fails to write is collected on its own
    // line, and all failures are reported in a single warning.
    keepColumnWidths();
    std::string failed;
    for (std::size_t p = 0; p < 2; ++p) {
        const QString path = QDir(m_setup.programDir).filePath(QString::fromLatin1(kLayoutFiles[p]));
        if (!WriteLayoutFile(m_layouts[p], path.toStdString()))
            failed += "\n" + path.toStdString();
    }
    if (!failed.empty())
        MessageBox::warning(this, Message{"The column layouts could not be saved:" + failed, "Cannot Save",
                                          Icon::Warning, Buttons::Ok});
    // Written back whichever way the window closes.
    m_setup.settings->inningsPerGame = m_session.inningsPerGame();
    RememberPosAndHandleAccelDialog::done(result);
}

} // namespace tallyvane

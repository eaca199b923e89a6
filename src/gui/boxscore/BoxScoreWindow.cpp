/*
 * A non-modal dialog that shows a game's box score as lines of monospaced text. The game comes
 * from its saved file, or, while the document is scoring, from the live game with the working
 * at-bat added. rebuild builds m_report and fills the list, either from the report or from the
 * conventional box score text, keeping the selected row or following the end; documentChanged
 * calls it again. Printing, exporting and publishing read the list or m_report, so both depend on
 * rebuild, which the constructor runs before the window is shown. While scoring, pagesToSend adds
 * a page meant for phones beside the box score.
 */
#include "boxscore/BoxScoreWindow.h"

#include "common/ExportFile.h"
#include "common/MessageBox.h"
#include "common/PrintService.h"
#include "print/ListPrintJobs.h"
#include "common/PictureLabel.h"
#include "common/Publishing.h"
#include "common/PublishingControls.h"
#include "publishing/LivePage.h"
#include "reports/PrintedLists.h"
#include "publishing/PageNames.h"
#include "files/FileNames.h"
#include "files/GameFile.h"
#include "files/SaveFile.h"
#include "files/Settings.h"
#include "model/PlayState.h"
#include "model/TextCodec.h"
#include "reports/ConventionalBoxScore.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <sstream>

namespace tallyvane {

namespace {

// std::getline splits on line ends, so a final line end adds no empty line and an empty text gives
// no lines.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

BoxScoreWindow::BoxScoreWindow(BoxScoreWindowSetup setup, QWidget* parent)
    : RememberPosAndHandleAccelDialog(parent), m_setup(std::move(setup)), m_lines(new QListWidget(this)),
      m_print(new QPushButton(tr("&P"), this))
{
    setObjectName(QStringLiteral("BoxScoreWindow"));
    setWindowTitle(tr("Box Score"));
    setModal(false);
    // A scoring document makes the window live; otherwise the game is loaded from its path, and on
    // failure m_game stays empty after the warning.
    const bool scoring = m_setup.document && m_setup.document->scoring();
    if (!scoring) {
        auto game = std::make_unique<Game>();
        const FileResult read = LoadGame(*game, m_setup.gamePath.toStdString());
        if (read)
            m_game = std::move(game);
        else
            MessageBox::warning(parent, Message{"The game could not be read.\n" + read.error, "Cannot Open",
                                                Icon::Warning, Buttons::Ok});
    }

    m_lines->setObjectName(QStringLiteral("id170"));
    QFont fixed(QStringLiteral("Liberation Mono"));
    fixed.setStyleHint(QFont::Monospace);
    fixed.setPixelSize(12);
    m_lines->setFont(fixed);
    m_lines->setUniformItemSizes(true);
    // 86 characters a line and the scroll bar.
    m_lines->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(88, u'M')) + 24);

    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("id1"));
    m_print->setObjectName(QStringLiteral("id301"));
    // Printing is only offered when a print service was given.
    m_print->setEnabled(m_setup.printer != nullptr);
    m_print->setToolTip(tr("Print the box score"));
    auto* printerSetup = new QPushButton(tr("&S"), this);
    printerSetup->setObjectName(QStringLiteral("id302"));
    printerSetup->setToolTip(tr("Printer Setup"));
    auto* exportButton = new QPushButton(tr("&E"), this);
    exportButton->setObjectName(QStringLiteral("id303"));
    exportButton->setToolTip(tr("Export the box score as a web page or a comma-separated file"));
    const PublishingControls publishing = makePublishingControls(this);
    // Publishing asks pagesToSend for the pages each time it sends, using the mode in force at
    // that moment.
    m_publishing = new Publishing(this, publishing,
                                  PublishingSetup{m_setup.settings, m_setup.programDir, scoring,
                                                  [this](const PageMode& mode) { return pagesToSend(mode); }});
    m_ftp = publishing.ftp;
    m_ftpStatus = publishing.status;
    QLabel* ftpLabel = publishing.statusLabel;
    PictureLabel* const* pictures = publishing.pictures;

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {ok, m_print, printerSetup, exportButton, m_ftp})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(ftpLabel);
    statusRow->addWidget(m_ftpStatus, 1);
    auto* bottom = new QGridLayout;
    // The two pictures each span both rows at the sides, and the middle column takes the extra
    // width.
    bottom->addWidget(pictures[0], 0, 0, 2, 1, Qt::AlignLeft | Qt::AlignBottom);
    bottom->addLayout(buttons, 0, 1);
    bottom->addLayout(statusRow, 1, 1);
    bottom->addWidget(pictures[1], 0, 2, 2, 1, Qt::AlignRight | Qt::AlignBottom);
    bottom->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lines, 1);
    layout->addLayout(bottom);

    connect(ok, &QPushButton::clicked, this, [this] { done(Accepted); });
    connect(exportButton, &QPushButton::clicked, this, &BoxScoreWindow::exportBoxScore);
    connect(m_print, &QPushButton::clicked, this, [this] {
        // The lines as the window shows them (the working at-bat included while a game is scored).
        std::vector<std::string> lines;
        for (int row = 0; row < m_lines->count(); ++row)
            lines.push_back(m_lines->item(row)->text().toStdString());
        // The print title comes from the loaded game, or from the document's game when there is
        // none.
        const Game& game = m_game ? *m_game : m_setup.document->game();
        m_setup.printer->print(this, LinesPrintJob(QStringLiteral("Box Score"),
                                                   QString::fromStdString(gamePrintTitle(game)), std::move(lines)));
    });
    connect(printerSetup, &QPushButton::clicked, this, [this] {
        if (m_setup.printer)
            m_setup.printer->setup(this);
    });
    if (m_setup.document)
        connect(m_setup.document, &GameDocument::changed, this, &BoxScoreWindow::documentChanged);

    // With the list still empty, rebuild selects the last row; the next line then selects row 0,
    // so the window always opens at the top.
    rebuild();
    m_lines->setCurrentRow(0);
    // The window is 24 pixels wider than the list's minimum width and is then fixed at that width.
    resize(m_lines->minimumWidth() + 24, 600);
    // Its height only may change.
    setMinimumWidth(width());
    setMaximumWidth(width());
}

BoxScoreWindow::~BoxScoreWindow() = default;

void BoxScoreWindow::rebuild()
{
    // The selection is read before the list is cleared; it counts as at the end when the list is
    // empty or its last row is selected.
    const bool atEnd = m_lines->count() == 0 || m_lines->currentRow() == m_lines->count() - 1;
    const int row = m_lines->currentRow();
    std::vector<std::string> lines;
    if (m_game) {
        m_report.build(*m_game, *m_setup.settings);
        // m_report is built even for the conventional form, because export and publishing write
        // their pages from it.
        lines = m_setup.conventional ? linesOf(ConventionalBoxScoreText(*m_game, *m_setup.settings)) : m_report.lines();
    } else if (live()) {
        const Game withWorking = WithWorkingAtBat(m_setup.document->game(), m_setup.document->workingAtBat());
        m_report.build(withWorking, *m_setup.settings);
        lines =
            m_setup.conventional ? linesOf(ConventionalBoxScoreText(withWorking, *m_setup.settings)) : m_report.lines();
    }
    m_lines->clear();
    for (const std::string& line : lines)
        m_lines->addItem(QString::fromStdString(line));
    if (m_lines->count() == 0)
        return;
    // The view follows the game when it was at its end.
    const int target = atEnd ? m_lines->count() - 1 : std::clamp(row, 0, m_lines->count() - 1);
    // With 40 lines and row 39 selected, 42 new lines select row 41; with row 10 selected, row 10
    // stays; a row past the new end is clamped to the last line.
    m_lines->setCurrentRow(target);
    m_lines->scrollToItem(m_lines->item(target));
}

void BoxScoreWindow::documentChanged(GameDocument::Changes what)
{
    // Closing is the registry's business; the game's end closes the window.
    if (what & GameDocument::Closed)
        return;
    // A live window rebuilds on every change; a window over a loaded file rebuilds only when the
    // settings change.
    if (live() || (m_game && (what & GameDocument::SettingsChanged)))
        rebuild();
}

bool BoxScoreWindow::exportTo(const QString& path, int form)
{
    std::string text;
    // Form 0 is the first entry of the export filter, HTML; any other form writes the
    // comma-separated form. The page mode is left at its defaults.
    WriteBoxScorePage(text, m_report, form == 0 ? BoxScoreForm::Html : BoxScoreForm::Csv, *m_setup.settings, PageMode{},
                      currentPageTime());
    return writeExportFile(this, path, text);
}

std::vector<PublishedPage> BoxScoreWindow::pagesToSend(const PageMode& mode) const
{
    // The page's name comes from the game's path: the document's file while scoring, otherwise the
    // path the window was opened with.
    const std::string path = live() ? fieldUtf8(m_setup.document->game().filePath) : m_setup.gamePath.toStdString();
    PublishedPage page{boxScorePageName(path), {}};
    WriteBoxScorePage(page.text, m_report, BoxScoreForm::Html, *m_setup.settings, mode, currentPageTime());
    if (!live())
        return {page};
    // Beside the box score, the page that reads well on a phone.
    const Game withWorking = WithWorkingAtBat(m_setup.document->game(), m_setup.document->workingAtBat());
    // While scoring, two pages are sent: the box score and the live page built from the game with
    // its working at-bat.
    return {page, PublishedPage{livePageName(path), livePage(withWorking, mode.refreshPeriod, currentPageTime())}};
}

void BoxScoreWindow::exportBoxScore()
{
    const QString filter = QStringLiteral("HTML (Web Page) Format (*.htm)|*.htm|Comma Delimited (*.csv)|*.csv|");
    const Game& game = m_game ? *m_game : m_setup.document->game();
    // The proposed file name is built from the visitors' and the home team's decoded names joined
    // by " at ", with "boxscore" passed along with it.
    const std::string proposed = FileNameFromText(
        decodeText(textOf(game.visitors.name)) + " at " + decodeText(textOf(game.home.name)), "boxscore");
    // Nothing is exported when no file is chosen.
    if (const auto choice = chooseExportFile(this, tr("Export Box Score"), filter, 2, proposed))
        exportTo(choice->path, choice->form);
}

} // namespace tallyvane

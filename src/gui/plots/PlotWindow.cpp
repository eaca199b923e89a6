/*
 * Windows built on this base get their games through withGames: from the game files when no
 * document is being scored, otherwise from a copy of the scored game with its at-bat in progress.
 * Combo box choices are kept by the stored name in each item's data, so refilling a list keeps the
 * same player. The print buttons ask the derived window for its print job, and changes to a scored
 * game reach it through gameChanged while the window is live.
 */
#include "plots/PlotWindow.h"

#include "common/MessageBox.h"
#include "common/PrintService.h"
#include "model/PlayState.h"
#include "model/TextCodec.h"
#include "stats/Plots.h"
#include "views/ViewPreferences.h"

#include <QComboBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace tallyvane {

PlotPictureView::PlotPictureView(QWidget* parent, const QSizeF& natural, Paint paint)
    : QWidget(parent), m_paint(std::move(paint))
{
    // The minimum is the natural size times the scorecard zoom, never less than the natural size:
    // 300×200 at zoom 1.5 gives 450×300, at 0.8 it stays 300×200.
    const QSizeF opening = std::max(1.0, readScorecardZoom()) * natural;
    setMinimumSize(static_cast<int>(std::ceil(opening.width())), static_cast<int>(std::ceil(opening.height())));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PlotPictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The background is filled first, then the callback draws into the whole widget.
    painter.fillRect(rect(), palette().window());
    m_paint(painter, QRectF(rect()));
}

PlotWindow::PlotWindow(PlotWindowSetup setup, QWidget* parent)
    : RememberPosAndHandleAccelDialog(parent), m_setup(std::move(setup))
{
    setModal(false);
    // Only a document that is scoring supplies the game; otherwise the setup's game files are
    // read.
    if (!(m_setup.document && m_setup.document->scoring()))
        m_files = std::make_unique<GameFileSource>(m_setup.games, true);
    if (m_setup.document) {
        connect(m_setup.document, &GameDocument::changed, this, [this](GameDocument::Changes what) {
            // Closing is the registry's business; the game's end closes the window.
            if (!(what & GameDocument::Closed) && live() && m_setup.document->scoring())
                gameChanged();
        });
    }
}

PlotWindow::~PlotWindow() = default;

void PlotWindow::withGames(const std::function<void(GameSource&)>& use)
{
    if (m_files) {
        use(*m_files);
        return;
    }
    // A fresh copy with the working at-bat applied is built on each call, so derived windows see
    // the at-bat in progress; it lasts only for the call.
    const Game withWorking = WithWorkingAtBat(m_setup.document->game(), m_setup.document->workingAtBat());
    GamesInMemory game(withWorking);
    use(game);
}

void PlotWindow::fillNames(QComboBox* list, const std::vector<std::string>& names)
{
    // Read before the list is cleared, by stored name.
    const std::string kept = chosenName(list);
    const QSignalBlocker quiet(list);
    list->clear();
    for (const std::string& name : names)
        list->addItem(QString::fromStdString(decodeText(name)), QByteArray::fromStdString(name));
    // With signals still blocked, a vanished name leaves the list with no choice and no change
    // handler runs.
    if (!chooseName(list, kept))
        list->setCurrentIndex(-1);
}

std::string PlotWindow::chosenName(const QComboBox* list)
{
    return list->currentIndex() < 0 ? std::string() : list->currentData().toByteArray().toStdString();
}

bool PlotWindow::chooseName(QComboBox* list, const std::string& name)
{
    const int index = list->findData(QByteArray::fromStdString(name));
    if (index < 0)
        return false;
    // Blocked so choosing by name never runs the list's change handlers; callers update
    // themselves.
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(index);
    return true;
}

QPushButton* PlotWindow::printButton()
{
    auto* button = new QPushButton(tr("&P"), this);
    button->setObjectName(QStringLiteral("id301"));
    button->setToolTip(tr("Print the page"));
    connect(button, &QPushButton::clicked, this, &PlotWindow::print);
    return button;
}

void PlotWindow::print()
{
    // Without a printer nothing happens; the print job is asked for only when printing.
    if (m_setup.printer)
        m_setup.printer->print(this, *printJobOf());
}

QStringList PlotWindow::gamePaths() const
{
    QStringList paths;
    for (const std::string& game : m_setup.games)
        paths << QString::fromStdString(game);
    return paths;
}

QPushButton* PlotWindow::printerSetupButton(const QString& text)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QStringLiteral("id302"));
    button->setToolTip(tr("Printer Setup"));
    connect(button, &QPushButton::clicked, this, [this] {
        if (m_setup.printer)
            m_setup.printer->setup(this);
    });
    return button;
}

void PlotWindow::tellUnread(const std::vector<std::string>& unread)
{
    // Warns only for a non-empty list that differs from the last one seen, so the same unread
    // games are not reported on every reading; an empty list resets it, so they warn again if they
    // fail later.
    if (!unread.empty() && unread != m_toldUnread)
        MessageBox::warning(this,
                            Message{unreadGamesText(unread, "plots"), "Games Not Read", Icon::Warning, Buttons::Ok});
    m_toldUnread = unread;
}

std::string PlotWindow::fieldPitcher() const
{
    // Reads the document without a check; PitchingPlotsWindow calls it only when live().
    return pitcherInTheField(m_setup.document->game());
}

std::string PlotWindow::workingBatter() const
{
    return std::string(textOf(m_setup.document->workingAtBat().batter.name));
}

} // namespace tallyvane

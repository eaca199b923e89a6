/*
 * Builds the Current Batter panel as its own window, parented to the main window: a picture widget
 * that paints the working at-bat and turns mouse clicks into document calls, two out-number
 * arrows, two view check boxes and a grid of command buttons. Each control takes its text, icon,
 * hint and keys from the command table row found by the command's code, and each click, key or
 * double-click goes through runControl to the table, so the table's handlers and enable rules
 * apply. On GameDocument::changed, refresh re-enables the buttons and, while scoring, updates the
 * title, the batter-side checks, the hit-location cursor and the picture; a Closed change hides
 * the panel instead.
 */
#include "scoring/CurrentBatterPanel.h"

#include "common/CommandIds.h"
#include "common/CommandTable.h"
#include "model/Lineup.h"
#include "model/PlayState.h"
#include "model/TextCodec.h"
#include "render/CurrentBatterPicture.h"
#include "scoring/PanelCommands.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallyvane {

namespace {

// Stored game text is decoded before it becomes a QString for painting.
QString qtText(std::string_view stored)
{
    return QString::fromStdString(decodeText(stored));
}

} // namespace

// The picture: the diamond, the at-bat and the counts, scaled to the widget; the mouse acts on it.
class CurrentBatterPicture : public QWidget
{
public:
    CurrentBatterPicture(GameDocument& document, CurrentBatterPanel& panel) : QWidget(&panel), m_document(document)
    {
        setObjectName(QStringLiteral("picture"));
        // Never smaller than the panel's logical size; it may grow with the window.
        setMinimumSize(static_cast<int>(kPanelWidth), static_cast<int>(kPanelHeight));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_panel = &panel;
    }

    QSize sizeHint() const override
    {
        return {static_cast<int>(kPanelWidth * 1.5), static_cast<int>(kPanelHeight * 1.5)};
    }
    bool hasHeightForWidth() const override { return true; }
    // The height keeps the logical aspect ratio: a width of twice kPanelWidth asks for twice
    // kPanelHeight.
    int heightForWidth(int width) const override { return static_cast<int>(width * kPanelHeight / kPanelWidth); }

    // Offsets a diamond-coordinate point by the diamond's top-left into panel logical coordinates,
    // then maps it through the transform for the widget's current size; refresh uses it to place
    // the cursor.
    QPoint widgetPointOfDiamond(QPointF diamond) const
    {
        const QPointF logical = diamond + panelDiamondRect().topLeft();
        return panelTransform(rect()).map(logical).toPoint();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        // Outside scoring only the background is painted.
        if (!m_document.scoring())
            return;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        paintCurrentBatterPicture(painter, rect(), input(), atBatDiagramStyle(settings(), DiagramVariant::Panel));
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || !m_document.scoring())
            return;
        // The middle of the pixel clicked: at any scale it lies inside the picture pixel the scorer pointed at.
        const QPointF logical = panelPointAt(rect(), event->position() + QPointF(0.5, 0.5));
        // The document decides what a click at this diamond point means.
        m_document.clickDiamond(panelDiamondPointAt(logical));
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || !m_document.scoring())
            return;
        const AT_BAT& atBat = m_document.workingAtBat();
        // The hit areas for a double-click are judged with the current strike and ball counts, on
        // the unshifted event position.
        switch (panelDoubleClickAt(panelPointAt(rect(), event->position()), atBat.strikes, atBat.balls)) {
        case PanelDoubleClick::Strike:
            m_panel->runControl(PanelCommand::Strike);
            break;
        case PanelDoubleClick::Ball:
            m_panel->runControl(PanelCommand::Ball);
            break;
        case PanelDoubleClick::Foul:
            m_panel->runControl(PanelCommand::Foul);
            break;
        case PanelDoubleClick::Note:
            m_panel->runControl(PanelCommand::Note);
            break;
        case PanelDoubleClick::Nothing:
            break;
        }
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        // The batter-side menu pops up only while scoring.
        if (m_document.scoring())
            m_panel->batterSideMenu()->popup(event->globalPos());
    }

private:
    const Settings& settings() const { return m_document.settings(); }

    // A fresh snapshot is built on each paint, so the picture always follows the document and the
    // two check boxes.
    CurrentBatterPictureInput input() const
    {
        CurrentBatterPictureInput in;
        const Game& game = m_document.game();
        in.atBat = m_document.workingAtBat();
        in.showFielders = m_panel->showFielders();
        in.showRunners = m_panel->showRunners();
        const HALF_INNING& half = game.currentHalf();
        // Names are stored by position number, 1 to 10.
        if (in.showFielders)
            for (int position = 1; position <= 10; ++position)
                in.fielderNames[static_cast<std::size_t>(position)] =
                    qtText(textOf(FielderAtPosition(half, position).name));
        if (in.showRunners) {
            for (int slot : RunnersOnBase(game)) {
                // The current at-bat's own slot is skipped, so the batter is never drawn as a
                // runner.
                if (slot == game.currentAtBat)
                    continue;
                const AT_BAT& runner = half.atBats[static_cast<std::size_t>(slot)];
                // Only runners on first to third are named; a later runner on the same base
                // overwrites an earlier one.
                if (runner.base >= 1 && runner.base <= 3)
                    in.runnerNames[static_cast<std::size_t>(runner.base)] = qtText(textOf(runner.runner.name));
            }
        }
        // A note counts only when it belongs to this inning, at-bat and half and its text is
        // non-empty; topHalf is compared as a boolean, so any non-zero value means the top.
        for (const NOTE& note : game.notes)
            if (note.inning == game.currentInning && note.atBat == game.currentAtBat &&
                (note.topHalf != 0) == (game.topHalf != 0) && note.text[0] != 0)
                in.hasNote = true;
        return in;
    }

    GameDocument& m_document;
    CurrentBatterPanel* m_panel = nullptr;
};

// The Qt::Dialog flag makes the panel a separate window, while its parent keeps it owned by the
// main window.
CurrentBatterPanel::CurrentBatterPanel(GameDocument& document, CommandTable& commands, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Dialog), m_document(document), m_commands(commands),
      m_picture(new CurrentBatterPicture(document, *this)), m_fielders(new QCheckBox(this)),
      m_runners(new QCheckBox(this)), m_sideMenu(new QMenu(this))
{
    setObjectName(QStringLiteral("CurrentBatterPanel"));
    // Closing only hides the panel; the object and its table hooks remain.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The host hooks hold a QPointer, so once the panel is deleted, a table handler that calls
    // them gets a null widget and the toggles do nothing.
    const QPointer<CurrentBatterPanel> self(this);
    addPanelCommands(m_commands, m_document,
                     PanelCommandHost{[self]() -> QWidget* { return self.data(); },
                                      [self] {
                                          if (self)
                                              self->m_fielders->toggle();
                                      },
                                      [self] {
                                          if (self)
                                              self->m_runners->toggle();
                                      }});

    m_right = m_sideMenu->addAction(tr("Batting from &RH side"));
    m_left = m_sideMenu->addAction(tr("Batting from &LH side"));
    m_right->setData(cmd::BatsRight);
    m_left->setData(cmd::BatsLeft);
    // The two actions are not grouped; refresh keeps exactly one of them checked.
    for (QAction* a : {m_right, m_left})
        a->setCheckable(true);
    connect(m_right, &QAction::triggered, this, [this] { m_document.setBatterSide(true); });
    connect(m_left, &QAction::triggered, this, [this] { m_document.setBatterSide(false); });

    auto* outButtons = new QVBoxLayout;
    for (PanelCommand arrow : {PanelCommand::OutNumberUp, PanelCommand::OutNumberDown}) {
        // The row is used unchecked, so addPanelCommands must already have put every panel command
        // into the table.
        const Command* row = m_commands.find(code(arrow));
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("button%1").arg(code(arrow)));
        b->setIcon(row->picture);
        b->setToolTip(row->text);
        b->setStatusTip(row->hint);
        // The arrows never take the focus away from the panel's other controls.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, arrow] { runControl(arrow); });
        m_buttons[arrow] = b;
        outButtons->addWidget(b);
    }
    outButtons->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(m_picture, 1);
    top->addLayout(outButtons);

    auto* checks = new QHBoxLayout;
    for (const auto& [box, command] :
         {std::pair{m_fielders, PanelCommand::ViewFielders}, std::pair{m_runners, PanelCommand::ViewRunners}}) {
        const Command* row = m_commands.find(code(command));
        box->setText(row->text);
        box->setToolTip(row->hint);
        box->setObjectName(QStringLiteral("button%1").arg(code(command)));
        // A direct click on a box toggles it and repaints; its key instead runs the table's
        // command rather than toggling the box itself.
        connect(box, &QCheckBox::toggled, m_picture, qOverload<>(&QWidget::update));
        auto* shortcut = new QShortcut(row->keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, command] { runControl(command); });
        checks->addWidget(box);
    }
    checks->addStretch();

    // Three buttons a row for the moves and the last row, two otherwise, as on the paper panel.
    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    int row = 0;
    int column = 0;
    for (PanelCommand command : kPanelGrid) {
        const bool wide = command == PanelCommand::PreviousAtBat || command == PanelCommand::NextAtBat ||
                          command == PanelCommand::PreviousInning || command == PanelCommand::NextInning ||
                          command == PanelCommand::PitchData || command == PanelCommand::StopGame;
        // The grid has six columns: a wide button spans three (two to a row), any other spans two
        // (three to a row); a row wraps when the column reaches six, as in 3+3 or 2+2+2.
        const int span = wide ? 3 : 2;
        grid->addWidget(addButton(command), row, column, 1, span);
        column += span;
        if (column >= 6) {
            column = 0;
            ++row;
        }
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(top, 1);
    layout->addLayout(checks);
    layout->addLayout(grid);

    // Enter and Escape stop the game, as the panel's OK and Cancel did.
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Escape)}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this] { runControl(PanelCommand::StopGame); });
    }
    // The main window's keys while the panel has the focus; the table's rules keep them to a game in progress.
    CommandTable::passKeys(this, {cmd::GameSave, cmd::Substitutions, cmd::HelpIndex, cmd::CourtesyBatter,
                                  cmd::CourtesyRunner, cmd::ReloadGame});

    // The first refresh sets the enabled states and title before any change arrives.
    connect(&m_document, &GameDocument::changed, this, &CurrentBatterPanel::documentChanged);
    refresh();
}

QAbstractButton* CurrentBatterPanel::addButton(PanelCommand command)
{
    const Command* row = m_commands.find(code(command));
    auto* b = new QPushButton(row->picture, row->text, this);
    b->setObjectName(QStringLiteral("button%1").arg(code(command)));
    b->setToolTip(row->hint);
    b->setStatusTip(row->hint);
    // Not auto-default, so a focused button does not capture Enter, which belongs to Stop Game.
    b->setAutoDefault(false);
    // Tab can reach the buttons, but a mouse click does not move the focus to them.
    b->setFocusPolicy(Qt::TabFocus);
    connect(b, &QPushButton::clicked, this, [this, command] { runControl(command); });
    // The letter alone works as well as Alt with it: the panel has no text to type into.
    auto* shortcut = new QShortcut(row->keys, this);
    // A plain click: an animated one ignores the next key pressed within its 100 ms, and scorers type fast.
    connect(shortcut, &QShortcut::activated, b, [b] {
        // The key is on the panel, not the button, so it is checked here: a disabled button's key
        // does nothing.
        if (b->isEnabled())
            b->click();
    });
    // Listed so refresh keeps its enabled state in step with the table.
    m_buttons[command] = b;
    return b;
}

QAbstractButton* CurrentBatterPanel::button(PanelCommand command) const
{
    // The check boxes are not in m_buttons and are answered separately; an unknown command gives
    // nullptr.
    if (command == PanelCommand::ViewFielders)
        return m_fielders;
    if (command == PanelCommand::ViewRunners)
        return m_runners;
    const auto it = m_buttons.find(command);
    return it == m_buttons.end() ? nullptr : it->second;
}

QWidget* CurrentBatterPanel::picture() const
{
    return m_picture;
}

bool CurrentBatterPanel::showFielders() const
{
    return m_fielders->isChecked();
}

bool CurrentBatterPanel::showRunners() const
{
    return m_runners->isChecked();
}

void CurrentBatterPanel::showBesideMainWindow()
{
    adjustSize();
    if (QWidget* main = parentWidget()) {
        // Beside the main window when the screen has room, else over its right edge (the scorecard's far end).
        const QRect frame = main->frameGeometry();
        QPoint at(frame.right() + 8, frame.top());
        if (const QScreen* screen = main->screen()) {
            const QRect free = screen->availableGeometry();
            // Example: main frame right edge 1000, panel width 400, screen right 1280: 1008 + 400
            // passes 1280, so the panel moves to x = max(left, 1000 - 400 - 24) = 576 and 60
            // pixels lower.
            if (at.x() + frameGeometry().width() > free.right())
                at = QPoint(std::max(free.left(), frame.right() - frameGeometry().width() - 24), frame.top() + 60);
        }
        move(at);
    }
    show();
    raise();
    activateWindow();
}

void CurrentBatterPanel::runControl(PanelCommand command)
{
    m_commands.run(code(command));
}

void CurrentBatterPanel::closeEvent(QCloseEvent* event)
{
    // The close box is one more way to Stop Game; the panel goes only when scoring has ended.
    if (m_document.scoring()) {
        // While scoring the close box never closes the panel; what Stop Game does next decides.
        event->ignore();
        runControl(PanelCommand::StopGame);
        return;
    }
    QWidget::closeEvent(event);
}

void CurrentBatterPanel::documentChanged(GameDocument::Changes what)
{
    // A Closed change hides the panel without refreshing it.
    if (what & GameDocument::Closed) {
        hide();
        return;
    }
    refresh();
}

void CurrentBatterPanel::refresh()
{
    // Enabled states are updated even when not scoring, before the early return below.
    for (const auto& [command, b] : m_buttons)
        b->setEnabled(m_commands.isEnabled(code(command)));
    if (!m_document.scoring())
        return;
    setWindowTitle(m_document.panelCaption());
    const bool right = m_document.workingAtBat().batter.batsRight != 0;
    m_right->setChecked(right);
    m_left->setChecked(!right);
    const bool awaiting = m_document.awaitingHitLocation();
    // The cursor changes only when the waiting state flips, so it is warped once on entering it,
    // not on every refresh.
    if (awaiting != m_wasAwaiting) {
        m_wasAwaiting = awaiting;
        if (awaiting) {
            m_picture->setCursor(Qt::CrossCursor);
            const QPointF centre(kDiamondWidth / 2, kDiamondHeight / 2);
            // The pointer is moved to the diamond's centre in screen coordinates, ready for the
            // hit location.
            QCursor::setPos(m_picture->mapToGlobal(m_picture->widgetPointOfDiamond(centre)));
        } else {
            m_picture->unsetCursor();
        }
    }
    m_picture->update();
}

} // namespace tallyvane

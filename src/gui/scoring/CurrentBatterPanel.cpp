#include "scoring/CurrentBatterPanel.h"

#include "common/CommandIds.h"
#include "common/CommandTable.h"
#include "model/Lineup.h"
#include "model/PlayState.h"
#include "model/TextCodec.h"
#include "render/CurrentBatterPicture.h"
#include "scoring/AtBatEditors.h"
#include "scoring/PitchDataDialog.h"
#include "scoring/ScoringSession.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallyvane {

namespace {

QString qtText(std::string_view stored)
{
    return QString::fromStdString(decodeText(stored));
}

// The buttons' small pictures, drawn here so that they stay crisp at any scale.
QIcon buttonIcon(int id)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    const QRectF box(6, 6, 20, 20);
    switch (id) {
    case CurrentBatterPanel::Strike:
        p.setBrush(QColor(200, 40, 40));
        p.drawEllipse(box);
        break;
    case CurrentBatterPanel::Ball:
        p.setBrush(QColor(40, 150, 60));
        p.drawEllipse(box);
        break;
    case CurrentBatterPanel::Foul:
        p.drawLine(QPointF(16, 28), QPointF(16, 14));
        p.drawLine(QPointF(16, 14), QPointF(5, 4));
        break;
    case CurrentBatterPanel::OnBase:
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({{16, 4}, {28, 16}, {16, 28}, {4, 16}}));
        break;
    case CurrentBatterPanel::Out:
        p.drawEllipse(box);
        p.drawLine(QPointF(11, 11), QPointF(21, 21));
        p.drawLine(QPointF(21, 11), QPointF(11, 21));
        break;
    case CurrentBatterPanel::Advance:
        p.drawLine(QPointF(4, 16), QPointF(26, 16));
        p.drawLine(QPointF(26, 16), QPointF(18, 8));
        p.drawLine(QPointF(26, 16), QPointF(18, 24));
        break;
    case CurrentBatterPanel::AwardRbi:
    case CurrentBatterPanel::EarnedRun:
        p.setBrush(QColor(250, 220, 80));
        p.drawPolygon(QPolygonF({{16, 28}, {4, 16}, {9, 5}, {23, 5}, {28, 16}}));
        break;
    case CurrentBatterPanel::ClearLast:
    case CurrentBatterPanel::ClearAll:
        p.setPen(QPen(QColor(180, 30, 30), 3));
        p.drawLine(QPointF(8, 8), QPointF(24, 24));
        p.drawLine(QPointF(24, 8), QPointF(8, 24));
        break;
    case CurrentBatterPanel::StopGame:
        p.setBrush(QColor(200, 40, 40));
        p.drawRect(QRectF(7, 7, 18, 18));
        break;
    default:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 4, 18, 24));
        p.drawLine(QPointF(10, 12), QPointF(22, 12));
        p.drawLine(QPointF(10, 18), QPointF(22, 18));
        break;
    }
    return QIcon(pixmap);
}

} // namespace

// The picture: the diamond, the at-bat and the counts, scaled to the widget; the mouse acts on it.
class CurrentBatterPicture : public QWidget
{
public:
    CurrentBatterPicture(GameDocument& document, CurrentBatterPanel& panel) : QWidget(&panel), m_document(document)
    {
        setObjectName(QStringLiteral("picture"));
        setMinimumSize(static_cast<int>(kPanelWidth), static_cast<int>(kPanelHeight));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_panel = &panel;
    }

    QSize sizeHint() const override
    {
        return {static_cast<int>(kPanelWidth * 1.5), static_cast<int>(kPanelHeight * 1.5)};
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return static_cast<int>(width * kPanelHeight / kPanelWidth); }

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
        m_document.clickDiamond(panelDiamondPointAt(logical));
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || !m_document.scoring())
            return;
        const AT_BAT& atBat = m_document.workingAtBat();
        switch (panelDoubleClickAt(panelPointAt(rect(), event->position()), atBat.strikes, atBat.balls)) {
        case PanelDoubleClick::Strike:
            m_document.strike();
            break;
        case PanelDoubleClick::Ball:
            m_document.ball();
            break;
        case PanelDoubleClick::Foul:
            m_document.foul();
            break;
        case PanelDoubleClick::Note:
            m_panel->runControl(CurrentBatterPanel::Note);
            break;
        case PanelDoubleClick::Nothing:
            break;
        }
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        if (m_document.scoring())
            m_panel->batterSideMenu()->popup(event->globalPos());
    }

private:
    const Settings& settings() const { return m_document.session().settings(); }

    CurrentBatterPictureInput input() const
    {
        CurrentBatterPictureInput in;
        const Game& game = m_document.game();
        in.atBat = m_document.workingAtBat();
        in.showFielders = m_panel->showFielders();
        in.showRunners = m_panel->showRunners();
        const HALF_INNING& half = game.currentHalf();
        if (in.showFielders)
            for (int position = 1; position <= 10; ++position)
                in.fielderNames[static_cast<std::size_t>(position)] =
                    qtText(textOf(FielderAtPosition(half, position).name));
        if (in.showRunners) {
            for (int slot : RunnersOnBase(game)) {
                if (slot == game.currentAtBat)
                    continue;
                const AT_BAT& runner = half.atBats[static_cast<std::size_t>(slot)];
                if (runner.base >= 1 && runner.base <= 3)
                    in.runnerNames[static_cast<std::size_t>(runner.base)] = qtText(textOf(runner.runner.name));
            }
        }
        for (const NOTE& note : game.notes)
            if (note.inning == game.currentInning && note.atBat == game.currentAtBat &&
                (note.topHalf != 0) == (game.topHalf != 0) && note.text[0] != 0)
                in.hasNote = true;
        return in;
    }

    GameDocument& m_document;
    CurrentBatterPanel* m_panel = nullptr;
};

CurrentBatterPanel::CurrentBatterPanel(GameDocument& document, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Dialog), m_document(document), m_picture(new CurrentBatterPicture(document, *this)),
      m_fielders(new QCheckBox(tr("&View Fielders"), this)), m_runners(new QCheckBox(tr("R&unners"), this)),
      m_sideMenu(new QMenu(this))
{
    setObjectName(QStringLiteral("CurrentBatterPanel"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_fielders->setObjectName(QStringLiteral("button180"));
    m_runners->setObjectName(QStringLiteral("button181"));

    m_right = m_sideMenu->addAction(tr("Batting from &RH side"));
    m_left = m_sideMenu->addAction(tr("Batting from &LH side"));
    m_right->setData(cmd::BatsRight);
    m_left->setData(cmd::BatsLeft);
    for (QAction* a : {m_right, m_left})
        a->setCheckable(true);
    connect(m_right, &QAction::triggered, this, [this] { m_document.setBatterSide(true); });
    connect(m_left, &QAction::triggered, this, [this] { m_document.setBatterSide(false); });

    auto* outButtons = new QVBoxLayout;
    for (const auto& [id, arrow] : {std::pair{int(OutUp), QStyle::SP_ArrowUp}, {int(OutDown), QStyle::SP_ArrowDown}}) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("button%1").arg(id));
        b->setIcon(style()->standardIcon(arrow));
        b->setToolTip(id == OutUp ? tr("Out number up") : tr("Out number down"));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, id = id] { runControl(id); });
        m_buttons[id] = b;
        outButtons->addWidget(b);
    }
    outButtons->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(m_picture, 1);
    top->addLayout(outButtons);

    auto* checks = new QHBoxLayout;
    checks->addWidget(m_fielders);
    checks->addWidget(m_runners);
    checks->addStretch();
    connect(m_fielders, &QCheckBox::toggled, m_picture, qOverload<>(&QWidget::update));
    connect(m_runners, &QCheckBox::toggled, m_picture, qOverload<>(&QWidget::update));
    for (const auto& [key, box] : {std::pair{'V', m_fielders}, std::pair{'U', m_runners}}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, box, &QCheckBox::toggle);
    }

    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    const struct
    {
        int id;
        const char* label;
        char key;
        int row, column, span;
    } buttons[] = {
        {Strike, QT_TR_NOOP("Stri&ke"), 'K', 0, 0, 2},
        {Ball, QT_TR_NOOP("&Ball"), 'B', 0, 2, 2},
        {Foul, QT_TR_NOOP("&Foul"), 'F', 0, 4, 2},
        {OnBase, QT_TR_NOOP("&On Base"), 'O', 1, 0, 2},
        {Out, QT_TR_NOOP("Ou&t"), 'T', 1, 2, 2},
        {Advance, QT_TR_NOOP("&Advance"), 'A', 1, 4, 2},
        {PreviousAtBat, QT_TR_NOOP("&Previous At Bat"), 'P', 2, 0, 3},
        {NextAtBat, QT_TR_NOOP("Ne&xt At Bat"), 'X', 2, 3, 3},
        {PreviousInning, QT_TR_NOOP("P&revious Inning"), 'R', 3, 0, 3},
        {NextInning, QT_TR_NOOP("Next Innin&g"), 'G', 3, 3, 3},
        {AwardRbi, QT_TR_NOOP("Award RB&I"), 'I', 4, 0, 2},
        {EarnedRun, QT_TR_NOOP("&Earned Run"), 'E', 4, 2, 2},
        {Details, QT_TR_NOOP("&Details"), 'D', 4, 4, 2},
        {ClearLast, QT_TR_NOOP("&Clear Last"), 'C', 5, 0, 2},
        {ClearAll, QT_TR_NOOP("C&lear All"), 'L', 5, 2, 2},
        {Note, QT_TR_NOOP("&Note"), 'N', 5, 4, 2},
        {PitchData, QT_TR_NOOP("Pitc&h Data"), 'H', 6, 0, 3},
        {StopGame, QT_TR_NOOP("&Stop Game"), 'S', 6, 3, 3},
    };
    for (const auto& b : buttons)
        grid->addWidget(addButton(b.id, tr(b.label), b.key), b.row, b.column, 1, b.span);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(top, 1);
    layout->addLayout(checks);
    layout->addLayout(grid);

    // Enter and Escape stop the game, as the panel's OK and Cancel did.
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Escape)}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this] { runControl(StopGame); });
    }
    // The main window's keys while the panel has the focus; the table's rules keep them to a game in progress.
    CommandTable::passKeys(this, {cmd::GameSave, cmd::Substitutions, cmd::HelpIndex, cmd::CourtesyBatter,
                                  cmd::CourtesyRunner, cmd::ReloadGame});

    connect(&m_document, &GameDocument::changed, this, &CurrentBatterPanel::documentChanged);
    refresh();
}

QAbstractButton* CurrentBatterPanel::addButton(int id, const QString& label, char key)
{
    auto* b = new QPushButton(buttonIcon(id), label, this);
    b->setObjectName(QStringLiteral("button%1").arg(id));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::TabFocus);
    connect(b, &QPushButton::clicked, this, [this, id] { runControl(id); });
    // The letter alone works as well as Alt with it: the panel has no text to type into.
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    // A plain click: an animated one ignores the next key pressed within its 100 ms, and scorers type fast.
    connect(shortcut, &QShortcut::activated, b, [b] {
        if (b->isEnabled())
            b->click();
    });
    m_buttons[id] = b;
    return b;
}

QAbstractButton* CurrentBatterPanel::button(int id) const
{
    if (id == ViewFielders)
        return m_fielders;
    if (id == ViewRunners)
        return m_runners;
    const auto it = m_buttons.find(id);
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
            if (at.x() + frameGeometry().width() > free.right())
                at = QPoint(std::max(free.left(), frame.right() - frameGeometry().width() - 24), frame.top() + 60);
        }
        move(at);
    }
    show();
    raise();
    activateWindow();
}

void CurrentBatterPanel::runControl(int id)
{
    if (!m_document.scoring())
        return;
    switch (id) {
    case Strike:
        return m_document.strike();
    case Ball:
        return m_document.ball();
    case Foul:
        return m_document.foul();
    case OnBase:
        return m_document.onBase();
    case Out:
        return m_document.out();
    case Advance:
        return m_document.advance();
    case PreviousAtBat:
        return m_document.previousAtBat();
    case NextAtBat:
        return m_document.nextAtBat();
    case PreviousInning:
        return m_document.previousInning();
    case NextInning:
        return m_document.nextInning();
    case AwardRbi:
        return m_document.awardRbi();
    case EarnedRun:
        return m_document.earnedRun();
    case ClearLast:
        return m_document.clearLast();
    case ClearAll:
        return m_document.clearAll();
    case OutUp:
        return m_document.outNumberUp();
    case OutDown:
        return m_document.outNumberDown();
    case Details:
        AtBatEditors::editDetails(m_document, this);
        return;
    case Note:
        AtBatEditors::editNote(m_document, this);
        return;
    case PitchData:
        PitchDataDialog::editWorkingAtBat(m_document, this);
        return;
    case StopGame:
        return stopGame();
    case ViewFielders:
        return m_fielders->toggle();
    case ViewRunners:
        return m_runners->toggle();
    default:
        return;
    }
}

void CurrentBatterPanel::stopGame()
{
    if (m_document.stopGame())
        emit stopped();
}

void CurrentBatterPanel::closeEvent(QCloseEvent* event)
{
    // The close box is one more way to Stop Game; the panel goes only when scoring has ended.
    if (m_document.scoring()) {
        event->ignore();
        stopGame();
        return;
    }
    QWidget::closeEvent(event);
}

void CurrentBatterPanel::documentChanged(GameDocument::Changes what)
{
    if (what & GameDocument::Closed) {
        hide();
        return;
    }
    refresh();
}

void CurrentBatterPanel::refresh()
{
    if (!m_document.scoring())
        return;
    setWindowTitle(m_document.panelCaption());
    const bool right = m_document.workingAtBat().batter.batsRight != 0;
    m_right->setChecked(right);
    m_left->setChecked(!right);
    const bool awaiting = m_document.awaitingHitLocation();
    if (awaiting != m_wasAwaiting) {
        m_wasAwaiting = awaiting;
        if (awaiting) {
            m_picture->setCursor(Qt::CrossCursor);
            const QPointF centre(kDiamondWidth / 2, kDiamondHeight / 2);
            QCursor::setPos(m_picture->mapToGlobal(m_picture->widgetPointOfDiamond(centre)));
        } else {
            m_picture->unsetCursor();
        }
    }
    m_picture->update();
}

} // namespace tallyvane

/*
 * Edits a team's roster in a dialog with a roster list, a sorted lineup of players who have a
 * batting order, entry fields for one player, position boxes on a field picture and the
 * designated-hitter choice. m_current is the roster index of the player shown in the fields.
 * storeEdits() writes the fields back into m_team before m_current changes, and the rebuild
 * functions then redraw the lists from m_team. Changes go straight into the Team the dialog was
 * given. m_updating is raised while code fills or selects lists, so their change signals do not
 * select a player or store fields again.
 */
#include "shell/RosterEdit.h"

#include "common/ActionButton.h"
#include "common/CommandIds.h"
#include "common/FieldEdit.h"
#include "common/MessageBox.h"
#include "common/PictureLabel.h"
#include "model/Calendar.h"
#include "model/Substitutions.h"
#include "model/TextCodec.h"
#include "model/Vocabulary.h"
#include "shell/AddressListDialog.h"
#include "shell/SelectPositionDialog.h"
#include "shell/ShellContext.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <QValidator>
#include <QVBoxLayout>

namespace tallyvane {

namespace {

// Item data for entries that are not players: "No DH" in the DH list and the last, self entry of
// the Bats-for list. Roster indexes are never negative, so -1 cannot clash with them.
constexpr int kSelfEntry = -1;

// Where the ten position boxes sit on the field picture.
constexpr std::array<QPoint, 10> kBoxPlaces = {QPoint(78, 86),  QPoint(78, 118), QPoint(103, 86), QPoint(96, 65),
                                               QPoint(50, 86),  QPoint(60, 65),  QPoint(21, 44),  QPoint(78, 8),
                                               QPoint(133, 44), QPoint(51, 39)};

QString nameOf(const PLAYER& p)
{
    return QString::fromStdString(fieldUtf8(p.name));
}

// The uniform box takes digits only ("00", "0" to "99").
class UniformValidator : public QValidator
{
public:
    using QValidator::QValidator;
    // Returns Invalid, not Intermediate, for any text UniformTextAllowed refuses. QLineEdit then
    // drops that keystroke and emits inputRejected, which shows the hint tooltip.
    State validate(QString& input, int&) const override
    {
        return UniformTextAllowed(input.toStdString()) ? Acceptable : Invalid;
    }
};

// Plain push button named "id" plus its number. Auto-default is off, so only OK, made the default,
// answers Enter.
QPushButton* button(QWidget* parent, const QString& text, int id, const QString& tip = {})
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QStringLiteral("id%1").arg(id));
    b->setAutoDefault(false);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

} // namespace

// Edits the team in place with both game flags set, so deleting is refused and the personal-info
// button is off. Returns true only on OK.
bool RosterEdit::editDuringGame(Team& team, QWidget* parent)
{
    RosterEdit editor(team, true, true, parent);
    return editor.exec() == cmd::ResultOk;
}

RosterEdit::RosterEdit(Team& team, bool gameInProgress, bool inGameCopy, QWidget* parent)
    : RememberPosDialog(parent), m_team(team), m_gameInProgress(gameInProgress), m_rosterList(new QListWidget(this)),
      m_lineupList(new QListWidget(this)), m_name(new FieldEdit(sizeof(PLAYER::name), sizeof(PLAYER::name) - 1, this)),
      m_position(new QComboBox(this)), m_uniform(new QLineEdit(this)), m_uniformList(new QComboBox(this)),
      m_battingOrder(new QLineEdit(this)), m_battingOrderList(new QComboBox(this)),
      m_batsRight(new QRadioButton(tr("&Right Handed"), this)), m_batsLeft(new QRadioButton(tr("&Left Handed"), this)),
      m_throwsRight(new QRadioButton(tr("R&ight Handed"), this)),
      m_throwsLeft(new QRadioButton(tr("L&eft Handed"), this)), m_dh(new QComboBox(this)),
      m_batsFor(new QComboBox(this))
{
    setWindowTitle(tr("Edit Roster"));
    setObjectName(QStringLiteral("RosterEdit"));
    m_rosterList->setObjectName(QStringLiteral("id180"));
    m_lineupList->setObjectName(QStringLiteral("id181"));
    m_lineupList->setSortingEnabled(true);
    m_name->setObjectName(QStringLiteral("id150"));
    m_position->setObjectName(QStringLiteral("id170"));
    // Items 0 to pos::Last, so the combo index equals the position number throughout the dialog.
    for (int p = 0; p <= pos::Last; ++p)
        m_position->addItem(QString::fromStdString(PositionName(p)));
    m_uniform->setObjectName(QStringLiteral("id153"));
    m_uniform->setValidator(new UniformValidator(m_uniform));
    connect(m_uniform, &QLineEdit::inputRejected, this, [this] {
        QToolTip::showText(m_uniform->mapToGlobal(QPoint(0, m_uniform->height())),
                           tr("A uniform number is digits only: 00, or 0 to 99."), m_uniform);
    });
    m_uniformList->setObjectName(QStringLiteral("id152"));
    // "00" is item 0 and the numbers 0 to 99 are items 1 to 100, so uniform value u sits at item
    // u+1. showPlayer shows a stored -1 as the "00" item.
    m_uniformList->addItem(QStringLiteral("00"));
    for (int n = 0; n <= 99; ++n)
        m_uniformList->addItem(QString::number(n));
    m_uniformList->setCurrentIndex(-1);
    m_battingOrder->setObjectName(QStringLiteral("id155"));
    m_battingOrderList->setObjectName(QStringLiteral("id154"));
    // Item n is batting order n, with 0 meaning no batting spot.
    for (int n = 0; n <= kMaxBattingOrder; ++n)
        m_battingOrderList->addItem(QString::number(n));
    m_battingOrderList->setCurrentIndex(-1);
    m_batsRight->setObjectName(QStringLiteral("id175"));
    m_batsLeft->setObjectName(QStringLiteral("id176"));
    m_throwsRight->setObjectName(QStringLiteral("id185"));
    m_throwsLeft->setObjectName(QStringLiteral("id186"));
    auto* batsGroup = new QButtonGroup(this);
    batsGroup->addButton(m_batsRight);
    batsGroup->addButton(m_batsLeft);
    auto* throwsGroup = new QButtonGroup(this);
    throwsGroup->addButton(m_throwsRight);
    throwsGroup->addButton(m_throwsLeft);
    m_dh->setObjectName(QStringLiteral("id171"));
    m_batsFor->setObjectName(QStringLiteral("id172"));

    // The field picture with the ten position boxes on it.
    auto* field = new PictureLabel(this);
    field->setObjectName(QStringLiteral("id137"));
    field->setResource(137);
    field->setFixedSize(field->sizeHint());
    // Box p sits at kBoxPlaces[p-1] and is named id159+p (p 1 gives id160). Its tooltip starts
    // with the accelerator digit p%10, so position 10 shows &0.
    for (int p = 1; p <= 10; ++p) {
        auto* box = new QCheckBox(field);
        box->setObjectName(QStringLiteral("id%1").arg(159 + p));
        box->setToolTip(tr("&%1").arg(p % 10) + u' ' + QString::fromStdString(PositionName(p)));
        box->setGeometry(QRect(kBoxPlaces[static_cast<std::size_t>(p - 1)], QSize(14, 14)));
        m_boxes[static_cast<std::size_t>(p - 1)] = box;
        connect(box, &QCheckBox::clicked, this, [this, p] { positionBoxClicked(p); });
    }

    auto* add = actionButton(this, tr("&A"), QStringLiteral("action-add"), tr("Add a player with these fields"), 117);
    auto* update = actionButton(this, tr("&U"), QStringLiteral("action-update"), tr("Update the selected player"), 133);
    auto* remove = actionButton(this, tr("&D"), QStringLiteral("action-delete"), tr("Delete the selected player"), 116);
    auto* clear = button(this, tr("&Clear All"), 190);
    auto* personal = button(this, tr("Edit Players Personal &Info ..."), 101,
                            tr("The players' phone numbers, addresses, birthdays and e-mail addresses"));
    // A game's copy of a team carries no address list.
    personal->setEnabled(!inGameCopy && !team.inGame);
    connect(personal, &QPushButton::clicked, this, &RosterEdit::editPersonalInfo);
    auto* ok = button(this, tr("&OK"), 1);
    ok->setDefault(true);
    auto* cancel = button(this, tr("Cancel"), 2);

    connect(add, &QPushButton::clicked, this, &RosterEdit::addPlayer);
    connect(update, &QPushButton::clicked, this, &RosterEdit::updatePlayer);
    connect(remove, &QPushButton::clicked, this, &RosterEdit::deletePlayer);
    connect(clear, &QPushButton::clicked, this, &RosterEdit::clearAll);
    connect(ok, &QPushButton::clicked, this, &RosterEdit::accept);
    connect(cancel, &QPushButton::clicked, this, &RosterEdit::reject);
    // Only rows the user picks select a player; row -1 comes from clearing the list.
    connect(m_rosterList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_updating && row >= 0)
            selectRosterEntry(row);
    });
    connect(m_lineupList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_updating && row >= 0)
            selectLineupEntry(row);
    });
    connect(m_rosterList, &QListWidget::itemDoubleClicked, this, &RosterEdit::rosterDoubleClicked);
    connect(m_lineupList, &QListWidget::itemDoubleClicked, this, &RosterEdit::lineupDoubleClicked);
    // activated fires only on a user choice, so code that sets these drop-downs never overwrites
    // the typed text.
    connect(m_uniformList, &QComboBox::activated, this,
            [this](int i) { m_uniform->setText(m_uniformList->itemText(i)); });
    connect(m_battingOrderList, &QComboBox::activated, this,
            [this](int i) { m_battingOrder->setText(m_battingOrderList->itemText(i)); });
    connect(m_dh, &QComboBox::activated, this, &RosterEdit::designatedHitterChosen);
    connect(m_batsFor, &QComboBox::activated, this, &RosterEdit::batsForChosen);

    auto* rosterBox = new QVBoxLayout;
    rosterBox->addWidget(new QLabel(tr("Current Roster"), this));
    rosterBox->addWidget(m_rosterList);
    auto* lineupBox = new QVBoxLayout;
    lineupBox->addWidget(new QLabel(tr("Current Lineup"), this));
    lineupBox->addWidget(m_lineupList);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(tr("Name:"), this), 0, 0);
    fields->addWidget(m_name, 0, 1, 1, 2);
    fields->addWidget(new QLabel(tr("Pos:"), this), 1, 0);
    fields->addWidget(m_position, 1, 1, 1, 2);
    fields->addWidget(new QLabel(tr("Uniform #"), this), 2, 0);
    fields->addWidget(m_uniform, 2, 1);
    fields->addWidget(m_uniformList, 2, 2);
    fields->addWidget(new QLabel(tr("Batting Order"), this), 3, 0);
    fields->addWidget(m_battingOrder, 3, 1);
    fields->addWidget(m_battingOrderList, 3, 2);
    auto* bats = new QHBoxLayout;
    bats->addWidget(new QLabel(tr("Bats:"), this));
    bats->addWidget(m_batsRight);
    bats->addWidget(m_batsLeft);
    fields->addLayout(bats, 4, 0, 1, 3);
    auto* throws = new QHBoxLayout;
    throws->addWidget(new QLabel(tr("Throws:"), this));
    throws->addWidget(m_throwsRight);
    throws->addWidget(m_throwsLeft);
    fields->addLayout(throws, 5, 0, 1, 3);

    auto* filled = new QGroupBox(tr("Positions Filled"), this);
    auto* filledLayout = new QVBoxLayout(filled);
    filledLayout->addWidget(field, 0, Qt::AlignCenter);

    auto* dhGroup = new QGroupBox(tr("Designated Hitter"), this);
    auto* dhForm = new QFormLayout(dhGroup);
    dhForm->addRow(tr("DH:"), m_dh);
    dhForm->addRow(tr("Bats for:"), m_batsFor);

    auto* playerButtons = new QHBoxLayout;
    playerButtons->addWidget(add);
    playerButtons->addWidget(update);
    playerButtons->addWidget(remove);
    playerButtons->addWidget(clear);

    auto* middle = new QVBoxLayout;
    middle->addLayout(fields);
    middle->addLayout(playerButtons);
    middle->addWidget(dhGroup);
    middle->addStretch();

    auto* top = new QHBoxLayout;
    top->addLayout(rosterBox, 1);
    top->addLayout(middle, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(filled);
    right->addLayout(lineupBox, 1);
    top->addLayout(right, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(personal);
    bottom->addStretch();
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    // The lists are built before showPlayer so it can select rows in them. The first player is
    // shown, or none for an empty roster.
    rebuildRosterList();
    rebuildLineupList();
    rebuildDesignatedHitterLists();
    updatePositionBoxes();
    m_current = m_team.players.empty() ? -1 : 0;
    showPlayer();
    // Ready to type a player: name, position, uniform, batting order.
    setTabOrder(m_name, m_position);
    setTabOrder(m_position, m_uniform);
    setTabOrder(m_uniform, m_uniformList);
    setTabOrder(m_uniformList, m_battingOrder);
    setTabOrder(m_battingOrder, m_battingOrderList);
    m_name->setFocus();
}

// position is -1 when no position is selected. Bats and throws count as right unless Left is
// checked.
PlayerFields RosterEdit::readFields() const
{
    PlayerFields f;
    f.name = m_name->text().toStdString();
    f.position = m_position->currentIndex();
    f.uniform = m_uniform->text().trimmed().toStdString();
    f.battingOrder = m_battingOrder->text().trimmed().toStdString();
    f.battingOrderSelection = m_battingOrderList->currentIndex();
    f.batsRight = !m_batsLeft->isChecked();
    f.throwsRight = !m_throwsLeft->isChecked();
    return f;
}

// Does nothing without a valid current player, or when EditedRosterEntry leaves the entry
// unchanged. Switching players without typing therefore rebuilds nothing and raises no uniform
// warning.
void RosterEdit::storeEdits()
{
    if (m_current < 0 || m_current >= static_cast<int>(m_team.players.size()))
        return;
    PLAYER& stored = m_team.players[static_cast<std::size_t>(m_current)];
    const PLAYER before = stored;
    PLAYER after = EditedRosterEntry(before, readFields(), m_gameInProgress);
    if (!RosterEntryChanged(before, after))
        return;
    const int32_t order = after.battingOrder;
    // A non-zero batting order makes the player active; order 0 makes him inactive.
    after.active = order != 0 ? 1 : 0;
    stored = after;
    const int32_t oldUniform = before.uniform, newUniform = after.uniform;
    // The shared-number check runs only when the uniform itself changed.
    if (oldUniform != newUniform)
        warnSharedUniform(static_cast<std::size_t>(m_current));
    // While a game is in progress and one is attached, the entries from before and after the edit
    // go to ChangePlayerIdentity along with m_homeTeam.
    if (m_gameInProgress && m_game)
        ChangePlayerIdentity(*m_game, m_homeTeam, before, after);
    rebuildLineupList();
    // The roster list is redrawn only when RosterListChanged reports a difference; the lineup and
    // DH lists are always redrawn.
    if (RosterListChanged(before, after))
        rebuildRosterList();
    rebuildDesignatedHitterLists();
    updatePositionBoxes();
}

void RosterEdit::showPlayer()
{
    // m_updating keeps the row changes below from calling selectRosterEntry and storeEdits again.
    m_updating = true;
    if (m_current >= 0 && m_current < static_cast<int>(m_team.players.size())) {
        const PLAYER& p = m_team.players[static_cast<std::size_t>(m_current)];
        const int32_t uniform = p.uniform, position = p.position, order = p.battingOrder;
        m_name->showStored(nameOf(p));
        // Out-of-range stored values clear a drop-down (index -1) instead of showing a wrong item.
        // For example, uniform 7 selects item 8 and batting order 3 selects item 3.
        m_position->setCurrentIndex(position >= 0 && position <= pos::Last ? position : -1);
        m_uniform->setText(QString::fromStdString(uniformText(uniform)));
        m_uniformList->setCurrentIndex(uniform >= -1 && uniform <= 99 ? uniform + 1 : -1);
        m_battingOrder->setText(QString::number(order));
        m_battingOrderList->setCurrentIndex(order >= 0 && order <= kMaxBattingOrder ? order : -1);
        (p.batsRight ? m_batsRight : m_batsLeft)->setChecked(true);
        (p.throwsRight ? m_throwsRight : m_throwsLeft)->setChecked(true);
        m_rosterList->setCurrentRow(m_current);
        m_lineupList->setCurrentRow(-1);
        // Lineup rows are sorted, so the row holding this player is found by the roster index kept
        // in Qt::UserRole.
        for (int row = 0; row < m_lineupList->count(); ++row)
            if (m_lineupList->item(row)->data(Qt::UserRole).toInt() == m_current)
                m_lineupList->setCurrentRow(row);
    } else {
        // With no player, only the hands are reset; the other fields keep their text.
        m_batsRight->setChecked(true);
        m_throwsRight->setChecked(true);
    }
    m_updating = false;
    updateCaption();
}

void RosterEdit::updateCaption()
{
    if (m_current >= 0)
        setWindowTitle(tr("Player %1 out of %2").arg(m_current + 1).arg(m_team.players.size()));
    else
        setWindowTitle(tr("No Player Selected"));
}

void RosterEdit::rebuildRosterList()
{
    m_updating = true;
    m_rosterList->clear();
    for (const PLAYER& p : m_team.players)
        m_rosterList->addItem(QString::fromStdString(RosterListEntry(p)));
    // Reselects the current player under m_updating, so no store or reload follows.
    if (m_current >= 0)
        m_rosterList->setCurrentRow(m_current);
    m_updating = false;
}

void RosterEdit::rebuildLineupList()
{
    m_updating = true;
    m_lineupList->clear();
    for (std::size_t i = 0; i < m_team.players.size(); ++i) {
        const PLAYER& p = m_team.players[i];
        const int32_t order = p.battingOrder;
        // Players with order 0 are on the bench and stay out of the lineup list.
        if (order == 0)
            continue;
        auto* item = new QListWidgetItem(QString::fromStdString(LineupListEntry(p)));
        // The roster index travels with the item, because sorting moves it away from its roster
        // row.
        item->setData(Qt::UserRole, static_cast<int>(i));
        m_lineupList->addItem(item);
    }
    // Sorts by the item text that LineupListEntry builds.
    m_lineupList->sortItems();
    m_updating = false;
}

void RosterEdit::rebuildDesignatedHitterLists()
{
    m_updating = true;
    m_dh->clear();
    m_dh->addItem(tr("No DH"), kSelfEntry);
    m_batsFor->clear();
    for (std::size_t i = 0; i < m_team.players.size(); ++i) {
        const PLAYER& p = m_team.players[i];
        const int32_t order = p.battingOrder, position = p.position;
        // The DH list offers lineup players at the DH position; the Bats-for list offers bench
        // players not at that position.
        if (order != 0 && position == pos::DesignatedHitter)
            m_dh->addItem(nameOf(p), static_cast<int>(i));
        if (order == 0 && position != pos::DesignatedHitter)
            m_batsFor->addItem(nameOf(p), static_cast<int>(i));
    }
    // A DH batting for himself is stored as dhBatsFor carrying the DH's own name. In that case the
    // last entry shows the field position he takes; otherwise it shows position 0.
    const bool selfBatting = m_team.usesDH && !textIsEmpty(m_team.dhBatsFor.name) &&
                             textOf(m_team.dhBatsFor.name) == textOf(m_team.designatedHitter.name);
    const int32_t selfPosition = m_team.dhBatsFor.position;
    m_batsFor->addItem(QString::fromStdString(SelfAtEntry(selfBatting ? selfPosition : 0)), kSelfEntry);

    m_dh->setCurrentIndex(0);
    if (m_team.usesDH) {
        // found must be above 0, so a name matching "No DH" cannot pick that entry; otherwise "No
        // DH" stays selected.
        const int found = m_dh->findText(nameOf(m_team.designatedHitter));
        if (found > 0)
            m_dh->setCurrentIndex(found);
    }
    m_batsFor->setCurrentIndex(-1);
    if (selfBatting) {
        m_batsFor->setCurrentIndex(m_batsFor->count() - 1);
    } else if (!textIsEmpty(m_team.dhBatsFor.name)) {
        const int found = m_batsFor->findText(nameOf(m_team.dhBatsFor));
        // The last, self entry is excluded here because only selfBatting selects it. A name not
        // found leaves nothing selected.
        if (found >= 0 && found < m_batsFor->count() - 1)
            m_batsFor->setCurrentIndex(found);
    }
    m_updating = false;
}

void RosterEdit::updatePositionBoxes()
{
    for (int p = 1; p <= 10; ++p)
        positionBox(p)->setChecked(PositionFilled(m_team, p));
}

void RosterEdit::selectRosterEntry(int row)
{
    storeEdits();
    // The previous player's edits are stored before m_current moves. A row past the roster's end
    // selects nobody.
    m_current = row < static_cast<int>(m_team.players.size()) ? row : -1;
    showPlayer();
}

void RosterEdit::selectLineupEntry(int row)
{
    if (row < 0 || row >= m_lineupList->count())
        return;
    // Read before storeEdits, because its lineup rebuild replaces the list items.
    const int index = m_lineupList->item(row)->data(Qt::UserRole).toInt();
    storeEdits();
    m_current = index;
    showPlayer();
}

void RosterEdit::rosterDoubleClicked()
{
    if (m_current < 0)
        return;
    // 0 means no batting spot is free, and the player stays on the bench.
    const int spot = FirstFreeBattingSpot(m_team);
    if (spot == 0)
        return;
    PLAYER& p = m_team.players[static_cast<std::size_t>(m_current)];
    p.battingOrder = spot;
    p.active = 1;
    rebuildRosterList();
    rebuildLineupList();
    rebuildDesignatedHitterLists();
    updatePositionBoxes();
    showPlayer();
}

void RosterEdit::lineupDoubleClicked()
{
    if (m_current < 0)
        return;
    PLAYER& p = m_team.players[static_cast<std::size_t>(m_current)];
    // Order 0 and inactive put the player on the bench. The redraws and showPlayer then show him
    // in the roster only.
    p.battingOrder = 0;
    p.active = 0;
    rebuildRosterList();
    rebuildLineupList();
    rebuildDesignatedHitterLists();
    updatePositionBoxes();
    showPlayer();
}

void RosterEdit::positionBoxClicked(int position)
{
    ShellContext::instance().playSound(sound::Question);
    // Clicking a box only sets the position drop-down; the player changes once his fields are
    // stored.
    m_position->setCurrentIndex(position);
    // The boxes show the lineup, not the click.
    updatePositionBoxes();
}

void RosterEdit::addPlayer()
{
    ShellContext::instance().playSound(sound::Question);
    // No entry comes back when the fields do not make a new player, and then nothing is added.
    const auto entry = NewRosterEntry(readFields(), m_gameInProgress);
    if (!entry)
        return;
    const QDate today = QDate::currentDate();
    // The new player's personal record is dated with today's date.
    AddRosterPlayer(
        m_team, *entry,
        newPersonalInfo(today.year(), static_cast<uint8_t>(today.month()), static_cast<uint8_t>(today.day())));
    // The new player is the last roster entry and becomes current.
    m_current = static_cast<int>(m_team.players.size()) - 1;
    // A player added without a number gets "00" on his own; only a number typed is compared.
    if (!m_uniform->text().trimmed().isEmpty())
        warnSharedUniform(static_cast<std::size_t>(m_current));
    rebuildRosterList();
    const int32_t order = entry->battingOrder;
    // The lineup list changes only when the new player was given a batting order.
    if (order != 0)
        rebuildLineupList();
    rebuildDesignatedHitterLists();
    updatePositionBoxes();
    showPlayer();
}

void RosterEdit::warnSharedUniform(std::size_t index)
{
    if (const auto warning = SharedUniformWarning(m_team, index))
        MessageBox::warning(this, *warning);
}

void RosterEdit::editPersonalInfo()
{
    ShellContext::instance().playSound(sound::Question);
    // The fields are stored first so the address dialog sees the shown player's edits.
    storeEdits();
    // The dialog edits a copy, and m_team is replaced only on OK.
    Team copy = m_team;
    AddressListDialog dialog(copy, m_printer, this);
    if (dialog.exec() != cmd::ResultOk)
        return;
    m_team = copy;
    // If the roster shrank below the current index, the first player becomes current, or none if
    // the roster is empty.
    if (m_current >= static_cast<int>(m_team.players.size()))
        m_current = m_team.players.empty() ? -1 : 0;
    rebuildRosterList();
    rebuildLineupList();
    rebuildDesignatedHitterLists();
    updatePositionBoxes();
    showPlayer();
}

void RosterEdit::updatePlayer()
{
    // Stores the fields, then shows the roster list's current row again.
    storeEdits();
    m_current = m_rosterList->currentRow();
    showPlayer();
}

void RosterEdit::deletePlayer()
{
    // Removing players is refused for the whole dialog once a game has started.
    if (m_gameInProgress) {
        MessageBox::warning(this, Message{"Can't delete players once game has started.   If you've made changes you'd "
                                          "like to undo, click on the 'Cancel' button and re-enter the roster edit "
                                          "dialog.",
                                          "", Icon::None, Buttons::Ok});
        return;
    }
    ShellContext::instance().playSound(sound::Question);
    if (m_team.players.empty() || m_current < 0)
        return;
    const int removed = m_current;
    RemoveRosterPlayer(m_team, static_cast<std::size_t>(removed));
    const int size = static_cast<int>(m_team.players.size());
    // The previous entry becomes current, and removing the first selects the new last one. For
    // example, with 5 players, removing index 2 leaves 4 and selects 1, while removing index 0
    // selects 3.
    m_current = size == 0 ? -1 : (removed == 0 ? size - 1 : removed - 1);
    rebuildRosterList();
    rebuildLineupList();
    rebuildDesignatedHitterLists();
    updatePositionBoxes();
    showPlayer();
}

void RosterEdit::clearAll()
{
    ShellContext::instance().playSound(sound::Question);
    m_name->clear();
    m_name->setFocus();
    m_uniform->clear();
    m_uniformList->setCurrentIndex(-1);
    // The next player entered starts from the defaults, not from the hands of the one shown before.
    m_batsRight->setChecked(true);
    m_throwsRight->setChecked(true);
    // Outside a game, the position, batting order and selection are cleared too and m_current
    // becomes -1. The next Add then starts a new player, and storeEdits has no player to write
    // into.
    if (!m_gameInProgress) {
        m_updating = true;
        m_position->setCurrentIndex(-1);
        m_battingOrder->clear();
        m_battingOrderList->setCurrentIndex(-1);
        m_rosterList->setCurrentRow(-1);
        m_lineupList->setCurrentRow(-1);
        m_rosterList->clearSelection();
        m_lineupList->clearSelection();
        m_updating = false;
        m_current = -1;
        updateCaption();
    }
}

void RosterEdit::designatedHitterChosen(int index)
{
    // Only user choices count. Index 0 ("No DH") or any item holding -1 turns the DH off and
    // clears both the DH and the Bats-for player.
    if (m_updating || index < 0)
        return;
    const int player = m_dh->itemData(index).toInt();
    if (index == 0 || player < 0) {
        m_team.usesDH = 0;
        setText(m_team.designatedHitter.name, "");
        m_team.designatedHitter.position = 0;
        m_batsFor->setCurrentIndex(-1);
        setText(m_team.dhBatsFor.name, "");
        m_team.dhBatsFor.position = 0;
    } else {
        m_team.usesDH = 1;
        // The DH is stored as a copy of the player's record, not as an index.
        m_team.designatedHitter = m_team.players[static_cast<std::size_t>(player)];
    }
    updatePositionBoxes();
}

void RosterEdit::batsForChosen(int index)
{
    if (m_updating)
        return;
    // Reselects the chosen entry, then lets selectBatsFor open the position dialog if it is the
    // self entry.
    m_batsFor->setCurrentIndex(index);
    selectBatsFor(true);
}

// Copies the Bats-for choice into m_team.dhBatsFor. No choice clears it, a bench player is copied,
// and the self entry becomes a copy of the DH at a position picked in SelectPositionDialog. When
// openPositionDialog is false, the self entry leaves dhBatsFor unchanged.
void RosterEdit::selectBatsFor(bool openPositionDialog)
{
    const int index = m_batsFor->currentIndex();
    if (index < 0) {
        setText(m_team.dhBatsFor.name, "");
        m_team.dhBatsFor.position = 0;
    } else if (m_batsFor->itemData(index).toInt() == kSelfEntry) {
        if (!openPositionDialog)
            return;
        const int32_t current = m_team.dhBatsFor.position;
        SelectPositionDialog dialog(current, this);
        if (dialog.exec() == QDialog::Accepted) {
            PLAYER self = m_team.designatedHitter;
            self.position = dialog.position();
            self.enteredInning = 0;
            m_team.dhBatsFor = self;
            // The self entry's text is rewritten to show the position just picked.
            m_batsFor->setItemText(index, QString::fromStdString(SelfAtEntry(dialog.position())));
        }
    } else {
        m_team.dhBatsFor = m_team.players[static_cast<std::size_t>(m_batsFor->itemData(index).toInt())];
    }
    updatePositionBoxes();
}

void RosterEdit::accept()
{
    ShellContext::instance().playSound(sound::Question);
    // The fields as typed are what OK keeps; a drop-down left unchanged must not overwrite them.
    storeEdits();
    // A duplicate batting order keeps the dialog open with a warning; the edits already stored
    // stay in m_team.
    if (auto message = CheckDuplicateBattingOrders(m_team)) {
        MessageBox::warning(this, *message);
        return;
    }
    // Brings dhBatsFor in line with the Bats-for drop-down without asking for a position, so
    // CheckDesignatedHitter sees what is shown.
    selectBatsFor(false);
    if (auto message = CheckDesignatedHitter(m_team)) {
        MessageBox::warning(this, *message);
        return;
    }
    // battersInLineup becomes the highest batting order in use; for example, orders 1 to 9 give 9.
    m_team.battersInLineup = HighestBattingOrder(m_team);
    done(cmd::ResultOk);
}

void RosterEdit::reject()
{
    // Ends with cmd::ResultCancel. Changes already written into m_team are not undone here.
    ShellContext::instance().playSound(sound::Question);
    done(cmd::ResultCancel);
}

} // namespace tallyvane

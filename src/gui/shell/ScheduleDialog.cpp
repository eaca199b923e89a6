/*
 * Edits a schedule of events in a dialog and then carries out what the dialog was closed for. Each
 * event has a date, time, type, field, note, two team files and names, and optionally an attached
 * game file. The working event and the selected row live in a function-static RunState, so they
 * survive from one opening of the dialog to the next. The form reads into that working event
 * through readFields, and Add, Update and Delete change the schedule, then call clearAll and
 * rebuildList. Start and Edit close the dialog with their own result codes. runScheduleCommand
 * loads or creates the schedule, saves it after the dialog, and then either edits and saves a
 * newly started game (recording its path in the selected event) or opens the event's existing game
 * under a document lock.
 */
#include "shell/ScheduleDialog.h"

#include "common/ActionButton.h"
#include "common/CommandIds.h"
#include "common/ExportFile.h"
#include "common/FieldEdit.h"
#include "common/FileDialog.h"
#include "common/MessageBox.h"
#include "common/PrintService.h"
#include "print/ListPrintJobs.h"
#include "reports/PrintedLists.h"
#include "common/PictureLabel.h"
#include "files/DocumentLock.h"
#include "files/GameFile.h"
#include "files/ScheduleFile.h"
#include "files/TeamFile.h"
#include "model/Calendar.h"
#include "model/TextCodec.h"
#include "reports/ScheduleExport.h"
#include "shell/CalendarDialog.h"
#include "shell/GameEdit.h"
#include "shell/GameSaving.h"
#include "shell/ShellContext.h"
#include "shell/TeamEdit.h"

#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstring>

namespace tallyvane {

namespace {

// Each filter is a description and a pattern separated by '|'; they are passed to FileDialog as
// Latin-1 text.
constexpr const char* kTeamFilter = "Team Files (*.tem)|*.tem|";
constexpr const char* kGameFilter = "Game Files (*.gam)|*.gam|";
constexpr const char* kScheduleFilter = "Schedule Files (*.sch)|*.sch|";

// The working event and the selected index, for the whole run.
struct RunState
{
    // A copy of an event, so form edits reach the schedule only through Add or Update.
    SCHEDULE_EVENT current{};
    // The row the working event was copied from, or -1 for a new event that is not yet in the
    // schedule.
    int selected = -1;
};
// A function-local static, created on first use and kept for the rest of the run. A reopened
// dialog therefore shows the same event again, until resetRunState replaces the state with a fresh
// one.
RunState& runState()
{
    static RunState state;
    return state;
}

// Today's local date; it dates new events and events without a valid date, and it is where the
// calendar starts when the date box does not parse.
CalendarDate today()
{
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

// Turns a fixed-size text field into a std::string through textOf, ready for the file loaders.
template <std::size_t N>
std::string pathOf(const char (&field)[N])
{
    return std::string(textOf(field));
}

QString utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

void playQuestionSound()
{
    ShellContext::instance().playSound(sound::Question);
}

// Paths are kept as the file system gives them; one that does not fit its field would name another file.
template <std::size_t N>
bool storePath(QWidget* parent, char (&field)[N], const std::string& path)
{
    // The path may use at most N - 1 bytes of the field. With N = 128, a 127-byte path is stored,
    // while a 128-byte path gets the warning and leaves the field unchanged.
    if (path.size() > N - 1) {
        MessageBox::warning(parent, Message{"The path of this file is longer than the schedule can keep (" +
                                                std::to_string(N - 1) + " bytes). Move the file to a shorter path.",
                                            "Path Too Long", Icon::Warning, Buttons::Ok});
        return false;
    }
    setText(field, path);
    return true;
}

// Tries the stored path first, then the name BareFileName gives, but only when that name differs.
// It returns whichever one loaded, so the caller can save back to the same file; it returns
// nullopt when both fail.
std::optional<std::string> loadTeamOrBareName(Team& team, const std::string& path, Prompter* prompter)
{
    if (LoadTeam(team, path, prompter))
        return path;
    const std::string bare = BareFileName(path);
    if (bare != path && LoadTeam(team, bare, prompter))
        return bare;
    return std::nullopt;
}

// Home team first: with Tigers at home and Lions visiting, the text is "Tigers vs. Lions".
QString versusText(const Game& game)
{
    return utf8(fieldUtf8(game.header.homeTeamName) + " vs. " + fieldUtf8(game.header.visitingTeamName));
}

} // namespace

// An empty path returns nullopt without calling LoadGame. Otherwise it works like
// loadTeamOrBareName: the stored path first, then the bare name, and the one that loaded is
// returned.
std::optional<std::string> loadGameOrBareName(Game& game, const std::string& path, Prompter* prompter)
{
    if (path.empty())
        return std::nullopt;
    if (LoadGame(game, path, prompter))
        return path;
    const std::string bare = BareFileName(path);
    if (bare != path && LoadGame(game, bare, prompter))
        return bare;
    return std::nullopt;
}

// Static because the selection outlives the dialog. runScheduleCommand reads it after exec()
// returns to find the event a game belongs to.
int ScheduleDialog::selectedIndex()
{
    return runState().selected;
}

const SCHEDULE_EVENT& ScheduleDialog::currentEvent()
{
    return runState().current;
}

void ScheduleDialog::resetRunState()
{
    runState() = RunState{};
}

// Each FieldEdit is given the sizeof of the SCHEDULE_EVENT field it is stored into.
ScheduleDialog::ScheduleDialog(Schedule& schedule, PrintService* printer, QWidget* parent)
    : RememberPosDialog(parent), m_schedule(schedule), m_printer(printer), m_date(new QLineEdit(this)),
      m_time(new QLineEdit(this)), m_field(new FieldEdit(sizeof(SCHEDULE_EVENT::field), 24, this)),
      m_type(new QComboBox(this)), m_note(new FieldEdit(sizeof(SCHEDULE_EVENT::note), 130, this)),
      m_home(new FieldEdit(sizeof(SCHEDULE_EVENT::homeName), 24, this)),
      m_visitor(new FieldEdit(sizeof(SCHEDULE_EVENT::visitorName), 24, this)), m_game(new QLineEdit(this)),
      m_homeEditButton(new QPushButton(tr("Create"), this)), m_visitorEditButton(new QPushButton(tr("Create"), this)),
      m_startButton(new QPushButton(tr("Start"), this)), m_list(new QTableWidget(this))
{
    setWindowTitle(tr("Schedule"));
    setObjectName(QStringLiteral("ScheduleDialog"));
    // Every column's flag starts true. sortByColumn toggles a column's flag after each sort, so
    // repeated clicks on one heading alternate the order.
    m_sortFlags.fill(true);
    layoutWidgets();

    RunState& state = runState();
    // The run state may come from a different or longer schedule; a selection past this schedule's
    // end falls back to a new event.
    if (state.selected >= static_cast<int>(m_schedule.count()))
        state.selected = -1;
    // rebuildList selects the remembered row before showCurrentEvent copies that row's event into
    // the form.
    rebuildList();
    showCurrentEvent();
}

void ScheduleDialog::layoutWidgets()
{
    m_date->setObjectName(QStringLiteral("id150"));
    m_date->setMaxLength(14);
    m_time->setObjectName(QStringLiteral("id151"));
    m_time->setMaxLength(10);
    m_field->setObjectName(QStringLiteral("id152"));
    m_type->setObjectName(QStringLiteral("id158"));
    // The items follow EventTypeNames in order, and an event's eventType is the 1-based item
    // index: item 0 is type 1. showCurrentEvent and readFields use the same offset.
    for (const char* name : EventTypeNames())
        m_type->addItem(QString::fromLatin1(name));
    m_type->setCurrentIndex(static_cast<int>(EventType::Game) - 1);
    m_note->setObjectName(QStringLiteral("id156"));
    m_home->setObjectName(QStringLiteral("id153"));
    m_visitor->setObjectName(QStringLiteral("id154"));
    m_game->setObjectName(QStringLiteral("id155"));
    // The game's teams are shown here; the game itself is chosen with its button.
    m_game->setReadOnly(true);

    // With autoDefault off, a focused button does not become the dialog's default. Enter therefore
    // goes to OK, the one button setDefault is called on.
    auto plainButton = [this](const QString& text, int id) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QStringLiteral("id%1").arg(id));
        b->setAutoDefault(false);
        return b;
    };
    auto* dateButton = plainButton(tr("&Date:"), 180);
    dateButton->setToolTip(tr("Choose the date on a calendar"));
    auto* homeButton = plainButton(tr("&Home Team:"), 181);
    homeButton->setToolTip(tr("Choose the home team's file"));
    auto* visitorButton = plainButton(tr("&Visiting Team:"), 183);
    visitorButton->setToolTip(tr("Choose the visiting team's file"));
    auto* gameButton = plainButton(tr("Select &Game:"), 185);
    gameButton->setToolTip(tr("Attach a game file to this event"));
    m_homeEditButton->setObjectName(QStringLiteral("id182"));
    m_homeEditButton->setAutoDefault(false);
    m_visitorEditButton->setObjectName(QStringLiteral("id184"));
    m_visitorEditButton->setAutoDefault(false);
    m_startButton->setObjectName(QStringLiteral("id186"));
    m_startButton->setAutoDefault(false);
    m_startButton->setToolTip(tr("Start the game of this event, or open its game"));

    m_list->setObjectName(QStringLiteral("id157"));
    const QStringList headings = {tr("Date"),    tr("Time"),      tr("Event"), tr("Home"),
                                  tr("Visitor"), tr("Game File"), tr("Field"), tr("Note")};
    m_list->setColumnCount(headings.size());
    m_list->setHorizontalHeaderLabels(headings);
    const int widths[] = {75, 60, 90, 90, 90, 90, 50, 200};
    for (int c = 0; c < headings.size(); ++c)
        m_list->setColumnWidth(c, widths[c]);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->horizontalHeader()->setSectionsClickable(true);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 8);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setShowGrid(true);
    m_list->setWordWrap(false);

    auto* add = plainButton(tr("&Add Event"), 170);
    auto* remove = plainButton(tr("D&elete Event"), 171);
    auto* update = plainButton(tr("&Update Event"), 172);
    auto* clear = plainButton(tr("C&lear All"), 173);
    auto* ok = plainButton(tr("&OK"), 1);
    ok->setDefault(true);
    auto* exportButton = actionButton(this, tr("&E"), QStringLiteral("action-export"),
                                      tr("Export the schedule as a comma-separated or HTML file"), 303);
    auto* print = actionButton(this, tr("&P"), QStringLiteral("action-print"), tr("Print the schedule"), 301);
    // The print handler below calls m_printer without a null check, because the button is only
    // enabled when a printer was given.
    print->setEnabled(m_printer != nullptr);
    auto* setup = actionButton(this, tr("&S"), QStringLiteral("action-printer-setup"), tr("Printer set-up"), 302);
    auto* cancel = actionButton(this, tr("&C"), QStringLiteral("action-close"), tr("Close"), 2);

    connect(dateButton, &QPushButton::clicked, this, &ScheduleDialog::chooseDate);
    connect(homeButton, &QPushButton::clicked, this, [this] { chooseTeam(true); });
    connect(visitorButton, &QPushButton::clicked, this, [this] { chooseTeam(false); });
    connect(m_homeEditButton, &QPushButton::clicked, this, [this] { createOrEditTeam(true); });
    connect(m_visitorEditButton, &QPushButton::clicked, this, [this] { createOrEditTeam(false); });
    connect(gameButton, &QPushButton::clicked, this, &ScheduleDialog::selectGame);
    connect(m_startButton, &QPushButton::clicked, this, &ScheduleDialog::startOrEdit);
    connect(add, &QPushButton::clicked, this, &ScheduleDialog::addEvent);
    connect(remove, &QPushButton::clicked, this, &ScheduleDialog::deleteEvent);
    connect(update, &QPushButton::clicked, this, &ScheduleDialog::updateEvent);
    connect(clear, &QPushButton::clicked, this, &ScheduleDialog::clearAll);
    connect(ok, &QPushButton::clicked, this, &ScheduleDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &ScheduleDialog::reject);
    connect(exportButton, &QPushButton::clicked, this, &ScheduleDialog::exportSchedule);
    // Set-up plays the sound even when there is no printer, then does nothing else.
    connect(setup, &QPushButton::clicked, this, [this] {
        playQuestionSound();
        if (!m_printer)
            return;
        m_printer->setup(this);
    });
    connect(print, &QPushButton::clicked, this, [this] {
        const QString title = QString::fromStdString(scheduleTitle(fieldUtf8(m_schedule.filePath)));
        m_printer->print(this, schedulePrintJob(m_schedule, title));
    });
    connect(m_list->horizontalHeader(), &QHeaderView::sectionClicked, this, &ScheduleDialog::sortByColumn);
    // rebuildList, selectRow and clearAll also move the current cell, so they set m_updating to
    // keep this handler out. Otherwise selectRow would re-enter itself through m_list->selectRow.
    // A row of -1 after a cleared selection is ignored.
    connect(m_list, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!m_updating && row >= 0)
            selectRow(row);
    });

    // Columns 0 to 4 hold the event's own fields; columns 5 to 7 hold the teams and the game, each
    // with a chooser button on the left and an edit or start button on the right.
    auto* fields = new QGridLayout;
    fields->addWidget(dateButton, 0, 0);
    fields->addWidget(m_date, 0, 1);
    fields->addWidget(new QLabel(tr("Time:"), this), 0, 2, Qt::AlignRight);
    fields->addWidget(m_time, 0, 3);
    fields->addWidget(m_type, 0, 4);
    fields->addWidget(new QLabel(tr("Field:"), this), 1, 0, Qt::AlignRight);
    fields->addWidget(m_field, 1, 1, 1, 4);
    fields->addWidget(new QLabel(tr("Note:"), this), 2, 0, Qt::AlignRight);
    fields->addWidget(m_note, 2, 1, 1, 4);
    fields->addWidget(homeButton, 0, 5);
    fields->addWidget(m_home, 0, 6);
    fields->addWidget(m_homeEditButton, 0, 7);
    fields->addWidget(visitorButton, 1, 5);
    fields->addWidget(m_visitor, 1, 6);
    fields->addWidget(m_visitorEditButton, 1, 7);
    fields->addWidget(gameButton, 2, 5);
    fields->addWidget(m_game, 2, 6);
    fields->addWidget(m_startButton, 2, 7);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(6, 2);

    // Delete ends left of the centre and Update starts right of it; the bottom row is centred on "&P".
    auto* eventButtons = new QHBoxLayout;
    eventButtons->addStretch();
    eventButtons->addWidget(add);
    eventButtons->addWidget(remove);
    eventButtons->addSpacing(4);
    eventButtons->addWidget(update);
    eventButtons->addWidget(clear);
    eventButtons->addStretch();

    auto* left = new PictureLabel(this);
    left->setResource(501);
    auto* right = new PictureLabel(this);
    right->setResource(501);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(left);
    bottom->addStretch();
    for (QPushButton* b : {ok, exportButton, print, setup, cancel}) {
        bottom->addWidget(b);
        bottom->addSpacing(20);
    }
    bottom->addStretch();
    bottom->addWidget(right);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setLayout(bottom);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_list, 1);
    layout->addLayout(eventButtons);
    layout->addWidget(frame);

    QWidget* const order[] = {m_date,           dateButton,    m_time,     m_type,
                              m_field,          m_note,        homeButton, m_home,
                              m_homeEditButton, visitorButton, m_visitor,  m_visitorEditButton,
                              gameButton,       m_startButton, m_list,     add,
                              remove,           update,        clear,      ok};
    // Each widget is linked to the one after it, so the array order is the tab order.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    resize(960, 560);
    // It may grow but not shrink below its first size.
    setMinimumSize(size());
}

// Copies the selected schedule event into the working event, or a new event dated today when no
// valid row is selected, and fills the form from it. With a game file attached, the team names and
// the versus text come from the loaded game rather than from the event. If that game cannot be
// loaded, the method returns after the warning, before any field is filled and with all three
// flags false.
void ScheduleDialog::showCurrentEvent()
{
    RunState& state = runState();
    if (state.selected < 0 || state.selected >= static_cast<int>(m_schedule.count())) {
        state.selected = -1;
        state.current = NewScheduleEvent(today());
    } else {
        state.current = m_schedule.events[static_cast<std::size_t>(state.selected)];
    }
    SCHEDULE_EVENT& event = state.current;
    // The flags are cleared first and set again below only once their source is known.
    m_homeSet = m_visitorSet = m_gameFileSet = false;
    if (!textIsEmpty(event.gameFile)) {
        Game game;
        if (!loadGameOrBareName(game, pathOf(event.gameFile))) {
            MessageBox::warning(this, Message{"Can't load game !", "File corrupt ?", Icon::None, Buttons::Ok});
            return;
        }
        m_homeSet = m_visitorSet = m_gameFileSet = true;
        m_game->setText(versusText(game));
        m_home->setText(utf8(fieldUtf8(game.header.homeTeamName)));
        m_visitor->setText(utf8(fieldUtf8(game.header.visitingTeamName)));
        // This runs before EventTimeFieldText below, so the time box shows whatever
        // TakeEventTimesFromGame leaves in the working event.
        TakeEventTimesFromGame(event, game);
    } else {
        m_homeSet = !textIsEmpty(event.homeFile);
        m_visitorSet = !textIsEmpty(event.visitorFile);
        m_home->showField(event.homeName);
        m_visitor->showField(event.visitorName);
        // An event whose date EventDateIsValid rejects is shown with today's date; the schedule's
        // own copy changes only through Update.
        if (!EventDateIsValid(event)) {
            const CalendarDate now = today();
            event.year = now.year;
            event.month = static_cast<uint8_t>(now.month);
            event.day = static_cast<uint8_t>(now.day);
        }
        m_game->clear();
    }
    m_date->setText(utf8(EventDateText(event)));
    m_time->setText(utf8(EventTimeFieldText(event)));
    m_field->showField(event.field);
    m_note->showField(event.note);
    const int32_t type = event.eventType;
    // An eventType outside 1..kEventTypeCount leaves the combo on its previous item, and
    // readFields later stores that item back.
    if (type >= 1 && type <= kEventTypeCount)
        m_type->setCurrentIndex(type - 1);
    updateCaptions();
}

// With a game file attached, both team buttons read N/A (chooseTeam and createOrEditTeam refuse in
// that case) and Start reads Edit, which opens the game. Otherwise each team button offers Edit
// once that team's file is set.
void ScheduleDialog::updateCaptions()
{
    if (m_gameFileSet) {
        m_homeEditButton->setText(tr("N/A"));
        m_visitorEditButton->setText(tr("N/A"));
        m_startButton->setText(tr("Edit"));
        return;
    }
    m_homeEditButton->setText(m_homeSet ? tr("Edit") : tr("Create"));
    m_visitorEditButton->setText(m_visitorSet ? tr("Edit") : tr("Create"));
    m_startButton->setText(tr("Start"));
}

// Returns false, leaving the working event untouched, only when the date text does not parse;
// focus then goes to the selected date text for retyping. Otherwise the date, time, team names,
// field, note and type are written into the working event. The file paths are not read here,
// because chooseTeam, createOrEditTeam and selectGame already stored them.
bool ScheduleDialog::readFields()
{
    const TypedDate date = ReadTypedDate(m_date->text().toStdString());
    if (!date.date) {
        MessageBox::warning(this, Message{date.problem, "Invalid Date", Icon::Warning, Buttons::Ok});
        m_date->setFocus();
        m_date->selectAll();
        return false;
    }
    SCHEDULE_EVENT& event = runState().current;
    event.year = date.date->year;
    event.month = static_cast<uint8_t>(date.date->month);
    event.day = static_cast<uint8_t>(date.date->day);
    ApplyEventTimeText(event, m_time->text().toStdString());
    m_home->storeInto(event.homeName);
    m_visitor->storeInto(event.visitorName);
    m_field->storeInto(event.field);
    m_note->storeInto(event.note);
    // Reverses the 1-based offset used when the combo is filled.
    event.eventType = m_type->currentIndex() + 1;
    return true;
}

// Loads each event's game file to show the game's team names in the list. A game found only by its
// bare name gets that name written into the schedule's event. A game that cannot be loaded gets a
// warning, its game and team paths cleared, and "?" in three columns. Building the list can
// therefore change the schedule, which runScheduleCommand saves after the dialog.
void ScheduleDialog::rebuildList()
{
    m_updating = true;
    m_list->clearContents();
    // clearContents keeps the rows; setRowCount then matches the row count to the schedule.
    m_list->setRowCount(static_cast<int>(m_schedule.count()));
    for (std::size_t i = 0; i < m_schedule.count(); ++i) {
        SCHEDULE_EVENT& event = m_schedule.events[i];
        auto texts = ScheduleRowTexts(event);
        if (!textIsEmpty(event.gameFile)) {
            Game game;
            if (const auto used = loadGameOrBareName(game, pathOf(event.gameFile))) {
                // Found by its bare name: the event keeps the name that works.
                setText(event.gameFile, *used);
                texts[static_cast<std::size_t>(ScheduleColumn::Home)] = fieldUtf8(game.header.homeTeamName);
                texts[static_cast<std::size_t>(ScheduleColumn::Visitor)] = fieldUtf8(game.header.visitingTeamName);
                texts[static_cast<std::size_t>(ScheduleColumn::GameFile)] = *used;
            } else {
                // One warning is shown for each event whose game cannot be loaded, every time the
                // list is rebuilt.
                MessageBox::warning(this,
                                    Message{"Can't load game!", "File corrupt or missing?", Icon::None, Buttons::Ok});
                setText(event.gameFile, "");
                setText(event.homeFile, "");
                setText(event.visitorFile, "");
                for (auto column : {ScheduleColumn::Home, ScheduleColumn::Visitor, ScheduleColumn::GameFile})
                    texts[static_cast<std::size_t>(column)] = "?";
            }
        }
        for (int c = 0; c < kScheduleColumnCount; ++c)
            m_list->setItem(static_cast<int>(i), c, new QTableWidgetItem(utf8(texts[static_cast<std::size_t>(c)])));
    }
    // The remembered row is selected only after all rows exist; -1 clears the selection.
    const int selected = runState().selected;
    if (selected >= 0)
        m_list->selectRow(selected);
    else
        m_list->clearSelection();
    m_updating = false;
}

void ScheduleDialog::selectRow(int row)
{
    // Rows outside the schedule are ignored, which also covers the -1 sent when the current cell
    // is cleared.
    if (row < 0 || row >= static_cast<int>(m_schedule.count()))
        return;
    runState().selected = row;
    m_updating = true;
    m_list->selectRow(row);
    m_updating = false;
    showCurrentEvent();
}

// Copies the selected event before sorting and finds it again afterwards by comparing its bytes
// with each event. The first identical event wins, so with two identical events the selection may
// land on the other one, which holds the same data.
void ScheduleDialog::sortByColumn(int column)
{
    if (column < 0 || column >= kScheduleColumnCount)
        return;
    // The selection follows its event to its new place.
    RunState& state = runState();
    std::optional<SCHEDULE_EVENT> selected;
    if (state.selected >= 0)
        selected = m_schedule.events[static_cast<std::size_t>(state.selected)];
    bool& flag = m_sortFlags[static_cast<std::size_t>(column)];
    SortSchedule(m_schedule, column, flag);
    // The flag is toggled after the sort, so the next click on this heading sorts in the other
    // order.
    flag = !flag;
    if (selected) {
        state.selected = -1;
        for (std::size_t i = 0; i < m_schedule.count(); ++i) {
            if (std::memcmp(&m_schedule.events[i], &*selected, sizeof(SCHEDULE_EVENT)) == 0) {
                state.selected = static_cast<int>(i);
                break;
            }
        }
    }
    rebuildList();
}

// Adds the working event as readFields leaves it. clearAll then shows a fresh event, and
// rebuildList shows the schedule wherever Schedule::addEvent placed the new one.
void ScheduleDialog::addEvent()
{
    playQuestionSound();
    if (!readFields())
        return;
    m_schedule.addEvent(runState().current);
    clearAll();
    rebuildList();
}

void ScheduleDialog::deleteEvent()
{
    playQuestionSound();
    const int selected = runState().selected;
    // Nothing happens for an empty schedule or for a new event that has no row.
    if (m_schedule.count() == 0 || selected < 0)
        return;
    m_schedule.deleteEvent(static_cast<std::size_t>(selected));
    clearAll();
    rebuildList();
}

// Replaces the selected event with the form's contents. A bad date, an empty schedule or no
// selection leaves the schedule unchanged.
void ScheduleDialog::updateEvent()
{
    playQuestionSound();
    const int selected = runState().selected;
    if (m_schedule.count() == 0 || selected < 0)
        return;
    if (!readFields())
        return;
    m_schedule.replaceEvent(static_cast<std::size_t>(selected), runState().current);
    clearAll();
    rebuildList();
}

// Drops the selection and shows a fresh event dated today. setCurrentCell(-1, -1) runs under
// m_updating, so the row -1 it signals is not acted on.
void ScheduleDialog::clearAll()
{
    runState().selected = -1;
    m_homeSet = m_visitorSet = m_gameFileSet = false;
    m_updating = true;
    m_list->clearSelection();
    m_list->setCurrentCell(-1, -1);
    m_updating = false;
    m_home->clear();
    m_visitor->clear();
    m_game->clear();
    m_type->setCurrentIndex(static_cast<int>(EventType::Game) - 1);
    showCurrentEvent();
}

// The calendar starts on the typed date when it parses, otherwise today, and a cancelled calendar
// leaves the text as it was. Only the text box changes here; readFields takes the date from it
// later.
void ScheduleDialog::chooseDate()
{
    playQuestionSound();
    CalendarDate start = today();
    if (const auto typed = ReadTypedDate(m_date->text().toStdString()).date)
        start = *typed;
    CalendarDialog dialog(start, 0, 3000, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_date->setText(utf8(DateText(dialog.date())));
}

// A cancelled file dialog clears the team's file, name and edit box. A file that loads has its
// path and team name copied into the working event. A load failure or an overlong path returns
// before the flags change, keeping the previous team.
void ScheduleDialog::chooseTeam(bool home)
{
    if (m_gameFileSet) {
        MessageBox::warning(this,
                            Message{"Teams already set in Game File", "Game File Selected!", Icon::None, Buttons::Ok});
        return;
    }
    playQuestionSound();
    SCHEDULE_EVENT& event = runState().current;
    auto& file = home ? event.homeFile : event.visitorFile;
    auto& name = home ? event.homeName : event.visitorName;
    FieldEdit* edit = home ? m_home : m_visitor;
    const auto choice = FileDialog::open(this, home ? tr("Home Team") : tr("Visiting Team"),
                                         QString::fromLatin1(kTeamFilter), QStringLiteral("tem"));
    if (!choice.ok()) {
        setText(file, "");
        setText(name, "");
        edit->clear();
    } else {
        Team team;
        GuiPrompter prompter(this);
        const std::string path = choice.path.toStdString();
        const FileResult loaded = LoadTeam(team, path, &prompter);
        if (!loaded) {
            MessageBox::warning(this, Message{"The team file could not be read.\n" + loaded.error, "Cannot Open",
                                              Icon::Warning, Buttons::Ok});
            return;
        }
        if (!storePath(this, file, path))
            return;
        // The whole name field is copied byte for byte, so the event shows the team's name exactly
        // as the team file stores it.
        std::memcpy(name, team.name, sizeof(name));
        edit->showField(name);
    }
    (home ? m_homeSet : m_visitorSet) = !textIsEmpty(file);
    updateCaptions();
}

// With a file set, it loads that file or its bare name, runs TeamEdit, and saves back to whichever
// name loaded; that name also becomes the event's path. Without a file, it runs TeamEdit on an
// empty team, then asks where to save, suggesting the team's name. A cancel or a failed load or
// save at any step returns with the event unchanged.
void ScheduleDialog::createOrEditTeam(bool home)
{
    if (m_gameFileSet) {
        MessageBox::warning(
            this, Message{"Edit Team by Selecting Game Edit Button", "Game File Selected!", Icon::None, Buttons::Ok});
        return;
    }
    playQuestionSound();
    SCHEDULE_EVENT& event = runState().current;
    auto& file = home ? event.homeFile : event.visitorFile;
    auto& name = home ? event.homeName : event.visitorName;
    FieldEdit* edit = home ? m_home : m_visitor;
    GuiPrompter prompter(this);
    Team team;
    if (!textIsEmpty(file)) {
        const auto used = loadTeamOrBareName(team, pathOf(file), &prompter);
        if (!used) {
            MessageBox::warning(this,
                                Message{"Can't load team !", "File corrupt or missing ?", Icon::None, Buttons::Ok});
            return;
        }
        TeamEdit dialog(team, m_printer, false, this);
        if (dialog.exec() != cmd::ResultOk)
            return;
        const FileResult saved = SaveTeam(team, *used);
        if (!saved) {
            MessageBox::warning(this, Message{"The team could not be saved.\n" + saved.error, "Cannot Save",
                                              Icon::Warning, Buttons::Ok});
            return;
        }
        setText(file, *used);
    } else {
        TeamEdit dialog(team, m_printer, false, this);
        if (dialog.exec() != cmd::ResultOk)
            return;
        const auto choice = FileDialog::save(this, tr("Save Team"), QString::fromLatin1(kTeamFilter),
                                             QStringLiteral("tem"), utf8(fieldUtf8(team.name)));
        if (!choice.ok())
            return;
        const std::string path = choice.path.toStdString();
        // An overlong path is refused before saving, so no file is written that the event cannot
        // name; storePath is called here only for its warning.
        if (path.size() > sizeof(file) - 1) {
            storePath(this, file, path);
            return;
        }
        const FileResult saved = SaveTeam(team, path);
        if (!saved) {
            MessageBox::warning(this, Message{"The team could not be saved.\n" + saved.error, "Cannot Save",
                                              Icon::Warning, Buttons::Ok});
            return;
        }
        setText(file, path);
    }
    // The event names the team as it is now called.
    std::memcpy(name, team.name, sizeof(name));
    edit->showField(name);
    (home ? m_homeSet : m_visitorSet) = true;
    updateCaptions();
}

void ScheduleDialog::selectGame()
{
    playQuestionSound();
    const auto choice =
        FileDialog::open(this, tr("Select Game"), QString::fromLatin1(kGameFilter), QStringLiteral("gam"));
    // A cancelled game choice clears the whole form through clearAll, dropping the selection as
    // well.
    if (!choice.ok()) {
        clearAll();
        return;
    }
    Game game;
    const std::string path = choice.path.toStdString();
    GuiPrompter prompter(this);
    if (!LoadGame(game, path, &prompter)) {
        MessageBox::warning(this, Message{"Can't load game !", "File corrupt ?", Icon::None, Buttons::Ok});
        return;
    }
    SCHEDULE_EVENT& event = runState().current;
    // storePath refuses an overlong path, in which case the event gets no game and the flag stays
    // unset.
    if (!storePath(this, event.gameFile, path))
        return;
    playQuestionSound();
    // The teams and field are shown from the game, and readFields later stores these texts into
    // the event's names and field.
    m_gameFileSet = true;
    m_game->setText(versusText(game));
    m_home->setText(utf8(fieldUtf8(game.header.homeTeamName)));
    m_visitor->setText(utf8(fieldUtf8(game.header.visitingTeamName)));
    m_field->setText(utf8(fieldUtf8(game.header.field)));
    updateCaptions();
}

// An event not yet in the schedule cannot be started; the user is offered to add it, and the
// dialog stays open either way. With a game attached, the dialog closes with ResultOpenEventGame,
// and runScheduleCommand opens that event's game. Otherwise a new game is built from the two team
// files and kept in m_started for startedGame().
void ScheduleDialog::startOrEdit()
{
    RunState& state = runState();
    if (state.selected < 0) {
        const Answer answer =
            MessageBox::warning(this, Message{"Want to Add This Event to Schedule Before Starting Game?",
                                              "Event Not in Schedule", Icon::None, Buttons::YesNo});
        if (answer == Answer::Yes)
            addEvent();
        return;
    }
    if (m_gameFileSet) {
        playQuestionSound();
        done(cmd::ResultOpenEventGame);
        return;
    }
    if (!m_homeSet || !m_visitorSet) {
        MessageBox::warning(this,
                            Message{"You must first select teams.", "Team Not Selected", Icon::Warning, Buttons::Ok});
        return;
    }
    // The date is read again from the box, since it may have been changed without Update.
    const TypedDate date = ReadTypedDate(m_date->text().toStdString());
    if (!date.date) {
        MessageBox::warning(this, Message{date.problem, "Invalid Date", Icon::Warning, Buttons::Ok});
        return;
    }
    // The working event is used here, so team files chosen but not yet stored with Update still
    // decide the game's teams.
    const SCHEDULE_EVENT& event = state.current;
    GuiPrompter prompter(this);
    Game game;
    const FileResult made = NewGameFromTeams(game, pathOf(event.homeFile), pathOf(event.visitorFile), &prompter);
    if (!made) {
        MessageBox::warning(this, Message{"The game could not be set up from the event's teams.\n" + made.error,
                                          "Cannot Start", Icon::Warning, Buttons::Ok});
        return;
    }
    game.header.year = date.date->year;
    game.header.month = static_cast<uint8_t>(date.date->month);
    game.header.day = static_cast<uint8_t>(date.date->day);
    // The names keep their stored bytes.
    setText(game.header.homeTeamName, textOf(event.homeName));
    setText(game.header.visitingTeamName, textOf(event.visitorName));
    game.homeRuns = 0;
    game.visitorRuns = 0;
    m_field->storeInto(game.header.field);
    // The typed time goes into a copy, so the working event keeps its own time.
    SCHEDULE_EVENT times = event;
    ApplyEventTimeText(times, m_time->text().toStdString());
    game.header.startHour = times.hour;
    game.header.startMinute = times.minute;
    game.isNew = 0;
    m_started = std::move(game);
    playQuestionSound();
    done(cmd::ResultStartGame);
}

void ScheduleDialog::exportSchedule()
{
    const auto target = chooseExportTarget(this, QString());
    if (!target)
        return;
    // writeExport calls this with the chosen format and with whether the text is appended to an
    // existing file; both writers receive that flag.
    writeExport(this, *target, [this](bool html, bool appending) {
        return html ? ScheduleHtmlText(m_schedule, ShellContext::instance().settings, appending, currentPageTime())
                    : ScheduleCsvText(m_schedule, appending);
    });
}

// OK and Close both play the sound and end the dialog with the command result codes that
// runScheduleCommand checks.
void ScheduleDialog::accept()
{
    playQuestionSound();
    done(cmd::ResultOk);
}

void ScheduleDialog::reject()
{
    playQuestionSound();
    done(cmd::ResultCancel);
}

// ---- Schedule > New and Edit ----

namespace {

// The warning is shown here; callers act only on the returned flag.
bool saveScheduleReporting(QWidget* parent, Schedule& schedule, const std::string& path)
{
    const FileResult saved = SaveSchedule(schedule, path);
    if (!saved)
        MessageBox::warning(parent, Message{"The schedule could not be saved.\n" + saved.error, "Cannot Save",
                                            Icon::Warning, Buttons::Ok});
    return saved.ok;
}

// '.ext' is appended only when the chosen file name has no dot at all: "Spring" becomes
// "Spring.sch", while "Spring.v2" is kept as it is.
std::string withExtension(const QString& chosen, const char* extension)
{
    return (QFileInfo(chosen).fileName().contains(u'.') ? chosen : chosen + u'.' + QLatin1String(extension))
        .toStdString();
}

} // namespace

// Edit loads a schedule first and stops if it cannot be read, while New starts from an empty
// schedule. After the dialog, the schedule is saved, then the result code decides whether a
// started game or the event's existing game is opened in GameEdit.
void runScheduleCommand(const ScheduleCommandHost& host, bool newSchedule)
{
    QWidget* parent = host.parent;
    Schedule schedule;
    std::string schedulePath;
    if (!newSchedule) {
        const auto choice = FileDialog::open(parent, QObject::tr("Open Schedule"), QString::fromLatin1(kScheduleFilter),
                                             QStringLiteral("sch"));
        if (!choice.ok())
            return;
        schedulePath = withExtension(choice.path, "sch");
        const FileResult loaded = LoadSchedule(schedule, schedulePath);
        if (!loaded) {
            // Writing the dialog's schedule back over a file that could not be read would destroy it.
            MessageBox::warning(parent, Message{"The schedule file could not be read.\n" + loaded.error, "Cannot Open",
                                                Icon::Warning, Buttons::Ok});
            return;
        }
    }

    ScheduleDialog dialog(schedule, host.printer, parent);
    const int result = dialog.exec();
    if (newSchedule) {
        // A new schedule is offered for saving only after OK, Start or opening the event's game;
        // any other result drops it.
        if (result != cmd::ResultOk && result != cmd::ResultStartGame && result != cmd::ResultOpenEventGame)
            return;
        const auto choice = FileDialog::save(parent, QObject::tr("Save Schedule"), QString::fromLatin1(kScheduleFilter),
                                             QStringLiteral("sch"));
        if (choice.ok()) {
            schedulePath = withExtension(choice.path, "sch");
            if (!saveScheduleReporting(parent, schedule, schedulePath))
                schedulePath.clear();
        }
    } else if (!saveScheduleReporting(parent, schedule, schedulePath)) {
        // Whatever closed the dialog, the schedule goes back to its file.
        schedulePath.clear();
    }

    // Read from the run state after exec(), since the static state still holds the row the game
    // was started from.
    const int selected = ScheduleDialog::selectedIndex();
    if (result == cmd::ResultStartGame) {
        Game& game = dialog.startedGame();
        GameEdit edit(game, host.printer, parent);
        const int answer = edit.exec();
        if (answer != cmd::ResultOk && answer != cmd::ResultStartGame)
            return;
        const auto choice =
            FileDialog::save(parent, QObject::tr("Save Game"), QString::fromLatin1(kGameFilter), QStringLiteral("gam"));
        if (!choice.ok())
            return;
        const std::string gamePath = withExtension(choice.path, "gam");
        if (!saveGameReporting(parent, game, gamePath))
            return;
        if (selected >= 0 && selected < static_cast<int>(schedule.count())) {
            SCHEDULE_EVENT& event = schedule.events[static_cast<std::size_t>(selected)];
            // The saved game's path goes into the selected event, and the schedule is saved once
            // more so the event keeps it.
            if (storePath(parent, event.gameFile, gamePath) && !schedulePath.empty())
                saveScheduleReporting(parent, schedule, schedulePath);
        }
        // Scoring starts only when GameEdit itself was closed with Start, and only after the game
        // has been saved.
        if (answer == cmd::ResultStartGame && host.startScoring)
            host.startScoring(game, true);
    } else if (result == cmd::ResultOpenEventGame) {
        if (selected < 0 || selected >= static_cast<int>(schedule.count()))
            return;
        Game game;
        GuiPrompter prompter(parent);
        if (!loadGameOrBareName(game, pathOf(schedule.events[static_cast<std::size_t>(selected)].gameFile),
                                &prompter)) {
            MessageBox::warning(parent, Message{"Can't load game !", "File corrupt ?", Icon::None, Buttons::Ok});
            return;
        }
        // Held while the game is edited here, so that no other program starts scoring it meanwhile.
        DocumentLock editing;
        // acquire returns the holder when the lock is already taken; the user is then told who
        // holds the game, and nothing is edited.
        if (const auto holder = editing.acquire(pathOf(game.filePath))) {
            tellGameInUse(parent, pathOf(game.filePath), *holder);
            return;
        }
        GameEdit edit(game, host.printer, parent);
        const int answer = edit.exec();
        if (answer == cmd::ResultStartGame) {
            // The lock is released before startScoring is handed the game.
            editing.release();
            if (host.startScoring)
                host.startScoring(game, false);
        } else if (answer == cmd::ResultOk) {
            // OK saves the edited game back to its own file path.
            saveGameReporting(parent, game, pathOf(game.filePath), true);
        }
    }
}

} // namespace tallyvane

/*
 * Edits a game's information in a working copy of its header. loadControls fills the boxes from
 * that copy, and readControls writes them back only after OK or Start has passed its checks.
 * Select Team and Edit Team change the game's home and visitors teams directly, set the header's
 * team names and the chosen flags, and refresh the two summaries. The calendar writes its date
 * into the working header and the date box. Every box and button gets the object name "id"
 * followed by its number.
 */
#include "shell/GameEdit.h"

#include "common/CommandIds.h"
#include "common/FieldEdit.h"
#include "common/FileDialog.h"
#include "common/MessageBox.h"
#include "files/GameFile.h"
#include "files/TeamFile.h"
#include "model/Calendar.h"
#include "model/Lineup.h"
#include "model/TextCodec.h"
#include "scoring/MinuteSpinBox.h"
#include "shell/CalendarDialog.h"
#include "shell/ShellContext.h"
#include "shell/TeamEdit.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tallyvane {

namespace {

constexpr int kStartSound = 502;

// Makes a line box named after its id. A text size of 11, as the date box uses, allows at most 10
// characters.
QLineEdit* lineEdit(QWidget* parent, int id, int textSize)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("id%1").arg(id));
    // The text size counts the terminating zero.
    e->setMaxLength(textSize - 1);
    return e;
}

// The range is inclusive at both ends, so 0 to 23 allows every hour of the day.
QSpinBox* spin(QWidget* parent, int id, int low, int high)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QStringLiteral("id%1").arg(id));
    s->setRange(low, high);
    return s;
}

// Without auto-default, a button that takes focus does not become the default, so Enter in any box
// still goes to OK.
QPushButton* button(QWidget* parent, const QString& text, int id)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QStringLiteral("id%1").arg(id));
    b->setAutoDefault(false);
    return b;
}

// A name box of a header field: as many characters as the field holds bytes less one, and no more bytes.
QLineEdit* nameEdit(QWidget* parent, int id, std::size_t fieldSize)
{
    auto* e = new FieldEdit(fieldSize, static_cast<int>(fieldSize) - 1, parent);
    e->setObjectName(QStringLiteral("id%1").arg(id));
    return e;
}

// Turns a fixed-size char field of the header or a team into a QString through fieldUtf8, for a
// box or a summary.
template <std::size_t N>
QString fieldText(const char (&field)[N])
{
    return QString::fromStdString(fieldUtf8(field));
}

} // namespace

// An existing game already holds both teams, so both chosen flags start true; a new game has
// neither until Select Team succeeds. An attendance text size of 15 allows up to 14 characters.
GameEdit::GameEdit(Game& game, PrintService* printer, QWidget* parent)
    : RememberPosDialog(parent), m_game(game), m_printer(printer), m_header(game.header), m_homeChosen(!game.isNew),
      m_visitorsChosen(!game.isNew), m_date(lineEdit(this, 150, 11)),
      m_field(nameEdit(this, 152, sizeof(GAME_HEADER::field))), m_startHour(spin(this, 104, 0, 23)),
      m_startMinute(new MinuteSpinBox(this)), m_durationHours(spin(this, 106, 0, 23)),
      m_durationMinutes(new MinuteSpinBox(this)), m_season(spin(this, 153, 0, 9999)),
      m_attendance(lineEdit(this, 160, 15)), m_homeSummary(new QLabel(this)), m_visitorsSummary(new QLabel(this))
{
    setWindowTitle(tr("Edit Game Information"));
    setObjectName(QStringLiteral("GameEdit"));
    if (game.isNew) {
        // A new game starts from today's date and the new-game values, whatever the record held.
        m_header = Game().header;
    }
    m_startMinute->setObjectName(QStringLiteral("id105"));
    m_durationMinutes->setObjectName(QStringLiteral("id107"));
    // The upper bound is the largest 32-bit int, the type of the header's attendance field.
    m_attendance->setValidator(new QIntValidator(0, 2147483647, m_attendance));
    // The four umpire boxes take ids 154 to 157.
    for (int i = 0; i < 4; ++i)
        m_umpires[static_cast<std::size_t>(i)] = nameEdit(this, 154 + i, sizeof(GAME_HEADER::umpire1));
    m_homeSummary->setObjectName(QStringLiteral("id158"));
    m_visitorsSummary->setObjectName(QStringLiteral("id159"));
    // An unchosen team's summary is empty but keeps the 200 by 80 framed panel, with its text at
    // the top left.
    for (QLabel* summary : {m_homeSummary, m_visitorsSummary}) {
        summary->setMinimumSize(200, 80);
        summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        summary->setFrameShape(QFrame::StyledPanel);
    }

    // OK and Cancel carry ids 1 and 2, the same numbers as the results they end the dialog with.
    auto* calendar = button(this, tr("&Calendar..."), 110);
    auto* selectHome = button(this, tr("Select Team"), 120);
    auto* editHome = button(this, tr("Edit Team"), 121);
    auto* selectVisitors = button(this, tr("Select Team"), 122);
    auto* editVisitors = button(this, tr("Edit Team"), 123);
    auto* startButton = button(this, tr("Start"), 124);
    auto* ok = button(this, tr("&OK"), 1);
    // Because every button here has auto-default turned off, this makes OK the button that Enter
    // triggers from any box.
    ok->setDefault(true);
    auto* cancel = button(this, tr("&Cancel"), 2);
    connect(calendar, &QPushButton::clicked, this, &GameEdit::openCalendar);
    // One pair of slots serves both teams: the lambda passes true for the home team and false for
    // the visitors.
    connect(selectHome, &QPushButton::clicked, this, [this] { selectTeam(true); });
    connect(editHome, &QPushButton::clicked, this, [this] { editTeam(true); });
    connect(selectVisitors, &QPushButton::clicked, this, [this] { selectTeam(false); });
    connect(editVisitors, &QPushButton::clicked, this, [this] { editTeam(false); });
    connect(startButton, &QPushButton::clicked, this, &GameEdit::start);
    // These reach the overridden accept and reject, which check and report before calling done,
    // instead of closing at once.
    connect(ok, &QPushButton::clicked, this, &GameEdit::accept);
    connect(cancel, &QPushButton::clicked, this, &GameEdit::reject);

    // Labels sit in column 0 and boxes in column 1; the calendar button takes column 2 next to the
    // date, and the field and time rows span columns 1 and 2.
    auto* info = new QGridLayout;
    info->addWidget(new QLabel(tr("Date:"), this), 0, 0);
    info->addWidget(m_date, 0, 1);
    info->addWidget(calendar, 0, 2);
    info->addWidget(new QLabel(tr("Field:"), this), 1, 0);
    info->addWidget(m_field, 1, 1, 1, 2);
    info->addWidget(new QLabel(tr("Start Time:"), this), 2, 0);
    auto* startTime = new QHBoxLayout;
    startTime->addWidget(m_startHour);
    startTime->addWidget(new QLabel(QStringLiteral(":"), this));
    startTime->addWidget(m_startMinute);
    startTime->addStretch();
    info->addLayout(startTime, 2, 1, 1, 2);
    info->addWidget(new QLabel(tr("Duration:"), this), 3, 0);
    auto* duration = new QHBoxLayout;
    duration->addWidget(m_durationHours);
    duration->addWidget(new QLabel(QStringLiteral(":"), this));
    duration->addWidget(m_durationMinutes);
    duration->addStretch();
    info->addLayout(duration, 3, 1, 1, 2);
    info->addWidget(new QLabel(tr("Season:"), this), 4, 0);
    info->addWidget(m_season, 4, 1);
    info->addWidget(new QLabel(tr("Attendance:"), this), 5, 0);
    info->addWidget(m_attendance, 5, 1);

    auto* umpires = new QGroupBox(tr("Umpires:"), this);
    auto* umpireForm = new QFormLayout(umpires);
    for (int i = 0; i < 4; ++i)
        umpireForm->addRow(QStringLiteral("%1.").arg(i + 1), m_umpires[static_cast<std::size_t>(i)]);

    // Builds one team's group: its summary label above its Select and Edit buttons. The box is
    // parented to the dialog.
    auto teamBox = [this](const QString& title, QLabel* summary, QPushButton* select, QPushButton* edit) {
        auto* box = new QGroupBox(title, this);
        auto* l = new QVBoxLayout(box);
        l->addWidget(summary);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(select);
        buttons->addWidget(edit);
        l->addLayout(buttons);
        return box;
    };

    auto* left = new QVBoxLayout;
    left->addLayout(info);
    left->addWidget(umpires);
    auto* right = new QVBoxLayout;
    right->addWidget(teamBox(tr("Home Team:"), m_homeSummary, selectHome, editHome));
    right->addWidget(teamBox(tr("Visiting Team:"), m_visitorsSummary, selectVisitors, editVisitors));
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(startButton);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    // Keys move through the boxes as they stand on the screen, not in the order they were made.
    QWidget* const order[] = {m_date,          calendar,          m_field,      m_startHour,  m_startMinute,
                              m_durationHours, m_durationMinutes, m_season,     m_attendance, m_umpires[0],
                              m_umpires[1],    m_umpires[2],      m_umpires[3], selectHome,   editHome,
                              selectVisitors,  editVisitors,      startButton,  ok,           cancel};
    // Chains each widget to the next, so the 20 widgets need 19 calls: date to calendar, calendar
    // to field, and so on down to Cancel.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The boxes are filled from m_header after any new-game reset, and the summaries show only the
    // teams already chosen.
    loadControls();
    refreshSummaries();
}

// The three texts fill %1 to %3 in a single arg call, and the batter count then fills %4.
QString GameEdit::teamSummary(const Team& team, bool home)
{
    QString text = QStringLiteral("Name: %1\nCoach: %2\nManager: %3\nBatters: %4")
                       .arg(fieldText(team.name), fieldText(team.coach), fieldText(team.manager))
                       .arg(team.battersInLineup);
    return home ? text : text + u'\n';
}

// Copies the header's numbers into int32_t locals and then into the boxes; the date box shows
// DateText of the header's year, month and day.
void GameEdit::loadControls()
{
    const int32_t season = m_header.season, attendance = m_header.attendance, year = m_header.year;
    const int32_t startHour = m_header.startHour, startMinute = m_header.startMinute;
    const int32_t durationHours = m_header.durationHours, durationMinutes = m_header.durationMinutes;
    m_season->setValue(season);
    m_attendance->setText(QString::number(attendance));
    m_date->setText(QString::fromStdString(DateText({year, m_header.month, m_header.day})));
    m_field->setText(fieldText(m_header.field));
    m_umpires[0]->setText(fieldText(m_header.umpire1));
    m_umpires[1]->setText(fieldText(m_header.umpire2));
    m_umpires[2]->setText(fieldText(m_header.umpire3));
    m_umpires[3]->setText(fieldText(m_header.umpire4));
    m_startHour->setValue(startHour);
    m_startMinute->setValue(startMinute);
    m_durationHours->setValue(durationHours);
    m_durationMinutes->setValue(durationMinutes);
}

// interpretText commits a value that was typed into a spin box but not yet taken, so value() below
// returns what the user sees.
void GameEdit::readControls()
{
    for (QSpinBox* s : {m_startHour, static_cast<QSpinBox*>(m_startMinute), m_durationHours,
                        static_cast<QSpinBox*>(m_durationMinutes), m_season})
        s->interpretText();
    // The date was checked before (checkDate); one that cannot be read keeps the date the game had.
    if (const auto date = ReadTypedDate(m_date->text().toStdString()).date) {
        // Only a readable date reaches the header; its month and day are narrowed to the header's
        // byte fields.
        m_header.year = date->year;
        m_header.month = static_cast<uint8_t>(date->month);
        m_header.day = static_cast<uint8_t>(date->day);
    }
    // A new game's texts hold a single blank, so a name typed into the box follows it: keep the name without
    // the blanks around it, and a box of blanks as it is.
    const auto typed = [](const QLineEdit* box) {
        const QString name = box->text().trimmed();
        return (name.isEmpty() ? box->text() : name).toStdString();
    };
    // Each name goes into its fixed header field through setFieldUtf8; the FieldEdit boxes have
    // already kept the text within the field's bytes.
    setFieldUtf8(m_header.field, typed(m_field));
    setFieldUtf8(m_header.umpire1, typed(m_umpires[0]));
    setFieldUtf8(m_header.umpire2, typed(m_umpires[1]));
    setFieldUtf8(m_header.umpire3, typed(m_umpires[2]));
    setFieldUtf8(m_header.umpire4, typed(m_umpires[3]));
    m_header.startHour = m_startHour->value();
    m_header.startMinute = m_startMinute->value();
    m_header.durationHours = m_durationHours->value();
    m_header.durationMinutes = m_durationMinutes->value();
    m_header.season = m_season->value();
    // toInt gives 0 for text it cannot read, including an empty box.
    m_header.attendance = m_attendance->text().toInt();
}

// An unchosen team shows an empty summary; the visitors' summary ends with one more line end than
// the home team's.
void GameEdit::refreshSummaries()
{
    m_homeSummary->setText(m_homeChosen ? teamSummary(m_game.home, true) : QString());
    m_visitorsSummary->setText(m_visitorsChosen ? teamSummary(m_game.visitors, false) : QString());
}

// Opens the calendar on the working header's date, unless the date box holds a readable date,
// which takes precedence.
void GameEdit::openCalendar()
{
    const int32_t year = m_header.year;
    CalendarDate start{year, m_header.month, m_header.day};
    if (const auto typed = ReadTypedDate(m_date->text().toStdString()).date)
        start = *typed;
    // The calendar offers years 0 to 3000.
    CalendarDialog dialog(start, 0, 3000, this);
    // Cancelling the calendar changes neither the header nor the date box.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const CalendarDate chosen = dialog.date();
    m_header.year = chosen.year;
    m_header.month = static_cast<uint8_t>(chosen.month);
    m_header.day = static_cast<uint8_t>(chosen.day);
    // Only the date changes: what was typed into the other boxes stays.
    m_date->setText(QString::fromStdString(DateText(chosen)));
}

// Loads a team file into the game as the home or visiting team, then copies the team's name into
// the header and marks the team as chosen.
void GameEdit::selectTeam(bool home)
{
    ShellContext::instance().playSound(sound::Question);
    // The filter is given as a description and a pattern separated by bars, limiting the choice to
    // .tem files.
    const auto choice = FileDialog::open(this, home ? tr("Open Home Team File") : tr("Open Visiting Team File"),
                                         home ? QStringLiteral("Open Home Team File|*.tem|")
                                              : QStringLiteral("Open Visiting Team File|*.tem|"),
                                         QStringLiteral("tem"));
    if (!choice.ok())
        return;
    GuiPrompter prompter(this);
    // SetGameTeam loads straight into m_game and may ask questions through the prompter; if it
    // fails, its error is shown under a fixed first line.
    const FileResult loaded = SetGameTeam(m_game, home, choice.path.toStdString(), &prompter);
    if (!loaded) {
        MessageBox::warning(this, Message{"The team file could not be read.\n" + loaded.error, "Cannot Open",
                                          Icon::Warning, Buttons::Ok});
        return;
    }
    const Team& team = home ? m_game.home : m_game.visitors;
    if (home) {
        setText(m_header.homeTeamName, textOf(team.name));
        m_homeChosen = true;
    } else {
        setText(m_header.visitingTeamName, textOf(team.name));
        m_visitorsChosen = true;
    }
    refreshSummaries();
}

// Edits a copy of a chosen team; the game's team takes the copy only when the editor ends with
// ResultOk, so cancelling leaves the team as it was.
void GameEdit::editTeam(bool home)
{
    ShellContext::instance().playSound(sound::Question);
    // Editing requires a team to have been chosen first, through Select Team or by the game being
    // an existing one.
    if (!(home ? m_homeChosen : m_visitorsChosen)) {
        MessageBox::warning(this,
                            Message{"You must first select a team.", "Team Not Selected", Icon::Warning, Buttons::Ok});
        return;
    }
    Team& team = home ? m_game.home : m_game.visitors;
    Team copy = team;
    TeamEdit dialog(copy, m_printer, ShellContext::instance().inGame(), this, true);
    if (dialog.exec() != cmd::ResultOk)
        return;
    team = copy;
    // The roster editor may have switched the designated hitter; the game file keeps that flag a second time.
    m_game.setUsesDH(home, team.usesDH != 0);
    if (home)
        setText(m_header.homeTeamName, textOf(team.name));
    else
        setText(m_header.visitingTeamName, textOf(team.name));
    refreshSummaries();
}

// When the date is unreadable, the reader's own problem text is shown, and the whole date text is
// selected so that typing replaces it.
bool GameEdit::checkDate()
{
    const TypedDate date = ReadTypedDate(m_date->text().toStdString());
    if (date.date)
        return true;
    MessageBox::warning(this, Message{date.problem, "Invalid Date", Icon::Warning, Buttons::Ok});
    m_date->setFocus();
    m_date->selectAll();
    return false;
}

// The order of checks is date first, then both teams, then, for a new game only, the lineups. The
// boxes are read only after every check passes, so a refused Start leaves the working header
// without the typed values.
void GameEdit::start()
{
    if (!checkDate())
        return;
    if (!m_homeChosen || !m_visitorsChosen) {
        MessageBox::warning(this,
                            Message{"You must first select teams.", "Team Not Selected", Icon::Warning, Buttons::Ok});
        return;
    }
    if (m_game.isNew) {
        // CheckLineups gives back a message when the lineups are not ready to start, and that
        // message is shown as it is.
        if (const auto fault = CheckLineups(m_game)) {
            MessageBox::warning(this, *fault);
            return;
        }
    }
    ShellContext::instance().playSound(kStartSound);
    readControls();
    // The game's header takes the working copy, and the dialog ends with the start-game result
    // rather than OK.
    m_game.header = m_header;
    done(cmd::ResultStartGame);
}

// Saving requires a valid date and both teams, but not the lineup check that Start makes.
void GameEdit::accept()
{
    if (!checkDate())
        return;
    if (!m_homeChosen || !m_visitorsChosen) {
        MessageBox::warning(this, Message{"Teams Not Selected.", "Cannot Save", Icon::Warning, Buttons::Ok});
        return;
    }
    ShellContext::instance().playSound(sound::Question);
    readControls();
    m_game.header = m_header;
    done(cmd::ResultOk);
}

// The game's header keeps its old values, but teams already loaded or edited in this dialog stay
// in the game.
void GameEdit::reject()
{
    ShellContext::instance().playSound(sound::Question);
    done(cmd::ResultCancel);
}

} // namespace tallyvane

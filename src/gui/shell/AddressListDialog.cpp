/*
 * Edits each player's address record in the team it holds by reference; the table's rows and the
 * team's players and personalInfo records are matched by index. Clicking a row calls selectRow,
 * which sets m_selected and has showPlayer copy that record into the edit boxes. Update writes the
 * boxes back, clears the selection and rebuilds the table. m_updating is raised around every
 * selection the code makes itself, so the table's currentCellChanged does not re-enter selectRow.
 * Sorting reorders the team itself, alternating direction per column through m_sortFlags; export,
 * print and mail read the team as it stands.
 */
#include "shell/AddressListDialog.h"

#include "common/ActionButton.h"
#include "common/CommandIds.h"
#include "common/ExportFile.h"
#include "common/FieldEdit.h"
#include "common/MessageBox.h"
#include "common/PrintService.h"
#include "print/ListPrintJobs.h"
#include "reports/PrintedLists.h"
#include "files/FileNames.h"
#include "common/PictureLabel.h"
#include "model/Calendar.h"
#include "model/TextCodec.h"
#include "reports/ScheduleExport.h"
#include "shell/CalendarDialog.h"
#include "shell/ShellContext.h"

#include <QDate>
#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tallyvane {

namespace {

// A function-local static, shared by every dialog. It is empty unless setMailOpener filled it, and
// sendMail then falls back to the desktop.
std::function<bool(const QUrl&)>& mailOpener()
{
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

CalendarDate today()
{
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

// Takes the stored fields without any check; the table shows this, while the edit box uses
// shownBirthday.
CalendarDate birthdayOf(const PERSONAL_INFO& info)
{
    const int32_t year = info.birthYear;
    return {year, info.birthMonth, info.birthDay};
}

// A birthday that is not a date (month 1 to 12, day 1 to 31, year 0 to 9999) shows as today.
CalendarDate shownBirthday(const PERSONAL_INFO& info)
{
    // Only each field's range is checked: month 13 gives today, but day 31 with month 2 passes.
    const CalendarDate date = birthdayOf(info);
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31 || date.year < 0 || date.year > 9999)
        return today();
    return date;
}

// The sound played by birthday, printer set-up, OK and Cancel.
void playQuestionSound()
{
    ShellContext::instance().playSound(sound::Question);
}

} // namespace

// Moving an empty function in makes sendMail use the desktop again.
void AddressListDialog::setMailOpener(std::function<bool(const QUrl&)> opener)
{
    mailOpener() = std::move(opener);
}

// Each FieldEdit's first argument is the byte size of the fixed record field it edits and stores
// into.
AddressListDialog::AddressListDialog(Team& team, PrintService* printer, QWidget* parent)
    : RememberPosDialog(parent), m_team(team), m_printer(printer),
      m_name(new FieldEdit(sizeof(PLAYER::name), 24, this)), m_birthday(new QLineEdit(this)),
      m_phone(new FieldEdit(sizeof(PERSONAL_INFO::phone), 24, this)),
      m_address(new FieldEdit(sizeof(PERSONAL_INFO::address), 99, this)),
      m_city(new FieldEdit(sizeof(PERSONAL_INFO::city), 39, this)),
      m_state(new FieldEdit(sizeof(PERSONAL_INFO::state), 39, this)),
      m_zip(new FieldEdit(sizeof(PERSONAL_INFO::zip), 19, this)),
      m_email(new FieldEdit(sizeof(PERSONAL_INFO::email), 49, this)),
      m_note(new FieldEdit(sizeof(PERSONAL_INFO::note), 49, this)), m_list(new QTableWidget(this))
{
    setWindowTitle(tr("Players Personal Info"));
    setObjectName(QStringLiteral("AddressListDialog"));
    // All flags start true, so a column's first sort hands SortRoster true.
    m_sortFlags.fill(true);
    // Every player has an address record beside him.
    if (m_team.personalInfo.size() < m_team.players.size()) {
        // Only the missing tail is added, with today's date as the birthday; existing records are
        // untouched. showPlayer, rebuildList and updateInfo index personalInfo by player index, so
        // it must be at least as long as players.
        const CalendarDate now = today();
        m_team.personalInfo.resize(m_team.players.size(), newPersonalInfo(now.year, static_cast<uint8_t>(now.month),
                                                                          static_cast<uint8_t>(now.day)));
    }

    m_name->setObjectName(QStringLiteral("id150"));
    m_birthday->setObjectName(QStringLiteral("id151"));
    m_birthday->setMaxLength(14);
    m_phone->setObjectName(QStringLiteral("id152"));
    m_address->setObjectName(QStringLiteral("id153"));
    m_city->setObjectName(QStringLiteral("id154"));
    m_state->setObjectName(QStringLiteral("id155"));
    m_zip->setObjectName(QStringLiteral("id156"));
    m_email->setObjectName(QStringLiteral("id157"));
    m_note->setObjectName(QStringLiteral("id158"));

    // With autoDefault off, a focused button does not take Enter; only OK is the default.
    auto plainButton = [this](const QString& text, int id) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QStringLiteral("id%1").arg(id));
        b->setAutoDefault(false);
        return b;
    };
    auto* birthdayButton = plainButton(tr("&Birthday:"), 180);
    birthdayButton->setToolTip(tr("Choose the birthday on a calendar"));
    auto* mailButton = actionButton(this, tr("e&mail"), QStringLiteral("action-mail"),
                                    tr("Write to this address with your mail program (to the whole list when the "
                                       "box is empty)"),
                                    993);

    m_list->setObjectName(QStringLiteral("id159"));
    // This order must match the texts array in rebuildList and the column numbers that
    // sortByColumn passes to SortRoster.
    const QStringList headings = {tr("Name"),  tr("Phone"), tr("Birthday"), tr("Address"), tr("City"),
                                  tr("State"), tr("Zip"),   tr("e-mail"),   tr("Note")};
    m_list->setColumnCount(headings.size());
    m_list->setHorizontalHeaderLabels(headings);
    // The loop runs over headings.size(), so this array must keep one width per heading.
    const int widths[] = {90, 75, 75, 150, 100, 75, 60, 100, 100};
    for (int c = 0; c < headings.size(); ++c)
        m_list->setColumnWidth(c, widths[c]);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 8);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // No in-place editing: every change goes through the boxes and Update.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setShowGrid(true);
    m_list->setWordWrap(false);

    auto* update = plainButton(tr("&Update Info"), 170);
    auto* clear = plainButton(tr("C&lear Boxes"), 171);
    auto* ok = plainButton(tr("&OK"), 1);
    ok->setDefault(true);
    auto* exportButton = actionButton(this, tr("&E"), QStringLiteral("action-export"),
                                      tr("Export the list as a comma-separated or HTML file"), 303);
    auto* print = actionButton(this, tr("&P"), QStringLiteral("action-print"), tr("Print the address list"), 301);
    // The print handler calls m_printer without a check, and it is reached only through this
    // button.
    print->setEnabled(m_printer != nullptr);
    auto* setup = actionButton(this, tr("&S"), QStringLiteral("action-printer-setup"), tr("Printer set-up"), 302);
    auto* cancel = plainButton(tr("&Cancel"), 2);

    connect(birthdayButton, &QPushButton::clicked, this, &AddressListDialog::chooseBirthday);
    connect(mailButton, &QPushButton::clicked, this, &AddressListDialog::sendMail);
    connect(update, &QPushButton::clicked, this, &AddressListDialog::updateInfo);
    connect(clear, &QPushButton::clicked, this, &AddressListDialog::clearBoxes);
    connect(ok, &QPushButton::clicked, this, &AddressListDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &AddressListDialog::reject);
    connect(exportButton, &QPushButton::clicked, this, &AddressListDialog::exportList);
    // The sound plays even when there is no printer service; then nothing else happens.
    connect(setup, &QPushButton::clicked, this, [this] {
        playQuestionSound();
        if (!m_printer)
            return;
        m_printer->setup(this);
    });
    connect(print, &QPushButton::clicked, this, [this] {
        m_printer->print(this, AddressListPrintJob(m_team, QString::fromStdString(addressListTitle(m_team))));
    });
    connect(m_list->horizontalHeader(), &QHeaderView::sectionClicked, this, &AddressListDialog::sortByColumn);
    // The first argument is the new current row. It is ignored while m_updating is set, and when
    // it is -1 after clearBoxes resets the current cell.
    connect(m_list, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!m_updating && row >= 0)
            selectRow(row);
    });

    auto label = [this](const QString& text) { return new QLabel(text, this); };
    // Six columns: the address spans columns 1 to 5, e-mail 1 to 2 and note 4 to 5.
    auto* fields = new QGridLayout;
    fields->addWidget(label(tr("Name:")), 0, 0, Qt::AlignRight);
    fields->addWidget(m_name, 0, 1);
    fields->addWidget(birthdayButton, 0, 2);
    fields->addWidget(m_birthday, 0, 3);
    fields->addWidget(label(tr("Phone:")), 0, 4, Qt::AlignRight);
    fields->addWidget(m_phone, 0, 5);
    fields->addWidget(label(tr("Address:")), 1, 0, Qt::AlignRight);
    fields->addWidget(m_address, 1, 1, 1, 5);
    fields->addWidget(label(tr("City:")), 2, 0, Qt::AlignRight);
    fields->addWidget(m_city, 2, 1);
    fields->addWidget(label(tr("State:")), 2, 2, Qt::AlignRight);
    fields->addWidget(m_state, 2, 3);
    fields->addWidget(label(tr("Zip:")), 2, 4, Qt::AlignRight);
    fields->addWidget(m_zip, 2, 5);
    fields->addWidget(mailButton, 3, 0);
    fields->addWidget(m_email, 3, 1, 1, 2);
    fields->addWidget(label(tr("Note:")), 3, 3, Qt::AlignRight);
    fields->addWidget(m_note, 3, 4, 1, 2);
    // Column 1 (name, address, e-mail) grows twice as fast as columns 3 and 5.
    fields->setColumnStretch(1, 2);
    fields->setColumnStretch(3, 1);
    fields->setColumnStretch(5, 1);

    // "&Update Info" ends left of the centre, "C&lear Boxes" starts right of it.
    auto* infoButtons = new QHBoxLayout;
    infoButtons->addStretch();
    infoButtons->addWidget(update);
    infoButtons->addSpacing(20);
    infoButtons->addWidget(clear);
    infoButtons->addStretch();

    auto* left = new PictureLabel(this);
    left->setResource(501);
    auto* right = new PictureLabel(this);
    right->setResource(501);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(left);
    bottom->addStretch();
    // Each button, the last included, is followed by 20 pixels before the closing stretch.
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
    layout->addLayout(infoButtons);
    layout->addWidget(frame);

    // The opening size becomes the minimum size.
    resize(960, 520);
    setMinimumSize(size());
    // m_selected is still -1 here, so showPlayer clears the boxes and puts today's date in the
    // birthday box.
    rebuildList();
    showPlayer();
}

// An index outside the roster resets the selection to -1 and empties the boxes. The birthday box
// still gets today's date, so the calendar and Update start from a readable date.
void AddressListDialog::showPlayer()
{
    if (m_selected < 0 || m_selected >= static_cast<int>(m_team.players.size())) {
        m_selected = -1;
        for (FieldEdit* e : {m_name, m_phone, m_address, m_city, m_state, m_zip, m_email, m_note})
            e->clear();
        m_birthday->setText(QString::fromStdString(DateText(today())));
        return;
    }
    const auto index = static_cast<std::size_t>(m_selected);
    const PERSONAL_INFO& info = m_team.personalInfo[index];
    m_name->showField(m_team.players[index].name);
    // A stored birthday that is not a date shows as today; an Update on this player then stores
    // today.
    m_birthday->setText(QString::fromStdString(DateText(shownBirthday(info))));
    m_phone->showField(info.phone);
    m_address->showField(info.address);
    m_city->showField(info.city);
    m_state->showField(info.state);
    m_zip->showField(info.zip);
    m_email->showField(info.email);
    m_note->showField(info.note);
}

// m_updating is held for the whole rebuild, because filling the table and selecting a row can
// change the current cell. clearContents keeps the headings, and setRowCount follows the roster.
void AddressListDialog::rebuildList()
{
    m_updating = true;
    m_list->clearContents();
    m_list->setRowCount(static_cast<int>(m_team.players.size()));
    for (std::size_t i = 0; i < m_team.players.size(); ++i) {
        const PERSONAL_INFO& info = m_team.personalInfo[i];
        // The birthday column uses birthdayOf unchecked, so it shows what is stored even when the
        // edit box would show today.
        const std::string texts[kColumnCount] = {fieldUtf8(m_team.players[i].name),
                                                 fieldUtf8(info.phone),
                                                 DateText(birthdayOf(info)),
                                                 fieldUtf8(info.address),
                                                 fieldUtf8(info.city),
                                                 fieldUtf8(info.state),
                                                 fieldUtf8(info.zip),
                                                 fieldUtf8(info.email),
                                                 fieldUtf8(info.note)};
        for (int c = 0; c < kColumnCount; ++c)
            m_list->setItem(static_cast<int>(i), c, new QTableWidgetItem(QString::fromStdString(texts[c])));
    }
    // Reselects the kept row. updateInfo and sortByColumn call clearBoxes first, so for them this
    // clears the selection.
    if (m_selected >= 0)
        m_list->selectRow(m_selected);
    else
        m_list->clearSelection();
    m_updating = false;
}

// A row outside the roster is ignored and the current selection stays as it was.
void AddressListDialog::selectRow(int row)
{
    if (row < 0 || row >= static_cast<int>(m_team.players.size()))
        return;
    m_selected = row;
    m_updating = true;
    m_list->selectRow(row);
    m_updating = false;
    showPlayer();
}

void AddressListDialog::clearBoxes()
{
    m_selected = -1;
    m_updating = true;
    m_list->clearSelection();
    // Resetting the current cell as well as the selection means the next click always changes the
    // current cell, so currentCellChanged fires and fills the boxes.
    m_list->setCurrentCell(-1, -1);
    m_updating = false;
    showPlayer();
}

// The calendar opens on the typed date if it reads as one, otherwise on today, with years 0 to
// 3000. Cancel leaves the box unchanged.
void AddressListDialog::chooseBirthday()
{
    playQuestionSound();
    CalendarDate start = today();
    if (const auto typed = ReadTypedDate(m_birthday->text().toStdString()).date)
        start = *typed;
    CalendarDialog dialog(start, 0, 3000, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_birthday->setText(QString::fromStdString(DateText(dialog.date())));
}

void AddressListDialog::updateInfo()
{
    // With no players or no selected row there is nothing to write to.
    if (m_team.players.empty() || m_selected < 0)
        return;
    const TypedDate birthday = ReadTypedDate(m_birthday->text().toStdString());
    // An unreadable birthday stops the update before any field is stored. The focus goes back to
    // the box with its text selected, so the user can retype it.
    if (!birthday.date) {
        MessageBox::warning(this, Message{birthday.problem, "Invalid Date", Icon::Warning, Buttons::Ok});
        m_birthday->setFocus();
        m_birthday->selectAll();
        return;
    }
    const auto index = static_cast<std::size_t>(m_selected);
    // The name goes into the player record; everything else goes into the address record at the
    // same index.
    m_name->storeInto(m_team.players[index].name);
    PERSONAL_INFO& info = m_team.personalInfo[index];
    info.birthYear = birthday.date->year;
    info.birthMonth = static_cast<uint8_t>(birthday.date->month);
    info.birthDay = static_cast<uint8_t>(birthday.date->day);
    m_phone->storeInto(info.phone);
    m_address->storeInto(info.address);
    m_city->storeInto(info.city);
    m_state->storeInto(info.state);
    m_zip->storeInto(info.zip);
    m_email->storeInto(info.email);
    m_note->storeInto(info.note);
    // The selection is dropped first, so rebuildList shows no selected row and the boxes are left
    // empty.
    clearBoxes();
    rebuildList();
}

void AddressListDialog::sortByColumn(int column)
{
    // Header clicks outside the nine columns are ignored.
    if (column < 0 || column >= kColumnCount)
        return;
    bool& flag = m_sortFlags[static_cast<std::size_t>(column)];
    // SortRoster gets the flag before it is flipped, so clicks on one column alternate, starting
    // from true. The order of the team itself changes, which is why the selection is cleared: the
    // old index may now belong to another player.
    SortRoster(m_team, column, flag);
    flag = !flag;
    clearBoxes();
    rebuildList();
}

void AddressListDialog::exportList()
{
    // The team's name proposes the file's name, never a path: "../../x" stays in the folder chosen.
    const auto target = chooseExportTarget(this, QString::fromStdString(FileNameFromText(fieldUtf8(m_team.name))));
    if (!target)
        return;
    // writeExport asks for HTML or comma-separated text and says whether it appends. Only the HTML
    // text uses the settings and the page time.
    writeExport(this, *target, [this](bool html, bool appending) {
        return html ? AddressListHtmlText(m_team, ShellContext::instance().settings, appending, currentPageTime())
                    : AddressListCsvText(m_team, appending);
    });
}

QUrl AddressListDialog::mailUrl() const
{
    QStringList addresses;
    // An address typed in the box wins over the whole list.
    const QString typed = m_email->text().trimmed();
    if (!typed.isEmpty()) {
        addresses << typed;
    } else {
        // Goes through every address record in order, skipping blanks and repeats. For example,
        // first, blank, first again, second gives "mailto:" with two addresses joined by a comma.
        for (const PERSONAL_INFO& info : m_team.personalInfo) {
            const QString address = QString::fromStdString(fieldUtf8(info.email)).trimmed();
            if (!address.isEmpty() && !addresses.contains(address))
                addresses << address;
        }
    }
    // No address at all gives an empty URL; sendMail tests for this.
    if (addresses.isEmpty())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(addresses.join(u','));
    return url;
}

void AddressListDialog::sendMail()
{
    const QUrl url = mailUrl();
    if (url.isEmpty()) {
        MessageBox::show(this, Message{"There is no e-mail address to write to. Type one into the e-mail box.",
                                       "No Address", Icon::Information, Buttons::Ok});
        return;
    }
    const auto& opener = mailOpener();
    // The test hook, when set, replaces the desktop. A false result from either means no mail
    // program took the URL.
    const bool opened = opener ? opener(url) : QDesktopServices::openUrl(url);
    if (!opened)
        MessageBox::warning(this, Message{"No mail program answered. Set one up as the desktop's mail program, or "
                                          "write to " +
                                              url.path().toStdString() + " yourself.",
                                          "Cannot Send Mail", Icon::Warning, Buttons::Ok});
}

// Accept and reject close with the cmd result codes instead of QDialog's own, after the sound.
void AddressListDialog::accept()
{
    playQuestionSound();
    done(cmd::ResultOk);
}

void AddressListDialog::reject()
{
    playQuestionSound();
    done(cmd::ResultCancel);
}

} // namespace tallyvane

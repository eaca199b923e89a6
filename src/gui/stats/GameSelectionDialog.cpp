/*
 * Dialog that lists the .gam files and the folders of one folder, lets the user move games into a
 * chosen list kept by a GameSelection, and for the statistics form also pick a club from the
 * chosen games' clubs. Each file-list item carries its index into m_entries, and every slot looks
 * its entry up by that index; fillFileList rebuilds both together when the folder changes. Each
 * change to the selection rebuilds the chosen list and refills the club box, which keeps the
 * earlier club while it is still offered. OK asks the selection to confirm and remembers the
 * folder for the next dialog of the run.
 */
#include "stats/GameSelectionDialog.h"

#include "common/CommandIds.h"
#include "common/MessageBox.h"
#include "common/PictureLabel.h"
#include "stats/Stat.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyvane {

namespace {

// The folder the dialog was last left in, for the length of the run.
QString& lastFolder()
{
    // A function-local static: empty on first use, then one value shared by every dialog of the
    // run.
    static QString folder;
    return folder;
}

// Role under which each file-list item stores its index into m_entries.
constexpr int kEntryRole = Qt::UserRole;

} // namespace

GameSelectionDialog::GameSelectionDialog(Form form, const QString& folder, QWidget* parent)
    : RememberPosDialog(parent), m_form(form), m_heading(new QLabel(this)), m_files(new QListWidget(this)),
      m_chosen(new QListWidget(this)), m_clubLabel(new QLabel(tr("Team To Analyze"), this)),
      m_clubs(new QComboBox(this))
{
    setWindowTitle(tr("Select Applicable Games To Analyze"));
    setObjectName(QStringLiteral("GameSelectionDialog"));
    m_heading->setObjectName(QStringLiteral("id170"));
    m_files->setObjectName(QStringLiteral("id182"));
    m_chosen->setObjectName(QStringLiteral("id180"));
    m_clubs->setObjectName(QStringLiteral("id181"));
    m_heading->setAlignment(Qt::AlignCenter);
    // Leaves room for four lines of text in the heading.
    m_heading->setMinimumHeight(m_heading->fontMetrics().lineSpacing() * 4);
    m_heading->setFrameShape(QFrame::StyledPanel);
    m_files->setMinimumSize(200, 240);
    m_chosen->setMinimumWidth(320);

    auto* picture = new PictureLabel(this);
    picture->setObjectName(QStringLiteral("id501"));
    picture->setResource(501);
    // Creates a push button with an object name, e.g. id1 for OK, wired to a member slot of this
    // dialog.
    auto button = [this](const QString& text, const char* id, void (GameSelectionDialog::*slot)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(id));
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    QPushButton* ok = button(tr("&OK"), "id1", &GameSelectionDialog::accept);
    QPushButton* cancel = button(tr("&Cancel"), "id2", &GameSelectionDialog::reject);
    QPushButton* select = button(tr("&S"), "id129", &GameSelectionDialog::selectGame);
    QPushButton* all = button(tr("&A"), "id152", &GameSelectionDialog::selectAll);
    QPushButton* remove = button(tr("&R"), "id130", &GameSelectionDialog::removeGame);
    select->setToolTip(tr("Add the selected game"));
    all->setToolTip(tr("Add every game of this folder"));
    remove->setToolTip(tr("Remove the selected game"));
    ok->setDefault(true);

    auto* filesColumn = new QVBoxLayout;
    filesColumn->addWidget(new QLabel(tr(" Files"), this));
    filesColumn->addWidget(m_files, 1);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(select);
    middle->addWidget(all);
    middle->addWidget(remove);
    middle->addStretch();
    auto* chosenColumn = new QVBoxLayout;
    chosenColumn->addWidget(new QLabel(tr("Games To Analyze"), this));
    chosenColumn->addWidget(m_chosen, 1);
    chosenColumn->addWidget(m_clubLabel);
    chosenColumn->addWidget(m_clubs);
    auto* lists = new QHBoxLayout;
    lists->addLayout(filesColumn);
    lists->addLayout(middle);
    lists->addLayout(chosenColumn, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addWidget(m_heading, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);

    // The plots need no club: the chosen games take the room.
    if (m_form != Form::Statistics) {
        m_clubLabel->hide();
        m_clubs->hide();
        m_clubLabel->setEnabled(false);
        m_clubs->setEnabled(false);
    }

    // Moving the current row shows the game's heading; activating an item either adds the game or
    // opens the folder.
    connect(m_files, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item, QListWidgetItem*) { fileChosen(item); });
    connect(m_files, &QListWidget::itemActivated, this, &GameSelectionDialog::fileActivated);
    // Filled before the files, so the club box holds the all-teams entry from the start; as there
    // was no earlier choice it opens with no current entry.
    fillClubs();
    // The given folder wins, then the folder last used in this run, then the current directory; a
    // start that does not exist falls back to the current directory as well.
    QString start = folder;
    if (start.isEmpty())
        start = lastFolder().isEmpty() ? QDir::currentPath() : lastFolder();
    if (!QDir(start).exists())
        start = QDir::currentPath();
    m_folder = QDir(start).absolutePath();
    fillFileList();
}

// Empty for the all-teams entry; with no current entry currentText is empty too.
std::string GameSelectionDialog::club() const
{
    return allTeams() ? std::string() : m_clubs->currentText().toStdString();
}

// Index 0 is the all-teams entry that fillClubs always puts first.
bool GameSelectionDialog::allTeams() const
{
    return m_clubs->currentIndex() == 0;
}

// listFolder supplies the entries for the .gam extension, folders among them; each item stores its
// position so pathOf and the slots can reach its entry. Making the first row current fires
// currentItemChanged, which shows that entry's heading.
void GameSelectionDialog::fillFileList()
{
    m_entries = listFolder(m_folder.toStdString(), ".gam");
    m_files->clear();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(m_entries[i].text), m_files);
        item->setData(kEntryRole, static_cast<int>(i));
    }
    if (m_files->count() > 0)
        m_files->setCurrentRow(0);
}

// Joins the entry's name, not its displayed text, to the current folder, e.g. folder /games and
// name g1.gam give /games/g1.gam; for a folder entry this is the folder's path.
std::string GameSelectionDialog::pathOf(const QListWidgetItem* item) const
{
    const FileListEntry& entry = m_entries[static_cast<std::size_t>(item->data(kEntryRole).toInt())];
    return QDir(m_folder).absoluteFilePath(QString::fromStdString(entry.name)).toStdString();
}

// A null current item is ignored; a file whose heading cannot be read blanks the heading.
void GameSelectionDialog::fileChosen(QListWidgetItem* item)
{
    if (!item)
        return;
    const FileListEntry& entry = m_entries[static_cast<std::size_t>(item->data(kEntryRole).toInt())];
    // A folder leaves the heading as it is.
    if (entry.kind != FileListEntry::File)
        return;
    const auto heading = gameFileHeading(pathOf(item));
    m_heading->setText(heading ? QString::fromStdString(*heading) : QString());
}

void GameSelectionDialog::fileActivated(QListWidgetItem* item)
{
    if (!item)
        return;
    const FileListEntry& entry = m_entries[static_cast<std::size_t>(item->data(kEntryRole).toInt())];
    if (entry.kind == FileListEntry::File) {
        selectGame();
        return;
    }
    openFolder(QString::fromStdString(pathOf(item)));
}

void GameSelectionDialog::openFolder(const QString& folder)
{
    const QDir dir(folder);
    // A folder that cannot be opened leaves the list where it was.
    if (!dir.exists() || !dir.isReadable())
        return;
    m_folder = QDir::cleanPath(dir.absolutePath());
    lastFolder() = m_folder;
    m_heading->setText(m_folder + (m_folder.endsWith(u'/') ? QString() : QStringLiteral("/")) +
                       QStringLiteral("*.gam"));
    fillFileList();
}

// The selection decides whether the path is taken; a refusal is shown and nothing changes. On
// success the chosen list is rebuilt whole from the selection's games and the clubs are refilled.
void GameSelectionDialog::selectGame()
{
    MessageBox::playSound(sound::Question);
    QListWidgetItem* item = m_files->currentItem();
    if (!item)
        return;
    const FileListEntry& entry = m_entries[static_cast<std::size_t>(item->data(kEntryRole).toInt())];
    if (entry.kind != FileListEntry::File)
        return;
    if (const auto refusal = m_selection.select(pathOf(item))) {
        MessageBox::warning(this, *refusal);
        return;
    }
    m_chosen->clear();
    for (const std::string& game : m_selection.games())
        m_chosen->addItem(QString::fromStdString(game));
    fillClubs();
}

// Tries every file row; refusals do not stop the loop but are gathered, each after a blank line,
// into one warning shown after the lists are refreshed.
void GameSelectionDialog::selectAll()
{
    MessageBox::playSound(sound::Question);
    std::string refused;
    for (int row = 0; row < m_files->count(); ++row) {
        const QListWidgetItem* item = m_files->item(row);
        if (m_entries[static_cast<std::size_t>(item->data(kEntryRole).toInt())].kind != FileListEntry::File)
            continue;
        if (const auto refusal = m_selection.select(pathOf(item)))
            refused += "\n\n" + refusal->text;
    }
    m_chosen->clear();
    for (const std::string& game : m_selection.games())
        m_chosen->addItem(QString::fromStdString(game));
    fillClubs();
    if (!refused.empty())
        MessageBox::warning(
            this, Message{"Some games were not added:" + refused, "Games Not Added", Icon::Warning, Buttons::Ok});
}

// The chosen list is always rebuilt from games(), so its rows match the selection's order and the
// same index removes the game from both.
void GameSelectionDialog::removeGame()
{
    MessageBox::playSound(sound::Question);
    const int row = m_chosen->currentRow();
    if (row < 0)
        return;
    m_selection.remove(static_cast<std::size_t>(row));
    delete m_chosen->takeItem(row);
    fillClubs();
}

// The earlier choice is read before the clear. All-teams goes first at index 0, then the
// selection's clubs; an earlier all-teams choice stays, an earlier club is found again by exact
// text, and anything else ends with no current entry. E.g. all-teams, A, B with B current at index
// 2: once A's games are removed the box is all-teams, B and B comes back at index 1; once B's
// games go too, findText gives -1 and nothing is current.
void GameSelectionDialog::fillClubs()
{
    // The choice survives the refill when its club is still there.
    const QString chosen = m_clubs->currentIndex() >= 0 ? m_clubs->currentText() : QString();
    const bool wasAll = m_clubs->currentIndex() == 0;
    m_clubs->clear();
    m_clubs->addItem(QString::fromLatin1(kAllTeamsName));
    for (const std::string& club : m_selection.clubs())
        m_clubs->addItem(QString::fromStdString(club));
    const int again = wasAll ? 0 : chosen.isEmpty() ? -1 : m_clubs->findText(chosen, Qt::MatchExactly);
    m_clubs->setCurrentIndex(again >= 1 || wasAll ? again : -1);
}

// needsClub is true only for the statistics form, and the second flag is whether any club entry is
// current, which is false after a refill lost the choice. The folder is remembered only once
// confirmation passes.
void GameSelectionDialog::accept()
{
    MessageBox::playSound(sound::Question);
    const bool needsClub = m_form == Form::Statistics;
    if (const auto refusal = m_selection.confirm(needsClub, m_clubs->currentIndex() >= 0)) {
        MessageBox::warning(this, *refusal);
        return;
    }
    lastFolder() = m_folder;
    done(cmd::ResultOk);
}

// Cancel leaves lastFolder as openFolder last set it.
void GameSelectionDialog::reject()
{
    MessageBox::playSound(sound::Question);
    done(cmd::ResultCancel);
}

} // namespace tallyvane

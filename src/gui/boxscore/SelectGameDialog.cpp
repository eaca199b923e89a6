/*
 * Lets the user browse folders and pick one .gam file. The list is rebuilt from listFolder for the
 * current folder, and each row remembers its entry's index. Moving the cursor shows the file's
 * heading above the list. Activating a folder row reopens the list there. Activating a file row,
 * or pressing OK, checks the file with GameSelection: a refusal shows a warning and keeps the
 * dialog open, and otherwise the full path is stored and the dialog closes. The caller reads the
 * chosen path through path() afterwards.
 */
#include "boxscore/SelectGameDialog.h"

#include "common/CommandIds.h"
#include "common/MessageBox.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyvane {

namespace {

// Item data role that holds the row's index into m_entries, so a list row maps back to its entry.
constexpr int kEntryRole = Qt::UserRole;

} // namespace

SelectGameDialog::SelectGameDialog(const QString& folder, QWidget* parent)
    : RememberPosDialog(parent), m_heading(new QLabel(this)), m_files(new QListWidget(this))
{
    setWindowTitle(tr("Select Game"));
    setObjectName(QStringLiteral("SelectGameDialog"));
    m_heading->setObjectName(QStringLiteral("id170"));
    m_files->setObjectName(QStringLiteral("id182"));
    m_heading->setAlignment(Qt::AlignCenter);
    m_heading->setMinimumHeight(m_heading->fontMetrics().lineSpacing() * 4);
    m_heading->setFrameShape(QFrame::StyledPanel);
    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("id1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("id2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_files, 1);
    layout->addLayout(buttons);
    resize(320, 360);
    connect(ok, &QPushButton::clicked, this, &SelectGameDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &SelectGameDialog::reject);
    connect(m_files, &QListWidget::currentItemChanged, this, [this] { showHeading(); });
    connect(m_files, &QListWidget::itemActivated, this, &SelectGameDialog::fileActivated);

    // An empty or missing folder falls back to the process's current directory. The folder is
    // stored absolute, so later filePath joins give full paths.
    const QString start = folder.isEmpty() || !QDir(folder).exists() ? QDir::currentPath() : folder;
    m_folder = QDir(start).absolutePath();
    fillFileList();
}

void SelectGameDialog::fillFileList()
{
    // The rebuild replaces m_entries and every row together, so the indexes stored in the rows
    // always match the vector they point into.
    m_entries = listFolder(m_folder.toStdString(), ".gam");
    m_files->clear();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(m_entries[i].text), m_files);
        item->setData(kEntryRole, static_cast<int>(i));
    }
    // Selecting row 0 fires currentItemChanged, so showHeading runs for the first entry. An empty
    // folder leaves no current row.
    if (m_files->count() > 0)
        m_files->setCurrentRow(0);
}

const FileListEntry* SelectGameDialog::entryOf(const QListWidgetItem* item) const
{
    if (!item)
        return nullptr;
    const int index = item->data(kEntryRole).toInt();
    // Any index outside m_entries gives null instead of a pointer past the vector.
    return index >= 0 && static_cast<std::size_t>(index) < m_entries.size()
               ? &m_entries[static_cast<std::size_t>(index)]
               : nullptr;
}

void SelectGameDialog::showHeading()
{
    const FileListEntry* entry = entryOf(m_files->currentItem());
    // A folder row, or no current row, leaves the heading as it was, for example the folder
    // pattern set by openFolder.
    if (!entry || entry->kind != FileListEntry::File)
        return;
    const auto heading = gameFileHeading(QDir(m_folder).filePath(QString::fromStdString(entry->name)).toStdString());
    // A file whose heading cannot be read blanks the heading rather than keeping the previous
    // file's clubs.
    m_heading->setText(heading ? QString::fromStdString(*heading) : QString());
}

void SelectGameDialog::openFolder(const QString& folder)
{
    const QDir dir(folder);
    // A folder that cannot be opened leaves the list where it was.
    if (!dir.exists() || !dir.isReadable())
        return;
    m_folder = QDir::cleanPath(dir.absolutePath());
    m_heading->setText(m_folder + (m_folder.endsWith(u'/') ? QString() : QStringLiteral("/")) +
                       QStringLiteral("*.gam"));
    fillFileList();
}

void SelectGameDialog::fileActivated(QListWidgetItem* item)
{
    const FileListEntry* entry = entryOf(item);
    if (!entry)
        return;
    if (entry->kind == FileListEntry::File) {
        // The item is made current first because accept reads the current item, not the activated
        // one.
        m_files->setCurrentItem(item);
        accept();
        return;
    }
    // Any entry that is not a file is treated as a folder name relative to the current folder.
    openFolder(QDir(m_folder).filePath(QString::fromStdString(entry->name)));
}

void SelectGameDialog::accept()
{
    // The path is cleared first, so a refused file or a folder row never leaves a path from an
    // earlier attempt.
    m_path.clear();
    const FileListEntry* entry = entryOf(m_files->currentItem());
    if (entry && entry->kind == FileListEntry::File) {
        const QString path = QDir(m_folder).filePath(QString::fromStdString(entry->name));
        // The same rules as choosing a game for the statistics: an older or unreadable file is refused.
        GameSelection check;
        if (const auto refusal = check.select(path.toStdString())) {
            MessageBox::warning(this, *refusal);
            return;
        }
        m_path = path;
    }
    // OK with a folder row or no row selected still closes with ResultOk, and path() is then
    // empty.
    done(cmd::ResultOk);
}

void SelectGameDialog::reject()
{
    MessageBox::playSound(sound::Question);
    RememberPosDialog::reject();
}

} // namespace tallyvane

/*
 * Lets the user pick a .gam or .tem file from a folder listing and send it using the server
 * options in four fields, logging progress in a read-only pane. The options live in a process-wide
 * static that is filled from settings wherever it is empty and overwritten from the fields when
 * the dialog closes as Accepted, so edits carry over between openings within one run. fillList
 * rebuilds m_entries and the list together, so list rows index m_entries. A PublishingChannel is
 * created for each folder on its first send and is told when the dialog closes.
 */
#include "sending/SendFileDialog.h"

#include "common/Publishing.h"
#include "files/Settings.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tallyvane {

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

ServerOptions& SendFileDialog::runValues()
{
    // Lives for the whole program and starts empty until the first dialog fills it.
    static ServerOptions values;
    return values;
}

SendFileDialog::SendFileDialog(const Settings& settings, const QString& folder, QWidget* parent)
    : RememberPosDialog(parent), m_folder(folder.isEmpty() ? QDir::currentPath() : folder), m_heading(new QLabel(this)),
      m_type(new QComboBox(this)), m_files(new QListWidget(this)), m_log(new QPlainTextEdit(this)),
      m_send(new QPushButton(tr("&Send"), this))
{
    setWindowTitle(tr("Send a game or team file to your server"));
    // The run's values start from the settings wherever they are still empty.
    ServerOptions& values = runValues();
    // Only empty values are taken from settings, so a server typed in an earlier dialog this run
    // wins over the saved one.
    for (auto [value, setting] :
         {std::pair{&values.server, &settings.serverName}, std::pair{&values.user, &settings.userName},
          std::pair{&values.password, &settings.password}, std::pair{&values.uploadDir, &settings.uploadDir}})
        if (value->empty())
            *value = *setting;

    m_heading->setObjectName(QStringLiteral("id170"));
    // Keeps room for three lines of heading text.
    m_heading->setMinimumHeight(m_heading->fontMetrics().lineSpacing() * 3);
    m_type->setObjectName(QStringLiteral("id111"));
    m_type->addItems({tr("Game Files (*.gam)"), tr("Team Files (*.tem)")});
    m_files->setObjectName(QStringLiteral("id182"));
    const char* const labels[4] = {"Server Name :", "User Name :", "Password :", "Upload Dir :"};
    const std::string* shown[4] = {&values.server, &values.user, &values.password, &values.uploadDir};
    auto* server = new QFormLayout;
    for (int k = 0; k < 4; ++k) {
        m_fields[k] = new QLineEdit(text(*shown[k]), this);
        // Ids 201 to 204 match m_fields[0] to m_fields[3], and field() reverses that mapping.
        m_fields[k]->setObjectName(QStringLiteral("id%1").arg(201 + k));
        m_fields[k]->setMaxLength(259);
        server->addRow(tr(labels[k]), m_fields[k]);
    }
    // The third field, the password, is masked.
    m_fields[2]->setEchoMode(QLineEdit::Password);
    m_log->setObjectName(QStringLiteral("id104"));
    m_log->setReadOnly(true);
    m_send->setObjectName(QStringLiteral("id161"));
    auto* doneButton = new QPushButton(tr("&Done"), this);
    doneButton->setObjectName(QStringLiteral("id162"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(new QLabel(tr("Select Type of File to Send :"), this));
    layout->addWidget(m_type);
    layout->addWidget(m_files, 1);
    layout->addWidget(new QLabel(tr("Server Options :"), this));
    layout->addLayout(server);
    layout->addWidget(new QLabel(tr("FTP Status :"), this));
    layout->addWidget(m_log);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_send);
    buttons->addWidget(doneButton);
    layout->addLayout(buttons);

    connect(m_type, &QComboBox::currentIndexChanged, this, [this] { fillList(); });
    connect(m_files, &QListWidget::currentItemChanged, this, [this] { showHeading(); });
    connect(m_files, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // Double-clicking a folder opens it; a double-click on a file does nothing.
        if (const FileListEntry* entry = entryOf(item); entry && entry->kind == FileListEntry::Folder)
            openFolder(QDir(m_folder).absoluteFilePath(text(entry->name)));
    });
    connect(m_send, &QPushButton::clicked, this, &SendFileDialog::send);
    // Done closes as Accepted, which makes done() save the fields into the run's values; closing
    // any other way leaves them unchanged.
    connect(doneButton, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    fillList();
}

QLineEdit* SendFileDialog::field(int id) const
{
    return id >= 201 && id <= 204 ? m_fields[id - 201] : nullptr;
}

void SendFileDialog::openFolder(const QString& folder)
{
    // canonicalPath resolves entries such as ".." so the heading shows a plain path.
    m_folder = QDir(folder).canonicalPath();
    fillList();
}

void SendFileDialog::fillList()
{
    // Index 1 is the team file entry; anything else lists game files, matching the combo's item
    // order.
    const std::string extension = m_type->currentIndex() == 1 ? ".tem" : ".gam";
    m_entries = listFolder(m_folder.toStdString(), extension);
    m_files->clear();
    for (const FileListEntry& entry : m_entries)
        m_files->addItem(text(entry.text));
    showHeading();
}

const FileListEntry* SendFileDialog::entryOf(const QListWidgetItem* item) const
{
    // A row is valid only while m_entries matches the list; fillList refills both together.
    const int row = item ? m_files->row(item) : -1;
    return row >= 0 && row < static_cast<int>(m_entries.size()) ? &m_entries[static_cast<std::size_t>(row)] : nullptr;
}

void SendFileDialog::showHeading()
{
    const FileListEntry* entry = entryOf(m_files->currentItem());
    if (!entry || entry->kind != FileListEntry::File) {
        m_heading->setText(m_folder);
        return;
    }
    const std::string path = QDir(m_folder).filePath(text(entry->name)).toStdString();
    // Only game files get a heading read from the file itself; team files, and game files without
    // one, show the file name instead.
    const auto heading = m_type->currentIndex() == 0 ? gameFileHeading(path) : std::nullopt;
    m_heading->setText(heading ? text(*heading) : text(entry->name));
}

ServerOptions SendFileDialog::fieldValues() const
{
    return ServerOptions{m_fields[0]->text().toStdString(), m_fields[1]->text().toStdString(),
                         m_fields[2]->text().toStdString(), m_fields[3]->text().toStdString()};
}

void SendFileDialog::send()
{
    const FileListEntry* entry = entryOf(m_files->currentItem());
    if (!entry || entry->kind != FileListEntry::File) {
        m_log->appendPlainText(tr("Choose a file to send first"));
        return;
    }
    // The channel reads from the chosen file's folder; a new folder gets a new channel.
    if (!m_channel || m_channelFolder != m_folder) {
        delete m_channel;
        m_channel = new PublishingChannel(m_folder, Publishing::uploaderFactory(), this);
        m_channelFolder = m_folder;
        m_channel->showIn(m_log, this);
    }
    // Sends with the fields as they stand now; the run's stored values change only when the dialog
    // closes via Done.
    m_channel->sendFile(fieldValues(), entry->name);
}

void SendFileDialog::done(int result)
{
    if (result == QDialog::Accepted)
        runValues() = fieldValues();
    // The channel is told before the base class closes the dialog.
    if (m_channel)
        m_channel->closing();
    RememberPosDialog::done(result);
}

} // namespace tallyvane

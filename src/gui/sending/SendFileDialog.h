#pragma once

// "Send a game or team file to your server": a folder's game or team files, the four server values for this run
// (filled from the settings while empty; the settings are not changed), Send and Done, and the status log of the
// sending. The file goes byte for byte on a channel of its own.

#include "common/PublishingChannel.h"
#include "common/RememberPosDialog.h"
#include "files/GameSelection.h"

#include <QString>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

namespace tallyvane {

struct Settings;

class SendFileDialog : public RememberPosDialog
{
    Q_OBJECT
public:
    SendFileDialog(const Settings& settings, const QString& folder = {}, QWidget* parent = nullptr);

    // The dialog's own server values, kept for the run ("&Done" stores what the fields show).
    static ServerOptions& runValues();

    QComboBox* typeBox() const { return m_type; }
    QListWidget* fileList() const { return m_files; }
    QLineEdit* field(int id) const; // 201 server, 202 user, 203 password, 204 folder
    QPlainTextEdit* statusLog() const { return m_log; }
    QPushButton* sendButton() const { return m_send; }
    // The channel of the last Send; null before the first.
    PublishingChannel* channel() const { return m_channel; }

    void openFolder(const QString& folder);
    void send();
    void done(int result) override;

private:
    ServerOptions fieldValues() const;
    void fillList();
    void showHeading();
    const FileListEntry* entryOf(const QListWidgetItem* item) const;

    QString m_folder;
    std::vector<FileListEntry> m_entries;
    QLabel* m_heading;
    QComboBox* m_type;
    QListWidget* m_files;
    QLineEdit* m_fields[4];
    QPlainTextEdit* m_log;
    QPushButton* m_send;
    PublishingChannel* m_channel = nullptr;
    QString m_channelFolder;
};

} // namespace tallyvane

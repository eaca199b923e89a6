#pragma once

// "Select Game": one game file of a folder for the box score. The heading names the clubs of the file under the
// cursor; a double click opens a folder or takes a file; an older game is refused until converted.

#include "common/RememberPosDialog.h"
#include "files/GameSelection.h"

#include <QString>

#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace tallyvane {

class SelectGameDialog : public RememberPosDialog
{
    Q_OBJECT
public:
    // Opens on folder (the current directory when empty).
    explicit SelectGameDialog(const QString& folder = {}, QWidget* parent = nullptr);

    // The chosen game's full path once the dialog ended with OK; empty when no file was selected.
    QString path() const { return m_path; }

    QListWidget* fileList() const { return m_files; }
    QLabel* heading() const { return m_heading; }
    QString folder() const { return m_folder; }
    void openFolder(const QString& folder);
    void fileActivated(QListWidgetItem* item);
    void accept() override;
    void reject() override;

private:
    void fillFileList();
    void showHeading();
    const FileListEntry* entryOf(const QListWidgetItem* item) const;

    std::vector<FileListEntry> m_entries;
    QString m_folder;
    QString m_path;
    QLabel* m_heading;
    QListWidget* m_files;
};

} // namespace tallyvane

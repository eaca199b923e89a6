/*
 * Runs Qt open and save dialogs from the program's pipe-separated filter strings. Each call first
 * takes a queued answer from setNextFileName, if there is one, instead of showing a window. Either
 * way, the path gets the default extension when its file name has no dot. An accepted choice makes
 * its folder the current directory, which the next dialog opens in.
 */
#include "common/FileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <deque>

namespace tallyvane {

namespace {

std::deque<FileDialog::Choice>& nextChoices()
{
    // Shared by all dialogs in first-in, first-out order; each queued answer serves exactly one
    // call.
    static std::deque<FileDialog::Choice> queue;
    return queue;
}

QString withDefaultExtension(const QString& path, const QString& defaultExt)
{
    // An empty path stays empty, so a cancel is still a cancel. With the extension "txt", "report"
    // becomes "report.txt", while "report.old" is kept.
    if (path.isEmpty() || defaultExt.isEmpty() || QFileInfo(path).fileName().contains(u'.'))
        return path;
    return path + u'.' + defaultExt;
}

FileDialog::Choice run(QWidget* parent, bool saving, const QString& title, const QString& filter,
                       const QString& defaultExt, const QString& proposed)
{
    FileDialog::Choice choice;
    if (!nextChoices().empty()) {
        choice = nextChoices().front();
        nextChoices().pop_front();
    } else {
        QFileDialog dialog(parent, title, QDir::currentPath());
        dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setNameFilters(FileDialog::nameFilters(filter));
        // A proposed name that starts with '*' is a pattern, not a file name, so it is not
        // preselected.
        if (!proposed.isEmpty() && !proposed.startsWith(u'*'))
            dialog.selectFile(proposed);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        choice.path = dialog.selectedFiles().constFirst();
        // The type is the position of the chosen Qt filter in the converted list; a filter that is
        // not found (-1) falls back to the first type.
        choice.typeIndex = static_cast<int>(FileDialog::nameFilters(filter).indexOf(dialog.selectedNameFilter()));
        if (choice.typeIndex < 0)
            choice.typeIndex = 0;
    }
    choice.path = withDefaultExtension(choice.path, defaultExt);
    if (choice.ok()) {
        // Like the desktop's own dialogs, the chosen folder becomes the current directory.
        QDir::setCurrent(QFileInfo(choice.path).absolutePath());
    }
    return choice;
}

} // namespace

FileDialog::Choice FileDialog::open(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& defaultExt)
{
    return run(parent, false, title, filter, defaultExt, {});
}

FileDialog::Choice FileDialog::save(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& defaultExt, const QString& proposed)
{
    return run(parent, true, title, filter, defaultExt, proposed);
}

void FileDialog::setNextFileName(const QString& name, int typeIndex)
{
    nextChoices().push_back({name, typeIndex});
}

void FileDialog::clearNextFileNames()
{
    nextChoices().clear();
}

QStringList FileDialog::nameFilters(const QString& filter)
{
    QStringList parts = filter.split(u'|');
    QStringList out;
    // Walks description/pattern pairs; the empty piece after a trailing '|' and any unpaired last
    // piece are ignored. For example, "A|*.a|B|*.b|" splits into five pieces and yields "A (*.a)"
    // and "B (*.b)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString& pattern = parts[i + 1];
        if (description.isEmpty())
            continue;
        // A description that already contains '(' is taken as it is, so "Team Files (*.tem)" does
        // not get its pattern twice.
        out << (description.contains(u'(') ? description : description + QStringLiteral(" (%1)").arg(pattern));
    }
    return out;
}

} // namespace tallyvane

/*
 * Asks for and writes export files in two styles. chooseExportTarget and writeExport serve list
 * exports: a save dialog offering CSV or HTML, then for an existing file a choice between
 * appending and overwriting, and a write that either appends after a line end or replaces the file
 * through writeFileSafely. chooseExportFile and writeExportFile serve a window's export: the
 * chosen filter index becomes the form, an existing file needs confirmation before it is replaced,
 * and the text is written whole. Every write failure is shown in a warning before false is
 * returned.
 */
#include "common/ExportFile.h"

#include "files/SaveFile.h"
#include "common/FileDialog.h"
#include "common/MessageBox.h"

#include <QFileInfo>

#include <algorithm>
#include <fstream>

namespace tallyvane {

std::optional<ExportTarget> chooseExportTarget(QWidget* parent, const QString& proposedName)
{
    const auto choice =
        FileDialog::save(parent, QStringLiteral("Select file name to save as"),
                         QStringLiteral("Comma Delimited Format (*.csv)|*.csv|HTML (Web Page) Format (*.htm)|*.htm|"),
                         QString(), proposedName);
    if (!choice.ok())
        return std::nullopt;
    ExportTarget target;
    QString path = choice.path;
    // The filter lists CSV first and HTML second, so type index 1 means HTML.
    const bool typeIsHtml = choice.typeIndex == 1;
    // Only a name with no dot gets an extension: "scores" with the HTML type becomes "scores.htm",
    // while "scores.txt" is kept as typed.
    if (!QFileInfo(path).fileName().contains(u'.'))
        path += typeIsHtml ? QStringLiteral(".htm") : QStringLiteral(".csv");
    target.path = path.toStdString();
    // HTML also follows from the name: the last five characters of "list.html" or "a.HTM" contain
    // "htm", so either is HTML even when the CSV type was chosen.
    target.html = typeIsHtml || path.right(5).contains(QStringLiteral("htm"), Qt::CaseInsensitive);

    if (QFileInfo::exists(path)) {
        const std::string caption = QFileInfo(path).fileName().toStdString();
        // Yes appends. No moves on to the overwrite question, where any answer but Yes cancels the
        // export.
        if (MessageBox::question(parent, Message{"This file already exists.  Would you like to append to it?", caption,
                                                 Icon::Question, Buttons::YesNo}) == Answer::Yes) {
            target.append = true;
        } else if (MessageBox::question(parent, Message{"Overwrite Existing File?", caption, Icon::Question,
                                                        Buttons::YesNo, true}) != Answer::Yes) {
            return std::nullopt;
        }
    }
    return target;
}

bool writeExport(QWidget* parent, const ExportTarget& target,
                 const std::function<std::string(bool html, bool appending)>& makeText)
{
    // makeText is told whether it appends, so the text can differ when it goes after an existing
    // file's contents.
    const std::string text = makeText(target.html, target.append);
    std::string error;
    if (target.append) {
        std::ofstream out(target.path, std::ios::binary | std::ios::app);
        // The leading line end separates the new text from whatever the existing file ended with.
        out << '\n' << text;
        out.close();
        // The stream state is checked after close, so a failed open, write or close all count as
        // an error.
        if (!out)
            error = "cannot append to " + target.path;
    } else {
        error = writeFileSafely(target.path, text).error;
    }
    if (error.empty())
        return true;
    MessageBox::warning(parent,
                        Message{"The file could not be written.\n" + error, "Cannot Save", Icon::Warning, Buttons::Ok});
    return false;
}

std::optional<ExportChoice> chooseExportFile(QWidget* parent, const QString& title, const QString& filter, int forms,
                                             const std::string& proposedName)
{
    const auto choice = FileDialog::save(parent, title, filter, QString(), QString::fromStdString(proposedName));
    if (!choice.ok())
        return std::nullopt;
    ExportChoice out;
    // The filter index is clamped to 0..forms-1; for example, an index of 3 with forms 2 becomes
    // 1.
    out.form = std::clamp(choice.typeIndex, 0, forms - 1);
    out.path = choice.path;
    if (!QFileInfo(out.path).fileName().contains(u'.'))
        out.path += out.form == 0 ? QStringLiteral(".htm") : QStringLiteral(".csv");
    // There is no append choice here: any answer but Yes to overwriting returns nothing.
    if (QFileInfo::exists(out.path) &&
        MessageBox::question(parent, Message{"Overwrite Existing File?", QFileInfo(out.path).fileName().toStdString(),
                                             Icon::Question, Buttons::YesNo, true}) != Answer::Yes)
        return std::nullopt;
    return out;
}

bool writeExportFile(QWidget* parent, const QString& path, const std::string& text)
{
    const FileResult written = writeFileSafely(path.toStdString(), text);
    if (!written)
        MessageBox::warning(parent, Message{"The file could not be written.\n" + written.error, "Cannot Save",
                                            Icon::Warning, Buttons::Ok});
    return written.ok;
}

} // namespace tallyvane

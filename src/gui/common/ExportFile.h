#pragma once

// Choosing and writing the file of an export. A list export (schedule, address list): a save dialog with the
// comma-separated and HTML types, the questions about an existing file (append, else overwrite), and the write. A
// window's export (statistics, box score): one type per form, the first a web page, "Overwrite Existing File?"
// with No as its default, and the file written in one step.

#include <QString>

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace tallyvane {

struct ExportTarget
{
    std::string path;
    bool html = false;
    bool append = false;
};

// The save dialog and, for an existing file, "append?" then "overwrite?". nullopt when the user backs out. A name
// without '.' gets the chosen type's extension; a name whose last five characters hold "htm" is HTML.
std::optional<ExportTarget> chooseExportTarget(QWidget* parent, const QString& proposedName);

// Writes the export: a new file safely (beside, then renamed), an appended one after a line end. The text is made
// by makeText(html, appending). A failure is reported in a message; false then.
bool writeExport(QWidget* parent, const ExportTarget& target,
                 const std::function<std::string(bool html, bool appending)>& makeText);

struct ExportChoice
{
    QString path;
    int form = 0; // the index of the type chosen
};

// A window's export. filter: the dialog's types ("Name (*.htm)|*.htm|..."), forms of them in all; nothing when
// cancelled or when an existing file is not to be replaced. A name without '.' gets the form's extension.
std::optional<ExportChoice> chooseExportFile(QWidget* parent, const QString& title, const QString& filter, int forms,
                                             const std::string& proposedName);

// false when it could not be written (told, "Cannot Save").
bool writeExportFile(QWidget* parent, const QString& path, const std::string& text);

} // namespace tallyvane

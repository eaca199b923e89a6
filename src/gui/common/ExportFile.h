#pragma once

// Choosing and writing the file of a list export (schedule, address list): a save dialog with the
// comma-separated and HTML types, the questions about an existing file (append, else overwrite), and the write.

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

} // namespace tallyvane

#pragma once

// Open and save dialogs with the program's "Description|pattern|" filters and default extensions, and the test
// hook that answers them instead of a window.

#include <QString>

class QWidget;

namespace tallyvane {

class FileDialog
{
public:
    struct Choice
    {
        QString path; // empty: cancelled
        int typeIndex = 0;
        bool ok() const { return !path.isEmpty(); }
    };

    // filter as "Team Files (*.tem)|*.tem|"; defaultExt without the dot is appended to a name without one.
    // proposed is the name offered at opening.
    static Choice open(QWidget* parent, const QString& title, const QString& filter, const QString& defaultExt);
    static Choice save(QWidget* parent, const QString& title, const QString& filter, const QString& defaultExt,
                       const QString& proposed = {});

    // Test hook: the next dialog returns this name (an empty name cancels) and file type, without a window.
    static void setNextFileName(const QString& name, int typeIndex = 0);
    static void clearNextFileNames();

    // "A|*.a|B|*.b|" as Qt name filters "A (*.a)", "B (*.b)".
    static QStringList nameFilters(const QString& filter);
};

} // namespace tallyvane

#pragma once

// "Modify Stats Report": which columns of a page the statistics window shows. It works on the window's layout
// directly, so every change holds however the editor is closed.

#include "common/RememberPosDialog.h"
#include "files/LayoutFile.h"
#include "stats/StatColumns.h"

#include <vector>

class QListWidget;

namespace tallyvane {

class LayoutEditorDialog : public RememberPosDialog
{
    Q_OBJECT
public:
    LayoutEditorDialog(std::vector<ColumnLayout>& layout, StatsPage page, QWidget* parent = nullptr);

    QListWidget* shownList() const { return m_shown; }
    QListWidget* hiddenList() const { return m_hidden; }
    // The arrow buttons (also reached by tests).
    void showSelected();
    void hideSelected();
    void showAll();
    void hideAll();

private:
    void fill();
    static int columnOf(const QListWidget* list);

    std::vector<ColumnLayout>& m_layout;
    StatsPage m_page;
    QListWidget* m_shown;
    QListWidget* m_hidden;
};

} // namespace tallyvane

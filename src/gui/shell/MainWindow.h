#pragma once

// The frame: caption, menu bar with every command, accelerators, status bar and the splitter client window.

#include <QMainWindow>

#include <map>

class QAction;

namespace tallyvane {

class ShellContext;
class ScorecardSplitter;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(ShellContext& shell, QWidget* parent = nullptr);
    ~MainWindow() override;

    ScorecardSplitter* client() const { return m_client; }
    // The menu item of a command id (tests and the enabling rules).
    QAction* action(int id) const;
    // Re-evaluates every item's enabling rule and the Auto Save check mark.
    void updateCommands();

signals:
    // The frame has closed: the end of the run.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    QAction* addCommand(class QMenu* menu, int id);

    ShellContext& m_shell;
    ScorecardSplitter* m_client;
    std::map<int, QAction*> m_actions;
};

} // namespace tallyvane

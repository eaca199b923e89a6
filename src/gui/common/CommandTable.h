#pragma once

// The program's commands in one table: id, text, keys, enabling rule, handler, status hint, check mark and
// picture. The menus (whose key texts come from the keys), the accelerators, the Current Batter panel's buttons,
// the keys the dialogs and the panel pass on, and the status bar all read it, so a command's facts live in one row.

#include <QIcon>
#include <QKeySequence>
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

class QWidget;

namespace tallyvane {

struct Command
{
    int id = 0;
    QString text;
    QKeySequence keys;
    std::function<void()> handler;
    std::function<bool()> enabled; // always enabled when empty
    QString hint;                  // status bar text while the item is highlighted
    std::function<bool()> checked; // a check mark item when set
    QIcon picture;                 // shown on a button of the command
};

class CommandTable
{
public:
    CommandTable();
    ~CommandTable();
    CommandTable(const CommandTable&) = delete;
    CommandTable& operator=(const CommandTable&) = delete;

    // The table of the running program's main window: the last one created that still exists, or none.
    static CommandTable* current();

    void add(Command command);
    const Command* find(int id) const;
    const std::vector<Command>& commands() const { return m_commands; }
    bool isEnabled(int id) const;
    // Runs the command when it exists and its rule allows it; false otherwise.
    bool run(int id) const;

    // Gives the window shortcuts for these commands' keys (active while it is the active window), each running
    // its command through the table, so the enabling rule decides as it does for the menu.
    static void passKeys(QWidget* window, std::initializer_list<int> ids);

private:
    std::vector<Command> m_commands;
    CommandTable* m_previous = nullptr;
};

} // namespace tallyvane

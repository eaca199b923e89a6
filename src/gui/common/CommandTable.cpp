/*
 * Holds command rows keyed by id and keeps one program-wide pointer to the most recently created
 * table; destroying that table restores the pointer to the table before it. Running a command
 * first checks its handler and enabling rule. passKeys wires window shortcuts that look up the
 * current table when the key is pressed, not when the shortcut is made.
 */
#include "common/CommandTable.h"

#include <QShortcut>
#include <QWidget>

#include <algorithm>

namespace tallyvane {

namespace {
CommandTable* g_current = nullptr;
}

CommandTable::CommandTable() : m_previous(g_current)
{
    g_current = this;
}

CommandTable::~CommandTable()
{
    // Only the current table restores its predecessor; destroying a table that is not current
    // leaves current() unchanged.
    if (g_current == this)
        g_current = m_previous;
}

CommandTable* CommandTable::current()
{
    return g_current;
}

void CommandTable::add(Command command)
{
    const auto it =
        std::find_if(m_commands.begin(), m_commands.end(), [&](const Command& c) { return c.id == command.id; });
    // A duplicate id replaces the earlier row in place, so ids stay unique and the command keeps
    // its first position in the list.
    if (it != m_commands.end())
        *it = std::move(command);
    else
        m_commands.push_back(std::move(command));
}

const Command* CommandTable::find(int id) const
{
    const auto it = std::find_if(m_commands.begin(), m_commands.end(), [id](const Command& c) { return c.id == id; });
    return it == m_commands.end() ? nullptr : &*it;
}

bool CommandTable::isEnabled(int id) const
{
    const Command* command = find(id);
    // A row without a handler is never enabled; a row with an empty rule is always enabled.
    return command && command->handler && (!command->enabled || command->enabled());
}

bool CommandTable::run(int id) const
{
    if (!isEnabled(id))
        return false;
    // A copy: the handler may replace the table's rows (or end the run) while it works.
    const auto handler = find(id)->handler;
    handler();
    return true;
}

void CommandTable::passKeys(QWidget* window, std::initializer_list<int> ids)
{
    const CommandTable* table = current();
    if (!table)
        return;
    for (int id : ids) {
        const Command* command = table->find(id);
        // Commands without keys get no shortcut.
        if (!command || command->keys.isEmpty())
            continue;
        auto* shortcut = new QShortcut(command->keys, window);
        shortcut->setContext(Qt::WindowShortcut);
        // The table is looked up again at each key press, so the shortcut runs nothing when no
        // table exists at that moment.
        QObject::connect(shortcut, &QShortcut::activated, window, [id] {
            if (const CommandTable* now = current())
                now->run(id);
        });
    }
}

} // namespace tallyvane

/*
 * Adds one command-table entry for each row of kRows. Each entry has a translated text, an
 * optional one-letter key, a translated hint, a drawn icon, an enabled test and a handler. The
 * enabled test is true while the document is scoring. Most handlers pass their command to
 * GameDocument::run. Details, Note and Pitch Data open editors over the host's window, and the two
 * View rows call the host's toggles. Texts are marked with QT_TRANSLATE_NOOP when the program
 * starts and translated in the same "PanelCommands" context when addPanelCommands runs.
 */
#include "scoring/PanelCommands.h"

#include "common/CommandTable.h"
#include "common/GameDocument.h"
#include "scoring/AtBatEditors.h"
#include "scoring/PitchDataDialog.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>

namespace tallyvane {

namespace {

// One command's fixed description, read by addPanelCommands when it builds that command's entry.
struct Row
{
    PanelCommand command;
    const char* text; // the letter after "&" is the key too
    // 0 gives no key; only the two out-number rows use it.
    char key;
    const char* hint;
};

// One row per command, added to the table in this order.
const Row kRows[] = {
    {PanelCommand::Strike, QT_TRANSLATE_NOOP("PanelCommands", "Stri&ke"), 'K',
     QT_TRANSLATE_NOOP("PanelCommands", "A strike: swinging, called, or a foul with fewer than two strikes")},
    {PanelCommand::Ball, QT_TRANSLATE_NOOP("PanelCommands", "&Ball"), 'B',
     QT_TRANSLATE_NOOP("PanelCommands", "A ball; the last one of the count is a walk")},
    {PanelCommand::Foul, QT_TRANSLATE_NOOP("PanelCommands", "&Foul"), 'F',
     QT_TRANSLATE_NOOP("PanelCommands", "A foul ball: a strike until there are two")},
    {PanelCommand::OnBase, QT_TRANSLATE_NOOP("PanelCommands", "&On Base"), 'O',
     QT_TRANSLATE_NOOP("PanelCommands", "How the batter reached base")},
    {PanelCommand::Out, QT_TRANSLATE_NOOP("PanelCommands", "Ou&t"), 'T',
     QT_TRANSLATE_NOOP("PanelCommands", "How the batter, or the runner of this at-bat, was put out")},
    {PanelCommand::Advance, QT_TRANSLATE_NOOP("PanelCommands", "&Advance"), 'A',
     QT_TRANSLATE_NOOP("PanelCommands", "The runner of this at-bat moves up a base: steal, wild pitch, error...")},
    {PanelCommand::PreviousAtBat, QT_TRANSLATE_NOOP("PanelCommands", "&Previous At Bat"), 'P',
     QT_TRANSLATE_NOOP("PanelCommands", "Back to the batter before")},
    {PanelCommand::NextAtBat, QT_TRANSLATE_NOOP("PanelCommands", "Ne&xt At Bat"), 'X',
     QT_TRANSLATE_NOOP("PanelCommands", "On to the next batter in the order")},
    {PanelCommand::PreviousInning, QT_TRANSLATE_NOOP("PanelCommands", "P&revious Inning"), 'R',
     QT_TRANSLATE_NOOP("PanelCommands", "Back to the half inning before")},
    {PanelCommand::NextInning, QT_TRANSLATE_NOOP("PanelCommands", "Next Innin&g"), 'G',
     QT_TRANSLATE_NOOP("PanelCommands", "On to the next half inning")},
    {PanelCommand::AwardRbi, QT_TRANSLATE_NOOP("PanelCommands", "Award RB&I"), 'I',
     QT_TRANSLATE_NOOP("PanelCommands", "One more run batted in for this batter (after four, none)")},
    {PanelCommand::EarnedRun, QT_TRANSLATE_NOOP("PanelCommands", "&Earned Run"), 'E',
     QT_TRANSLATE_NOOP("PanelCommands", "Mark this run earned or unearned")},
    {PanelCommand::Details, QT_TRANSLATE_NOOP("PanelCommands", "&Details"), 'D',
     QT_TRANSLATE_NOOP("PanelCommands", "Correct the players, pitchers, fielders and errors of this at-bat")},
    {PanelCommand::ClearLast, QT_TRANSLATE_NOOP("PanelCommands", "&Clear Last"), 'C',
     QT_TRANSLATE_NOOP("PanelCommands", "Take back the last entry of this at-bat")},
    {PanelCommand::ClearAll, QT_TRANSLATE_NOOP("PanelCommands", "C&lear All"), 'L',
     QT_TRANSLATE_NOOP("PanelCommands", "Start this at-bat again from an empty one")},
    {PanelCommand::Note, QT_TRANSLATE_NOOP("PanelCommands", "&Note"), 'N',
     QT_TRANSLATE_NOOP("PanelCommands", "Write a note on this at-bat")},
    {PanelCommand::PitchData, QT_TRANSLATE_NOOP("PanelCommands", "Pitc&h Data"), 'H',
     QT_TRANSLATE_NOOP("PanelCommands", "Where each pitch crossed the plate, its type and speed")},
    {PanelCommand::StopGame, QT_TRANSLATE_NOOP("PanelCommands", "&Stop Game"), 'S',
     QT_TRANSLATE_NOOP("PanelCommands", "Stop scoring this game, saving it if you wish")},
    {PanelCommand::OutNumberUp, QT_TRANSLATE_NOOP("PanelCommands", "Out number up"), 0,
     QT_TRANSLATE_NOOP("PanelCommands", "Raise the number of this out")},
    {PanelCommand::OutNumberDown, QT_TRANSLATE_NOOP("PanelCommands", "Out number down"), 0,
     QT_TRANSLATE_NOOP("PanelCommands", "Lower the number of this out")},
    {PanelCommand::ViewFielders, QT_TRANSLATE_NOOP("PanelCommands", "&View Fielders"), 'V',
     QT_TRANSLATE_NOOP("PanelCommands", "Show the fielders' names around the diamond")},
    {PanelCommand::ViewRunners, QT_TRANSLATE_NOOP("PanelCommands", "R&unners"), 'U',
     QT_TRANSLATE_NOOP("PanelCommands", "Show the runners' names on their bases")},
};

// The buttons' small pictures, drawn here so that they stay crisp at any scale.
QIcon pictureOf(PanelCommand command)
{
    // Each picture is a 32 by 32 transparent pixmap drawn with an antialiased 2-pixel black pen.
    // box is the 20 by 20 square from 6 to 26, centred in it.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    const QRectF box(6, 6, 20, 20);
    switch (command) {
    case PanelCommand::Strike:
        p.setBrush(QColor(200, 40, 40));
        p.drawEllipse(box);
        break;
    case PanelCommand::Ball:
        p.setBrush(QColor(40, 150, 60));
        p.drawEllipse(box);
        break;
    case PanelCommand::Foul:
        p.drawLine(QPointF(16, 28), QPointF(16, 14));
        p.drawLine(QPointF(16, 14), QPointF(5, 4));
        break;
    case PanelCommand::OnBase:
        p.setBrush(Qt::white);
        // A diamond whose corners touch the middle of each side.
        p.drawPolygon(QPolygonF({{16, 4}, {28, 16}, {16, 28}, {4, 16}}));
        break;
    case PanelCommand::Out:
        p.drawEllipse(box);
        p.drawLine(QPointF(11, 11), QPointF(21, 21));
        p.drawLine(QPointF(21, 11), QPointF(11, 21));
        break;
    case PanelCommand::Advance:
        p.drawLine(QPointF(4, 16), QPointF(26, 16));
        p.drawLine(QPointF(26, 16), QPointF(18, 8));
        p.drawLine(QPointF(26, 16), QPointF(18, 24));
        break;
    // One gold pentagon for both run-related commands.
    case PanelCommand::AwardRbi:
    case PanelCommand::EarnedRun:
        p.setBrush(QColor(250, 220, 80));
        p.drawPolygon(QPolygonF({{16, 28}, {4, 16}, {9, 5}, {23, 5}, {28, 16}}));
        break;
    // A thicker red cross for both clear commands.
    case PanelCommand::ClearLast:
    case PanelCommand::ClearAll:
        p.setPen(QPen(QColor(180, 30, 30), 3));
        p.drawLine(QPointF(8, 8), QPointF(24, 24));
        p.drawLine(QPointF(24, 8), QPointF(8, 24));
        break;
    case PanelCommand::StopGame:
        p.setBrush(QColor(200, 40, 40));
        p.drawRect(QRectF(7, 7, 18, 18));
        break;
    // A filled triangle that points up for OutNumberUp and down for OutNumberDown.
    case PanelCommand::OutNumberUp:
    case PanelCommand::OutNumberDown: {
        p.setBrush(Qt::black);
        const bool up = command == PanelCommand::OutNumberUp;
        p.drawPolygon(up ? QPolygonF({{16, 8}, {26, 22}, {6, 22}}) : QPolygonF({{16, 24}, {26, 10}, {6, 10}}));
        break;
    }
    // No picture: these two get an empty icon.
    case PanelCommand::ViewFielders:
    case PanelCommand::ViewRunners:
        return {};
    // A page with two ruled strokes. It covers the previous and next at-bat and inning rows, and
    // Details, Note and Pitch Data.
    default:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 4, 18, 24));
        p.drawLine(QPointF(10, 12), QPointF(22, 12));
        p.drawLine(QPointF(10, 18), QPointF(22, 18));
        break;
    }
    return QIcon(pixmap);
}

} // namespace

void addPanelCommands(CommandTable& table, GameDocument& document, PanelCommandHost host)
{
    // Captures the document by reference and asks scoring() on each check, so the document must
    // outlive the table's commands.
    const auto inGame = [&document] { return document.scoring(); };
    for (const Row& row : kRows) {
        const PanelCommand command = row.command;
        std::function<void()> handler;
        switch (command) {
        case PanelCommand::Details:
            // host is copied into the handler, and window() is called only when the command runs.
            // The editor therefore opens over whatever window the host gives at that moment.
            handler = [&document, host] { AtBatEditors::editDetails(document, host.window()); };
            break;
        case PanelCommand::Note:
            handler = [&document, host] { AtBatEditors::editNote(document, host.window()); };
            break;
        case PanelCommand::PitchData:
            handler = [&document, host] { PitchDataDialog::editWorkingAtBat(document, host.window()); };
            break;
        case PanelCommand::ViewFielders:
            // The host's toggle function is copied as it stands, so an empty toggle gives an empty
            // handler.
            handler = host.toggleFielders;
            break;
        case PanelCommand::ViewRunners:
            handler = host.toggleRunners;
            break;
        default:
            // command is captured by value, so each row's handler keeps its own command across
            // loop turns.
            handler = [&document, command] { document.run(command); };
            break;
        }
        // QChar(row.key) turns a key letter such as 'K' into a one-key sequence, and 0 gives an
        // empty sequence. Text and hint are translated now, in the language loaded at the time of
        // this call.
        table.add(Command{code(command),
                          QCoreApplication::translate("PanelCommands", row.text),
                          row.key ? QKeySequence(QChar(row.key)) : QKeySequence(),
                          std::move(handler),
                          inGame,
                          QCoreApplication::translate("PanelCommands", row.hint),
                          {},
                          pictureOf(command)});
    }
}

} // namespace tallyvane

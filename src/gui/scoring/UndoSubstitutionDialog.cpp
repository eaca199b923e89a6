/*
 * Lists each team's undoable substitutions in a fixed-width, multi-select list under a column
 * heading, and on OK hands the selected entries to the document. Each entry vector is kept in the
 * same order as its list, so selected() maps selected rows back to entries by index. accept and
 * reject end the dialog with cmd result codes, which runUndoSubstitution compares against.
 */
#include "scoring/UndoSubstitutionDialog.h"

#include "common/CommandIds.h"
#include "common/GameDocument.h"
#include "common/HelpBrowser.h"
#include "model/Substitutions.h"
#include "model/TextCodec.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tallyvane {

namespace {

// Buttons are named "id" plus a number (OK is id1) so they can be found by object name. They are
// not auto-default, so Return goes to the default OK button rather than to whichever button has
// focus.
QPushButton* button(QWidget* parent, const QString& text, int id)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QStringLiteral("id%1").arg(id));
    b->setAutoDefault(false);
    return b;
}

// Adds one line per entry in entry order, which selected() relies on. MultiSelection lets each
// click toggle a line without a modifier key, and the fixed font keeps the columns under the
// heading.
QListWidget* substitutionList(QWidget* parent, int id, const std::vector<PLAYER>& entries)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QStringLiteral("id%1").arg(id));
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (const PLAYER& entry : entries)
        list->addItem(QString::fromStdString(decodeText(undoSubstitutionLine(entry))));
    return list;
}

} // namespace

// Members are initialised in declaration order, and the entry vectors are declared before the
// lists, so they are filled before substitutionList reads them; reordering the header's members
// would hand the lists empty or unbuilt vectors.
UndoSubstitutionDialog::UndoSubstitutionDialog(const Game& game, QWidget* parent)
    : RememberPosDialog(parent), m_visitorEntries(UndoSubstitutionCandidates(game, false)),
      m_homeEntries(UndoSubstitutionCandidates(game, true)),
      m_visitorCaption(
          new QLabel(tr("Visitor Subs: %1").arg(QString::fromStdString(fieldUtf8(game.visitors.name))), this)),
      m_homeCaption(new QLabel(tr("Home Subs: %1").arg(QString::fromStdString(fieldUtf8(game.home.name))), this)),
      m_visitorList(substitutionList(this, 101, m_visitorEntries)),
      m_homeList(substitutionList(this, 102, m_homeEntries)), m_help(button(this, tr("&Help"), 9))
{
    setWindowTitle(tr("Undo Substitution"));
    setObjectName(QStringLiteral("UndoSubstitutionDialog"));
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A lambda rather than one label, because each list needs its own heading widget and a widget
    // can sit in only one place in a layout.
    auto heading = [this, &fixed] {
        auto* label = new QLabel(QStringLiteral("Name                      BO Position  Started"), this);
        label->setFont(fixed);
        // The heading lines up with the list's text, which starts after the list's frame and margin.
        label->setIndent(4);
        return label;
    };
    auto* ok = button(this, tr("&OK"), 1);
    ok->setDefault(true);
    auto* cancel = button(this, tr("&Cancel"), 2);
    connect(ok, &QPushButton::clicked, this, &UndoSubstitutionDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &UndoSubstitutionDialog::reject);
    connect(m_help, &QPushButton::clicked, this, &UndoSubstitutionDialog::help);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_visitorCaption);
    layout->addWidget(heading());
    layout->addWidget(m_visitorList);
    layout->addWidget(m_homeCaption);
    layout->addWidget(heading());
    layout->addWidget(m_homeList);
    layout->addWidget(new QLabel(tr("Multi-select substitutions to undo then select 'OK'"), this));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_help);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    const QFontMetrics metrics(fixed);
    // Sets the minimum width to 56 'M' characters of the fixed font.
    setMinimumWidth(metrics.horizontalAdvance(QString(56, u'M')));
}

std::vector<PLAYER> UndoSubstitutionDialog::selected(bool homeTeam) const
{
    const QListWidget* list = homeTeam ? m_homeList : m_visitorList;
    const std::vector<PLAYER>& entries = homeTeam ? m_homeEntries : m_visitorEntries;
    std::vector<PLAYER> out;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected())
            out.push_back(entries[static_cast<std::size_t>(row)]);
    return out;
}

void UndoSubstitutionDialog::accept()
{
    // Ends with the command's result code rather than QDialog::Accepted, so exec() returns
    // cmd::ResultOk for runUndoSubstitution to test.
    done(cmd::ResultOk);
}

void UndoSubstitutionDialog::reject()
{
    done(cmd::ResultCancel);
}

void UndoSubstitutionDialog::help()
{
    HelpBrowser* window = HelpBrowser::showIndex(this);
    window->browser()->setSource(QUrl(QStringLiteral("qrc:/help/scoring.html#substitutions")));
}

void runUndoSubstitution(QWidget* parent, GameDocument& document)
{
    // Does nothing unless the document is being scored.
    if (!document.scoring())
        return;
    UndoSubstitutionDialog dialog(document.game(), parent);
    if (dialog.exec() != cmd::ResultOk)
        return;
    // Visitor entries are passed before home entries.
    document.undoSubstitutions(dialog.selected(false), dialog.selected(true));
}

} // namespace tallyvane

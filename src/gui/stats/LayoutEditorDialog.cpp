/*
 * Dialog that splits a statistics page's columns into a shown and a hidden list by each column's
 * shown flag in the caller's layout vector, and lets arrow buttons move one column or all of them
 * across. Each move changes the flag in the vector at once and rebuilds both lists through fill,
 * so the lists always mirror the vector; OK only closes the dialog.
 */
#include "stats/LayoutEditorDialog.h"

#include "common/CommandIds.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyvane {

namespace {

// Role under which each list item keeps its column number.
constexpr int kColumnRole = Qt::UserRole;

} // namespace

LayoutEditorDialog::LayoutEditorDialog(std::vector<ColumnLayout>& layout, StatsPage page, QWidget* parent)
    : RememberPosDialog(parent), m_layout(layout), m_page(page), m_shown(new QListWidget(this)),
      m_hidden(new QListWidget(this))
{
    setWindowTitle(tr("Modify Stats Report"));
    setObjectName(QStringLiteral("LayoutEditorDialog"));
    m_shown->setObjectName(QStringLiteral("id101"));
    m_hidden->setObjectName(QStringLiteral("id106"));
    // A layout shorter than the page's column count is grown with default entries so every index
    // fill uses is in range; a longer one is left as it is.
    if (m_layout.size() < static_cast<std::size_t>(tableColumnCount(page)))
        m_layout.resize(static_cast<std::size_t>(tableColumnCount(page)));

    // The arrows use a fixed-pitch 12-pixel font; the style hint lets Qt take another monospace
    // face where Courier New is missing.
    QFont arrows(QStringLiteral("Courier New"));
    arrows.setStyleHint(QFont::TypeWriter);
    arrows.setPixelSize(12);
    auto arrow = [&](const char* text, const char* id, void (LayoutEditorDialog::*slot)(), const QString& hint) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(id));
        b->setFont(arrows);
        b->setToolTip(hint);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    QPushButton* show = arrow("<", "id103", &LayoutEditorDialog::showSelected, tr("Show the selected statistic"));
    QPushButton* hide = arrow(">", "id104", &LayoutEditorDialog::hideSelected, tr("Hide the selected statistic"));
    QPushButton* all = arrow("<<", "id105", &LayoutEditorDialog::showAll, tr("Show every statistic"));
    QPushButton* none = arrow(">>", "id102", &LayoutEditorDialog::hideAll, tr("Hide every statistic"));
    auto* ok = new QPushButton(tr("&Ok"), this);
    ok->setObjectName(QStringLiteral("id1"));
    ok->setDefault(true);
    // There is no cancel: every change is already in the vector when OK is pressed.
    connect(ok, &QPushButton::clicked, this, [this] { done(cmd::ResultOk); });

    auto* arrowColumn = new QVBoxLayout;
    arrowColumn->addStretch();
    for (QPushButton* b : {show, hide, all, none})
        arrowColumn->addWidget(b);
    arrowColumn->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Stats Being Viewed :"), this), 0, 0);
    grid->addWidget(new QLabel(tr("Stats Available :"), this), 0, 2);
    grid->addWidget(m_shown, 1, 0);
    grid->addLayout(arrowColumn, 1, 1);
    grid->addWidget(m_hidden, 1, 2);
    grid->addWidget(ok, 2, 0, 1, 3, Qt::AlignHCenter);
    m_shown->setMinimumHeight(260);
    fill();
}

// Columns are listed in page order, so a moved column lands at its own place in the other list;
// its heading comes from columnHeading.
void LayoutEditorDialog::fill()
{
    m_shown->clear();
    m_hidden->clear();
    for (int c = 0; c < tableColumnCount(m_page); ++c) {
        auto* item = new QListWidgetItem(QString::fromStdString(std::string(columnHeading(m_page, c))),
                                         m_layout[static_cast<std::size_t>(c)].shown ? m_shown : m_hidden);
        item->setData(kColumnRole, c);
    }
}

// Returns -1 with no current item, which the show and hide slots take as nothing to move.
int LayoutEditorDialog::columnOf(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    return item ? item->data(kColumnRole).toInt() : -1;
}

void LayoutEditorDialog::showSelected()
{
    if (const int c = columnOf(m_hidden); c >= 0) {
        m_layout[static_cast<std::size_t>(c)].shown = 1;
        fill();
    }
}

void LayoutEditorDialog::hideSelected()
{
    if (const int c = columnOf(m_shown); c >= 0) {
        m_layout[static_cast<std::size_t>(c)].shown = 0;
        fill();
    }
}

// showAll and hideAll set every entry of the vector, including any beyond the page's column count.
void LayoutEditorDialog::showAll()
{
    for (ColumnLayout& c : m_layout)
        c.shown = 1;
    fill();
}

void LayoutEditorDialog::hideAll()
{
    for (ColumnLayout& c : m_layout)
        c.shown = 0;
    fill();
}

} // namespace tallyvane

/*
 * Wraps an optional StatsSheet as a Qt table model. show and clear replace the sheet inside a
 * model reset, so attached views query it again. With no sheet, the model has zero rows and
 * columns. Text, alignment and the bold totals row are read from the sheet cell by cell.
 */
#include "stats/StatsTableModel.h"

#include <QFont>

namespace tallyvane {

namespace {

// Alignment 0 is left, 1 is right and any other value is centered, always with vertical centering.
Qt::Alignment qtAlignment(int alignment)
{
    const Qt::Alignment horizontal = alignment == 0   ? Qt::AlignLeft
                                     : alignment == 1 ? Qt::AlignRight
                                                      : Qt::AlignHCenter;
    return horizontal | Qt::AlignVCenter;
}

} // namespace

void StatsTableModel::show(const Stat& stat, StatsPage page, const std::vector<ColumnLayout>& layout)
{
    beginResetModel();
    // Builds the new sheet in place of the old one, between the reset's begin and end.
    m_sheet.emplace(stat, page, layout);
    endResetModel();
}

void StatsTableModel::clear()
{
    beginResetModel();
    m_sheet.reset();
    endResetModel();
}

int StatsTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent gets 0 rows, keeping the table flat.
    return parent.isValid() || !m_sheet ? 0 : static_cast<int>(m_sheet->rowCount());
}

int StatsTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_sheet ? 0 : m_sheet->columnCount();
}

QVariant StatsTableModel::data(const QModelIndex& index, int role) const
{
    if (!m_sheet || !index.isValid())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(m_sheet->text(row, index.column()));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(qtAlignment(m_sheet->alignment(index.column())));
    case Qt::FontRole:
        // Totals rows are bold; every other row gets an empty variant, so the view uses its
        // default font.
        if (m_sheet->isTotals(row)) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant StatsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections outside the shown columns give nothing.
    if (!m_sheet || orientation != Qt::Horizontal || section < 0 || section >= m_sheet->columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(std::string(m_sheet->heading(section)));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(qtAlignment(m_sheet->alignment(section)));
    return {};
}

} // namespace tallyvane

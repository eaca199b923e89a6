#pragma once

// The statistics table for a QTableView: one row per record of the page (the totals last, in bold), one column
// per column the layout shows, with the texts, headings and alignments of the core's sheet.

#include "stats/StatsSheet.h"

#include <QAbstractTableModel>

#include <optional>

namespace tallyvane {

class StatsTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows a page of the stat, which must outlive the showing (until the next show or clear).
    void show(const Stat& stat, StatsPage page, const std::vector<ColumnLayout>& layout);
    void clear();
    const StatsSheet* sheet() const { return m_sheet ? &*m_sheet : nullptr; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::optional<StatsSheet> m_sheet;
};

} // namespace tallyvane

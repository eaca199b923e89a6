#pragma once

// Select Date: a month calendar opened on a date and a range of years.

#include "model/Calendar.h"
#include "common/RememberPosDialog.h"

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace tallyvane {

class CalendarDialog : public RememberPosDialog
{
    Q_OBJECT
public:
    CalendarDialog(const CalendarDate& date, int firstYear, int lastYear, QWidget* parent = nullptr);

    CalendarDate date() const { return m_date; }
    QString title() const;
    // The day shown in cell 0 to 41, 0 for a blank cell.
    int dayInCell(int cell) const;
    QPushButton* cell(int index) const { return m_cells[static_cast<std::size_t>(index)]; }
    QComboBox* monthList() const { return m_month; }
    QSpinBox* yearSpin() const { return m_year; }

    void chooseDay(int day);
    void setMonth(int month);
    void setYear(int year);

private:
    void refresh();

    CalendarDate m_date;
    QComboBox* m_month;
    QSpinBox* m_year;
    QLabel* m_title;
    std::array<QPushButton*, 42> m_cells{};
};

} // namespace tallyvane

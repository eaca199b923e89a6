/*
 * A month view for choosing a date. m_date is the only state; every change goes through ClampDay,
 * then refresh redraws the month box, year box, title and all 42 day cells. A 6-by-7 grid of flat
 * buttons sits under weekday headings starting on Sunday, and dayInCell maps a cell to a day of
 * the month or 0. The month box, the year box and a click on a day each change one field of
 * m_date.
 */
#include "shell/CalendarDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tallyvane {

// ClampDay on entry makes the starting day fit its month before the first refresh.
CalendarDialog::CalendarDialog(const CalendarDate& date, int firstYear, int lastYear, QWidget* parent)
    : RememberPosDialog(parent), m_date(ClampDay(date)), m_month(new QComboBox(this)), m_year(new QSpinBox(this)),
      m_title(new QLabel(this))
{
    setWindowTitle(tr("Select Date"));
    setObjectName(QStringLiteral("CalendarDialog"));
    m_month->setObjectName(QStringLiteral("id103"));
    for (int m = 1; m <= 12; ++m)
        m_month->addItem(QString::fromStdString(MonthName(m)));
    m_year->setObjectName(QStringLiteral("id102"));
    m_year->setRange(firstYear, lastYear);
    m_title->setObjectName(QStringLiteral("id110"));
    m_title->setAlignment(Qt::AlignCenter);

    auto* grid = new QGridLayout;
    const char* const heads[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int c = 0; c < 7; ++c) {
        auto* head = new QLabel(QString::fromLatin1(heads[c]), this);
        head->setAlignment(Qt::AlignCenter);
        grid->addWidget(head, 0, c);
    }
    // Six rows of seven cover every month: a 31-day month whose 1st falls in the last column needs
    // all six.
    for (int i = 0; i < 42; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("id%1").arg(500 + i));
        b->setFlat(true);
        b->setAutoDefault(false);
        b->setFixedSize(34, 26);
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (const int day = dayInCell(i))
                chooseDay(day);
        });
        grid->addWidget(b, 1 + i / 7, i % 7);
        m_cells[static_cast<std::size_t>(i)] = b;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_month, &QComboBox::activated, this, [this](int i) { setMonth(i + 1); });
    // refresh sets the year under a signal blocker, so only a year the user typed or stepped gets
    // here; the check skips a value equal to the current one.
    connect(m_year, &QSpinBox::valueChanged, this, [this](int y) {
        if (y != m_date.year)
            setYear(y);
    });

    auto* top = new QHBoxLayout;
    top->addWidget(m_month, 1);
    top->addWidget(m_year);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_title);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    refresh();
}

QString CalendarDialog::title() const
{
    return QStringLiteral("%1, %2 %3, %4")
        .arg(QString::fromStdString(WeekdayName(WeekdayOf(m_date.year, m_date.month, m_date.day))),
             QString::fromStdString(MonthName(m_date.month)))
        .arg(m_date.day)
        .arg(m_date.year);
}

// For example, if the 1st falls in column 3, cell 3 is day 1, cells 0 to 2 give 0, and cells past
// the month's last day give 0 too.
int CalendarDialog::dayInCell(int cell) const
{
    const int first = WeekdayOf(m_date.year, m_date.month, 1);
    const int day = cell - first + 1;
    return day >= 1 && day <= DaysInMonth(m_date.month, m_date.year) ? day : 0;
}

void CalendarDialog::chooseDay(int day)
{
    m_date.day = day;
    m_date = ClampDay(m_date);
    refresh();
}

void CalendarDialog::setMonth(int month)
{
    m_date.month = month;
    m_date = ClampDay(m_date);
    refresh();
}

void CalendarDialog::setYear(int year)
{
    m_date.year = year;
    m_date = ClampDay(m_date);
    refresh();
}

void CalendarDialog::refresh()
{
    // The month box reacts to activated, which only a user choice emits, so this needs no blocker.
    m_month->setCurrentIndex(m_date.month - 1);
    {
        // Without the blocker, setValue would emit valueChanged and lead back to setYear.
        const QSignalBlocker block(m_year);
        m_year->setValue(m_date.year);
    }
    m_title->setText(title());
    for (int i = 0; i < 42; ++i) {
        QPushButton* b = m_cells[static_cast<std::size_t>(i)];
        const int day = dayInCell(i);
        // Cells outside the month are blank and disabled, so their click handler gets day 0 and
        // does nothing.
        b->setText(day ? QString::number(day) : QString());
        b->setEnabled(day != 0);
        // The chosen day in red on white.
        b->setStyleSheet(day == m_date.day ? QStringLiteral("color: red; background: white; font-weight: bold;")
                                           : QString());
    }
}

} // namespace tallyvane

/*
 * Builds the two print-option dialogs. Both take their spin boxes from spinBox and their button
 * row from printButtons: Print closes the dialog with kPrintChosen, Cancel rejects it, and Printer
 * Setup and Preview go to the PrintService. Each options() reads the controls back into an options
 * struct, which the caller reads after exec to print; Preview builds its job from the options
 * shown at the moment it is clicked.
 */
#include "printing/PrintDialogs.h"

#include "common/ActionButton.h"
#include "common/PrintService.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace tallyvane {

namespace {

// QSpinBox bounds setValue to the range, so a value below 1 shows as 1 and one above maximum as
// maximum.
QSpinBox* spinBox(QWidget* parent, int maximum, int value, const char* id)
{
    auto* box = new QSpinBox(parent);
    box->setRange(1, maximum);
    box->setValue(value);
    box->setObjectName(QString::fromLatin1(id));
    return box;
}

// &P, &S, Preview and &Cancel in a row under the controls.
QHBoxLayout* printButtons(QDialog* dialog, PrintService* printer, const std::function<void()>& preview)
{
    auto* print = actionButton(dialog, QObject::tr("&P"), QStringLiteral("action-print"), QObject::tr("Print"), 301);
    auto* setup = actionButton(dialog, QObject::tr("&S"), QStringLiteral("action-printer-setup"),
                               QObject::tr("Printer Setup"), 302);
    auto* previewButton = new QPushButton(QObject::tr("Pre&view"), dialog);
    previewButton->setObjectName(QStringLiteral("preview"));
    previewButton->setToolTip(QObject::tr("The pages as they will print"));
    auto* cancel = new QPushButton(QObject::tr("&Cancel"), dialog);
    cancel->setObjectName(QStringLiteral("id2"));
    print->setDefault(true);
    // Without a printer only Cancel stays enabled; this also keeps the Printer Setup lambda, which
    // dereferences printer, from running with a null one.
    for (QPushButton* button : {print, setup, previewButton})
        button->setEnabled(printer != nullptr);
    // done(kPrintChosen) rather than accept(), so exec() returns 301 and callers compare against
    // kPrintChosen instead of Accepted.
    QObject::connect(print, &QPushButton::clicked, dialog, [dialog] { dialog->done(kPrintChosen); });
    QObject::connect(setup, &QPushButton::clicked, dialog, [dialog, printer] { printer->setup(dialog); });
    QObject::connect(previewButton, &QPushButton::clicked, dialog, preview);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : {print, setup, previewButton, cancel})
        row->addWidget(button);
    return row;
}

} // namespace

PrintGameDialog::PrintGameDialog(const QString& visitors, const QString& home, bool hasNotes,
                                 const ScorecardPrintOptions& options, PrintService* printer, JobMaker makeJob,
                                 QWidget* parent)
    : RememberPosDialog(parent), m_fit(new QRadioButton(tr("&Fit to page width"), this)),
      m_useColumns(new QRadioButton(tr("&Use this many :"), this)),
      m_columns(spinBox(this, kMaxPrintColumns, std::clamp(options.columns, 1, kMaxPrintColumns), "id502")),
      m_notes(new QCheckBox(tr("Print &notes on separate page"), this)),
      m_emptyFields(new QCheckBox(tr("Print fields that don't have &data"), this))
{
    setWindowTitle(tr("Print Game"));
    // An empty team name falls back to "VISITORS" or "HOME" for the button text.
    m_sides[0] = new QRadioButton(visitors.isEmpty() ? tr("VISITORS") : visitors, this);
    m_sides[1] = new QRadioButton(home.isEmpty() ? tr("HOME") : home, this);
    m_sides[2] = new QRadioButton(tr("&Both"), this);
    auto* sides = new QButtonGroup(this);
    auto* sideBox = new QGroupBox(tr("Print side for :"), this);
    auto* sideLayout = new QVBoxLayout(sideBox);
    for (int k = 0; k < 3; ++k) {
        // The three side buttons get the object names id101, id102 and id103, in the order
        // visitors, home, both.
        m_sides[k]->setObjectName(QStringLiteral("id%1").arg(101 + k));
        sides->addButton(m_sides[k]);
        sideLayout->addWidget(m_sides[k]);
    }
    // The button index follows the PrintSide value; options() reads the same order back, button 1
    // as Home, button 2 as Both and anything else as Visitors.
    m_sides[static_cast<int>(options.side)]->setChecked(true);

    auto* fits = new QButtonGroup(this);
    fits->addButton(m_fit);
    fits->addButton(m_useColumns);
    m_fit->setObjectName(QStringLiteral("id105"));
    m_useColumns->setObjectName(QStringLiteral("id106"));
    (options.fitToPageWidth ? m_fit : m_useColumns)->setChecked(true);
    // The spin box is enabled only while "Use this many" is checked, at the start here and
    // afterwards through the toggled connection.
    m_columns->setEnabled(!options.fitToPageWidth);
    connect(m_useColumns, &QRadioButton::toggled, m_columns, &QSpinBox::setEnabled);
    auto* columnsBox = new QGroupBox(tr("Number of At Bat columns per page:"), this);
    auto* columnsLayout = new QGridLayout(columnsBox);
    columnsLayout->addWidget(m_fit, 0, 0, 1, 2);
    columnsLayout->addWidget(m_useColumns, 1, 0);
    columnsLayout->addWidget(m_columns, 1, 1);

    m_notes->setObjectName(QStringLiteral("id104"));
    m_notes->setChecked(options.notesOnSeparatePage);
    // With no notes the box is disabled but keeps its checked state from options, and options()
    // still returns it.
    m_notes->setEnabled(hasNotes);
    m_emptyFields->setObjectName(QStringLiteral("id107"));
    m_emptyFields->setChecked(options.printEmptyFields);
    auto* optionsBox = new QGroupBox(tr("Options:"), this);
    auto* optionsLayout = new QVBoxLayout(optionsBox);
    optionsLayout->addWidget(m_notes);
    optionsLayout->addWidget(m_emptyFields);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(sideBox);
    top->addWidget(columnsBox);
    layout->addLayout(top);
    layout->addWidget(optionsBox);
    // Preview needs both a printer and a job maker; makeJob gets the options the controls show at
    // the time of the click, and the job it returns is dereferenced.
    layout->addLayout(printButtons(this, printer, [this, printer, makeJob] {
        if (printer && makeJob)
            printer->preview(this, *makeJob(this->options()));
    }));
}

QRadioButton* PrintGameDialog::sideButton(PrintSide side) const
{
    return m_sides[static_cast<int>(side)];
}

ScorecardPrintOptions PrintGameDialog::options() const
{
    ScorecardPrintOptions options;
    // The sides are in one exclusive button group, so at most one is checked; when neither Home
    // nor Both is checked the answer is Visitors.
    options.side = m_sides[1]->isChecked()   ? PrintSide::Home
                   : m_sides[2]->isChecked() ? PrintSide::Both
                                             : PrintSide::Visitors;
    options.fitToPageWidth = m_fit->isChecked();
    // The column count is returned even when "Fit to page width" is chosen.
    options.columns = m_columns->value();
    options.notesOnSeparatePage = m_notes->isChecked();
    options.printEmptyFields = m_emptyFields->isChecked();
    return options;
}

BlankSheetsDialog::BlankSheetsDialog(const BlankSheetOptions& options, PrintService* printer, QWidget* parent)
    : RememberPosDialog(parent), m_columns(spinBox(this, kMaxPrintColumns, options.columns, "id153")),
      m_positions(spinBox(this, 15, options.positions, "id154")), m_pages(spinBox(this, 100, options.pages, "id102"))
{
    setWindowTitle(tr("Select Print Options"));
    auto* form = new QFormLayout;
    form->addRow(tr("At Bat Columns Per Page:"), m_columns);
    form->addRow(tr("Number of Positions:"), m_positions);
    form->addRow(tr("Number of Pages:"), m_pages);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(printButtons(this, printer, [this, printer] {
        if (printer)
            printer->preview(this, BlankSheetPrintJob(this->options()));
    }));
}

BlankSheetOptions BlankSheetsDialog::options() const
{
    // The values are in the order columns, positions, pages, as BlankSheetOptions is filled.
    return {m_columns->value(), m_positions->value(), m_pages->value()};
}

} // namespace tallyvane

#pragma once

// "Print Game" (the side, the columns per page, notes and empty cells) and "Select Print Options" for blank score
// sheets (columns, positions, pages). Both answer with their options and what the scorer asked for; the caller
// prints. Printer Setup and the preview go to the print service.

#include "common/RememberPosDialog.h"
#include "print/BlankSheetPrintJob.h"
#include "print/PrintJob.h"
#include "reports/ScorecardPrintPages.h"

#include <functional>
#include <memory>

class QCheckBox;
class QRadioButton;
class QSpinBox;

namespace tallyvane {

class PrintService;

// Result codes of both dialogs besides Rejected: print with the options shown.
inline constexpr int kPrintChosen = 301;

class PrintGameDialog : public RememberPosDialog
{
    Q_OBJECT
public:
    using JobMaker = std::function<std::unique_ptr<PrintJob>(const ScorecardPrintOptions&)>;
    PrintGameDialog(const QString& visitors, const QString& home, bool hasNotes, const ScorecardPrintOptions& options,
                    PrintService* printer, JobMaker makeJob, QWidget* parent = nullptr);

    // The options as the controls show them (Cancel keeps them too).
    ScorecardPrintOptions options() const;

    QRadioButton* sideButton(PrintSide side) const;
    QRadioButton* fitButton() const { return m_fit; }
    QSpinBox* columnsBox() const { return m_columns; }
    QCheckBox* notesBox() const { return m_notes; }
    QCheckBox* emptyFieldsBox() const { return m_emptyFields; }

private:
    QRadioButton* m_sides[3];
    QRadioButton* m_fit;
    QRadioButton* m_useColumns;
    QSpinBox* m_columns;
    QCheckBox* m_notes;
    QCheckBox* m_emptyFields;
};

class BlankSheetsDialog : public RememberPosDialog
{
    Q_OBJECT
public:
    BlankSheetsDialog(const BlankSheetOptions& options, PrintService* printer, QWidget* parent = nullptr);

    BlankSheetOptions options() const;
    QSpinBox* columnsBox() const { return m_columns; }
    QSpinBox* positionsBox() const { return m_positions; }
    QSpinBox* pagesBox() const { return m_pages; }

private:
    QSpinBox* m_columns;
    QSpinBox* m_positions;
    QSpinBox* m_pages;
};

} // namespace tallyvane

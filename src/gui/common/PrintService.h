#pragma once

// The program's one printer: its set-up (paper, orientation, margins) kept for the run, the desktop's print
// dialog before a job prints (a real printer or a PDF file), and the print preview. Every window and dialog that
// prints asks this service.

#include "print/PrintJob.h"

#include <memory>

class QPrinter;
class QWidget;

namespace tallyvane {

class PrintService
{
public:
    PrintService();
    ~PrintService();
    PrintService(const PrintService&) = delete;
    PrintService& operator=(const PrintService&) = delete;

    // The page set-up dialog on the shared printer.
    void setup(QWidget* parent);
    // The print dialog, then every page of the job. False when the scorer cancelled or the printer failed (a
    // failure is told in a message box).
    bool print(QWidget* parent, const PrintJob& job);
    // The pages as they will print, with the preview's own print button.
    void preview(QWidget* parent, const PrintJob& job);

    QPrinter& printer() { return *m_printer; }
    // Tests and scripted runs print straight to the printer as set up, without the dialog.
    void setAskBeforePrinting(bool ask) { m_ask = ask; }
    // Jobs printed since start-up.
    int printedJobs() const { return m_printed; }

private:
    std::unique_ptr<QPrinter> m_printer;
    bool m_ask = true;
    int m_printed = 0;
};

} // namespace tallyvane

/*
 * Wraps one high-resolution QPrinter kept for the service's life, so page set-up choices carry
 * over to every later print and preview. print shows the print dialog unless asking is off, then
 * hands the job to printJob and counts each success.
 */
#include "common/PrintService.h"

#include "common/MessageBox.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace tallyvane {

PrintService::PrintService() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

PrintService::~PrintService() = default;

void PrintService::setup(QWidget* parent)
{
    QPageSetupDialog dialog(m_printer.get(), parent);
    dialog.exec();
}

bool PrintService::print(QWidget* parent, const PrintJob& job)
{
    m_printer->setDocName(job.documentName());
    if (m_ask) {
        QPrintDialog dialog(m_printer.get(), parent);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    QString error;
    if (!printJob(job, *m_printer, error)) {
        MessageBox::warning(parent, Message{"The pages could not be printed: " + error.toStdString(), "Cannot Print",
                                            Icon::Warning, Buttons::Ok});
        return false;
    }
    ++m_printed;
    return true;
}

void PrintService::preview(QWidget* parent, const PrintJob& job)
{
    m_printer->setDocName(job.documentName());
    QPrintPreviewDialog dialog(m_printer.get(), parent);
    dialog.setWindowTitle(job.documentName());
    // The preview asks for the pages on each redraw; the job is captured by reference, which holds
    // because exec blocks until the dialog closes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&job](QPrinter* printer) {
        QString error;
        printJob(job, *printer, error);
    });
    dialog.exec();
}

} // namespace tallyvane

#pragma once

// Printing to a PDF file without the desktop's dialog, and what pdfinfo and pdftotext read back from it.

#include "common/PrintService.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

namespace tallyvane::testing {

inline void printToFile(PrintService& service, const QString& path)
{
    service.setAskBeforePrinting(false);
    service.printer().setOutputFormat(QPrinter::PdfFormat);
    service.printer().setOutputFileName(path);
}

// The text of every page, runs of blanks and line ends as one blank.
inline QString pdfText(const QString& path)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    text.waitForFinished();
    return QString::fromUtf8(text.readAllStandardOutput()).simplified();
}

inline int pdfPages(const QString& path)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished();
    const auto match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace tallyvane::testing

// Writes a picture of each result dialog of scoring, with its caption drawn in a title bar above it, into the
// folder given: tv_dialog_screenshots docs/screenshots (run with QT_QPA_PLATFORM=offscreen).

#include "scoring/BatterOutDialog.h"
#include "scoring/ErrorTypeDialog.h"
#include "scoring/FieldersDialog.h"
#include "scoring/MultipleOutDialog.h"
#include "scoring/OnBaseDialog.h"
#include "scoring/RunnerAdvanceDialog.h"
#include "scoring/RunnerDestinationDialog.h"
#include "scoring/RunnerOutDialog.h"
#include "shell/ShellContext.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTextStream>

#include <memory>

using namespace tallyvane;

namespace {

bool save(QDialog& dialog, const QString& path)
{
    dialog.show();
    dialog.adjustSize();
    QApplication::processEvents();
    const QPixmap body = dialog.grab();
    const int bar = 26;
    QImage out(body.width() + 2, body.height() + bar + 1, QImage::Format_RGB32);
    out.fill(QColor(0x5a, 0x5a, 0x5a));
    QPainter painter(&out);
    painter.fillRect(QRect(1, 1, out.width() - 2, bar - 1), QColor(0x3b, 0x4a, 0x63));
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(10, 1, out.width() - 20, bar - 1), Qt::AlignVCenter | Qt::AlignLeft, dialog.windowTitle());
    painter.drawPixmap(1, bar, body);
    painter.end();
    dialog.hide();
    return out.save(path);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    initGuiResources();
    ShellContext shell;
    shell.settings.soundIsOn = false;
    if (argc < 2) {
        QTextStream(stderr) << "usage: tv_dialog_screenshots <folder>\n";
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    bool ok = true;

    OnBaseDialog onBase;
    ok &= save(onBase, dir.filePath(QStringLiteral("dialog-on-base.png")));
    BatterOutDialog batterOut;
    ok &= save(batterOut, dir.filePath(QStringLiteral("dialog-batter-out.png")));
    RunnerOutDialog runnerOut;
    ok &= save(runnerOut, dir.filePath(QStringLiteral("dialog-runner-out.png")));
    RunnerAdvanceDialog advance;
    ok &= save(advance, dir.filePath(QStringLiteral("dialog-runner-advance.png")));
    ErrorTypeDialog errorType;
    ok &= save(errorType, dir.filePath(QStringLiteral("dialog-error-type.png")));

    MultipleOutDialog multipleOut("Indicate other player that was out",
                                  {"Avery from 3rd base", "Baker from 2nd base", "Cruz from 1st base"});
    multipleOut.list()->item(2)->setSelected(true);
    ok &= save(multipleOut, dir.filePath(QStringLiteral("dialog-multiple-out.png")));

    // The fielders of a 6-4-3 double play, with one extra fielder in the field.
    FieldersDialog fielders(FieldersMode::Normal, {1, 2, 3, 4, 5, 6, 7, 8, 9, 14});
    for (int position : {6, 4, 3})
        fielders.positionButton(position)->click();
    ok &= save(fielders, dir.filePath(QStringLiteral("dialog-fielders.png")));

    RunnerPrompt prompt;
    prompt.name = "Avery";
    prompt.base = 2;
    prompt.caption = "Avery Goes To ?";
    RunnerDestinationDialog destination(prompt);
    ok &= save(destination, dir.filePath(QStringLiteral("dialog-runner-destination.png")));
    return ok ? 0 : 1;
}

#pragma once

// tallyvane-cli run as a process without a display, for the tests of its drawing commands.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tallyvane::testing {

struct CliRun
{
    int status = -1;
    QString err;
    QByteArray out;
};

inline CliRun runCli(const QStringList& args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The command must find its own way without a display.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TV_CLI_PATH), args);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError()), process.readAllStandardOutput()};
}

} // namespace tallyvane::testing

// The render tests need a QGuiApplication (fonts) and the pinned face, before any test runs.

#include "render/DiagramFonts.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    QString missing;
    if (!tallyvane::loadDiagramFonts(&missing)) {
        std::fprintf(stderr, "Liberation Sans not found (%s): install fonts-liberation2 (tools/install-deps.sh)\n",
                     qPrintable(missing));
        return 1;
    }
    return RUN_ALL_TESTS();
}

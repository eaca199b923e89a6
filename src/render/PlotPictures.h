#pragma once

// The spray chart and the pitching plots, drawn from the core's points and marks. Each is laid out in its own
// pixels (the field picture is 167 x 145 with home plate at 83,117; a batter picture 130 x 190) and scaled
// uniformly into the target, centred, so the window, the printer and a test draw the same picture.

#include "PitchPicture.h"
#include "stats/Plots.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace tallyvane {

struct SprayChartStyle
{
    QString fontFamily = QStringLiteral("Liberation Sans");
    QColor hits = QColor(255, 0, 0); // colour 255
    QColor outs = QColor(0, 0, 255); // colour 16711680
    double penWidth = 1;             // of the crosses, in picture pixels
};

// The title over the three pictures, the pictures 7 apart, each label 3 below its picture.
QSizeF sprayChartSize();
// "Hits & On Base" (hits), "Ground & Fly Outs" (outs), "Combined" (both); title "<batter> vs. <pitcher>".
void paintSprayChart(QPainter& painter, const QRectF& target, const QString& title, const SprayPoints& points,
                     const SprayChartStyle& style = {});

// The two batter pictures, left-handed on the left, right-handed on the right, 15 from the sides and 5 from the top.
QSizeF pitchPlotSize();
// Each mark in its category's colour at its place on its side's picture; marks outside a picture are cut at its
// edge.
void paintPitchPlots(QPainter& painter, const QRectF& target, const PitchMarks& marks, const PitchColors& colors);

} // namespace tallyvane

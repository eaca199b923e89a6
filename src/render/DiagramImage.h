#pragma once

// One at-bat as a stand-alone picture on white: the whole Current Batter panel picture for the panel variant (no
// names, no note mark), one scorecard cell for the cell and print variants. Used by the command line and tests.

#include "render/AtBatDiagram.h"

#include <QImage>
#include <QSizeF>
#include <QString>

namespace tallyvane {

// The picture's size at scale 1: panel 231 x 152, cell 50 x 48, print 167 x 145.
QSizeF diagramPictureSize(DiagramVariant variant);

// Paints the picture into a rectangle of that size times scale at the painter's origin.
void paintDiagramPicture(QPainter& painter, const AT_BAT& atBat, const AtBatDiagramStyle& style, double scale);

// A raster of the picture, one pixel per unit at the given scale, on white.
QImage diagramImage(const AT_BAT& atBat, const AtBatDiagramStyle& style, double scale);

// Writes the picture as PNG or SVG, chosen by the file name's ending; false with a one-line error otherwise. The
// file is replaced only once it is complete.
bool writeDiagramPicture(const QString& path, const AT_BAT& atBat, const AtBatDiagramStyle& style, double scale,
                         QString& error);

} // namespace tallyvane

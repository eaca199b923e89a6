/*
 * Sizes, paints and saves one at-bat picture on white. paintDiagramPicture sends the panel variant
 * to the Current Batter picture painter and the other variants to the at-bat diagram painter.
 * diagramImage rasterises that painting, and writeDiagramPicture encodes it as PNG or SVG in
 * memory before writing the file in one step.
 */
#include "DiagramImage.h"

#include "CurrentBatterPicture.h"

#include <QBuffer>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cmath>

namespace tallyvane {

QSizeF diagramPictureSize(DiagramVariant variant)
{
    switch (variant) {
    case DiagramVariant::Panel:
        return QSizeF(kPanelWidth, kPanelHeight);
    case DiagramVariant::Cell:
        return QSizeF(kReferenceCellWidth, kReferenceCellHeight);
    case DiagramVariant::Print:
        break;
    }
    // Print, and any value outside the switch, uses the diamond's own size.
    return QSizeF(kDiamondWidth, kDiamondHeight);
}

void paintDiagramPicture(QPainter& painter, const AT_BAT& atBat, const AtBatDiagramStyle& style, double scale)
{
    const QSizeF size = diagramPictureSize(style.variant) * scale;
    const QRectF target(QPointF(0, 0), size);
    painter.fillRect(target, Qt::white);
    if (style.variant == DiagramVariant::Panel) {
        CurrentBatterPictureInput input;
        input.atBat = atBat;
        paintCurrentBatterPicture(painter, target, input, style);
    } else {
        paintAtBatDiagram(painter, target, atBat, style);
    }
}

QImage diagramImage(const AT_BAT& atBat, const AtBatDiagramStyle& style, double scale)
{
    const QSizeF size = diagramPictureSize(style.variant) * scale;
    // Fractional sizes round up so the picture is never cropped: print at scale 0.5 is 83.5 x
    // 72.5, an image of 84 x 73.
    QImage image(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height())),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintDiagramPicture(painter, atBat, style, scale);
    painter.end();
    return image;
}

bool writeDiagramPicture(const QString& path, const AT_BAT& atBat, const AtBatDiagramStyle& style, double scale,
                         QString& error)
{
    const bool svg = path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
    if (!svg && !path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        error = path + QStringLiteral(": unknown kind of picture (expected .png or .svg)");
        return false;
    }
    // Written negated so that a NaN scale is rejected too.
    if (!(scale > 0) || scale > 100) {
        error = QStringLiteral("scale %1 is out of range (above 0, at most 100)").arg(scale);
        return false;
    }
    QByteArray data;
    if (svg) {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        const QSizeF size = diagramPictureSize(style.variant) * scale;
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        // setSize takes whole units, while the view box keeps the exact scaled size.
        generator.setSize(size.toSize());
        generator.setViewBox(QRectF(QPointF(0, 0), size));
        generator.setTitle(QStringLiteral("At-bat"));
        QPainter painter(&generator);
        paintDiagramPicture(painter, atBat, style, scale);
        painter.end();
    } else {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        if (!diagramImage(atBat, style, scale).save(&buffer, "PNG")) {
            error = path + QStringLiteral(": the picture could not be encoded");
            return false;
        }
    }
    // Encoding finishes before the file is opened, so a failed encode leaves any existing file
    // untouched; QSaveFile then replaces it only on commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

} // namespace tallyvane

#pragma once

// The pitch pictures: a batter at the plate with the strike zone, seen from behind the catcher, right-handed
// (standing left of the plate) or left-handed (the same picture mirrored), and the ball mark. Everything is in the
// picture's own pixel coordinates (kBatterPictureWidth x kBatterPictureHeight): stored pitch locations are the
// ball's top-left corner in them, so the pitch editor and the pitching plots draw the same spot. The zone is the
// same on both pictures and holds the first pitch's default location (59, 94).

#include "model/Records.h"
#include "stats/Plots.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>

class QPainter;

namespace tallyvane {

inline constexpr int kBatterPictureWidth = 130;
inline constexpr int kBatterPictureHeight = 190;

// The strike zone, in picture coordinates.
QRectF pitchStrikeZone();

// The batter picture with its top-left corner at the painter's origin.
void paintBatterPicture(QPainter& painter, bool batsRight);
// The ball mark (kPitchBallSize square) with its top-left corner at topLeft, its body in colour.
void paintPitchBall(QPainter& painter, const QPointF& topLeft, const QColor& colour);

// A colour setting (red + 256 green + 65536 blue) as a colour.
QColor pitchSettingColor(uint32_t value);

struct PitchColors
{
    QColor current;   // "Pitch Data Current Ball Color"
    QColor strike;    // "Pitch Data Strike Ball Color"
    QColor notStrike; // "Pitch Data Not Strike Ball Color"
    QColor hit;       // "Pitch Data Hit Ball Color"
};

struct Settings;
// The four pitch colours of the settings.
PitchColors pitchColorsOf(const Settings& settings);

// The colour of a pitch that is not the one being edited: strike, else in play, else not a strike.
QColor pitchCategoryColor(PitchCategory category, const PitchColors& colors);
QColor pitchCategoryColor(const PITCH& pitch, const PitchColors& colors);

// The pitch editor's picture: the batter of the current pitch's side, the current pitch in the current colour with
// its number left of the ball and its type letter right of and below it, and with viewAll every other pitch in use
// the same way in its own colour. fontFamily: the face of the numbers and letters.
void paintPitchEditorPicture(QPainter& painter, const AT_BAT& atBat, int currentIndex, bool viewAll,
                             const PitchColors& colors, const QString& fontFamily = QStringLiteral("Liberation Sans"));

} // namespace tallyvane

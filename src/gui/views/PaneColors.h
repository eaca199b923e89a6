#pragma once

#include <QColor>

#include <cstdint>

namespace tallyvane {

// A settings colour (red + 256 * green + 65536 * blue) as a Qt colour, and back.
inline QColor colorFromSetting(uint32_t value)
{
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

inline uint32_t settingFromColor(const QColor& color)
{
    return static_cast<uint32_t>(color.red()) | (static_cast<uint32_t>(color.green()) << 8) |
           (static_cast<uint32_t>(color.blue()) << 16);
}

} // namespace tallyvane

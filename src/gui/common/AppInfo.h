#pragma once

// The program's names, as the message boxes, captions and files use them.

namespace tallyvane {

inline constexpr const char* kAppTitle = "Quarnel Tallyvane";
inline constexpr const char* kAppShortName = "Tallyvane";

} // namespace tallyvane

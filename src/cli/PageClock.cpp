/*
 * Picks the footer time: the current time unless SOURCE_DATE_EPOCH is set and non-empty, in which
 * case it is that many seconds.
 */
#include "PageClock.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tallyvane::cli {

PageTime pageClock()
{
    const char* fixed = std::getenv("SOURCE_DATE_EPOCH");
    if (!fixed || !*fixed)
        return currentPageTime();
    const std::string_view text(fixed);
    long long seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole value must parse as a non-negative integer; "12abc", "-1" or a number too large
    // for long long throw.
    if (error != std::errc() || end != text.data() + text.size() || seconds < 0)
        throw std::runtime_error("SOURCE_DATE_EPOCH=" + std::string(text) + ": not a number of seconds");
    return pageTimeOf(static_cast<std::time_t>(seconds), true);
}

} // namespace tallyvane::cli

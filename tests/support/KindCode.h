#pragma once

// A scoring code given either by name or as the raw number a file holds, for test tables that mix both (a damaged
// record's code past the table is as much a case as a named one).

#include "model/ResultCodes.h"

#include <cstdint>
#include <ostream>

namespace tallyvane::testing {

template <typename Kind>
struct KindCode
{
    Kind kind{};
    constexpr KindCode() = default;
    constexpr KindCode(Kind k) : kind(k) {}
    constexpr KindCode(int value) : kind(Kind{value}) {}
    constexpr operator Kind() const { return kind; }
    friend std::ostream& operator<<(std::ostream& out, KindCode code) { return out << static_cast<int32_t>(code.kind); }
};

} // namespace tallyvane::testing

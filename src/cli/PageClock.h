#pragma once

// The date and time in the footers of the pages the command line writes: now, or the moment SOURCE_DATE_EPOCH
// names (seconds since 1970, in universal time), so that a page made twice compares byte for byte.

#include "reports/HtmlStyle.h"

namespace tallyvane::cli {

// Throws naming the variable when it is set to something other than a number of seconds.
PageTime pageClock();

} // namespace tallyvane::cli

#pragma once

// The command ids moved to common/, where the dialogs and the panel read them too.
#include "common/CommandIds.h"

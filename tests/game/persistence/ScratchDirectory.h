#pragma once
// Kept for includers not yet moved to the shared copy.
#include "support/ScratchDirectory.h"

#pragma once

// The table writer's interface lives in core, so that the experiment model can write its result
// tables without knowing the file formats; this name is kept for the writers' users.
#include "core/baseoutfile.h"

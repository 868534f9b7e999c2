#pragma once

// The chart colours live in core, so that reports colour their tables as the charts do; this
// name is kept for the widgets that use them.
#include "core/chartpalette.h"

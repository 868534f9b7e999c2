#pragma once

#include <QColor>

// The colour of the index-th entry of any chart: a fixed table of 79 colours, made lighter once for
// every full cycle of the table that the index has passed.
QColor chartPaletteColor(uint index);

#pragma once

#include <QColor>

// The colour of the n-th entry of any chart: a fixed table of 79 colours, made lighter(150) once
// for every full cycle of 79 before it.
QColor chartPaletteColor(unsigned index);

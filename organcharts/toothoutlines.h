#pragma once

#include "widgets/imagenoteitempath.h"

// The outline of tooth index 0 to 31 (tooth 11 to 18, 21 to 28, 31 to 38, 41 to 48) on the tooth
// picture ":/images/teeth.svg", in units of its 160 × 256 picture: a move to, then cubic curves
// (and lines), back to the start.
const QVector<ImageNoteItemPath::Command> &toothOutline(int index);

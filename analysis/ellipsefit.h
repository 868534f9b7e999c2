#pragma once

// The ellipse fitted to the finger: the direct least-squares ellipse fit through the inner contour
// points, turned so that its direction points up the image along the finger.

#include "analysis/glowanalysis.h"

// Fits the ellipse to the inner points of the record's contour and writes CX, CY, AxisA (the
// semi-axis along Theta), AxisB and Theta. Nothing happens with 5 rays or fewer. A nearly round
// ellipse (axes within 10 percent) points straight up (Theta 3 pi / 2); otherwise the long axis is
// chosen, a nearly horizontal one is turned across, and a direction pointing down the image is
// reversed. Points that fit no ellipse give the half extents of their bounding box (pointing up,
// centre unchanged); a semi-axis below 3 pixels, or one that is not real, makes both axes -1.
void fitEllipse(GlowAnalysis &record);

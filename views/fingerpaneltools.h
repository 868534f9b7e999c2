#pragma once

// What the windows around a single finger panel offer for it: copying and saving its picture,
// and switching its palette together with the brightness histogram beside it.

#include "views/imagepaletteoptions.h"

class FingerPanel;
class ImageHistogramWidget;
class QWidget;

// The panel's picture (with sector captions while it shows sectors) on the clipboard.
void copyFingerPanelToClipboard(FingerPanel *panel);
// Asks for a PNG file name and writes the panel's picture there; a failed write is reported to
// the user, a cancelled dialog writes nothing.
void saveFingerPanelAsPicture(QWidget *parent, FingerPanel *panel);
// Shows the panel in the palette mode and gives the histogram the colours of that picture.
void showFingerPanelPalette(FingerPanel *panel, ImageHistogramWidget *histogram,
                            ImagePaletteOptions mode);

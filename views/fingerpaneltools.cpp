/*
 * Free helpers that a finger panel's windows call to copy the panel's picture, save it as a PNG or
 * switch its palette; each one forwards to the panel's own calls, and they keep no state of their
 * own.
 */
#include "views/fingerpaneltools.h"

#include "views/fingerpanel.h"
#include "views/imagehistogramwidget.h"
#include "widgets/guihelpers.h"

#include <QApplication>
#include <QClipboard>

void copyFingerPanelToClipboard(FingerPanel *panel)
{
    QApplication::clipboard()->setPixmap(panel->renderPixmap(panel->showSectors()));
}

void saveFingerPanelAsPicture(QWidget *parent, FingerPanel *panel)
{
    const QString caption = FingerPanel::tr("Save as picture");
    const QString fileName = getSaveFileNameInLastDir(parent, caption, QStringLiteral("image.png"),
                                                      FingerPanel::tr("PNG files (*.png)"));
    if (fileName.isEmpty())
        return;
    QString reason;
    // A failed save hands its reason to the warning, so the user sees why the file was not
    // written.
    if (!panel->saveImage(fileName, panel->showSectors(), &reason))
        warnFileNotWritten(parent, caption, fileName, reason);
}

void showFingerPanelPalette(FingerPanel *panel, ImageHistogramWidget *histogram,
                            ImagePaletteOptions mode)
{
    panel->setShowImagePalette(mode);
    panel->update();
    // The table is read after setShowImagePalette, so it belongs to the mode just set; true makes
    // the histogram repaint.
    histogram->setColorTable(panel->colorTable(), true);
}

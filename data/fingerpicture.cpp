/*
 * Decodes Base64 finger pictures through imageFromBase64 and records the reason for any failure in
 * the picture budget, prefixed with a label.
 */
#include "fingerpicture.h"

#include "core/picturebudget.h"

QImage fingerPictureFromBase64(const QString &text, PictureBudget *budget, const QString &label,
                               const PictureKeptBytes &keptBytes, const PictureKeeping &keep)
{
    QString error;
    const QImage image = imageFromBase64(text, &error, budget, keptBytes, keep);
    // Without a budget, the error is dropped and only the null image shows it. An empty label
    // leaves the bare reason.
    if (budget && !error.isEmpty())
        budget->addRefusal(label.isEmpty() ? error : label + QStringLiteral(": ") + error);
    return image;
}

QImage indexedFingerPictureFromBase64(const QString &text, PictureBudget *budget,
                                      const QString &label)
{
    // The decoded picture lives only until it is indexed (a grey one becomes indexed in place).
    return fingerPictureFromBase64(
        text, budget, label,
        [](const QSize &size, QImage::Format) {
            // The claim is sized as 8-bit indexed whatever format is reported, because only the
            // indexed form is kept.
            return decodedPictureBytes(size, QImage::Format_Indexed8);
        },
        indexedPicture);
}

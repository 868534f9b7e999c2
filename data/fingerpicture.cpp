#include "fingerpicture.h"

#include "core/imageutils.h"
#include "core/picturebudget.h"

QImage fingerPictureFromBase64(const QString &text, PictureBudget *budget, const QString &label)
{
    QString error;
    const QImage image = imageFromBase64(text, &error, budget);
    if (budget && !error.isEmpty())
        budget->addRefusal(label.isEmpty() ? error : label + QStringLiteral(": ") + error);
    return image;
}

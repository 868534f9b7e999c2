/*
 * A Qt translator that retries an empty "QPlatformTheme" lookup under "QDialogButtonBox", with the
 * same source text, disambiguation and count.
 */
#include "qtcataloguetranslator.h"

#include <cstring>

QtCatalogueTranslator::QtCatalogueTranslator(QObject *parent)
    : QTranslator(parent)
{ }

QString QtCatalogueTranslator::translate(const char *context, const char *sourceText,
                                         const char *disambiguation, int n) const
{
    const QString text = QTranslator::translate(context, sourceText, disambiguation, n);
    // A found text, a null context or any other context returns the first result unchanged.
    if (!text.isEmpty() || !context || std::strcmp(context, "QPlatformTheme") != 0)
        return text;
    return QTranslator::translate("QDialogButtonBox", sourceText, disambiguation, n);
}

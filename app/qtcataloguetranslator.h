#pragma once

#include <QTranslator>

// Qt's own catalogue of one language. Qt 5 names the standard buttons' texts in the context
// "QPlatformTheme"; the older catalogues that some languages still have (Swedish, Slovenian,
// Portuguese of Portugal) hold them under "QDialogButtonBox", where this translator looks when
// the first finds nothing.
class QtCatalogueTranslator : public QTranslator
{
public:
    explicit QtCatalogueTranslator(QObject *parent = nullptr);

    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;
};

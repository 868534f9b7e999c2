#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QVector>

class LanguageItem;

// The interface languages on offer and the one in use, for the windows that let the user switch
// (the login window among them) without knowing what a switch involves. The program's engine is
// the implementation: it installs the translators and refills the translated catalogues before it
// announces the change. Exactly one may exist at a time; instance() gives it, or null.
class LanguageSwitch : public QObject
{
    Q_OBJECT

public:
    static LanguageSwitch *instance();

    // The locale that dates, times and numbers take in the interface language of that code ("de",
    // "jp", "cn", ...): the system's own when it speaks that language (so its country's forms stay),
    // else the language's usual one. The engine makes it the default locale (QLocale()) whenever
    // the language changes.
    static QLocale localeOf(const QString &code);

    ~LanguageSwitch() override;

    virtual QVector<LanguageItem *> languageItems() const = 0;
    virtual int currentLanguageIndex() const = 0;
    virtual QString currentLanguageLocale() const = 0;

public slots:
    virtual void setCurrentLangIndex(int value) = 0;

signals:
    void currentLangIndexChanged();

protected:
    LanguageSwitch();
};

#pragma once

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

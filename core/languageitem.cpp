/*
 * Holds one language entry's name and code; each setter stores and signals only when the new value
 * differs from the stored one.
 */
#include "languageitem.h"

LanguageItem::LanguageItem(const QString &name, const QString &locale, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_locale(locale)
{ }

void LanguageItem::setName(const QString &name)
{
    // An equal value returns here, so a repeated assignment emits nothing and views bound to the
    // property are not refreshed for no change.
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void LanguageItem::setLocale(const QString &locale)
{
    if (m_locale == locale)
        return;
    m_locale = locale;
    emit localeChanged();
}

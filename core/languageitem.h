/*
 * Declares a language entry whose name and code are Qt properties with change signals, so property
 * bindings and the meta-object helpers such as setObjectProperties and objectPropertyValues can
 * read and write them by name.
 */
#pragma once

#include <QObject>
#include <QString>

// One interface language: its own name and its code ("en", "de", "jp" ...).
class LanguageItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY localeChanged)

public:
    // With a parent, the entry is a QObject child and is deleted with it.
    LanguageItem(const QString &name, const QString &locale, QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString locale() const { return m_locale; }
    void setLocale(const QString &locale);

signals:
    void nameChanged();
    void localeChanged();

private:
    QString m_name;
    QString m_locale;
};

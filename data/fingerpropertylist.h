#pragma once

#include "core/singleton.h"

#include <QQmlListProperty>
#include <QStringList>
#include <QVector>

class FingerParam;
class FingerProperty;

// The catalogue of finger and sector measures offered for display, statistics and export, with
// their titles in the interface language. Rebuilt after every language change; entries handed out
// earlier stay alive (with their old titles) until the catalogue itself is destroyed, so nobody
// holding one is left with a dangling pointer. GUI thread only.
class FingerPropertyList : public Singleton<FingerPropertyList>
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<FingerProperty> properties READ propertyList NOTIFY
                   propertiesChanged)
    Q_PROPERTY(QStringList propertyNames READ propertyNames NOTIFY propertyNamesChanged)

public:
    ~FingerPropertyList() override;

    // Rebuilds the catalogue with titles in the current language.
    Q_INVOKABLE void loadItems();
    // Appends an entry (owned by the catalogue) and gives it its title.
    void addProperty(FingerProperty *property);

    const QVector<FingerProperty *> &properties() const { return m_properties; }
    QQmlListProperty<FingerProperty> propertyList();
    QStringList propertyNames() const { return m_propertyNames; }

signals:
    void propertiesChanged();
    void propertyNamesChanged();

private:
    friend class Singleton<FingerPropertyList>;
    explicit FingerPropertyList(QObject *parent = nullptr);

    QVector<FingerProperty *> m_properties;
    QStringList m_propertyNames;
    // Never filled: the source of the titles.
    FingerParam *m_template;
};

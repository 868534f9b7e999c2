#pragma once

#include "data/experimenttypes.h"
#include "lists/baseitem.h"

#include <QString>

// One experiment type of the account's type list: the type, its display name (already
// translated) and whether the account may scan it. Its id is never set.
class ExpItemType : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(ExperimentTypes::Type type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

public:
    explicit ExpItemType(QObject *parent = nullptr);
    ~ExpItemType() override;

    ExperimentTypes::Type type() const { return m_type; }
    void setType(ExperimentTypes::Type type);
    QString name() const { return m_name; }
    void setName(const QString &name);
    bool visible() const { return m_visible; }
    void setVisible(bool visible);

signals:
    void typeChanged();
    void nameChanged();
    void visibleChanged();

private:
    ExperimentTypes::Type m_type = ExperimentTypes::UNKNOWN_SCAN;
    QString m_name;
    bool m_visible = false;
};

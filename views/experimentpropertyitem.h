#pragma once

#include "lists/expitem.h"

#include <QDateTime>
#include <QVariantMap>

// One experiment of a value series: the list fields of the experiment and the values fetched for
// it, by value path.
class ExperimentPropertyItem : public ExpItem
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap expValues READ expValues WRITE setExpValues NOTIFY expValuesChanged)

public:
    explicit ExperimentPropertyItem(QObject *parent = nullptr);
    ~ExperimentPropertyItem() override;

    QVariantMap expValues() const { return m_expValues; }
    void setExpValues(const QVariantMap &values);

    // The creation time (dt) in local time.
    Q_INVOKABLE QDateTime created() const;

signals:
    void expValuesChanged();

private:
    QVariantMap m_expValues;
};

#pragma once

#include "analysis/fingertype.h"
#include "data/paramsbase.h"

#include <QQmlListProperty>
#include <QVector>

class FingerParam;

// The per-finger results of one experiment, in load order: ten fingers for a full scan and for
// each half of a before/after scan, two for a stress test, one per picture of a one-finger
// series. The finger nodes are read in parallel on Qt's global thread pool; the loading thread
// waits for all of them. A finger whose node is missing from the file is left out (the load then
// reports false), so that no blank entry poses as a finger. A reload deletes every FingerParam
// of the previous load.
class FingerParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<FingerParam> fingers READ fingerList NOTIFY fingersChanged)

public:
    explicit FingerParams(DataFile *parent);
    ~FingerParams() override;

    void load(const QString &path, ExperimentTypes::Type type) override;

    // The first finger in list order that was loaded as the given finger; null when there is none.
    Q_INVOKABLE FingerParam *get(FingerType::Type finger) const;

    const QVector<FingerParam *> &fingers() const { return m_fingers; }
    QQmlListProperty<FingerParam> fingerList();

    // The order of one-finger node names: by the number their digits make when both have digits
    // (digits that do not fit an int count as 0), else as plain text.
    static bool fingerKeyLess(const QString &a, const QString &b);

signals:
    void fingersChanged();

private:
    QVector<FingerParam *> m_fingers;
};

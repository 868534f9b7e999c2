#pragma once

#include "core/singleton.h"

class QStandardItemModel;

// The process-wide list of experiments chosen for comparison.
class Compare : public Singleton<Compare>
{
    Q_OBJECT

public:
    ~Compare() override;

    QStandardItemModel *model() const { return m_model; }
    int count() const;

public slots:
    void clear();

private:
    friend class Singleton<Compare>;
    Compare();

    QStandardItemModel *m_model;
};

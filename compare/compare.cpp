#include "compare.h"

#include <QStandardItemModel>

Compare::Compare()
    : m_model(new QStandardItemModel(this))
{ }

Compare::~Compare() = default;

int Compare::count() const
{
    return m_model->rowCount();
}

void Compare::clear()
{
    m_model->removeRows(0, m_model->rowCount());
}

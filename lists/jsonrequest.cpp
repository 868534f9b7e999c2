/*
 * Holds one request's kind and argument; each setter stores the new value and signals only when it
 * differs from the current one.
 */
#include "lists/jsonrequest.h"

JSONRequest::JSONRequest(JSONRequestType type, const QVariant &data, QObject *parent)
    : QObject(parent)
    , m_type(type)
    , m_data(data)
{ }

JSONRequest::~JSONRequest() = default;

void JSONRequest::setType(JSONRequestType type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit typeChanged();
}

void JSONRequest::setData(const QVariant &data)
{
    if (m_data == data)
        return;
    m_data = data;
    emit dataChanged();
}

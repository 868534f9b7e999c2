/*
 * Holds the fields of one offline upload entry. Each setter stores the value and emits that
 * field's change signal only when the new value differs from the stored one. Setting the same
 * status twice therefore notifies listeners once.
 */
#include "lists/uploaditem.h"

namespace {

// Assigns and tells whether the value changed.
template<typename T>
bool assign(T &member, const T &value)
{
    // Equality uses the type's own operator==, so QString and enum fields compare by value.
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace

UploadItem::UploadItem(QObject *parent)
    : BaseItem(parent)
{ }

UploadItem::~UploadItem() = default;

void UploadItem::setName(const QString &name)
{
    if (assign(m_name, name))
        emit nameChanged();
}

void UploadItem::setType(ExperimentTypes::Type type)
{
    if (assign(m_type, type))
        emit typeChanged();
}

void UploadItem::setPath(const QString &path)
{
    if (assign(m_path, path))
        emit pathChanged();
}

void UploadItem::setStatus(Status status)
{
    if (assign(m_status, status))
        emit statusChanged();
}

void UploadItem::setChipId(const QString &chipId)
{
    if (assign(m_chipId, chipId))
        emit chipIdChanged();
}

void UploadItem::setErrorcode(const QString &errorcode)
{
    if (assign(m_errorcode, errorcode))
        emit errorcodeChanged();
}

void UploadItem::setIsofflineedit(bool isofflineedit)
{
    if (assign(m_isofflineedit, isofflineedit))
        emit isofflineeditChanged();
}

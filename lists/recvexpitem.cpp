/*
 * Adds the sender's login to a recent experiment, signalling only when the login actually changes.
 */
#include "lists/recvexpitem.h"

RecvExpItem::RecvExpItem(QObject *parent)
    : LastExpItem(parent)
{ }

RecvExpItem::~RecvExpItem() = default;

void RecvExpItem::setFromlogin(const QString &fromlogin)
{
    if (m_fromlogin == fromlogin)
        return;
    m_fromlogin = fromlogin;
    emit fromloginChanged();
}

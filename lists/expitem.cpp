/*
 * Holds one experiment's fields as notifying properties, along with its local download state, and
 * builds the JSON sent back to the service. Each setter emits its signal only when the value
 * actually changes.
 */
#include "lists/expitem.h"

ExpItem::ExpItem(QObject *parent)
    : BaseItem(parent)
{ }

ExpItem::~ExpItem() = default;

void ExpItem::setExptype(ExperimentTypes::Type exptype)
{
    if (m_exptype == exptype)
        return;
    m_exptype = exptype;
    emit exptypeChanged();
}

void ExpItem::setDt(int dt)
{
    if (m_dt == dt)
        return;
    m_dt = dt;
    emit dtChanged();
}

void ExpItem::setLength(int length)
{
    if (m_length == length)
        return;
    m_length = length;
    emit lengthChanged();
}

void ExpItem::setComments(const QString &comments)
{
    if (m_comments == comments)
        return;
    m_comments = comments;
    emit commentsChanged();
}

void ExpItem::setExpdata(const QString &expdata)
{
    if (m_expdata == expdata)
        return;
    m_expdata = expdata;
    emit expdataChanged();
}

void ExpItem::setLabel(int label)
{
    if (m_label == label)
        return;
    m_label = label;
    emit labelChanged();
}

void ExpItem::setDownloading(bool downloading)
{
    // The download flag and progress are local state: toJson does not send them.
    if (m_downloading == downloading)
        return;
    m_downloading = downloading;
    emit downloadingChanged();
}

void ExpItem::setDownloadprogress(int downloadprogress)
{
    if (m_downloadprogress == downloadprogress)
        return;
    m_downloadprogress = downloadprogress;
    emit downloadprogressChanged();
}

QJsonObject ExpItem::toJson() const
{
    // Only the id, as "expid", plus comments and expdata are sent. Type, dt, length and label
    // never go back through this method.
    return QJsonObject { { QStringLiteral("expid"), id() },
                         { QStringLiteral("comments"), m_comments },
                         { QStringLiteral("expdata"), m_expdata } };
}

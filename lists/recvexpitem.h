#pragma once

#include "lists/lastexpitem.h"

#include <QString>

// A scan another user sent to this account: a recent experiment with the sender's login.
class RecvExpItem : public LastExpItem
{
    Q_OBJECT
    Q_PROPERTY(QString fromlogin READ fromlogin WRITE setFromlogin NOTIFY fromloginChanged)

public:
    explicit RecvExpItem(QObject *parent = nullptr);
    ~RecvExpItem() override;

    QString fromlogin() const { return m_fromlogin; }
    void setFromlogin(const QString &fromlogin);

signals:
    void fromloginChanged();

private:
    QString m_fromlogin;
};

#pragma once

#include <QObject>
#include <QVariant>

// One queued web-service request of a list model: its kind and its argument. Built once and
// held through a shared pointer; not changed afterwards.
class JSONRequest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(JSONRequestType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged)

public:
    enum JSONRequestType {
        List = 0,
        ListAppend = 1,
        Append = 2,
        Edit = 3,
        Delete = 4,
        Get = 5,
        SetSomeFields = 6,
        Find = 7,
        Move = 8
    };
    Q_ENUM(JSONRequestType)

    JSONRequest(JSONRequestType type, const QVariant &data, QObject *parent = nullptr);
    ~JSONRequest() override;

    JSONRequestType type() const { return m_type; }
    void setType(JSONRequestType type);
    QVariant data() const { return m_data; }
    void setData(const QVariant &data);

signals:
    void typeChanged();
    void dataChanged();

private:
    JSONRequestType m_type;
    QVariant m_data;
};

#pragma once

#include "data/experimenttypes.h"
#include "lists/baseitem.h"
#include "lists/carditem.h"
#include "lists/expitem.h"

#include <QDate>
#include <QSharedPointer>
#include <QString>

// One entry of the compare list: an experiment (its id is the item's id) with its card's person
// data.
class CompareItem : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(int sex READ sex WRITE setSex NOTIFY sexChanged)
    Q_PROPERTY(int dt READ dt WRITE setDt NOTIFY dtChanged)
    Q_PROPERTY(int length READ length WRITE setLength NOTIFY lengthChanged)
    Q_PROPERTY(ExperimentTypes::Type type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY commentsChanged)
    Q_PROPERTY(QDate birthday READ birthday WRITE setBirthday NOTIFY birthdayChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    explicit CompareItem(QObject *parent = nullptr);
    ~CompareItem() override;

    int sex() const { return m_sex; }
    void setSex(int sex);
    int dt() const { return m_dt; }
    void setDt(int dt);
    int length() const { return m_length; }
    void setLength(int length);
    ExperimentTypes::Type type() const { return m_type; }
    void setType(ExperimentTypes::Type type);
    QString comments() const { return m_comments; }
    void setComments(const QString &comments);
    QDate birthday() const { return m_birthday; }
    void setBirthday(const QDate &birthday);
    QString name() const { return m_name; }
    void setName(const QString &name);

    // Through the setters, in this order: id, type, dt, length and comments of the experiment,
    // then sex, birthday and name of the card. A null pointer contributes nothing.
    Q_INVOKABLE void assign(const QSharedPointer<CardItem> &carditem,
                            const QSharedPointer<ExpItem> &expitem);

signals:
    void sexChanged();
    void dtChanged();
    void lengthChanged();
    void typeChanged();
    void commentsChanged();
    void birthdayChanged();
    void nameChanged();

private:
    int m_sex = 0;
    int m_dt = 0;
    int m_length = 0;
    ExperimentTypes::Type m_type = ExperimentTypes::UNKNOWN_SCAN;
    QString m_comments;
    QDate m_birthday;
    QString m_name;
};

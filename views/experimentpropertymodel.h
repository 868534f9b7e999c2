#pragma once

#include "data/experimenttypes.h"
#include "web/jsonrpcmessage.h"

#include <QAbstractListModel>
#include <QDate>
#include <QList>
#include <QQmlListProperty>
#include <QSet>
#include <QSharedPointer>
#include <QVector>

class ContentSource;
class ExperimentProperty;
class ExperimentPropertyItem;

// The experiments of one card, filtered by type and date range, limited in number and ordered by
// id, each with the values of the tracked value paths. A load asks the web service for the list
// ("exp_getExpList"), then for the values the cache does not hold yet ("exp_getParams"); every
// value received goes into the process-wide ExperimentPropertyCache, and the rows are replaced as
// a whole (a model reset) from the cache. Every change of a filter or of the tracked values starts
// a load; one asked for while a load runs follows it, also when that load fails. GUI thread only.
class ExperimentPropertyModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int cardId READ cardId WRITE setCardId NOTIFY cardIdChanged)
    Q_PROPERTY(QDate dateBegin READ dateBegin WRITE setDateBegin NOTIFY dateBeginChanged)
    Q_PROPERTY(QDate dateEnd READ dateEnd WRITE setDateEnd NOTIFY dateEndChanged)
    Q_PROPERTY(int expLimit READ expLimit WRITE setExpLimit NOTIFY expLimitChanged)
    Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY loadingChanged)
    Q_PROPERTY(bool isError READ isError WRITE setIsError NOTIFY isErrorChanged)
    Q_PROPERTY(QString errorString READ errorString WRITE setErrorString NOTIFY errorStringChanged)
    Q_PROPERTY(QQmlListProperty<ExperimentProperty> propertyNames READ propertyNames NOTIFY
                   propertyNamesChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        TypeRole,
        DtRole,
        CreatedRole,
        ValuesRole,
        ExpValuesRole
    };

    explicit ExperimentPropertyModel(QObject *parent = nullptr);
    ~ExperimentPropertyModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // -1: no card, nothing is requested.
    int cardId() const { return m_cardId; }
    void setCardId(int id);
    // The range is used only when both dates are valid. A begin after the end, or an end before
    // the begin, moves the other date so that the range stays in order.
    QDate dateBegin() const { return m_dateBegin; }
    void setDateBegin(const QDate &date);
    QDate dateEnd() const { return m_dateEnd; }
    void setDateEnd(const QDate &date);
    Q_INVOKABLE void setDateRange(const QDate &begin, const QDate &end);
    Q_INVOKABLE bool isDay() const { return m_dateBegin == m_dateEnd; }
    int expLimit() const { return m_expLimit; }
    void setExpLimit(int limit);
    // Non-zero: newest (highest id) first.
    int sortOrder() const { return m_sortOrder; }
    void setSortOrder(int order);
    // Adds or removes one type of the list request's filter (after emptying it with clearAll);
    // loads again only when the filter changed.
    Q_INVOKABLE void setExperimentType(int type, bool set = true, bool clearAll = false);
    QSet<int> experimentTypes() const { return m_types; }

    bool loading() const { return m_loading; }
    void setLoading(bool loading);
    bool isError() const { return m_isError; }
    void setIsError(bool error);
    QString errorString() const { return m_errorString; }
    void setErrorString(const QString &text);

    // The tracked values; the model owns the ones it made and takes the ones appended.
    Q_INVOKABLE void appendProperty(const QString &title, const QString &path);
    void appendProperty(ExperimentProperty *property);
    void clearProperties();
    QList<ExperimentProperty *> properties() const { return m_properties; }
    int propertyCount() const { return m_properties.size(); }
    ExperimentProperty *propertyAt(int index) const { return m_properties.at(index); }
    QQmlListProperty<ExperimentProperty> propertyNames();

    // The row's experiment, null out of range; the model keeps it.
    Q_INVOKABLE ExperimentPropertyItem *get(int index) const;
    int count() const { return m_items.size(); }

public slots:
    void sync();
    void readResponse(const JsonRpcMessage &response);

signals:
    void loadingChanged();
    void isErrorChanged();
    void errorStringChanged();
    void cardIdChanged();
    void dateBeginChanged();
    void dateEndChanged();
    void propertyNamesChanged();
    void countChanged();
    void expLimitChanged();
    void sortOrderChanged();

private:
    using ItemPtr = QSharedPointer<ExperimentPropertyItem>;

    void readList(const QJsonObject &result);
    void readValues(const QJsonObject &result);
    void commitItems();
    // Ends a load that failed: the rows stay, a load asked for meanwhile runs now.
    void fail(const QString &text);
    bool cachedWithAllPaths(int id) const;

    bool m_loading = false;
    bool m_isError = false;
    QString m_errorString;
    int m_cardId = -1;
    QDate m_dateBegin;
    QDate m_dateEnd;
    int m_expLimit = 0;
    int m_sortOrder = 0;
    QSet<int> m_types;
    QList<ExperimentProperty *> m_properties;
    QVector<ItemPtr> m_items;
    QVector<ItemPtr> m_pending;
    bool m_listRequested = false;
    bool m_resyncRequested = false;
    ContentSource *m_source = nullptr;
};

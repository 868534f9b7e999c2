#pragma once

#include "lists/baselistmodel.h"
#include "lists/jsonrequest.h"
#include "web/jsonrpcmessage.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>
#include <QVector>

class ContentSource;

// The list model of what the account keeps at the web service. It pages, filters, finds and sorts
// there, and sends its requests through a content source of its own, one at a time in the order
// they were queued. Subclasses turn a request into a method and its parameters (buildRequest) and
// read the reply's result (readResult). beginLoading and endLoading announce every exchange.
// GUI thread only; the lock guards against re-entrant calls, and no signal goes out under it.
class JSONModel : public BaseListModel
{
    Q_OBJECT
    Q_PROPERTY(ContentSource *contentSource READ contentSource CONSTANT)
    Q_PROPERTY(FetchMode fetchMode READ fetchMode WRITE setFetchMode NOTIFY fetchModeChanged)
    Q_PROPERTY(LoadingStatus loadingStatus READ loadingStatus WRITE setLoadingStatus NOTIFY
                   loadingStatusChanged)
    Q_PROPERTY(QString loadingErrorString READ loadingErrorString WRITE setLoadingErrorString NOTIFY
                   loadingErrorStringChanged)
    Q_PROPERTY(int numLines READ numLines WRITE setNumLines NOTIFY numLinesChanged)
    Q_PROPERTY(QString sortColumn READ sortColumn WRITE setSortColumn NOTIFY sortColumnChanged)
    Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged)
    Q_PROPERTY(QString filter READ getFilter WRITE setFilterUpdate NOTIFY filterChanged)
    Q_PROPERTY(QVariantMap fetchedItem READ fetchedItem NOTIFY fetchedItemChanged)

public:
    enum FetchMode { FetchMore = 0, FetchPaging = 1 };
    Q_ENUM(FetchMode)
    enum LoadingStatus {
        Idle = 0,
        FullReloadProcessing = 1,
        LoadMoreProcessing = 2,
        ReqProcessing = 3
    };
    Q_ENUM(LoadingStatus)

    explicit JSONModel(QObject *parent = nullptr);
    ~JSONModel() override;

    ContentSource *contentSource() const { return m_contentSource; }
    FetchMode fetchMode() const { return m_fetchMode; }
    void setFetchMode(FetchMode mode);
    LoadingStatus loadingStatus() const { return m_loadingStatus; }
    void setLoadingStatus(LoadingStatus status);
    QString loadingErrorString() const { return m_loadingErrorString; }
    void setLoadingErrorString(const QString &text);
    int numLines() const { return m_numLines; }
    void setNumLines(int lines);
    QString sortColumn() const { return m_sortColumn; }
    void setSortColumn(const QString &column);
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    void setSortOrder(Qt::SortOrder order);
    QVariantMap fetchedItem() const;

    Q_INVOKABLE void setFilter(const QString &flt, bool update = true);
    Q_INVOKABLE QString getFilter() const { return m_filter; }
    Q_INVOKABLE void setFindFieldValue(const QString &val);
    Q_INVOKABLE QString getFindFieldValue() const { return m_findValue; }
    Q_INVOKABLE int getPageNum() const { return m_pageNum; }
    Q_INVOKABLE int getTotalRecords() const { return m_totalRecords; }
    Q_INVOKABLE int getTotalPages() const;
    Q_INVOKABLE bool append(const QVariantMap &value);
    Q_INVOKABLE bool edit(const QVariantMap &value);
    Q_INVOKABLE bool editdiff(const QVariantMap &prevvalue, const QVariantMap &value);

    // The id of the record that the last find located; -1 here.
    Q_INVOKABLE virtual int getIdByFindValue();
    Q_INVOKABLE virtual void fetch(int id);
    Q_INVOKABLE virtual void remove(int id);

    // Whether a request is being prepared or waits for its reply.
    bool isBusy() const;

    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Whether a change reply's result reports success: only the integer 0 does.
    static bool isSuccessCode(const QJsonValue &result);

signals:
    void beginLoading(JSONRequest::JSONRequestType rtype);
    void endLoading(bool isError, const QString &errorString, JSONRequest::JSONRequestType rtype);
    void loadingStatusChanged(JSONModel::LoadingStatus loadingStatus);
    void loadingErrorStringChanged(const QString &loadingErrorString);
    void fetchModeChanged();
    void numLinesChanged();
    void sortColumnChanged();
    void sortOrderChanged();
    void filterChanged();
    void fetchedItemChanged();

public slots:
    void readResponse(const JsonRpcMessage &response);
    virtual void refreshData();
    virtual void fullRefresh();
    void incPage();
    void decPage();
    void toFirst();
    void toLast();
    void setPageNum(int num, bool update = true);
    void setFilterUpdate(const QString &filter) { setFilter(filter, true); }

protected:
    using RequestPtr = QSharedPointer<JSONRequest>;

    virtual void appendRequest(const ItemPtr &item);
    virtual void editRequest(const ItemPtr &item);
    virtual bool editDiffRequest(const ItemPtr &previous, const ItemPtr &item);
    // Fills the method name and the named parameters (both arrive empty) for a request.
    virtual void buildRequest(QString &method, QJsonObject &params, const RequestPtr &request);
    // Reads the result of a successful reply; false when the result reports a failure.
    virtual bool readResult(const QJsonValue &result, const RequestPtr &request);

    void addRequest(JSONRequest::JSONRequestType type, const QVariant &data = QVariant());
    // The sort as the list calls send it in "orderfield": "column|order" (0 ascending,
    // 1 descending), or an empty text when unsorted.
    QString orderField() const;
    void setTotalRecords(int total) { m_totalRecords = total; }
    // The page size without a signal or a request, for a model's construction.
    void setNumLinesQuietly(int lines) { m_numLines = lines; }
    // The page without a refresh or a signal; the readers pull it back within the page count.
    void setCurrentPage(int page) { m_pageNum = page; }
    void setFetchedItem(const ItemPtr &item);
    static ItemPtr itemOf(const RequestPtr &request);

private:
    void sendNextRequest();

    int m_numLines = 0;
    int m_pageNum = 1;
    int m_totalRecords = 0;
    QString m_filter;
    QString m_findValue;
    FetchMode m_fetchMode = FetchPaging;
    QString m_sortColumn;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    ContentSource *m_contentSource = nullptr;
    mutable QMutex m_requestLock;
    QVector<RequestPtr> m_queue;
    bool m_busy = false;
    LoadingStatus m_loadingStatus = Idle;
    QString m_loadingErrorString;
    ItemPtr m_fetchedItem;
};

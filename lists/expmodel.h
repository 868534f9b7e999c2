#pragma once

#include "core/downloadprogressmodel.h"
#include "lists/lfjsonmodel.h"

#include <QDate>
#include <QMutex>
#include <QString>

// The experiments the account keeps at the web service, a page at a time: the base of the lists
// of a card's experiments, of the last and of the received scans. It filters by type and by date
// with every list call, shows the creation time with the length, moves experiments to other
// cards, and keeps each row's download state in step with the experiment-file download source,
// whose progress and ends it passes on for every experiment, listed or not. The subclasses name
// the list call and its own parameters.
class ExpModel : public LFJSONModel, public DownloadProgressModel
{
    Q_OBJECT

public:
    explicit ExpModel(QObject *parent = nullptr);
    ~ExpModel() override;

    Q_INVOKABLE void setTypeFilter(int type);
    Q_INVOKABLE int getTypeFilter() const { return m_typeFilter; }
    Q_INVOKABLE bool isTypeFiltered() const { return m_typeFilter != -1; }
    // Lists the experiments of a year (M and D 0), a month (D 0) or a day; all three 0 lift the
    // filter. The service reads the date in the local offset from UTC in force on that date.
    Q_INVOKABLE void setYMDFilter(int Y, int M, int D);
    Q_INVOKABLE bool isYMDFiltered() const { return !m_ymdFilter.isEmpty(); }

    // The filter text sent as "ymdfilter": "YYYY|MM|DD|+hh:mm", empty for 0, 0, 0.
    static QString ymdFilterText(int Y, int M, int D);

    // Asks the service to move the experiment to the card.
    void moveExp(int expid, int destcardid);

    bool rowDownloadProgress(int row, int *percent) const override;

signals:
    void downloading(int id, int percent);
    void downloadFinished(int id, bool iserror, const QString &errorstring);

protected:
    // The service method that lists the experiments.
    virtual QString listMethod() const = 0;
    // Adds the subclass's own parameters of a list call.
    virtual void addListParams(QJsonObject &params) const = 0;

    // The decoration of a cell for a list that shows the model's icon and the experiment's type
    // icon in those columns (-1 for none).
    QVariant iconColumnsData(int row, int column, int modelIconColumn, int typeIconColumn) const;
    // The parameters of the account-wide lists: the search text and no extra data.
    void addSearchParams(QJsonObject &params) const;

    QVariant extraRoleData(const ItemPtr &item, int role) const override;
    void buildRequest(QString &method, QJsonObject &params, const RequestPtr &request) override;
    bool readResult(const QJsonValue &result, const RequestPtr &request) override;

    int m_createdLengthRole = 0;

private slots:
    void expAdded(int id);
    void expDownloadStarted(int id);
    void expDownloading(int id, int percent);
    void expDownloadFinished(int id, bool iserror, const QString &errorstring);

private:
    bool readList(const QJsonObject &object);
    bool readChange(const QJsonValue &result, const RequestPtr &request);
    void setDownloadState(int id, bool downloading, int progress);

    int m_typeFilter = -1;
    QString m_ymdFilter;
    // Held while the rows of a list reply are made (and their download state asked for); never
    // while a signal goes out.
    QMutex m_itemMutex;
};

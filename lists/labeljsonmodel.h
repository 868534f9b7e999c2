#pragma once

#include "lists/jsonmodel.h"
#include "lists/labelitem.h"

// The account's labels, all at once: the card labels, or the experiment labels when
// isExperimentLabels is set before the first refresh.
class LabelJSONModel : public JSONModel
{
    Q_OBJECT
    Q_PROPERTY(bool isExperimentLabels READ isExperimentLabels WRITE setIsExperimentLabels NOTIFY
                   isExperimentLabelsChanged)

public:
    explicit LabelJSONModel(QObject *parent = nullptr);
    ~LabelJSONModel() override;

    bool isExperimentLabels() const { return m_isExperimentLabels; }
    void setIsExperimentLabels(bool on);

    // The rows as label items, shared with the list.
    QVector<QSharedPointer<LabelItem>> labelItems() const;

signals:
    void isExperimentLabelsChanged();

protected:
    ItemPtr newItem() const override;
    void buildRequest(QString &method, QJsonObject &params, const RequestPtr &request) override;
    bool readResult(const QJsonValue &result, const RequestPtr &request) override;

private:
    bool m_isExperimentLabels = false;
};

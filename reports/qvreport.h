#pragma once

#include "reports/report.h"

// The partner edition's product list of one scan, from the report data the web service computed
// for it (JSON: "items" with title, description, url and image).
class QVReport : public Report
{
    Q_OBJECT
    Q_PROPERTY(QString jsonContent READ jsonContent WRITE setJsonContent NOTIFY jsonContentChanged)

public:
    explicit QVReport(QObject *parent = nullptr);
    ~QVReport() override;

    QString jsonContent() const { return m_jsonContent; }
    void setJsonContent(const QString &jsonContent);

signals:
    void jsonContentChanged();

protected:
    void fillValues() override;

private:
    QString m_jsonContent;
};

#pragma once

#include <QObject>
#include <QString>

// One value that a value series tracks for every experiment: a title to show and the value's path
// in the experiment data (such as "//*/params/common/Energy").
class ExperimentProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)

public:
    explicit ExperimentProperty(QObject *parent = nullptr);
    ~ExperimentProperty() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString path() const { return m_path; }
    void setPath(const QString &path);

signals:
    void titleChanged();
    void pathChanged();

private:
    QString m_title;
    QString m_path;
};

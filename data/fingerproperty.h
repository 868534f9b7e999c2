#pragma once

#include <QColor>
#include <QObject>
#include <QString>

// One measure of the finger property catalogue: the name of the Qt property that FingerParam and
// FingerSector both carry, its translated title, and the colour of a value of that measure.
class FingerProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString propertyName READ propertyName WRITE setPropertyName NOTIFY
                   propertyNameChanged)
    Q_PROPERTY(QString propertyDescription READ propertyDescription WRITE setPropertyDescription
                   NOTIFY propertyDescriptionChanged)

public:
    explicit FingerProperty(QObject *parent = nullptr);
    ~FingerProperty() override;

    QString propertyName() const { return m_propertyName; }
    void setPropertyName(const QString &propertyName);
    QString propertyDescription() const { return m_propertyDescription; }
    void setPropertyDescription(const QString &propertyDescription);

    // The colour of a value of this measure; transparent for measures without a colour scale.
    Q_INVOKABLE virtual QColor color(double value) const;

signals:
    void propertyNameChanged();
    void propertyDescriptionChanged();

private:
    QString m_propertyName;
    QString m_propertyDescription;
};

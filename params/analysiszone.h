#pragma once

#include <QColor>
#include <QObject>
#include <QString>

// One zone of a value scale: a value range, its share of the bar, its name and colour, and an
// optional sub-zone of a second colour inside the range.
class AnalysisZone : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double min READ min WRITE setMin NOTIFY minChanged)
    Q_PROPERTY(double max READ max WRITE setMax NOTIFY maxChanged)
    Q_PROPERTY(double sizek READ sizek WRITE setSizek NOTIFY sizekChanged)
    Q_PROPERTY(double percentMin READ percentMin WRITE setPercentMin NOTIFY percentMinChanged)
    Q_PROPERTY(double percentMax READ percentMax WRITE setPercentMax NOTIFY percentMaxChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString valueName READ valueName WRITE setValueName NOTIFY valueNameChanged)
    Q_PROPERTY(QColor zoneColor READ zoneColor WRITE setZoneColor NOTIFY zoneColorChanged)
    Q_PROPERTY(double subZonePos READ subZonePos WRITE setSubZonePos NOTIFY subZonePosChanged)
    Q_PROPERTY(
        double subZoneWidth READ subZoneWidth WRITE setSubZoneWidth NOTIFY subZoneWidthChanged)
    Q_PROPERTY(
        QColor subZoneColor READ subZoneColor WRITE setSubZoneColor NOTIFY subZoneColorChanged)

public:
    explicit AnalysisZone(QObject *parent = nullptr);
    ~AnalysisZone() override;

    double min() const { return m_min; }
    void setMin(double value);
    double max() const { return m_max; }
    void setMax(double value);
    // Display weight: the zone's share of the bar is sizek over the sum of its scale's weights.
    double sizek() const { return m_sizek; }
    void setSizek(double value);
    // Start and end of the zone on the bar, as fractions 0..1.
    double percentMin() const { return m_percentMin; }
    void setPercentMin(double value);
    double percentMax() const { return m_percentMax; }
    void setPercentMax(double value);
    QString name() const { return m_name; }
    void setName(const QString &value);
    // When not empty, shown for a value in this zone in place of name.
    QString valueName() const { return m_valueName; }
    void setValueName(const QString &value);
    QColor zoneColor() const { return m_zoneColor; }
    void setZoneColor(const QColor &value);
    // Start and width of the sub-zone as fractions of the zone's value range; a width of (almost)
    // 0 means there is none.
    double subZonePos() const { return m_subZonePos; }
    void setSubZonePos(double value);
    double subZoneWidth() const { return m_subZoneWidth; }
    void setSubZoneWidth(double value);
    QColor subZoneColor() const { return m_subZoneColor; }
    void setSubZoneColor(const QColor &value);

    Q_INVOKABLE double delta() const { return m_max - m_min; }
    // Where the value lies on the bar (0..1) when it is placed in this zone.
    Q_INVOKABLE double calcValPos(double value) const;
    // The sub-zone colour when the value falls into the sub-zone, else the zone colour.
    Q_INVOKABLE QColor valueColor(double value) const;

signals:
    void minChanged();
    void maxChanged();
    void sizekChanged();
    void percentMinChanged();
    void percentMaxChanged();
    void nameChanged();
    void valueNameChanged();
    void zoneColorChanged();
    void subZonePosChanged();
    void subZoneWidthChanged();
    void subZoneColorChanged();

private:
    // The value's place within the zone's range, 0 at min and 1 at max; 0 for an empty range.
    double fraction(double value) const;

    double m_min = 0;
    double m_max = 0;
    double m_sizek = 0;
    double m_percentMin = 0;
    double m_percentMax = 0;
    QString m_name;
    QString m_valueName;
    QColor m_zoneColor;
    double m_subZonePos = 0;
    double m_subZoneWidth = 0;
    QColor m_subZoneColor;
};

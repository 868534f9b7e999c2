#pragma once

#include <QColor>
#include <QObject>
#include <QQmlListProperty>
#include <QString>
#include <QVector>

class AnalysisZone;

// A value scale: an ordered list of zones, lowest values first, that turns a number into a named,
// coloured zone and a position along a horizontal bar. The zones are Qt children of the scale.
class AnalysisZones : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QQmlListProperty<AnalysisZone> zones READ zonesProperty NOTIFY zonesChanged)

public:
    explicit AnalysisZones(QObject *parent = nullptr);
    ~AnalysisZones() override;

    QString name() const { return m_name; }
    void setName(const QString &name);

    const QVector<AnalysisZone *> &zones() const { return m_zones; }
    QQmlListProperty<AnalysisZone> zonesProperty();

    // Appends a zone. The bar layout is not updated: call recalcPercents after the last zone.
    void addZone(double min, double max, double sizek, const QString &name, const QColor &zoneColor,
                 const QString &valueName = QString(), double subZonePos = 0,
                 double subZoneWidth = 0, const QColor &subZoneColor = QColor(Qt::transparent));
    // Lays the zones out along the bar, each taking its weight's share of the whole.
    void recalcPercents();
    // Deletes every zone.
    void clear();

    // The first zone whose max is at or above the value (a value on a bound belongs to the lower
    // zone), else the last zone; null for a scale without zones.
    Q_INVOKABLE AnalysisZone *findZoneByValue(double value) const;
    // The value's position on the bar, 0..1; 0 for a scale without zones.
    Q_INVOKABLE double calcValPos(double value) const;
    Q_INVOKABLE QString findZoneNameByValue(double value) const;
    // An invalid colour for a scale without zones.
    Q_INVOKABLE QColor findZoneColorByValue(double value) const;
    // Smallest min and largest max of the zones; 0 for a scale without zones.
    Q_INVOKABLE double minBound() const;
    Q_INVOKABLE double maxBound() const;

signals:
    void nameChanged();
    void zonesChanged();

private:
    QString m_name;
    QVector<AnalysisZone *> m_zones;
};

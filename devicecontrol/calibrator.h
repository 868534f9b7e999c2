#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

class QDateTime;
class RPCWorker;

// The calibration of a camera on the metal test cylinder: the stored outcome per chip id (the
// energy multiplier and the days of the last calibration) and the result a run hands to the web
// service or keeps offline.
class Calibrator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool offline READ offline WRITE setOffline NOTIFY offlineChanged)
    Q_PROPERTY(bool working READ working NOTIFY workingChanged)
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)

public:
    explicit Calibrator(QObject *parent = nullptr);
    ~Calibrator() override;

    bool offline() const { return m_offline; }
    void setOffline(bool offline);
    bool working() const { return m_working; }
    bool waiting() const { return m_waiting; }

    // The measurements of the run's last series.
    void setMeasurements(const QList<double> &intensities, const QList<int> &areas);
    // Ends a successful run: the result goes to the web service, or offline into a file in the
    // folder of downloaded experiments; the multiplier and dates are stored once it is kept.
    void finishCalibration(const QString &chipId, const QString &deviceName);

    // Multipliers outside this range come from a run that did not see the test object properly
    // and would skew every energy measured afterwards.
    static constexpr double minMultiplier = 0.25;
    static constexpr double maxMultiplier = 20.0;
    static bool multiplierAcceptable(double multiplier);

    // Writes the dates (seconds since 1970 UTC; date 0 after an offline run) and the multiplier
    // of a chip into the group "calibration".
    static void saveCalibration(const QString &chipId, quint64 date, quint64 dateOffline,
                                double multiplier);
    // The stored multiplier of a chip; 1.0 when none is stored.
    static double multiplier(const QString &chipId);
    // Whether a device that supports calibration is due for one: its last calibration (online,
    // or any when offline) was not on today's date in UTC.
    static bool lastCalibrationDate(bool offline, const QString &chipId, bool supported,
                                    const QDateTime &now);

    // The result of a run: chip id, mean intensity ("calvalue"), 130 / calvalue as multiplier
    // (1 without intensity), device type name and mean area, all as text.
    static QJsonObject makeResult(const QString &chipId, const QString &deviceName,
                                  const QList<double> &intensities, const QList<int> &areas);
    // Writes the result as the next free "off_N.lvd" offline file of the folder; the file name,
    // or an empty text when it could not be written (no partial file is left behind).
    static QString saveOfflineResult(const QString &folder, const QString &chipId,
                                     const QJsonObject &result);

signals:
    void offlineChanged();
    void workingChanged();
    void waitingChanged();
    void uploadCalibration();
    void endUploadCalibration();
    void complete(bool ok);
    void error(const QString &error);

private:
    void setWorking(bool working);
    void setWaiting(bool waiting);

    bool m_offline = false;
    bool m_working = false;
    bool m_waiting = false;
    QList<double> m_intensities;
    QList<int> m_areas;
    RPCWorker *m_rpc;
};

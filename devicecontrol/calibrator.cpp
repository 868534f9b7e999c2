#include "devicecontrol/calibrator.h"

#include "analysis/numerichelpers.h"
#include "app/appconfig.h"
#include "app/fileutils.h"
#include "app/debuglogger.h"
#include "data/datafile.h"
#include "web/contentsourcemanager.h"
#include "web/downloadsource.h"
#include "web/rpcworker.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QVector>

namespace {

const QString group = QStringLiteral("calibration");
const double referenceIntensity = 130.0;

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

Calibrator::Calibrator(QObject *parent)
    : QObject(parent)
    , m_rpc(new RPCWorker(this))
{
}

Calibrator::~Calibrator() = default;

void Calibrator::setOffline(bool offline)
{
    if (m_offline == offline)
        return;
    m_offline = offline;
    emit offlineChanged();
}

void Calibrator::setWorking(bool working)
{
    if (m_working == working)
        return;
    m_working = working;
    emit workingChanged();
}

void Calibrator::setWaiting(bool waiting)
{
    if (m_waiting == waiting)
        return;
    m_waiting = waiting;
    emit waitingChanged();
}

void Calibrator::setMeasurements(const QList<double> &intensities, const QList<int> &areas)
{
    m_intensities = intensities;
    m_areas = areas;
}

void Calibrator::finishCalibration(const QString &chipId, const QString &deviceName)
{
    DebugLogger::instance()->write(QStringLiteral("Calibration complete"));
    setWorking(false);
    setWaiting(false);

    const QJsonObject result = makeResult(chipId, deviceName, m_intensities, m_areas);
    const double multiplier = result.value(QStringLiteral("multiplier")).toString().toDouble();
    if (!multiplierAcceptable(multiplier)) {
        DebugLogger::instance()->write(
            QStringLiteral("Calibration multiplier %1 refused").arg(multiplier));
        emit error(tr("Calibration has failed. Please check the connection of the calibration "
                      "cable and try again. If the problem persists - contact your local "
                      "representative."));
        emit complete(false);
        return;
    }
    const quint64 now = quint64(QDateTime::currentSecsSinceEpoch());

    if (m_offline) {
        const DownloadSource *cache = ContentSourceManager::instance()->getDownloadSource(
            ContentSourceManager::EXP_DOWNLOAD_SOURCE);
        const bool saved = cache && !saveOfflineResult(cache->cacheDir(), chipId, result).isEmpty();
        // A result that was not kept must not count as a calibration.
        if (saved)
            saveCalibration(chipId, 0, now, multiplier);
        emit complete(saved);
        return;
    }

    emit uploadCalibration();
    const int answer = m_rpc->setCalibration(result);
    emit endUploadCalibration();
    if (answer == 0)
        saveCalibration(chipId, now, now, multiplier);
    else
        emit error(tr("Error calculating data. Please try again."));
    emit complete(answer == 0);
}

bool Calibrator::multiplierAcceptable(double multiplier)
{
    return multiplier >= minMultiplier && multiplier <= maxMultiplier;
}

void Calibrator::saveCalibration(const QString &chipId, quint64 date, quint64 dateOffline,
                                 double multiplier)
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    config->setValue(QStringLiteral("date_") + chipId, date);
    config->setValue(QStringLiteral("dateOffline_") + chipId, dateOffline);
    config->setValue(QStringLiteral("multiplier_") + chipId, multiplier);
    config->endGroup();
}

double Calibrator::multiplier(const QString &chipId)
{
    return AppConfig::instance()->doubleValue(group + QStringLiteral("/multiplier_") + chipId, 1.0);
}

bool Calibrator::lastCalibrationDate(bool offline, const QString &chipId, bool supported,
                                     const QDateTime &now)
{
    if (!supported)
        return false;
    const QString key = group + (offline ? QStringLiteral("/dateOffline_") : QStringLiteral("/date_"))
        + chipId;
    const qint64 seconds = AppConfig::instance()->int64Value(key, 0);
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).date() != now.toUTC().date();
}

QJsonObject Calibrator::makeResult(const QString &chipId, const QString &deviceName,
                                   const QList<double> &intensities, const QList<int> &areas)
{
    const QVector<double> intensityValues(intensities.cbegin(), intensities.cend());
    const QVector<int> areaValues(areas.cbegin(), areas.cend());
    const double calvalue = meanOfDoubles(intensityValues.constData(), intensityValues.size());
    const double area = meanOfInts(areaValues.constData(), areaValues.size());
    const double multiplier = calvalue > 0 ? referenceIntensity / calvalue : 1.0;
    return { { QStringLiteral("chipid"), chipId },
             { QStringLiteral("calvalue"), fixed(calvalue, 2) },
             { QStringLiteral("multiplier"), fixed(multiplier, 5) },
             { QStringLiteral("devicetype"), deviceName },
             { QStringLiteral("testobjectarea"), fixed(area, 2) } };
}

QString Calibrator::saveOfflineResult(const QString &folder, const QString &chipId,
                                      const QJsonObject &result)
{
    const QString name = uniqueFileName(folder, QStringLiteral("off_"), QStringLiteral("lvd"));
    if (name.isEmpty())
        return QString();
    // The empty file claims the name; the save replaces it.
    DataFile file;
    file.setFileName(name);
    file.setIsOffline(true);
    file.setChipId(chipId);
    file.setExpType(ExperimentTypes::CALIBRATION_SCAN);
    file.setOfflineDataString(
        QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact)));
    if (!file.saveFile()) {
        QFile::remove(name);
        return QString();
    }
    return name;
}

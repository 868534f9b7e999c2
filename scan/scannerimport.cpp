// Images that did not come from the camera (a folder import, noise cleaning, upright ellipses)
// go through the same analysis and storage as captured ones, one at a time; and the end of an
// experiment: calculation on the web service, or an offline data file.

#include "scan/scanner.h"

#include "analysis/ellipse.h"
#include "core/changerule.h"
#include "core/debuglogger.h"
#include "core/fileutils.h"
#include "core/imageutils.h"
#include "data/datafile.h"
#include "data/fingerimageset.h"
#include "data/scanjournal.h"
#include "devicecontrol/devicecontroller.h"
#include "web/contentsourcemanager.h"
#include "web/downloadsource.h"
#include "web/rpcworker.h"

#include <QDir>
#include <QFile>

namespace {

const QStringList pictureFilter { QStringLiteral("*.bmp") };

} // namespace

QString Scanner::fingerFileCode(int finger)
{
    if (finger < FingerType::FINGER_1R || finger > FingerType::FINGER_5L)
        return QString();
    return QString::number(finger % 5 + 1) + (finger < 5 ? QLatin1Char('R') : QLatin1Char('L'));
}

void Scanner::import(const QString &directory)
{
    if (!m_canScan)
        return;
    m_importQueue.clear();
    switch (m_currentMode) {
    case ExperimentTypes::ENVIRONMENT_SCAN: {
        const QFileInfoList files = listFiles(directory, pictureFilter, QString(), QDir::Name);
        for (int i = 0; i < files.size(); ++i) {
            ImportItem item;
            item.path = files.at(i).filePath();
            // Copies of the first picture stand for the images a real run does not record.
            const int copies = i == 0 ? m_captureTimes.numSkipPoints() + 1 : 1;
            for (int k = 0; k < copies; ++k)
                m_importQueue.append(item);
        }
        if (!m_importQueue.isEmpty()) {
            if (!beginSerie()) {
                m_importQueue.clear();
                setCanScan(true);
                assignChanged(this, m_canReset, true, &Scanner::canResetChanged);
                assignChanged(this, m_canStop, false, &Scanner::canStopChanged);
                return;
            }
            m_importSerie = true;
            assignChanged(this, m_isSerie, true, &Scanner::isSerieChanged);
        }
        break;
    }
    case ExperimentTypes::FULL_SCAN:
        for (int finger = FingerType::FINGER_1R; finger <= FingerType::FINGER_5L; ++finger)
            importFinger(finger, directory);
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        importFinger(FingerType::FINGER_4L, directory);
        importFinger(FingerType::FINGER_4R, directory);
        break;
    case ExperimentTypes::ONEFINGER_SCAN: {
        const QFileInfoList files = listFiles(directory, pictureFilter, QString(), QDir::Name);
        for (const QFileInfo &file : files) {
            ImportItem item;
            item.path = file.filePath();
            m_importQueue.append(item);
        }
        break;
    }
    default:
        break;
    }
    scheduleImport();
}

void Scanner::importFinger(int finger, const QString &directory)
{
    // Name order, so that "1R_a" is taken before "1R_b" on every file system.
    const QFileInfoList files = listFiles(
        directory, { fingerFileCode(finger) + QStringLiteral("*.bmp") }, QString(), QDir::Name);
    if (files.isEmpty() || !files.first().exists())
        return;
    ImportItem item;
    item.path = files.first().filePath();
    item.finger = FingerType::Type(finger);
    m_importQueue.append(item);
}

void Scanner::importImage()
{
    if (m_importQueue.isEmpty()) {
        if (m_device->manualClean())
            m_device->setManualClean(false);
        // An imported environment run ends once its last image has been handled.
        if (m_importSerie) {
            m_importSerie = false;
            assignChanged(this, m_isSerie, false, &Scanner::isSerieChanged);
            endSerie();
        }
        return;
    }
    if (!ensureExperiment()) {
        // Never upload a queued image under another experiment's id.
        m_importQueue.clear();
        return;
    }
    // Starting the experiment waits for the service, and a call queued meanwhile may have taken
    // the last image.
    if (m_importQueue.isEmpty())
        return;

    switch (m_currentMode) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
    case ExperimentTypes::ONEFINGER_SCAN: {
        const ImportItem item = m_importQueue.takeFirst();
        if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN || item.image.isNull()) {
            QDateTime time = m_startTime;
            // Imported images are spaced like the images of a real run.
            if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN)
                time = time.addMSecs(qint64(m_serieImageCount) * m_captureTimes.captureDelayTime());
            QString error;
            const QImage image = readBoundedImageFile(item.path, &error);
            if (image.isNull()) {
                // The device controller answers no empty frame: the queue would stop here.
                DebugLogger::instance()->write(
                    QStringLiteral("Can't read the picture %1: %2").arg(item.path, error));
                scheduleImport();
                return;
            }
            m_device->injectImage(image, time, false, nullptr, 0);
        } else {
            editFinger(item.finger, item.index, item.image, false, nullptr);
        }
        break;
    }
    case ExperimentTypes::FULL_SCAN:
    case ExperimentTypes::STRESSTEST_SCAN: {
        const ImportItem item = m_importQueue.takeFirst();
        Ellipse ellipse;
        ellipse.set(item.cx, item.cy, item.axisA, item.axisB, item.theta);
        QString error;
        const QImage image =
            item.image.isNull() ? readBoundedImageFile(item.path, &error) : item.image;
        if (image.isNull()) {
            DebugLogger::instance()->write(
                QStringLiteral("Can't read the picture %1: %2").arg(item.path, error));
            scheduleImport();
            return;
        }
        editFinger(item.finger, item.index, image, item.customEllipse, &ellipse);
        break;
    }
    default:
        m_importQueue.clear();
        break;
    }
}

void Scanner::calculate()
{
    // Images still waiting to be analysed again (Clean, Ellipse up) belong to this experiment:
    // once it is calculated they must not start the next one.
    m_importQueue.clear();
    emit beginCalculate();
    setCanScan(false);
    assignChanged(this, m_canReset, false, &Scanner::canResetChanged);

    bool success = false;
    QString fileName;
    if (m_offline) {
        success = storeOffline(fileName);
    } else if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN) {
        if (m_recordCount > 1)
            addLabel(tr("End"));
        if (storeOffline(fileName)) {
            DataFile file;
            // A run the service refuses stays as an offline experiment for a later upload.
            if (file.load(fileName) && RPCWorker::uploadExperiment(file, m_cardId) == 0) {
                success = true;
                QFile::remove(fileName);
            }
        }
    } else {
        // Both calls must succeed: sent comments do not make a refused calculation a success.
        success = m_rpc->calcExp(m_expId);
        if (!m_comments.isEmpty())
            success = m_rpc->updateExpComments(m_expId, m_comments) && success;
    }

    assignChanged(this, m_expStarted, false, &Scanner::expStartedChanged);
    setCanScan(m_connected);
    if (!success)
        assignChanged(this, m_canReset, true, &Scanner::canResetChanged);
    emit endCalculate(!success);
}

bool Scanner::storeOffline(QString &fileName)
{
    m_lastOfflineFile.clear();
    fileName.clear();
    QString data;
    int length = 0;
    switch (m_currentMode) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        if (m_envData.isEmpty())
            return false;
        data = m_envData;
        length = int(m_lastRecordTime - m_firstRecordTime);
        break;
    case ExperimentTypes::FULL_SCAN:
    case ExperimentTypes::STRESSTEST_SCAN:
    case ExperimentTypes::ONEFINGER_SCAN:
        data = m_images->toString();
        break;
    default:
        return false;
    }

    const DownloadSource *source = ContentSourceManager::instance()->getDownloadSource(
        ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    QString folder = source ? source->cacheDir() : dataSubDirPath(QStringLiteral("cache"));
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QDir::separator()))
        folder += QLatin1Char('/');
    // The name is claimed by an empty file, which the save then replaces.
    const QString name = uniqueFileName(folder, QStringLiteral("off_"), QStringLiteral("lvd"));
    if (name.isEmpty()) {
        DebugLogger::instance()->write(
            QStringLiteral("Can't create an offline file in %1").arg(folder));
        return false;
    }

    DataFile file;
    file.setFileName(name);
    file.setComments(m_comments);
    const QDateTime created = m_startTime.toUTC();
    file.setCreated(created);
    file.setModified(created);
    file.setIsOffline(true);
    file.setUserName(m_userName);
    file.setUserSex(m_userSex);
    file.setUserBirthday(m_userBirthday);
    file.setChipId(m_device->chipId());
    file.setExpType(m_currentMode);
    file.setExpLength(length);
    file.setOfflineDataString(data);
    if (!file.saveFile()) {
        QFile::remove(name);
        DebugLogger::instance()->write(QStringLiteral("Can't save the offline file %1").arg(name));
        return false;
    }
    // Only now may the records leave memory and the journal the disk.
    removeScanJournal();
    if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN)
        m_envData.clear();
    fileName = name;
    m_lastOfflineFile = name;
    return true;
}

// Series of the scanner: one-finger series and environment monitoring with its records,
// labels, scan journal and capture video, and the list of series intervals.

#include "scan/scanner.h"

#include "core/changerule.h"
#include "core/debuglogger.h"
#include "core/fileutils.h"
#include "core/imageutils.h"
#include "data/fingerparam.h"
#include "data/scanjournal.h"
#include "devicecontrol/devicecontroller.h"
#include "reports/videoencoder.h"
#include "web/userdata.h"

namespace {

// Environment monitoring runs are recorded here, and the interval choices for series are kept.
// beginSerie prepares every series by ensuring an experiment; for environment runs it also resets
// the image count, writes the scan journal and may start a video. handleEnvironmentImage skips the
// first numSkipPoints images, appends each later one as a timestamped area and intensity record,
// and adds a video frame while recording. Records and labels go both into m_envData, each preceded
// by recordMarker, and into the scan journal. endSerie stops the video and hands a run with
// records to calculate.
const QString recordMarker = QStringLiteral("!expdatasplitter!");

} // namespace

// m_fpsAll is rebuilt from the table, and each entry's msecs is its seconds times 1000, e.g. 20 s
// gives 20000. startVideo reads the seconds field as the video interval.
void Scanner::buildFpsList()
{
    struct Interval
    {
        const char *text;
        int seconds;
    };
    // QT_TR_NOOP only marks the texts for extraction; tr in the loop translates them, so each
    // rebuild uses the current language.
    static const Interval intervals[] = {
        { QT_TR_NOOP("Every 1 second"), 1 },    { QT_TR_NOOP("Every 2 seconds"), 2 },
        { QT_TR_NOOP("Every 3 seconds"), 3 },   { QT_TR_NOOP("Every 4 seconds"), 4 },
        { QT_TR_NOOP("Every 5 seconds"), 5 },   { QT_TR_NOOP("Every 10 seconds"), 10 },
        { QT_TR_NOOP("Every 20 seconds"), 20 }, { QT_TR_NOOP("Every 30 seconds"), 30 },
        { QT_TR_NOOP("Every 60 seconds"), 60 },
    };
    m_fpsAll.clear();
    for (const Interval &interval : intervals)
        m_fpsAll.append({ tr(interval.text), 1, interval.seconds, interval.seconds * 1000 });
}

QStringList Scanner::fpsList() const
{
    QStringList texts;
    for (const FpsEntry &entry : m_fpsActive)
        texts.append(entry.text);
    return texts;
}

int Scanner::fpsInterval(int index) const
{
    // An index outside the active list gives 1000 ms instead of failing.
    return index >= 0 && index < m_fpsActive.size() ? m_fpsActive.at(index).msecs : 1000;
}

// An exact match wins. Otherwise the first 5000 ms entry is returned, or 0 when there is none; a
// 5000 ms entry at index 0 gives the same 0.
int Scanner::findFPSIndex(int interval_ms) const
{
    int fallback = 0;
    for (int i = 0; i < m_fpsActive.size(); ++i) {
        if (m_fpsActive.at(i).msecs == interval_ms)
            return i;
        if (m_fpsActive.at(i).msecs == 5000 && fallback == 0)
            fallback = i;
    }
    return fallback;
}

int Scanner::captureDelayTime() const
{
    return m_captureTimes.captureDelayTime();
}

void Scanner::setCaptureDelayTime(int interval)
{
    if (isFirstGenerationDevice()) {
        // The first generation's stored default stays; this run only.
        m_captureTimes.setCaptureDelayTime(interval);
    } else {
        // Other devices keep the interval as their stored value before their defaults are applied
        // again.
        m_captureTimes.setCaptureDelayTimeLX2(interval);
        m_captureTimes.applyDefaults(2);
    }
}

void Scanner::startSerie(int interval, int numimages)
{
    startSerie(interval, numimages, 5);
}

// When beginSerie fails, nothing was started on the device, so the controls return to idle:
// scanning and reset are allowed, stop is not.
void Scanner::startSerie(int interval, int numimages, int maxbadimages)
{
    if (beginSerie()) {
        m_device->startSerie(interval, numimages, 0, 0, maxbadimages);
        return;
    }
    setCanScan(true);
    assignChanged(this, m_canReset, true, &Scanner::canResetChanged);
    assignChanged(this, m_canStop, false, &Scanner::canStopChanged);
}

void Scanner::stopSerie()
{
    m_device->stopSerie();
}

// The controls switch to running before ensureExperiment. A failure leaves them so, and the
// callers restore them. For environment runs a failed journal write is only logged and the run
// goes on. The wait shown is the skip time in whole seconds.
bool Scanner::beginSerie()
{
    setCanScan(false);
    assignChanged(this, m_canReset, false, &Scanner::canResetChanged);
    assignChanged(this, m_canStop, true, &Scanner::canStopChanged);
    assignChanged(this, m_canAnalyze, false, &Scanner::canAnalyzeChanged);
    if (!ensureExperiment())
        return false;
    if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN) {
        m_serieImageCount = 0;
        assignChanged(this, m_onPreview, true, &Scanner::onPreviewChanged);
        if (!writeScanJournal(UserData::instance()->login(), m_cardId, m_userName, m_userSex,
                              m_userBirthday, m_device->chipId(), m_startTime, m_currentMode))
            DebugLogger::instance()->write(QStringLiteral("Can't write the scan journal."));
        if (m_recordVideo)
            startVideo();
    }
    assignChanged(this, m_isWaiting, true, &Scanner::isWaitingChanged);
    assignChanged(this, m_waitSeconds, m_captureTimes.numSkipTime() / 1000,
                  &Scanner::waitSecondsChanged);
    return true;
}

// The video interval is the seconds of the active entry that matches the capture delay. Failing
// that it is the 5000 ms entry, then the first entry, then 5.
void Scanner::startVideo()
{
    const FpsEntry *entry = nullptr;
    for (const FpsEntry &candidate : qAsConst(m_fpsActive))
        if (candidate.msecs == m_captureTimes.captureDelayTime()) {
            entry = &candidate;
            break;
        }
    if (!entry)
        for (const FpsEntry &candidate : qAsConst(m_fpsActive))
            if (candidate.msecs == 5000) {
                entry = &candidate;
                break;
            }
    if (!entry && !m_fpsActive.isEmpty())
        entry = &m_fpsActive.first();
    const int seconds = entry ? entry->seconds : 5;

    // The name joins the start time to the minute, the cleaned translated word and the start in
    // epoch seconds, so two runs started in the same minute differ by the seconds part.
    const QString name =
        QStringLiteral("%1_%2_%3.%4")
            .arg(m_startTime.toString(QStringLiteral("yyyy-MM-dd-hh-mm")),
                 sanitizeFileName(tr("Dynamic")), QString::number(m_startTime.toSecsSinceEpoch()),
                 VideoEncoder::fileExtension());
    const QString path = dataSubDirPath(QStringLiteral("video")) + name;
    const QSize size = m_device->imageSize();
    // Only a recording that really started is shown as one.
    if (!m_video->start(path, 1, seconds, size.width(), size.height())) {
        // The reason, such as a video library that could not be loaded, goes into the log.
        DebugLogger::instance()->write(
            QStringLiteral("Can't start video recording. %1").arg(m_video->errorString()));
        return;
    }
    // Size and path are kept only after a successful start; addVideoFrame compares every frame
    // with m_videoSize.
    m_videoSize = size;
    m_videoFile = path;
    assignChanged(this, m_isVideoRecording, true, &Scanner::isVideoRecordingChanged);
}

void Scanner::addVideoFrame()
{
    QImage frame = m_device->image();
    if (frame.depth() != 8)
        frame = frame.convertToFormat(QImage::Format_Grayscale8);
    // The encoder reads exactly one frame of its own size: a frame of another size is a failure.
    const QByteArray bytes = imageToRawBytes(frame);
    // Either failure, a size mismatch or an encoder refusal, finishes the file and stops recording
    // for the rest of the run.
    if (frame.size() == m_videoSize
        && m_video->addFrame(reinterpret_cast<const uchar *>(bytes.constData())))
        return;
    DebugLogger::instance()->write(QStringLiteral("Can't add frame to video."));
    m_video->finish();
    assignChanged(this, m_isVideoRecording, false, &Scanner::isVideoRecordingChanged);
}

void Scanner::stopVideo()
{
    if (!m_video->finish())
        DebugLogger::instance()->write(QStringLiteral("Can't stop video recording."));
    assignChanged(this, m_isVideoRecording, false, &Scanner::isVideoRecordingChanged);
}

// Images count from 0. With numSkipPoints 3, images 0 to 2 are only previews, and image 3 (count
// 4) is the first record and gets the Start label. imageReceived carries the count, skipped images
// included.
void Scanner::handleEnvironmentImage()
{
    const int n = m_serieImageCount;
    assignChanged(this, m_onPreview, n < m_captureTimes.numSkipPreviewPointsEnvironment(),
           &Scanner::onPreviewChanged);
    const int count = n + 1;
    m_serieImageCount = count;
    if (count > m_captureTimes.numSkipPoints()) {
        const FingerParam *result = m_device->fingerParameters();
        appendEnvironmentRecord(m_device->imageDateTime(), result->area(), result->midIntensity());
        if (count == m_captureTimes.numSkipPoints() + 1)
            addLabel(tr("Start"));
    }
    emit imageReceived(count);
    if (m_isVideoRecording)
        addVideoFrame();
}

// m_firstRecordTime of 0 means no record yet. Times are whole epoch seconds, so the run length in
// storeOffline is the last time minus the first.
void Scanner::appendEnvironmentRecord(const QDateTime &time, int area, double midIntensity)
{
    const qint64 seconds = time.toSecsSinceEpoch();
    if (m_firstRecordTime == 0)
        m_firstRecordTime = seconds;
    m_lastRecordTime = seconds;
    ++m_recordCount;
    // A record reads seconds;area;intensity, and %g writes the intensity in its shortest form,
    // e.g. 12.5 or 1e+06.
    appendEnvironmentText(QStringLiteral("%1;%2;%3")
                              .arg(seconds)
                              .arg(area)
                              .arg(QString::asprintf("%g", midIntensity)));
}

void Scanner::appendEnvironmentText(const QString &record)
{
    m_envData += recordMarker + record;
    appendScanJournalRecord(record);
}

// Line breaks of every kind become spaces and the marker is removed, so a label cannot split a
// record.
QString Scanner::cleanLabel(const QString &label)
{
    QString text = label;
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QChar(0x2028), QLatin1Char(' '));
    text.replace(QChar(0x2029), QLatin1Char(' '));
    // Removing one marker may join the text around it into a new one.
    while (text.contains(recordMarker))
        text.remove(recordMarker);
    return text;
}

void Scanner::addLabel(const QString &label)
{
    // Labels name a measurement: before the first one there is nothing to name.
    if (m_currentMode != ExperimentTypes::ENVIRONMENT_SCAN || m_recordCount == 0)
        return;
    // A label points at the latest record by index, e.g. after 5 records it reads lbl;4;text.
    appendEnvironmentText(
        QStringLiteral("lbl;%1;%2").arg(m_recordCount - 1).arg(cleanLabel(label)));
}

// The controls return to idle for every mode. A second call after the run has finished stops at
// m_expStarted. An environment run with records is calculated, and one without records is closed
// without saving. One-finger series check again whether analysis is possible.
void Scanner::endSerie()
{
    setCanScan(m_connected);
    assignChanged(this, m_canReset, true, &Scanner::canResetChanged);
    assignChanged(this, m_canStop, false, &Scanner::canStopChanged);
    assignChanged(this, m_isWaiting, false, &Scanner::isWaitingChanged);
    if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN) {
        if (m_isVideoRecording)
            stopVideo();
        assignChanged(this, m_onPreview, false, &Scanner::onPreviewChanged);
        m_importSerie = false;
        // A run already ended (a late second end of the device's series) is not ended again.
        if (!m_expStarted)
            return;
        if (m_recordCount > 0) {
            calculate();
        } else {
            assignChanged(this, m_expStarted, false, &Scanner::expStartedChanged);
            // Nothing is stored: the user must not take the run for a saved one.
            setError(tr("The run ended before its preparation time of %n second(s) was over: "
                        "nothing was recorded, so nothing was saved.",
                        nullptr, m_captureTimes.numSkipTime() / 1000));
        }
    } else if (m_currentMode == ExperimentTypes::ONEFINGER_SCAN) {
        assignChanged(this, m_canAnalyze, hasEnoughImages(), &Scanner::canAnalyzeChanged);
    }
}

// What the scanner does with each analysed finger image: number it, store it with its
// description, upload it, walk to the next finger and check a complete set; and the commands
// that change stored images.

#include "scan/scanner.h"

#include "analysis/ellipse.h"
#include "core/changerule.h"
#include "core/debuglogger.h"
#include "data/contour.h"
#include "data/fingerimageset.h"
#include "data/fingerparam.h"
#include "devicecontrol/devicecontroller.h"
#include "devicecontrol/ellipsepossettings.h"
#include "web/rpcworker.h"

#include <QTimer>

namespace {

// Each frame the device controller finishes comes to imageReady, which routes it by series flag
// and mode: single finger shots and one-finger series frames go to storeAndUploadFinger, and
// environment series frames go to handleEnvironmentImage. storeAndUploadFinger picks the slot from
// the mode and writes the image and its description to the local set before uploading. It then
// copies the fitted or service ellipse into m_checkRecords and advances m_currentFinger.
// handleFingerImage then enables analysis and runs checkFingerSet once hasEnoughImages holds. The
// editing commands (editFinger, cleanImages, ellipseUp) store nothing themselves: they inject an
// image into the controller or queue ImportItems, so each result comes back through imageReady
// like a captured frame.
constexpr double uprightTheta = 4.71238898038469; // 3 pi / 2

} // namespace

// Only id 0 is this scanner's own capture. In a series, one-finger frames are kept only when the
// controller found glow, meaning positive intensity and positive area. Outside a series only
// finger modes are handled. Every frame with id 0, handled or not, lets the import queue advance.
void Scanner::imageReady(int currentScanId)
{
    // Frames of other users of the device controller (the settings dialog, calibration).
    if (currentScanId != 0)
        return;
    if (m_isSerie) {
        if (m_currentMode == ExperimentTypes::ONEFINGER_SCAN) {
            const FingerParam *result = m_device->fingerParameters();
            if (result->midIntensity() > 0 && result->area() > 0)
                storeAndUploadFinger();
        } else if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN) {
            handleEnvironmentImage();
        }
    } else if (isFingerMode(m_currentMode)) {
        handleFingerImage();
    }
    // A queued import goes on only once this image has been handled.
    scheduleImport();
}

void Scanner::scheduleImport()
{
    // The zero-delay timer runs importImage from the event loop after the current call has
    // returned. The next queued image is therefore injected only once this frame's handling has
    // unwound, not recursively inside it.
    QTimer::singleShot(0, this, &Scanner::importImage);
}

// A single capture ends with the buttons back to idle. While an energy wait is configured,
// scanning stays off and the wait is shown in whole seconds, e.g. 2500 ms shows 2. A frame without
// glow changes only these states; a stored one then decides whether analysis and the set check
// become available.
void Scanner::handleFingerImage()
{
    assignChanged(this, m_canStop, false, &Scanner::canStopChanged);
    assignChanged(this, m_canReset, true, &Scanner::canResetChanged);
    assignChanged(this, m_scanning, false, &Scanner::scanningChanged);
    assignChanged(this, m_autoCleanEnabled, false, &Scanner::autoCleanEnabledChanged);

    const int energyWait = m_captureTimes.energyWaitTime();
    if (energyWait < 1) {
        setCanScan(m_connected);
    } else {
        assignChanged(this, m_isWaiting, true, &Scanner::isWaitingChanged);
        setCanScan(false);
        assignChanged(this, m_waitSeconds, energyWait / 1000, &Scanner::waitSecondsChanged);
    }

    const FingerParam *result = m_device->fingerParameters();
    if (!(result->midIntensity() > 0 && result->area() > 0))
        return; // no glow: nothing to store
    storeAndUploadFinger();

    if (hasEnoughImages()) {
        // Cleaning is offered only when no import is pending and the controller is not cleaning
        // automatically.
        assignChanged(this, m_cleanImagesEnabled, m_importQueue.isEmpty() && !m_device->autoClean(),
               &Scanner::cleanImagesEnabledChanged);
        assignChanged(this, m_canAnalyze, true, &Scanner::canAnalyzeChanged);
        // Offline, storeAndUploadFinger resets each recorded ellipse, so the set is checked only
        // online, and only in the two modes that fill m_checkRecords.
        if (!m_offline
            && (m_currentMode == ExperimentTypes::FULL_SCAN
                || m_currentMode == ExperimentTypes::STRESSTEST_SCAN))
            checkFingerSet();
    } else {
        assignChanged(this, m_cleanImagesEnabled, false, &Scanner::cleanImagesEnabledChanged);
        assignChanged(this, m_canAnalyze, false, &Scanner::canAnalyzeChanged);
    }
}

// The result is the text stored and uploaded with a finger: the one-finger slot number, then a
// fixed ellipse if one is in use, then the device state. A custom ellipse wins over a
// non-automatic position setting. For example, slot 3 with automatic position and no custom
// ellipse gives "3" followed by the state string.
QString Scanner::descriptionText(int index) const
{
    QString text;
    if (m_currentMode == ExperimentTypes::ONEFINGER_SCAN)
        text += QString::number(index);
    const EllipsePosSettings *position = m_device->ellipsePosSettings();
    const Ellipse *fixed = m_device->isCustomEllipse() ? m_device->customEllipse()
        : !position->isAuto()                          ? position->ellipse()
                                                       : nullptr;
    if (fixed)
        text +=
            QStringLiteral("ellipse{") + fixed->toString(QStringLiteral("|")) + QLatin1Char('}');
    return text + m_device->deviceStringState();
}

// Full scans store finger n at slot n, and only fingers 1R to 5L. Stress tests put 4L at slot 0
// and any other finger at slot 1. One-finger scans append after the last index, unless an edit set
// m_currentFingerIndex, which is used once and then cleared. Any other mode, or a full-scan finger
// out of range, stores nothing and changes no state.
void Scanner::storeAndUploadFinger()
{
    int index = -1;
    switch (m_currentMode) {
    case ExperimentTypes::FULL_SCAN:
        if (m_currentFinger >= FingerType::FINGER_1R && m_currentFinger <= FingerType::FINGER_5L)
            index = m_currentFinger;
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        index = m_currentFinger == FingerType::FINGER_4L ? 0 : 1;
        break;
    case ExperimentTypes::ONEFINGER_SCAN:
        if (m_currentFingerIndex == -1) {
            index = m_images->lastIndex() + 1;
        } else {
            index = m_currentFingerIndex;
            setCurrentFingerIndex(-1);
        }
        break;
    default:
        break;
    }
    if (index < 0)
        return;

    const QString text = descriptionText(index);
    emit startUploadFinger(index);
    setCanScan(false);
    assignChanged(this, m_canReset, false, &Scanner::canResetChanged);

    // The upload lets events through, and a frame arriving meanwhile replaces the controller's
    // result: take what this finger needs first.
    const FingerParam *result = m_device->fingerParameters();
    const QImage picture = m_device->imageFiltered();
    const double contourLength = result->innerContourLength();
    const QVector<QPoint> contour =
        result->contour() ? result->contour()->outerPoints() : QVector<QPoint>();
    const QSize frameSize = m_device->image().size();
    // The local set keeps the image whatever the upload does; one the disk cannot take stays in
    // memory until a later picture's write takes it along.
    if (!m_images->setFinger(index, m_currentFinger, result->ellipse(), picture, text)) {
        DebugLogger::instance()->write(QStringLiteral("Finger picture not saved: %1")
                                           .arg(m_images->errorString()));
        setError(tr("The finger picture could not be saved on the disk: %1\nIt is kept in "
                    "memory and saved with the next picture. Please free some disk space.")
                     .arg(m_images->errorString()));
    }

    Ellipse check;
    check.assign(result->ellipse());
    // The upload below may replace the controller's parameters, so only the ellipse copied into
    // check is read from here on.
    result = nullptr;
    FingerCheckState state = IMG_OK;
    bool uploaded = true;
    if (m_offline) {
        check.reset(); // the set is never checked offline
    } else {
        Ellipse answer;
        // The service gets the centre of our fit truncated to int. On code 0 it answers its own
        // ellipse, which replaces ours in the check record.
        const int code = m_rpc->postNewFinger(m_expId, int(m_currentMode), m_device->chipId(),
                                              int(m_currentFinger), picture, int(check.cx()),
                                              int(check.cy()), &answer, text);
        // -1 means no connection. The upload ends as failed, the finger stays current and nothing
        // is recorded for the set check, although the image is already in the local set.
        if (code == -1) {
            setError(tr("Error connect to server.\nPlease check internet connection."));
            emit endUploadFinger(index, true);
            setCanScan(m_connected && !m_isWaiting);
            assignChanged(this, m_canReset, true, &Scanner::canResetChanged);
            return;
        }
        if (code == 0) {
            check.assign(&answer);
        } else {
            state = IMG_WARNING;
            // 1 only says the service kept our own fit; any other code is a refusal, and a
            // refused finger must be taken again rather than pass for uploaded.
            if (code != 1) {
                uploaded = false;
                setError(tr("The server did not accept the finger image (error %1).").arg(code));
            }
        }
    }

    emit panelStateChanged(index, state);
    emit endUploadFinger(index, !uploaded);
    emit imageReceived(index);
    // Only the two set modes keep per-slot check data. An index beyond m_fingerStates is skipped,
    // so both writes stay in range.
    if ((m_currentMode == ExperimentTypes::FULL_SCAN
         || m_currentMode == ExperimentTypes::STRESSTEST_SCAN)
        && index < int(m_fingerStates.size())) {
        m_fingerStates[size_t(index)] = state;
        FingerCheckData &record = m_checkRecords[index];
        record.finger = int(m_currentFinger);
        record.cx = check.cx();
        record.cy = check.cy();
        record.axisA = check.axisA();
        record.axisB = check.axisB();
        record.theta = check.theta();
        record.size = contourLength;
        record.contour = contour;
        record.width = frameSize.width();
        record.height = frameSize.height();
    }

    // The finger advances only after an accepted upload. Full scans step one finger at a time up
    // to 5L and stay there once 5L is stored; stress tests always go to 4R next.
    if (uploaded && m_incrementFingerIndex) {
        if (m_currentMode == ExperimentTypes::FULL_SCAN && m_currentFinger <= FingerType::FINGER_4L)
            setCurrentFinger(FingerType::Type(m_currentFinger + 1));
        else if (m_currentMode == ExperimentTypes::STRESSTEST_SCAN)
            setCurrentFinger(FingerType::FINGER_4R);
    }
    setCanScan(m_connected && !m_isWaiting);
    assignChanged(this, m_canReset, true, &Scanner::canResetChanged);
}

// Panels first show the upload states. Then checkFingerImages judges the first 10 records for a
// full scan, or 2 otherwise. On success the error text is cleared; otherwise the fingers it lists
// are marked as warnings and its advice is shown. m_fingerStates and m_checkRecords must hold at
// least count entries.
void Scanner::checkFingerSet()
{
    const int count = m_currentMode == ExperimentTypes::FULL_SCAN ? 10 : 2;
    for (int index = 0; index < count; ++index)
        emit panelStateChanged(index, m_fingerStates[size_t(index)]);
    QList<int> retake;
    QString advice;
    if (checkFingerImages(m_checkRecords.mid(0, count), count, retake, advice)) {
        assignChanged(this, m_errorFingersString, QString(), &Scanner::errorFingersStringChanged);
        assignChanged(this, m_isErrorFingers, false, &Scanner::isErrorFingersChanged);
        return;
    }
    for (int index : qAsConst(retake))
        emit panelStateChanged(index, IMG_WARNING);
    assignChanged(this, m_errorFingersString, advice, &Scanner::errorFingersStringChanged);
    assignChanged(this, m_isErrorFingers, true, &Scanner::isErrorFingersChanged);
}

// Full and stress scans compare m_images->count() with 10 and 2. One-finger scans need the
// configured minimum, and modes not listed count as complete.
bool Scanner::hasEnoughImages() const
{
    switch (m_currentMode) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        return !m_envData.isEmpty();
    case ExperimentTypes::FULL_SCAN:
        return m_images->count() >= 10;
    case ExperimentTypes::STRESSTEST_SCAN:
        return m_images->count() >= 2;
    case ExperimentTypes::ONEFINGER_SCAN:
        return m_images->count() >= m_captureTimes.oneFingerMinImages();
    default:
        return true;
    }
}

QImage Scanner::fingerImage(int index) const
{
    QImage image;
    m_images->loadImage(index, image);
    return image;
}

// The image is analysed again as if it had been captured. Selecting the target finger, or the
// one-finger slot, first makes storeAndUploadFinger store the result there when the frame comes
// back through imageReady.
void Scanner::editFinger(FingerType::Type finger, int index, const QImage &image,
                         bool customEllipse, const Ellipse *ellipse)
{
    if (m_currentMode == ExperimentTypes::ONEFINGER_SCAN)
        setCurrentFingerIndex(index);
    else
        setCurrentFinger(finger);
    // The controller deletes the ellipse that goes with an injected image; it gets a copy of
    // its own (parented to it, so that it never outlives the controller).
    Ellipse *copy = nullptr;
    // Without the custom flag, or with no ellipse given, the controller gets no ellipse and the
    // injected flag is false.
    if (customEllipse && ellipse) {
        copy = new Ellipse(m_device);
        copy->assign(ellipse);
    }
    m_device->injectImage(image, QDateTime::currentDateTime(), copy != nullptr, copy, 0);
}

// Only one-finger sets can lose an image. Online the service must delete it first, so a refusal
// leaves the local set and canAnalyze unchanged.
bool Scanner::removeFinger(int index)
{
    if (m_currentMode != ExperimentTypes::ONEFINGER_SCAN)
        return false;
    if (!m_offline && !m_rpc->removeFinger(m_expId, index))
        return false;
    m_images->removeFinger(index);
    assignChanged(this, m_canAnalyze, hasEnoughImages(), &Scanner::canAnalyzeChanged);
    return true;
}

// This reassigns the finger type of a started one-finger experiment. Offline it rewrites every
// stored image locally. Online it asks the service to recalculate with the fixed position ellipse,
// or with an empty string when positioning is automatic.
void Scanner::recalcFingers()
{
    if (m_currentMode != ExperimentTypes::ONEFINGER_SCAN || !m_expStarted)
        return;
    if (m_offline) {
        m_images->setFingerForAll(m_currentFinger);
        return;
    }
    emit beginRecalcFingers();
    const EllipsePosSettings *position = m_device->ellipsePosSettings();
    const QString ellipse =
        position->isAuto() ? QString() : position->ellipse()->toString(QStringLiteral("|"));
    const bool ok = m_rpc->recalcFingers(m_expId, int(m_currentFinger), ellipse);
    emit endRecalcFingers(!ok);
}

QList<Scanner::ImportItem> Scanner::storedImages() const
{
    QList<ImportItem> items;
    const QList<int> indexes = m_images->indexes();
    for (int index : indexes) {
        ImportItem item;
        int finger = 0;
        Ellipse stored;
        QString text;
        // An entry the set cannot read is left out; the rest of the list is still built.
        if (!m_images->get(index, finger, &stored, item.image, text))
            continue;
        item.finger = FingerType::Type(finger);
        item.index = index;
        item.cx = stored.cx();
        item.cy = stored.cy();
        item.axisA = stored.axisA();
        item.axisB = stored.axisB();
        item.theta = stored.theta();
        items.append(item);
    }
    return items;
}

// Every stored image runs through the controller again with manual cleaning on, and cleaning stays
// disabled meanwhile. importImage turns manual cleaning off again once the queue is empty.
void Scanner::cleanImages()
{
    assignChanged(this, m_cleanImagesEnabled, false, &Scanner::cleanImagesEnabledChanged);
    m_device->setManualClean(true);
    m_importQueue.append(storedImages());
    scheduleImport();
}

void Scanner::ellipseUp()
{
    const QList<ImportItem> items = storedImages();
    // Items are copies, so changing them leaves the stored images alone. Images already at the
    // upright angle are skipped, and the rest get a custom ellipse turned upright that keeps its
    // centre and axes.
    for (ImportItem item : items) {
        if (Ellipse::fuzzyEqual(item.theta, uprightTheta))
            continue;
        item.customEllipse = true;
        item.theta = uprightTheta;
        m_importQueue.append(item);
    }
    scheduleImport();
}

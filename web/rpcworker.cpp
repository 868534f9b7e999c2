/*
 * Wraps each web-service call of scanning, calibration, sharing and upload as a blocking call and
 * turns the JSON answer into a bool, an integer or out-parameters. Member calls go through the one
 * RemoteContentSource that the constructor gets from the content source manager. Object calls pass
 * through callObject and errorCode, where a missing "errorcode" counts as 0. postNewFinger is the
 * only call that is tried again, and only while the transport fails. The three upload helpers
 * share makeUploadParams, so the asynchronous, blocking and journal uploads send the same fields.
 */
#include "web/rpcworker.h"

#include "analysis/ellipse.h"
#include "core/imageutils.h"
#include "data/datafile.h"
#include "web/contentsourcemanager.h"
#include "web/remotecontentsource.h"
#include "web/webreplies.h"

#include <QDateTime>
#include <QEventLoop>
#include <QImage>
#include <QTimer>

#include <memory>

namespace {

// The pause between finger attempts is held in one static value, so setRetryPause changes it for
// every worker at once.
const int defaultRetryPause = 2000;
int g_retryPause = defaultRetryPause;

// qobject_cast yields null when the source the manager makes is not a RemoteContentSource.
RemoteContentSource *newSource(QObject *parent)
{
    return qobject_cast<RemoteContentSource *>(
        ContentSourceManager::instance()->createSource(parent));
}

// For example, {"errorcode": 3} gives 3 and {} gives 0. A value that integerValue cannot read
// gives -1, which callers treat as a failure.
int errorCode(const QJsonObject &result)
{
    int code = 0;
    const QJsonValue value = result.value(QStringLiteral("errorcode"));
    if (value.isUndefined())
        return 0;
    return integerValue(value, code) ? code : -1;
}

// A reply whose result is no object is no answer to an object call.
bool callObject(RemoteContentSource *source, const QString &method, const QJsonObject &params,
                QJsonObject &result)
{
    // When the answer is not an object, result becomes an empty object and the call still reports
    // false.
    QJsonValue value;
    if (!source->blockingCall(method, params, value))
        return false;
    result = value.toObject();
    return value.isObject();
}

// Waits while serving events, as the blocking calls do.
void pause(int msecs)
{
    // The timer is tied to the loop, so quit reaches this loop. Other objects' events keep being
    // served while it waits.
    QEventLoop loop;
    QTimer::singleShot(msecs, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

// The source is a child of the worker. Deleting it in the destructor also removes it from the
// worker's children, so it is not deleted twice.
RPCWorker::RPCWorker(QObject *parent)
    : QObject(parent)
    , m_source(newSource(this))
{
}

RPCWorker::~RPCWorker()
{
    delete m_source;
}

int RPCWorker::retryPause()
{
    return g_retryPause;
}

void RPCWorker::setRetryPause(int msecs)
{
    // setRetryPause(0) or setRetryPause(-5) restores 2000 ms.
    g_retryPause = msecs > 0 ? msecs : defaultRetryPause;
}

bool RPCWorker::findCard(const QString &name, int &cardId)
{
    QJsonObject result;
    const QJsonObject params{ { QStringLiteral("fname"), name },
                              { QStringLiteral("orderfield"), QStringLiteral("id|0") },
                              { QStringLiteral("pagesize"), 100 } };
    if (!callObject(m_source, QStringLiteral("cards_findCard"), params, result)
        || errorCode(result) != 0)
        return false;
    // A missing "retid" gives a card id of 0 while the call still reports true.
    cardId = result.value(QStringLiteral("retid")).toInt();
    return true;
}

int RPCWorker::startExperiment(int cardId, int &expId, int expType, const QString &comments,
                               const QString &chipId)
{
    // expId is set to -1 first, so every failure path leaves it at -1.
    expId = -1;
    QJsonObject result;
    const QJsonObject params{ { QStringLiteral("cardid"), cardId },
                              { QStringLiteral("exptype"), expType },
                              { QStringLiteral("comments"), comments },
                              { QStringLiteral("chipid"), chipId } };
    // A failed call or a non-object answer gives -1, the same value that an unreadable "errorcode"
    // gives.
    if (!callObject(m_source, QStringLiteral("exp_startExperiment"), params, result))
        return -1;
    const int code = errorCode(result);
    if (code == 0)
        expId = result.value(QStringLiteral("retid")).toInt();
    return code;
}

bool RPCWorker::updateExpComments(int expId, const QString &comments)
{
    // Only an answer of 0 counts as success. Any other answer gives false.
    return m_source->blockingCallInt(QStringLiteral("exp_updateExpComments"),
                                     { { QStringLiteral("expid"), expId },
                                       { QStringLiteral("comments"), comments } })
        == 0;
}

int RPCWorker::setCalibration(const QJsonObject &params)
{
    return m_source->blockingCallInt(QStringLiteral("cal_setCalibration"), params);
}

bool RPCWorker::removeFinger(int expId, int fingerIndex)
{
    // A negative index is refused before any request is sent.
    if (fingerIndex < 0)
        return false;
    return m_source->blockingCallInt(QStringLiteral("exp_removeFinger"),
                                     { { QStringLiteral("expid"), expId },
                                       { QStringLiteral("num"), fingerIndex } })
        == 0;
}

bool RPCWorker::calcExp(int expId)
{
    return m_source->blockingCallInt(QStringLiteral("exp_calcExp"),
                                     { { QStringLiteral("expid"), expId } })
        == 0;
}

bool RPCWorker::recalcFingers(int expId, int fingerNum, const QString &ellipse)
{
    return m_source->blockingCallInt(QStringLiteral("exp_recalcFingers"),
                                     { { QStringLiteral("expid"), expId },
                                       { QStringLiteral("fingernum"), fingerNum },
                                       { QStringLiteral("ellipse"), ellipse } })
        == 0;
}

bool RPCWorker::sharePut(const QString &title, const QString &image, const QString &emailAddress,
                         const QString &type, QString &link)
{
    QJsonObject result;
    const QJsonObject params{ { QStringLiteral("title"), title },
                              { QStringLiteral("image"), image },
                              { QStringLiteral("emailaddress"), emailAddress },
                              { QStringLiteral("type"), type } };
    if (!callObject(m_source, QStringLiteral("share_put"), params, result)
        || errorCode(result) != 0)
        return false;
    // A missing "url" leaves link empty while the call still reports true.
    link = result.value(QStringLiteral("url")).toString();
    return true;
}

bool RPCWorker::applyEllipseOutput(const QString &output, Ellipse *ellipse)
{
    // The output is trimmed first, so a trailing newline does not spoil the last field. For
    // example, "Ellipse|10|20|5|3|0.5" sets cx 10, cy 20, axes 5 and 3, and theta 0.5. Fields
    // after the sixth are ignored, and a field that is not a number reads as 0.
    const QStringList parts = output.trimmed().split(QLatin1Char('|'));
    if (parts.size() <= 5 || parts.first() != QLatin1String("Ellipse"))
        return false;
    ellipse->setCx(parts.at(1).toDouble());
    ellipse->setCy(parts.at(2).toDouble());
    ellipse->setAxisA(parts.at(3).toDouble());
    ellipse->setAxisB(parts.at(4).toDouble());
    ellipse->setTheta(parts.at(5).toDouble());
    return true;
}

int RPCWorker::postNewFinger(int expId, int expType, const QString &chipId, int fingerIndex,
                             const QImage &image, double cx, double cy, Ellipse *ellipse,
                             const QString &addData)
{
    // The ellipse is reset first, so an answer that fails or cannot be parsed leaves it zeroed.
    ellipse->reset();

    // The centre is truncated to whole pixels: cx 12.9 is sent as 12.
    const QJsonObject params{ { QStringLiteral("exptype"), expType },
                              { QStringLiteral("expid"), expId },
                              { QStringLiteral("expfinger"), fingerIndex },
                              { QStringLiteral("exppic"), imageToBase64(image, "PNG", -1) },
                              { QStringLiteral("expcx"), int(cx) },
                              { QStringLiteral("expcy"), int(cy) },
                              { QStringLiteral("chipid"), chipId },
                              { QStringLiteral("adddata"), addData } };
    JsonRpcMessage reply;
    // The first attempt is sent at once, and each later attempt waits first. With 5 attempts and
    // the default pause, that is at most 4 pauses, or 8 s of waiting. A response or a service
    // error ends the loop, so the finger is not sent again.
    for (int attempt = 1; attempt <= fingerAttempts; ++attempt) {
        if (attempt > 1)
            pause(g_retryPause);
        reply = m_source->sendBlockingRequest(QStringLiteral("exp_postNewFinger"), params);
        if (reply.type() != JsonRpcMessage::Error
            || reply.errorCode() != JsonRpcMessage::TransportError)
            break;
    }
    // reply holds the last attempt. Any error, including a fifth transport failure, is logged and
    // gives -1.
    if (reply.type() != JsonRpcMessage::Response) {
        logRpcError(reply);
        return -1;
    }
    // The reply was a response, but with a result that is not an object.
    if (!reply.result().isObject())
        return -1;
    const QJsonObject result = reply.result().toObject();
    // The parse result is ignored, so a malformed output keeps the zeroed ellipse while the
    // "errorcode" is still returned.
    applyEllipseOutput(result.value(QStringLiteral("outputstr")).toString(), ellipse);
    return errorCode(result);
}

bool RPCWorker::calibrationParams(const QString &chipId, QVariantMap &params)
{
    QJsonObject result;
    if (!callObject(m_source, QStringLiteral("cal_calibrationParams"),
                                      { { QStringLiteral("chipid"), chipId } }, result)
        || errorCode(result) != 0)
        return false;
    // The map takes every key of the result, "errorcode" included.
    params = result.toVariantMap();
    return true;
}

void RPCWorker::makeUploadParams(const DataFile &file, int cardId, QJsonObject &params)
{
    // An invalid birthday is sent as an empty string.
    const QDate birthday = file.userBirthday();
    params.insert(QStringLiteral("fieldsarray"),
                  QJsonObject{ { QStringLiteral("name"), file.userName() },
                               { QStringLiteral("sex"), file.userSex() },
                               { QStringLiteral("birthday"),
                                 birthday.isValid()
                                     ? birthday.toString(QStringLiteral("yyyy-MM-dd"))
                                     : QString() } });
    params.insert(QStringLiteral("exptype"), int(file.expType()));
    params.insert(QStringLiteral("comments"), file.comments());
    params.insert(QStringLiteral("chipid"), file.chipId());
    // Seconds since the epoch, narrowed to int.
    params.insert(QStringLiteral("created"), int(file.created().toSecsSinceEpoch()));
    params.insert(QStringLiteral("explength"), file.expLength());
    params.insert(QStringLiteral("expdata"), file.offlineDataString());
    params.insert(QStringLiteral("cardid"), cardId);
}

void RPCWorker::sendUploadExperiment(ContentSource *source, const DataFile &file, int cardId)
{
    QJsonObject params;
    makeUploadParams(file, cardId, params);
    // Returns at once without waiting for the reply.
    source->sendRequest(QStringLiteral("exp_uploadExperiment"), params);
}

int RPCWorker::uploadExperiment(const DataFile &file, int cardId)
{
    QJsonObject params;
    makeUploadParams(file, cardId, params);
    // Each call uses a source of its own with no parent, so it needs no worker. The unique_ptr
    // deletes the source when the call returns.
    std::unique_ptr<RemoteContentSource> source(newSource(nullptr));
    return source->blockingCallInt(QStringLiteral("exp_uploadExperiment"), params);
}

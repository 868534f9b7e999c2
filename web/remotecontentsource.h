#pragma once

#include "web/contentsource.h"

#include <QJsonValue>

class JsonRpcHttpClient;

// The content source that talks to the web service over HTTP. It follows every server change
// by itself; a request in flight at that moment completes at the old address.
class RemoteContentSource : public ContentSource
{
    Q_OBJECT

public:
    explicit RemoteContentSource(QObject *parent = nullptr);

    // How long a blocking request waits without an answer (and without upload progress).
    static int blockingTimeout();
    // For tests; 0 or less restores the default of 60000 ms.
    static void setBlockingTimeout(int msecs);

    // The request with "logindata" set to this source's login data (a caller's member of that
    // name is replaced).
    JsonRpcMessage makeRequest(const QString &method, const QJsonObject &params) const;

    void sendRequest(const QString &method, const QJsonObject &params) override;
    JsonRpcMessage sendBlockingRequest(const QString &method, const QJsonObject &params) override;

    // True with the reply's "result" when the reply is a response; otherwise false, and the
    // error is written to the debug log as "Err: <message> (<code>)".
    bool blockingCall(const QString &method, const QJsonObject &params, QJsonValue &result);
    // As blockingCall(), with the result as an object (an empty one when it is none).
    bool blockingCallObject(const QString &method, const QJsonObject &params, QJsonObject &result);
    // The service's integer outcome: an integer result, or the integer "errorcode" of an object
    // result. Any other result is no outcome at all and counts as a failure, as does a failed
    // call: -1.
    int blockingCallInt(const QString &method, const QJsonObject &params);
    // That outcome read from a reply; the error of a reply that is no response is logged.
    static int intOutcome(const JsonRpcMessage &reply);

private slots:
    void finished();

private:
    JsonRpcHttpClient *m_client;
};

#pragma once

// A content source for the list models' tests: it records each request's method and parameters
// and answers only when the test tells it to, so a test decides when each reply arrives. While it
// lives, the content-source manager hands it out in place of the remote source.

#include "web/contentsource.h"
#include "web/contentsourcemanager.h"

#include <QJsonObject>
#include <QPair>
#include <QPointer>
#include <QVector>

// No signals of its own, so no meta-object of its own either: reach it with dynamic_cast.
class FakeContentSource : public ContentSource
{
public:
    using ContentSource::ContentSource;

    struct Call
    {
        QString method;
        QJsonObject params;
    };
    QVector<Call> calls;
    int answered = 0;

    void sendRequest(const QString &method, const QJsonObject &params) override
    {
        calls.append({ method, params });
    }
    JsonRpcMessage sendBlockingRequest(const QString &method, const QJsonObject &params) override
    {
        calls.append({ method, params });
        return JsonRpcMessage::createError(0, JsonRpcMessage::TransportError,
                                           QStringLiteral("no blocking calls here"));
    }
    // Answers the oldest unanswered request with that result.
    void reply(const QJsonValue &result)
    {
        ++answered;
        emit ready(JsonRpcMessage::createResponse(answered, result));
    }
    // Answers the oldest unanswered request as a failed connection does.
    void replyError()
    {
        ++answered;
        emit ready(JsonRpcMessage::createError(answered, JsonRpcMessage::TransportError,
                                               QStringLiteral("Connection refused")));
    }
    int pending() const { return calls.size() - answered; }
    Call last() const { return calls.isEmpty() ? Call() : calls.constLast(); }

    // Makes the manager hand out fake sources; the newest one is kept in latest, all of them in
    // made (oldest first).
    static void install()
    {
        made().clear();
        ContentSourceManager::instance()->setSourceFactory([](QObject *parent) {
            auto *source = new FakeContentSource(parent);
            latest() = source;
            made().append(source);
            return source;
        });
    }
    static QVector<QPointer<FakeContentSource>> &made()
    {
        static QVector<QPointer<FakeContentSource>> sources;
        return sources;
    }
    static void uninstall() { ContentSourceManager::instance()->setSourceFactory({}); }
    static QPointer<FakeContentSource> &latest()
    {
        static QPointer<FakeContentSource> source;
        return source;
    }
};

#pragma once

// A tiny HTTP server on 127.0.0.1 for the faults the local service cannot show: a server that
// never answers, one that reads a request body slowly, one that cuts its answer off, one that
// sends more than it should, one whose body never ends.

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

class TestHttpServer : public QObject
{
public:
    enum Mode {
        // Reads the request and keeps the connection open without a word.
        Silent,
        // Reads the body chunk by chunk (chunkSize every 50 ms), then answers.
        SlowReader,
        // Answers at once.
        Immediate
    };

    explicit TestHttpServer(Mode mode)
        : m_mode(mode)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    QUrl url(const QString &path = QString()) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
    }

    // The raw bytes sent after the request was read (status line, headers and body).
    QByteArray answer;
    int chunkSize = 96 * 1024;
    // After the answer the connection stays open, as a server that has more to send would keep it.
    bool keepOpen = false;
    // When set, the body goes on after the answer without end: this piece again and again, every
    // endlessInterval ms (0: as fast as the connection takes it), until the client closes.
    QByteArray endlessPiece;
    int endlessInterval = 10;
    // The bytes of the endless body sent so far, and the connections that the client closed.
    qint64 endlessSent = 0;
    int closedByClient = 0;
    int requests = 0;
    QByteArray lastBody;
    // The request line and headers of the last request.
    QByteArray lastHead;

    static QByteArray httpAnswer(const QByteArray &body, int status = 200,
                                 const QByteArray &reason = "OK")
    {
        return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason
            + "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }

private:
    struct Connection
    {
        QByteArray buffer;
        qint64 expected = -1;
    };

    void serve(QTcpSocket *socket)
    {
        auto *connection = new Connection;
        connect(socket, &QObject::destroyed, [connection] { delete connection; });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto readSome = [this, socket, connection](qint64 limit) {
            connection->buffer += limit > 0 ? socket->read(limit) : socket->readAll();
            if (connection->expected < 0) {
                const int end = connection->buffer.indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                qint64 length = 0;
                for (const QByteArray &line : connection->buffer.left(end).split('\n')) {
                    if (line.toLower().startsWith("content-length:"))
                        length = line.mid(15).trimmed().toLongLong();
                }
                lastHead = connection->buffer.left(end);
                connection->buffer.remove(0, end + 4);
                connection->expected = length;
            }
            if (connection->expected >= 0 && connection->buffer.size() >= connection->expected) {
                ++requests;
                lastBody = connection->buffer;
                connection->expected = -2; // answered
                if (m_mode != Silent) {
                    socket->write(answer);
                    if (!endlessPiece.isEmpty())
                        sendWithoutEnd(socket);
                    else if (!keepOpen)
                        socket->disconnectFromHost();
                }
            }
        };
        if (m_mode == SlowReader) {
            socket->setReadBufferSize(chunkSize);
            auto *timer = new QTimer(socket);
            connect(timer, &QTimer::timeout, socket, [readSome, this, connection] {
                if (connection->expected != -2)
                    readSome(chunkSize);
            });
            timer->start(50);
        } else {
            connect(socket, &QTcpSocket::readyRead, socket, [readSome, connection] {
                if (connection->expected != -2)
                    readSome(0);
            });
        }
    }

    void sendWithoutEnd(QTcpSocket *socket)
    {
        connect(socket, &QTcpSocket::disconnected, this, [this] { ++closedByClient; });
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [this, socket] {
            // One piece waiting at most: the server's own buffer does not grow either.
            if (socket->state() != QAbstractSocket::ConnectedState
                || socket->bytesToWrite() >= endlessPiece.size())
                return;
            socket->write(endlessPiece);
            endlessSent += endlessPiece.size();
        });
        timer->start(endlessInterval);
    }

    Mode m_mode;
    QTcpServer m_server;
};

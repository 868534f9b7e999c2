#include "core/appconfig.h"
#include "web/replyreader.h"

#include <QNetworkRequest>
#include <QtTest>

namespace {

// A reply whose status, headers, body and end the test gives, in the order Qt gives them, and
// whose end comes exactly as the test says: so that the endings that Qt's timing decides for a
// real connection (a body broken off reported with an error or without one) are each seen.
class ScriptedReply : public QNetworkReply
{
public:
    ScriptedReply()
    {
        setOpenMode(QIODevice::ReadOnly | QIODevice::Unbuffered);
        setUrl(QUrl(QStringLiteral("http://127.0.0.1/x")));
    }

    void answer(int status, qint64 length)
    {
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, QByteArray("Some reason"));
        if (length >= 0)
            setHeader(QNetworkRequest::ContentLengthHeader, length);
        emit metaDataChanged();
    }
    void send(const QByteArray &bytes)
    {
        m_data += bytes;
        m_received += bytes.size();
        emit readyRead();
        emit downloadProgress(m_received,
                              header(QNetworkRequest::ContentLengthHeader).isValid()
                                  ? header(QNetworkRequest::ContentLengthHeader).toLongLong()
                                  : -1);
    }
    void end(NetworkError error)
    {
        if (error != NoError) {
            setError(error, QStringLiteral("Connection closed"));
            emit errorOccurred(error);
        }
        setFinished(true);
        emit finished();
    }

    void abort() override { }
    qint64 bytesAvailable() const override { return m_data.size() + QIODevice::bytesAvailable(); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 size = qMin(maxSize, qint64(m_data.size()));
        if (size <= 0)
            return 0;
        memcpy(data, m_data.constData(), size_t(size));
        m_data.remove(0, int(size));
        return size;
    }

private:
    QByteArray m_data;
    qint64 m_received = 0;
};

} // namespace

class tst_ReplyReader : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_config;

private slots:
    void initTestCase()
    {
        AppConfig::instance()->load(m_config.filePath(QStringLiteral("config.ini")));
    }
    void cleanupTestCase() { AppConfig::destroyInstance(); }

    // How a reply ended, by what came before its end: a body that broke off after a successful
    // status is cut short, never complete, whether or not the network reported an error; without
    // a successful status a network failure is no answer at all.
    void endingIsToldByWhatCame_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("text");
        const int none = QNetworkReply::NoError;
        const int closed = QNetworkReply::RemoteHostClosedError;
        QTest::newRow("whole, length announced") << 200 << qint64(10) << QByteArray("0123456789")
                                                 << none << int(ReplyReader::Complete) << QString();
        QTest::newRow("whole, no length") << 200 << qint64(-1) << QByteArray("0123456789") << none
                                          << int(ReplyReader::Complete) << QString();
        QTest::newRow("short of its length, ended without an error")
            << 200 << qint64(5242880) << QByteArray("01234") << none << int(ReplyReader::CutShort)
            << "reply ended after 5 of 5242880 bytes";
        QTest::newRow("short of its length, connection closed")
            << 200 << qint64(5242880) << QByteArray("01234") << closed << int(ReplyReader::CutShort)
            << "Connection closed after 5 of 5242880 bytes";
        QTest::newRow("nothing of its body, connection closed")
            << 200 << qint64(5242880) << QByteArray() << closed << int(ReplyReader::CutShort)
            << "Connection closed after 0 of 5242880 bytes";
        QTest::newRow("no length, connection closed")
            << 200 << qint64(-1) << QByteArray("01234") << closed << int(ReplyReader::CutShort)
            << "Connection closed after 5 bytes";
        QTest::newRow("connection closed before any status")
            << 0 << qint64(-1) << QByteArray() << closed << int(ReplyReader::NetworkError)
            << "Connection closed";
        // A redirection that Qt follows ends as the target's reply; one that breaks off is not
        // the service's answer.
        QTest::newRow("connection closed after a redirection")
            << 302 << qint64(-1) << QByteArray() << closed << int(ReplyReader::NetworkError)
            << "Connection closed";
    }
    void endingIsToldByWhatCame()
    {
        QFETCH(int, status);
        QFETCH(qint64, length);
        QFETCH(QByteArray, body);
        QFETCH(int, error);
        QFETCH(int, outcome);
        QFETCH(QString, text);
        for (const ReplyReader::Mode mode : { ReplyReader::Keep, ReplyReader::Stream }) {
            auto *reply = new ScriptedReply;
            ReplyReader reader(reply, BoundedRead(BoundedRead::Download), mode);
            QSignalSpy received(&reader, &ReplyReader::received);
            QSignalSpy finished(&reader, &ReplyReader::finished);
            if (status > 0)
                reply->answer(status, length);
            if (!body.isEmpty())
                reply->send(body);
            reply->end(QNetworkReply::NetworkError(error));
            QCOMPARE(finished.count(), 1);
            QCOMPARE(int(reader.outcome()), outcome);
            QCOMPARE(reader.errorText(), text);
            // Part of a body is of no use to anyone who keeps it.
            QCOMPARE(reader.body(),
                     mode == ReplyReader::Keep && outcome == ReplyReader::Complete ? body
                                                                                   : QByteArray());
            if (mode == ReplyReader::Stream)
                QCOMPARE(received.count(), body.isEmpty() ? 0 : 1);
        }
    }
};

QTEST_GUILESS_MAIN(tst_ReplyReader)
#include "tst_replyreader.moc"

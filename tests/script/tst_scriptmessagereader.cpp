#include "script/scriptmessage.h"
#include "script/scriptmessagereader.h"

#include <QtTest>

class TestScriptMessageReader : public QObject
{
    Q_OBJECT

private slots:
    // Messages arrive in pieces of any size; each comes out whole, in order.
    void messagesComeOutWhole_data()
    {
        QTest::addColumn<int>("piece");
        QTest::newRow("all at once") << 0;
        QTest::newRow("byte by byte") << 1;
        QTest::newRow("pieces across frames") << 7;
    }

    void messagesComeOutWhole()
    {
        QFETCH(int, piece);
        const QByteArray big(100000, 'b');
        const QByteArray stream = ScriptMessage::frame(ScriptMessage::Interrupt)
            + ScriptMessage::frame(ScriptMessage::Run, "program")
            + ScriptMessage::frame(ScriptMessage::Output, big);
        ScriptMessageReader reader(1 << 20);
        QList<ScriptMessage> messages;
        const int step = piece > 0 ? piece : stream.size();
        for (int at = 0; at < stream.size(); at += step) {
            reader.append(stream.mid(at, step));
            ScriptMessage message;
            while (reader.next(&message))
                messages << message;
        }
        QVERIFY(!reader.isBroken());
        QCOMPARE(messages.size(), 3);
        QCOMPARE(messages.at(0).kind, ScriptMessage::Interrupt);
        QVERIFY(messages.at(0).body.isEmpty());
        QCOMPARE(messages.at(1).kind, ScriptMessage::Run);
        QCOMPARE(messages.at(1).body, QByteArray("program"));
        QCOMPARE(messages.at(2).kind, ScriptMessage::Output);
        QCOMPARE(messages.at(2).body, big);
    }

    // A frame the other side cannot have meant stops the reading for good.
    void badFramesBreakTheChannel_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("longer than the bound") << QByteArray::fromHex("0000100100") + "x";
        QTest::newRow("empty") << QByteArray::fromHex("00000000");
        QTest::newRow("unknown kind") << QByteArray::fromHex("0000000163");
    }

    void badFramesBreakTheChannel()
    {
        QFETCH(QByteArray, bytes);
        ScriptMessageReader reader(4096);
        reader.append(bytes + ScriptMessage::frame(ScriptMessage::Interrupt));
        ScriptMessage message;
        QVERIFY(!reader.next(&message));
        QVERIFY(reader.isBroken());
        reader.append(ScriptMessage::frame(ScriptMessage::Interrupt));
        QVERIFY(!reader.next(&message));
    }
};

QTEST_MAIN(TestScriptMessageReader)
#include "tst_scriptmessagereader.moc"

/*
 * Checks that DebugLogStream, ScopeTrace and ScopedTimer write their text into the log file of a
 * LogFolder fixture. init makes a fresh LogFolder before each test and cleanup drops it, so each
 * test reads back only its own lines. Each test writes, then reads the file and compares it in the
 * form logShape gives, where each expected line starts with {T}. ScopedTimer is the exception: it
 * is matched against a full time stamp with a regular expression.
 */
#include "core/debuglogstream.h"
#include "core/scopedtimer.h"
#include "core/scopetrace.h"
#include "debuglogfixture.h"

#include <QtTest>
#include <QPoint>

class tst_DebugLogStream : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_folder = std::make_unique<LogFolder>();
        QVERIFY(m_folder->isValid());
    }
    void cleanup() { m_folder.reset(); }

    void textIsHandedOverWhenTheStreamEnds()
    {
        {
            DebugLogStream stream;
            // As with qDebug(), C strings are written as they are and QStrings quoted.
            stream << "Sending" << 3 << QStringLiteral("bytes");
            // Nothing reaches the file while the stream lives; the text is written only when the
            // stream is destroyed at the end of the block.
            QCOMPARE(readBytes(m_folder->logFile()), QByteArray());
        }
        QCOMPARE(logShape(readText(m_folder->logFile())),
                 QStringLiteral("{T}Sending 3 \"bytes\"\n"));
    }

    void formatting_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("expected");
        QTest::newRow("quoted, spaced") << 0 << "\"port\" 5 QPoint(1,2)";
        QTest::newRow("noquote") << 1 << "port 5 QPoint(1,2)";
        QTest::newRow("nospace") << 2 << "\"port\"5QPoint(1,2)";
        QTest::newRow("noquote, nospace") << 3 << "port5QPoint(1,2)";
    }
    void formatting()
    {
        QFETCH(int, mode);
        QFETCH(QString, expected);
        {
            DebugLogStream stream;
            // mode is a bit set: 1 turns quoting off and 2 turns automatic spacing off, so 3 sets
            // both and gives "port5QPoint(1,2)".
            if (mode & 1)
                stream.noquote();
            if (mode & 2)
                stream.nospace();
            stream << QStringLiteral("port") << 5 << QPoint(1, 2);
        }
        QCOMPARE(logShape(readText(m_folder->logFile())), QStringLiteral("{T}") + expected + "\n");
    }

    void temporaryStreamWritesOneLine()
    {
        DebugLogStream().noquote() << "a" << Qt::hex << 255;
        DebugLogStream().noquote() << "a" << Qt::hex << 255;
        // Each temporary stream writes its line when the statement ends. The second, identical
        // line does not appear again in full: the expected shape ends with the {M} marker in its
        // place.
        QCOMPARE(logShape(readText(m_folder->logFile())), QStringLiteral("{T}a ff\n{M}"));
    }

    void trailingSpaceOfTheTextIsKeptWithoutAutoSpacing()
    {
        // With nospace the stream adds no separator of its own, so the only space before the
        // newline is the one inside the text.
        DebugLogStream().nospace().noquote() << "ends with a space ";
        QCOMPARE(logShape(readText(m_folder->logFile())),
                 QStringLiteral("{T}ends with a space \n"));
    }

    void scopeTraceIndentsByDepth()
    {
        QCOMPARE(ScopeTrace::depth(), 0);
        {
            ScopeTrace outer(QStringLiteral("scan"));
            {
                ScopeTrace inner(QStringLiteral("getImage"));
                QCOMPARE(ScopeTrace::depth(), 2);
            }
        }
        QCOMPARE(ScopeTrace::depth(), 0);
        // Each trace writes "> name" when it starts and "< name" when it ends, indented two spaces
        // for each trace around it.
        QCOMPARE(logShape(readText(m_folder->logFile())),
                 QStringLiteral("{T}> scan\n{T}  > getImage\n{T}  < getImage\n{T}< scan\n"));
    }

    void scopedTimerReportsThroughQt()
    {
        {
            ScopedTimer timer(QStringLiteral("analysis"));
            // Time the timer can measure: a pause is never shorter than asked, so the report
            // cannot fall below it however loaded the machine.
            QTest::qWait(20);
        }
        const QString text = readText(m_folder->logFile());
        // The whole file must be exactly one line: the full time stamp, "Qt Debug:", the label and
        // a millisecond count, optionally followed by a detail in parentheses.
        const QRegularExpression line(
            QLatin1Char('^') + fullStamp()
            + QStringLiteral("Qt Debug: analysis: (\\d+) ms( \\(.+\\))?\n$"));
        const QRegularExpressionMatch match = line.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        QVERIFY(match.captured(1).toInt() >= 20);
    }

private:
    std::unique_ptr<LogFolder> m_folder;
};

QTEST_GUILESS_MAIN(tst_DebugLogStream)
#include "tst_debuglogstream.moc"

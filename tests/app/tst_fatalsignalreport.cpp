// The lines that the program writes when a signal ends it, built as its signal handler builds
// them: on memory that holds no zeros, as a handler's stack may.

#include "app/fatalsignalreport.h"

#include <QtTest>

#include <csignal>
#include <cstring>

// Each row gives the product name, signal, seconds and milliseconds, and the exact printed and
// logged lines expected from buildLines.
class tst_FatalSignalReport : public QObject
{
    Q_OBJECT

private slots:
    void linesHoldOnlyTheirText_data()
    {
        QTest::addColumn<QByteArray>("product");
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<qint64>("localSeconds");
        QTest::addColumn<int>("milliseconds");
        QTest::addColumn<QByteArray>("printed");
        QTest::addColumn<QByteArray>("logged");
        // Milliseconds are padded to three digits, so 7 is written as 007 and 0 as 000.
        QTest::newRow("segmentation fault")
            << QByteArray("Lumivex") << int(SIGSEGV) << Q_INT64_C(1796782445) << 7
            << QByteArray("Lumivex ends on signal 11 (SIGSEGV, segmentation fault)\n")
            << QByteArray("2026-12-09 02:14:05:007|Lumivex ends on signal 11 (SIGSEGV, "
                          "segmentation fault)\n");
        QTest::newRow("terminate on a leap day")
            << QByteArray("Lumivex") << int(SIGTERM) << Q_INT64_C(951868799) << 999
            << QByteArray("Lumivex ends on signal 15 (SIGTERM, told to terminate)\n")
            << QByteArray("2000-02-29 23:59:59:999|Lumivex ends on signal 15 (SIGTERM, told "
                          "to terminate)\n");
        // Negative seconds count back before 1970, and a signal with no known name is printed as
        // unknown.
        QTest::newRow("before 1970, a signal without a name")
            << QByteArray("program") << int(SIGUSR1) << Q_INT64_C(-1) << 0
            << QByteArray("program ends on signal " + QByteArray::number(SIGUSR1) + " (unknown)\n")
            << QByteArray("1969-12-31 23:59:59:000|program ends on signal "
                          + QByteArray::number(SIGUSR1) + " (unknown)\n");
        // A text longer than a line is cut, and the line still ends.
        const QByteArray longName(600, 'x');
        // Each line is capped at 512 bytes with its newline: the printed line keeps 511 bytes of
        // the name, and the logged one keeps 487 after its 24-byte time stamp prefix.
        QTest::newRow("cut") << longName << int(SIGABRT) << Q_INT64_C(4107542400) << 120
                             << QByteArray(511, 'x') + '\n'
                             << "2100-03-01 00:00:00:120|" + QByteArray(487, 'x') + '\n';
    }
    void linesHoldOnlyTheirText()
    {
        QFETCH(QByteArray, product);
        QFETCH(int, signalNumber);
        QFETCH(qint64, localSeconds);
        QFETCH(int, milliseconds);
        QFETCH(QByteArray, printed);
        QFETCH(QByteArray, logged);
        // Filled with a nonzero byte, the buffer holds no terminator that the builder could lean
        // on, so the results are read through their size fields and never as C strings; alignas
        // lets the raw buffer stand for a Lines.
        alignas(FatalSignalReport::Lines) unsigned char memory[sizeof(FatalSignalReport::Lines)];
        std::memset(memory, '@', sizeof memory);
        auto *lines = reinterpret_cast<FatalSignalReport::Lines *>(memory);
        FatalSignalReport::buildLines(lines, product.constData(), signalNumber, localSeconds,
                                      milliseconds);
        // The sizes are checked against the arrays before they are used to read from them.
        QVERIFY(lines->printedSize <= sizeof lines->printed);
        QVERIFY(lines->loggedSize <= sizeof lines->logged);
        QCOMPARE(QByteArray(lines->printed, int(lines->printedSize)), printed);
        QCOMPARE(QByteArray(lines->logged, int(lines->loggedSize)), logged);
    }
};

QTEST_APPLESS_MAIN(tst_FatalSignalReport)
#include "tst_fatalsignalreport.moc"

/*
 * Tests Ellipse, a QObject with five doubles (centre cx and cy, semi-axes axisA and axisB, angle
 * theta), each with its own changed signal. A setter stores and signals only when the value moves
 * by more than about 1e-12 relative, or between zero and a non-zero value. set, assign and reset
 * apply that rule one value at a time in the order cx, cy, axisA, axisB, theta, so only the values
 * that change are signalled. Other slots check notIn against an image size, isNull and radius, a
 * six-decimal text form that ignores the user's locale, and parsing that needs exactly five
 * non-empty pieces.
 */
#include "analysis/ellipse.h"

#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Records which values signalled, in order.
class SignalLog : public QObject
{
public:
    // Each connection uses this object as its context, so the connections end when the log is
    // destroyed; names are appended in the order the signals arrive.
    explicit SignalLog(Ellipse *ellipse)
    {
        connect(ellipse, &Ellipse::cxChanged, this, [this] { names << QStringLiteral("cx"); });
        connect(ellipse, &Ellipse::cyChanged, this, [this] { names << QStringLiteral("cy"); });
        connect(ellipse, &Ellipse::axisAChanged, this, [this] { names << QStringLiteral("axisA"); });
        connect(ellipse, &Ellipse::axisBChanged, this, [this] { names << QStringLiteral("axisB"); });
        connect(ellipse, &Ellipse::thetaChanged, this, [this] { names << QStringLiteral("theta"); });
    }
    QStringList names;
};

// Gives the five values in a fixed order, so whole states can be compared in one step.
QList<double> values(const Ellipse &e)
{
    return { e.cx(), e.cy(), e.axisA(), e.axisB(), e.theta() };
}

} // namespace

class tst_Ellipse : public QObject
{
    Q_OBJECT

private slots:
    void newEllipse()
    {
        Ellipse e;
        QCOMPARE(values(e), QList<double>({ 0, 0, 0, 0, 0 }));
        QVERIFY(e.isNull());
        // A centre at (0, 0) lies outside a 370 by 278 image, because column 0 and row 0 are
        // outside.
        QVERIFY(e.notIn(370, 278));
        // The default splitter is "|" and each value is printed with six decimals.
        QCOMPARE(e.toString(), QStringLiteral("0.000000|0.000000|0.000000|0.000000|0.000000"));
    }

    void changeRule_data()
    {
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("after");
        QTest::addColumn<bool>("changes");
        QTest::newRow("same") << 5.0 << 5.0 << false;
        // 5e-11 on 100 is 5e-13 relative, below 1e-12, so nothing changes; 2e-10 is 2e-12 relative
        // and counts as a change.
        QTest::newRow("within 1e-12 relative") << 100.0 << 100.0 + 5e-11 << false;
        QTest::newRow("just beyond 1e-12 relative") << 100.0 << 100.0 + 2e-10 << true;
        // Any step between zero and a non-zero value counts, however small, while -0.0 equals 0.0.
        QTest::newRow("zero to tiny") << 0.0 << 1e-300 << true;
        QTest::newRow("tiny to zero") << 1e-300 << 0.0 << true;
        QTest::newRow("zero stays zero") << 0.0 << 0.0 << false;
        QTest::newRow("negative zero is zero") << 0.0 << -0.0 << false;
        QTest::newRow("sign flip") << 1.0 << -1.0 << true;
        // 1e-4 on 1e9 is 1e-13 relative, so the change is ignored even though its absolute size is
        // large.
        QTest::newRow("small relative change of a large value")
            << 1.0e9 << 1.0e9 + 1e-4 << false;
    }

    void changeRule()
    {
        QFETCH(double, before);
        QFETCH(double, after);
        QFETCH(bool, changes);
        // Every one of the five setters follows the same rule.
        const std::vector<std::pair<void (Ellipse::*)(double), void (Ellipse::*)()>> members = {
            { &Ellipse::setCx, &Ellipse::cxChanged },
            { &Ellipse::setCy, &Ellipse::cyChanged },
            { &Ellipse::setAxisA, &Ellipse::axisAChanged },
            { &Ellipse::setAxisB, &Ellipse::axisBChanged },
            { &Ellipse::setTheta, &Ellipse::thetaChanged },
        };
        for (const auto &member : members) {
            // A fresh ellipse for each member keeps members apart, and the spy is attached after
            // the first call, so only the second call is counted.
            Ellipse e;
            (e.*member.first)(before);
            QSignalSpy spy(&e, member.second);
            (e.*member.first)(after);
            QCOMPARE(spy.count(), changes ? 1 : 0);
            // Nothing is stored when the change is too small to count.
            const QList<double> now = values(e);
            // The expected value is looked up anywhere among the five, because its position
            // depends on the member; the other four stay 0.
            QVERIFY(std::count(now.begin(), now.end(), changes ? after : before) >= 1);
        }
    }

    void setEmitsOnlyWhatChanges()
    {
        Ellipse e;
        e.set(185, 142.5, 60, 55.25, Ellipse::upright);
        SignalLog log(&e);
        // Repeating identical values emits nothing; in the next call only theta differs from
        // Ellipse::upright, so theta alone signals.
        e.set(185, 142.5, 60, 55.25, Ellipse::upright);
        QVERIFY(log.names.isEmpty());
        e.set(185, 142.5, 60, 55.25, 1.0);
        QCOMPARE(log.names, QStringList { QStringLiteral("theta") });
    }

    void eachSignalFollowsItsOwnStore()
    {
        Ellipse source;
        source.set(1, 2, 3, 4, 5);
        Ellipse e;
        QList<double> seenAtCy;
        // The lambda records the state when cy signals; at that moment only cx and cy hold their
        // new values, which shows that assign stores and signals one value at a time.
        connect(&e, &Ellipse::cyChanged, this, [&] { seenAtCy = values(e); });
        e.assign(&source);
        QCOMPARE(seenAtCy, QList<double>({ 1, 2, 0, 0, 0 }));
        QCOMPARE(values(e), QList<double>({ 1, 2, 3, 4, 5 }));
    }

    void assignThroughTheMetaObject()
    {
        Ellipse source;
        source.set(10, 20, 30, 40, 0.5);
        Ellipse e;
        e.set(10, 0, 30, 0, 0);
        SignalLog log(&e);
        // invokeMethod finds assign by name through the meta-object, and Q_ARG must name the
        // declared parameter type exactly. cx and axisA already match the source, so only cy,
        // axisB and theta signal.
        QVERIFY(QMetaObject::invokeMethod(&e, "assign",
                                          Q_ARG(const Ellipse *, &source)));
        QCOMPARE(values(e), values(source));
        QCOMPARE(log.names, QStringList({ QStringLiteral("cy"), QStringLiteral("axisB"),
                                          QStringLiteral("theta") }));
    }

    void resetZeroesAndSignalsOnlyNonZeroValues()
    {
        Ellipse e;
        // 1e-300 counts as non-zero, so reset signals cx as well as axisB, while the values that
        // are already zero stay silent.
        e.setCx(1e-300);
        e.setAxisB(7);
        SignalLog log(&e);
        e.reset();
        QCOMPARE(values(e), QList<double>({ 0, 0, 0, 0, 0 }));
        QCOMPARE(log.names, QStringList({ QStringLiteral("cx"), QStringLiteral("axisB") }));
    }

    void notIn_data()
    {
        QTest::addColumn<double>("cx");
        QTest::addColumn<double>("cy");
        QTest::addColumn<bool>("outside");
        // With a 370 by 278 image, x of 0.5 or below 0 is outside and x of 1 is inside; x of 369.9
        // is inside while 370 is outside; y of 0 and y of 278 are outside.
        QTest::newRow("first column") << 0.5 << 100.0 << true;
        QTest::newRow("column 1") << 1.0 << 100.0 << false;
        QTest::newRow("last column") << 369.9 << 100.0 << false;
        QTest::newRow("right edge") << 370.0 << 100.0 << true;
        QTest::newRow("first row") << 100.0 << 0.0 << true;
        QTest::newRow("bottom edge") << 100.0 << 278.0 << true;
        QTest::newRow("negative") << -5.0 << 100.0 << true;
    }

    void notIn()
    {
        QFETCH(double, cx);
        QFETCH(double, cy);
        QFETCH(bool, outside);
        Ellipse e;
        e.set(cx, cy, 10, 10, 0);
        QCOMPARE(e.notIn(370, 278), outside);
    }

    void nullAndRadius_data()
    {
        QTest::addColumn<double>("axisA");
        QTest::addColumn<double>("axisB");
        QTest::addColumn<bool>("null");
        QTest::addColumn<double>("radius");
        // Either axis at zero or below makes the ellipse null, and in every row radius returns
        // axisB, even when it is negative.
        QTest::newRow("both positive") << 60.0 << 55.25 << false << 55.25;
        QTest::newRow("a zero") << 0.0 << 55.0 << true << 0.0;
        QTest::newRow("b negative") << 60.0 << -1.0 << true << -1.0;
    }

    void nullAndRadius()
    {
        QFETCH(double, axisA);
        QFETCH(double, axisB);
        Ellipse e;
        e.set(100, 100, axisA, axisB, 0);
        QTEST(e.isNull(), "null");
        QTEST(e.radius(), "radius");
    }

    void toText_data()
    {
        QTest::addColumn<QString>("splitter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("semicolon")
            << QStringLiteral(";")
            << QStringLiteral("185.000000;142.500000;60.000000;55.250000;4.712389");
        QTest::newRow("default") << QStringLiteral("|")
                                 << QStringLiteral(
                                        "185.000000|142.500000|60.000000|55.250000|4.712389");
        // A "%" in the splitter is text, not a format.
        QTest::newRow("percent splitter")
            << QStringLiteral("%1")
            << QStringLiteral("185.000000%1142.500000%160.000000%155.250000%14.712389");
    }

    void toText()
    {
        QFETCH(QString, splitter);
        QFETCH(QString, expected);
        // The user's locale writes decimal commas; the text form never does.
        const QLocale previous;
        // The German locale writes decimal commas. The default is restored before QCOMPARE,
        // because a failing compare returns from the slot and would otherwise leave the locale set
        // for later slots.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Ellipse e;
        // 3 pi / 2 is about 4.7123890, which prints as 4.712389.
        e.set(185, 142.5, 60, 55.25, 3 * M_PI / 2);
        const QString text = e.toString(splitter);
        QLocale::setDefault(previous);
        QCOMPARE(text, expected);
    }

    void negativeValuesKeepTheirSign()
    {
        Ellipse e;
        e.set(-1.5, 2, 3, 4, -0.25);
        // The minus signs are kept, and theta is not wrapped into the range 0 to 2 pi.
        QCOMPARE(e.toString(), QStringLiteral("-1.500000|2.000000|3.000000|4.000000|-0.250000"));
    }

    void textRoundTrip()
    {
        Ellipse source;
        source.set(185.125, 142.5, 60.75, 55.25, 1.5);
        Ellipse copy;
        // A two-character splitter works both ways; the values need at most three decimals, so the
        // six-decimal text gives them back exactly.
        copy.fromString(source.toString(QStringLiteral("##")), QStringLiteral("##"));
        QCOMPARE(values(copy), values(source));
    }

    void fromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<double>>("expected");
        QTest::addColumn<QStringList>("signalled");
        const QList<double> start { 7, 8, 9, 10, 11 };
        // Parsing needs exactly five pieces; with four or six the old values stay and nothing is
        // signalled.
        QTest::newRow("four pieces change nothing")
            << QStringLiteral("1|2|3|4") << start << QStringList();
        QTest::newRow("six pieces change nothing")
            << QStringLiteral("1|2|3|4|5|6") << start << QStringList();
        // Empty pieces are dropped before counting, so "1||2|3|4|5" still gives five numbers.
        QTest::newRow("empty piece skipped")
            << QStringLiteral("1||2|3|4|5") << QList<double>({ 1, 2, 3, 4, 5 })
            << QStringList({ "cx", "cy", "axisA", "axisB", "theta" });
        // A piece that is not a number reads as 0; the other four equal the start values, so only
        // cx signals.
        QTest::newRow("letter reads as 0")
            << QStringLiteral("x|8|9|10|11") << QList<double>({ 0, 8, 9, 10, 11 })
            << QStringList({ "cx" });
        QTest::newRow("empty text") << QString() << start << QStringList();
    }

    void fromText()
    {
        QFETCH(QString, text);
        Ellipse e;
        // Start values that differ from every parsed row, so each store that changes a value shows
        // up in the log.
        e.set(7, 8, 9, 10, 11);
        SignalLog log(&e);
        e.fromString(text);
        QTEST(values(e), "expected");
        QTEST(log.names, "signalled");
    }
};

QTEST_GUILESS_MAIN(tst_Ellipse)
#include "tst_ellipse.moc"

/*
 * Checks assignChanged, the shared helper that writes a member and emits its change signal only
 * when the new value differs. Holder sends a double, a QString and a QImage through it, and the
 * tests call the setters, count the signals with QSignalSpy and read the member back. Doubles are
 * expected to compare within a relative tolerance, with zero matching only zero, while text and
 * images use their own equality.
 */
#include "core/changerule.h"

#include <QtTest>
#include <QImage>

// A data object with one member of each kind the program's setters assign.
class Holder : public QObject
{
    Q_OBJECT

public:
    double number = 0;
    QString text;
    QImage picture;

    bool setNumber(double value)
    {
        // Returns whether the value changed, and the tests expect the signal to fire exactly when
        // this is true.
        return assignChanged(this, number, value, &Holder::numberChanged);
    }
    bool setText(const QString &value)
    {
        return assignChanged(this, text, value, &Holder::textChanged);
    }
    bool setPicture(const QImage &value)
    {
        return assignChanged(this, picture, value, &Holder::pictureChanged);
    }

signals:
    void numberChanged();
    void textChanged();
    void pictureChanged();
};

class tst_ChangeRule : public QObject
{
    Q_OBJECT

private slots:
    void doublesAreComparedFuzzily_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("changes");
        QTest::newRow("same") << 2.5 << 2.5 << false;
        // 0.1 + 0.2 differs from 0.3 only in the last bits of the double, so the fuzzy comparison
        // must treat it as unchanged.
        QTest::newRow("rounding noise") << 0.3 << 0.1 + 0.2 << false;
        // A relative difference of 1e-13 is inside the tolerance and 1e-11 is outside it, so the
        // threshold lies between the two.
        QTest::newRow("one part in 1e13") << 1000.0 << 1000.0 * (1 + 1e-13) << false;
        QTest::newRow("one part in 1e11") << 1000.0 << 1000.0 * (1 + 1e-11) << true;
        // A relative tolerance matches nothing against 0 except 0, so even 1e-300 counts as a
        // change.
        QTest::newRow("zero equals only zero") << 0.0 << 1e-300 << true;
        // -0.0 compares equal to 0.0, so the sign of zero alone is no change.
        QTest::newRow("zero and zero") << 0.0 << -0.0 << false;
        QTest::newRow("sign") << 1.0 << -1.0 << true;
    }

    void doublesAreComparedFuzzily()
    {
        QFETCH(double, stored);
        QFETCH(double, value);
        QFETCH(bool, changes);
        Holder holder;
        holder.number = stored;
        QSignalSpy changed(&holder, &Holder::numberChanged);
        QCOMPARE(holder.setNumber(value), changes);
        QCOMPARE(changed.count(), changes ? 1 : 0);
        // An unchanged value is not even written: the stored one stays to the last bit.
        QCOMPARE(holder.number, changes ? value : stored);
    }

    void otherTypesByTheirOwnEquality()
    {
        Holder holder;
        QSignalSpy texts(&holder, &Holder::textChanged);
        QVERIFY(holder.setText(QStringLiteral("a")));
        QVERIFY(!holder.setText(QStringLiteral("a")));
        // An empty QString differs from "a", so clearing the text counts as a change and brings
        // the signal count to 2.
        QVERIFY(holder.setText(QString()));
        QCOMPARE(texts.count(), 2);
        QCOMPARE(holder.text, QString());

        QSignalSpy pictures(&holder, &Holder::pictureChanged);
        QImage red(2, 2, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(holder.setPicture(red));
        // A deep copy with the same pixels compares equal, so QImage equality goes by content and
        // not by shared data.
        QVERIFY(!holder.setPicture(red.copy()));
        QImage blue = red.copy();
        blue.setPixelColor(1, 1, Qt::blue);
        QVERIFY(holder.setPicture(blue));
        QCOMPARE(pictures.count(), 2);
        QCOMPARE(holder.picture, blue);
    }
};

QTEST_GUILESS_MAIN(tst_ChangeRule)

#include "tst_changerule.moc"

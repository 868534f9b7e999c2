/*
 * Tests checkFingerImages, which checks a scan of finger records (10 for a full scan, 2 for a
 * stress scan). On failure it returns false, fills errorIndexes with record positions and sets
 * text to a message for the user; on success text is not touched. Each row starts from goodScan
 * and edits it with apply. Together the rows cover six checks: tilt away from upright, glow cut by
 * the frame margin, left and right sizes that differ too much, a thumb that is not the largest,
 * middle fingers unlike fore and ring, and little fingers that are too large. Smaller slots cover
 * fingerSideText and the margin rule of contourInsideFrame.
 */
#include "analysis/fingerimagecheck.h"

#include <QtTest>

namespace {

// A full scan that passes every check: fingers upright, glow inside the frame, thumbs largest,
// little fingers smallest, the two hands alike.
QVector<FingerCheckData> goodScan()
{
    // Positions 0 to 4 are the right thumb to the right little finger and positions 5 to 9 the
    // left ones, as the messages show; each hand has thumb 110, fore, middle and ring 100, and
    // little 95.
    const double sizes[10] = { 110, 100, 100, 100, 95, 110, 100, 100, 100, 95 };
    QVector<FingerCheckData> records(10);
    for (int i = 0; i < 10; ++i) {
        FingerCheckData &r = records[i];
        r.finger = i;
        // 3 pi / 2, the upright angle.
        r.theta = 4.71238898038469;
        r.size = sizes[i];
        r.width = 320;
        r.height = 256;
        // (10, 8) is the first inside point of a 320 by 256 frame, whose margin is 10 pixels
        // across and 8 down.
        r.contour = { QPoint(100, 100), QPoint(200, 100), QPoint(160, 200), QPoint(10, 8) };
    }
    return records;
}

// Applies changes written as "position:field=value;..." with the fields theta, size, finger and
// margin (the number of contour points put into the frame margin).
void apply(QVector<FingerCheckData> &records, const QString &changes)
{
    // Empty text gives no changes; when a position and field appear twice, the later change wins.
    for (const QString &change : changes.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int colon = change.indexOf(QLatin1Char(':'));
        const int equals = change.indexOf(QLatin1Char('='));
        FingerCheckData &r = records[change.left(colon).toInt()];
        const QString field = change.mid(colon + 1, equals - colon - 1);
        const double value = change.mid(equals + 1).toDouble();
        if (field == QLatin1String("theta"))
            r.theta = value;
        else if (field == QLatin1String("size"))
            r.size = value;
        else if (field == QLatin1String("finger"))
            r.finger = int(value);
        else if (field == QLatin1String("margin"))
            for (int i = 0; i < int(value); ++i)
                r.contour << QPoint(319 - i, 128); // x > width - width / 32
    }
}

} // namespace

class tst_FingerImageCheck : public QObject
{
    Q_OBJECT

private slots:
    void checks_data()
    {
        QTest::addColumn<int>("fingerCount");
        QTest::addColumn<QString>("changes");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QString>("message");
        const QList<int> none;
        QTest::newRow("all good") << 10 << "" << true << none << "";
        // One tilted finger passes; two fail, and both positions are listed in record order.
        QTest::newRow("one finger tilted is tolerated") << 10 << "3:theta=0" << true << none << "";
        QTest::newRow("two fingers tilted")
                << 10 << "1:theta=0;6:theta=3.5" << false << QList<int> { 1, 6 }
                << "Please check the vertical position of the blue line of Right fore, Left fore "
                   "finger(s).";
        // 4.18879 is 4 pi / 3 and 5.23599 is 5 pi / 3, that is 3 pi / 2 plus or minus pi / 6; an
        // angle exactly at either end still counts as upright.
        QTest::newRow("band ends included")
                << 10 << "1:theta=4.1887902047863905;6:theta=5.235987755982989" << true << none
                << "";
        // Names come from each record's finger field, not its position, so position 1 carrying
        // finger 9 reads "Left little".
        QTest::newRow("names by the record's finger")
                << 10 << "0:theta=6;1:theta=1;1:finger=9" << false << QList<int> { 0, 1 }
                << "Please check the vertical position of the blue line of Right thumb, Left "
                   "little finger(s).";
        QTest::newRow("one contour point in the margin") << 10 << "2:margin=1" << true << none
                                                         << "";
        QTest::newRow("two contour points in the margin")
                << 10 << "2:margin=2" << false << QList<int> { 2 }
                << "Part of the finger glow is cut! Please move the Right middle finger(s) closer "
                   "to the center of the image frame.";
        // The lone tilt at position 3 is tolerated and left out of the list; only the cut glow at
        // position 8 is reported.
        QTest::newRow("a tolerated tilt does not stay listed")
                << 10 << "3:theta=0;8:margin=3" << false << QList<int> { 8 }
                << "Part of the finger glow is cut! Please move the Left ring finger(s) closer to "
                   "the center of the image frame.";
        // A stress-scan pair that differs by 15 fails, while 107 against 93, a difference of 14,
        // passes.
        QTest::newRow("stress scan: sizes asymmetric by exactly 15")
                << 2 << "0:size=107.5;1:size=92.5" << false << QList<int> { 0, 1 }
                << "Please verify that both fingers are positioned correctly - sizes of the "
                   "images are too different.";
        QTest::newRow("stress scan: sizes close") << 2 << "0:size=107;1:size=93" << true << none
                                                  << "";
        // With fingerCount 2 only positions 0 and 1 are checked, so the broken records at 5, 6 and
        // 7 are ignored.
        QTest::newRow("stress scan checks only its two positions")
                << 2 << "0:size=100;1:size=100;5:theta=0;6:theta=0;7:margin=5" << true << none
                << "";
        // In a full scan a difference of 15 within each pair passes; thumbs of 130 and little
        // fingers of 90 keep the other size checks quiet.
        QTest::newRow("full scan: a pair asymmetric by exactly 15 passes")
                << 10 << "2:size=107.5;7:size=92.5;3:size=107.5;8:size=92.5;1:size=107.5;"
                         "6:size=92.5;0:size=130;5:size=130;4:size=90;9:size=90"
                << true << none << "";
        // Fore and ring each fail against their 100 partner; both pairs are listed in order, but
        // the message names only the first.
        QTest::newRow("two failing pairs: only the first named")
                << 10 << "1:size=200;3:size=200" << false << QList<int> { 1, 6, 3, 8 }
                << "Please verify that Right fore and Left fore fingers are pressed with equal "
                   "force and in correct position - sizes of the images are too different.";
        // The right fore finger at 113.3 is larger than the right thumb at 110; the fore finger is
        // listed before the thumb, and only the right side is named.
        QTest::newRow("right fore larger than its thumb")
                << 10 << "1:size=113.3" << false << QList<int> { 1, 0 }
                << "Please check the pressure and correct positioning of the right fingers on the "
                   "electrode. Inscribed ellipse size of the thumb should not be smaller than of "
                   "the other fingers.";
        // Both middle fingers exceed their thumbs, so the message names both sides.
        QTest::newRow("left middle larger than its thumb")
                << 10 << "7:size=113;2:size=113" << false << QList<int> { 2, 7, 5, 0 }
                << "Please check the pressure and correct positioning of the left and right "
                   "fingers on the electrode. Inscribed ellipse size of the thumb should not be "
                   "smaller than of the other fingers.";
        // Thumbs of 135 keep the thumb check quiet, while middle fingers of 130 against fore and
        // ring fingers of 100 fail.
        QTest::newRow("middle fingers unlike fore and ring")
                << 10 << "0:size=135;5:size=135;2:size=130;7:size=130" << false
                << QList<int> { 2, 7 }
                << "Please check the pressure and correct positioning of the left and right fore, "
                   "middle and ring fingers on the electrode. Sizes of the inscribed ellipse "
                   "should be almost equal.";
        // Both little fingers exceed the fore, middle and ring fingers of 100; those pairs are
        // listed first, then 9 and 4.
        QTest::newRow("both little fingers too large")
                << 10 << "4:size=105;9:size=105" << false << QList<int> { 1, 6, 2, 7, 3, 8, 9, 4 }
                << "Please check the pressure and correct positioning of the left and right "
                   "fingers on the electrode. Inscribed ellipse size of the little finger should "
                   "not be bigger than of the other fingers.";
        // The left thumb is raised to 120 so that only the left little finger, at 105, breaks the
        // rule; the right little finger, at 100, is not bigger than its neighbours.
        QTest::newRow("left little larger than the left thumb only")
                << 10 << "9:size=105;4:size=100;5:size=120" << false
                << QList<int> { 6, 7, 8, 9 }
                << "Please check the pressure and correct positioning of the left fingers on the "
                   "electrode. Inscribed ellipse size of the little finger should not be bigger "
                   "than of the other fingers.";
        // All sizes at 0 fail the pair check even though each pair is equal; every pair is listed,
        // and only the thumbs are named.
        QTest::newRow("all sizes 0")
                << 10
                << "0:size=0;1:size=0;2:size=0;3:size=0;4:size=0;5:size=0;6:size=0;7:size=0;"
                   "8:size=0;9:size=0"
                << false << QList<int> { 0, 5, 1, 6, 2, 7, 3, 8, 4, 9 }
                << "Please verify that Right thumb and Left thumb fingers are pressed with equal "
                   "force and in correct position - sizes of the images are too different.";
    }
    void checks()
    {
        QFETCH(int, fingerCount);
        QFETCH(QString, changes);
        QFETCH(bool, passes);
        QFETCH(QList<int>, positions);
        QFETCH(QString, message);
        QVector<FingerCheckData> records = goodScan();
        apply(records, changes);
        QList<int> errorIndexes;
        // The placeholder shows that text is written only when the check fails.
        QString text = QStringLiteral("untouched");
        QCOMPARE(checkFingerImages(records, fingerCount, errorIndexes, text), passes);
        QCOMPARE(errorIndexes, positions);
        QCOMPARE(text, passes ? QStringLiteral("untouched") : message);
    }

    void sideWords_data()
    {
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("text");
        // fingerSideText joins the two sides with "and" and gives empty text when neither side is
        // set.
        QTest::newRow("both") << true << true << "left and right";
        QTest::newRow("left") << true << false << "left";
        QTest::newRow("right") << false << true << "right";
        QTest::newRow("none") << false << false << "";
    }
    void sideWords()
    {
        QFETCH(bool, left);
        QFETCH(bool, right);
        QFETCH(QString, text);
        QCOMPARE(fingerSideText(left, right), text);
    }

    void frameMargin_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("inMargin");
        // 320 x 256: the margin is 10 pixels across and 8 down.
        QTest::newRow("inside") << QPoint(10, 8) << false;
        QTest::newRow("left") << QPoint(9, 100) << true;
        QTest::newRow("top") << QPoint(100, 7) << true;
        QTest::newRow("right edge of the inside") << QPoint(310, 100) << false;
        QTest::newRow("right") << QPoint(311, 100) << true;
        QTest::newRow("bottom") << QPoint(100, 249) << true;
    }
    void frameMargin()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, inMargin);
        // A single point never fails the frame check; two copies of the same point fail only when
        // it lies in the margin.
        QVERIFY(contourInsideFrame({ point }, 320, 256));
        QCOMPARE(contourInsideFrame({ point, point }, 320, 256), !inMargin);
    }
};

QTEST_GUILESS_MAIN(tst_FingerImageCheck)
#include "tst_fingerimagecheck.moc"

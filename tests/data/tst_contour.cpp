/*
 * Checks Contour from three sources: the pipe-separated leaves of an LVDNode passed to load, an
 * array of ContourRay values passed to setFromAnalysis, and the lists it offers to scripts through
 * properties. The cases cover pairing numbers into points, splitting distances into inner and
 * outer lists, unparsable and missing leaves, the per-leaf cap maxLeafValues, and clearing by
 * empty input.
 */
#include "data/contour.h"
#include "data/lvdnode.h"

#include <QtTest>

namespace {

// Builds the leaf text 1|2|...|count, so numbers(3) gives "1|2|3"; a count of zero gives an empty
// string.
QString numbers(int count)
{
    QStringList parts;
    for (int i = 1; i <= count; ++i)
        parts << QString::number(i);
    return parts.join(QLatin1Char('|'));
}

} // namespace

class tst_Contour : public QObject
{
    Q_OBJECT

private slots:
    void load()
    {
        LVDNode node;
        node.setString(QStringLiteral("inner"), QStringLiteral("10|20|30|40|50"));
        node.setString(QStringLiteral("outer"), QStringLiteral("1|2"));
        // Distances alternate inner and outer: 3|7|4|8 yields inner 3, 4 and outer 7, 8.
        node.setString(QStringLiteral("dist"), QStringLiteral("3|7|4|8"));
        // The unparsable x is expected as 0.0 rather than dropped, so the angle list keeps three
        // entries.
        node.setString(QStringLiteral("angle"), QStringLiteral("0.5|1.25|x"));
        Contour contour;
        contour.load(&node);
        // The odd last number has no partner.
        QCOMPARE(contour.innerPoints(), QVector<QPoint>({ { 10, 20 }, { 30, 40 } }));
        QCOMPARE(contour.outerPoints(), QVector<QPoint>({ { 1, 2 } }));
        QCOMPARE(contour.iDist(), QVector<int>({ 3, 4 }));
        QCOMPARE(contour.oDist(), QVector<int>({ 7, 8 }));
        QCOMPARE(contour.angles(), QVector<qreal>({ 0.5, 1.25, 0.0 }));
    }

    void missingLeaves()
    {
        LVDNode node;
        Contour contour;
        // A null ray array with a zero count must be accepted, even before any load.
        contour.setFromAnalysis(nullptr, 0);
        contour.load(&node);
        QVERIFY(contour.innerPoints().isEmpty());
        QVERIFY(contour.outerPoints().isEmpty());
        QVERIFY(contour.iDist().isEmpty());
        QVERIFY(contour.oDist().isEmpty());
        // A missing list of reals reads as one 0.
        QCOMPARE(contour.angles(), QVector<qreal>({ 0.0 }));
    }

    void leafIsReadUpToItsLimit()
    {
        LVDNode node;
        // Two values past the cap: only the first maxLeafValues are read, so with an even cap the
        // last point is (cap - 1, cap); five extra angles likewise stop at the cap.
        node.setString(QStringLiteral("inner"), numbers(Contour::maxLeafValues + 2));
        node.setString(QStringLiteral("angle"), numbers(Contour::maxLeafValues + 5));
        Contour contour;
        contour.load(&node);
        QCOMPARE(contour.innerPoints().size(), Contour::maxLeafValues / 2);
        QCOMPARE(contour.innerPoints().last(),
                 QPoint(Contour::maxLeafValues - 1, Contour::maxLeafValues));
        QCOMPARE(contour.angles().size(), Contour::maxLeafValues);
    }

    void fromAnalysis()
    {
        GlowContour rays;
        for (int k = 0; k < kContourRays; ++k) {
            // Each ray holds inner x and y, outer x and y, inner and outer distance, then the
            // angle, as the checks at index 90 show.
            rays[std::size_t(k)] = ContourRay { k, k + 1, k + 2, k + 3, k + 4, k + 5,
                                                k * 2 * M_PI / kContourRays };
        }
        Contour contour;
        contour.load(nullptr); // empty
        contour.setFromAnalysis(rays.data(), kContourRays);
        QCOMPARE(contour.innerPoints().size(), kContourRays);
        QCOMPARE(contour.innerPoints().at(90), QPoint(90, 91));
        QCOMPARE(contour.outerPoints().at(90), QPoint(92, 93));
        QCOMPARE(contour.iDist().at(90), 94);
        QCOMPARE(contour.oDist().at(90), 95);
        QCOMPARE(contour.angles().at(90), M_PI / 2);

        // A zero count replaces the earlier data with empty lists.
        contour.setFromAnalysis(rays.data(), 0);
        QVERIFY(contour.innerPoints().isEmpty());
        QVERIFY(contour.angles().isEmpty());
    }

    void scriptLists()
    {
        Contour contour;
        QCOMPARE(contour.property("inner").toList(), QVariantList());
        LVDNode node;
        node.setString(QStringLiteral("inner"), QStringLiteral("5|6"));
        contour.load(&node);
        const QVariantList inner = contour.property("inner").toList();
        QCOMPARE(inner.size(), 1);
        // Each point reaches scripts as a map with exactly the keys x and y.
        const QVariantMap point = inner.first().toMap();
        QCOMPARE(point.value(QStringLiteral("x")).toInt(), 5);
        QCOMPARE(point.value(QStringLiteral("y")).toInt(), 6);
        QCOMPARE(point.size(), 2);
    }
};

QTEST_GUILESS_MAIN(tst_Contour)
#include "tst_contour.moc"

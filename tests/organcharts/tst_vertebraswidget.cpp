/*
 * Tests VertebrasWidget. The helper builds System objects from an LVDNode and passes them to
 * setValues with an overall value and a flag. The tests then inspect the resulting notes: note 0
 * is the "Overall" note, and each vertebra follows with a note placed on the widget's anchors in
 * turn. Other tests check that presses on note boxes emit clickedOnNote, and that every anchor of
 * vertebras.svg lands on a pixel of its own colour.
 */
#include "charttesttools.h"
#include "data/lvdnode.h"
#include "organcharts/vertebraswidget.h"
#include "params/system.h"

#include <QtTest>

#include <QProcess>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Vertebrae named "V0", "V1", ... with the given value, owned by the holder.
struct VertebraList
{
    // Owns the Systems. list holds raw pointers into them, so the holder must outlive any use of
    // list.
    std::vector<std::unique_ptr<System>> owned;
    QVector<System *> list;
};

VertebraList vertebrae(int count, double value = 5.0)
{
    LVDNode node;
    VertebraList result;
    for (int i = 0; i < count; ++i) {
        // Keys are suffixed with the index, and the node grows with each pass. Each System then
        // loads entry i of that node.
        node.setString(QStringLiteral("Name%1").arg(i), QStringLiteral("V%1").arg(i));
        node.setDouble(QStringLiteral("Left_value%1").arg(i), value);
        node.setDouble(QStringLiteral("Right_value%1").arg(i), value);
        result.owned.push_back(std::make_unique<System>());
        result.owned.back()->load(node, i);
        result.list.append(result.owned.back().get());
    }
    return result;
}

} // namespace

class tst_VertebrasWidget : public QObject
{
    Q_OBJECT

private slots:
    void emptyListLeavesOverall();
    void anchorsInTurn_data();
    void anchorsInTurn();
    void overallColour_data();
    void overallColour();
    void pressOnNotes();
    void pictureIsValid();
};

void tst_VertebrasWidget::emptyListLeavesOverall()
{
    VertebrasWidget widget;
    VertebraList some = vertebrae(3);
    // Three vertebrae give four notes: the overall note plus one each.
    QVERIFY(widget.setValues(some.list, 4.0, false));
    QCOMPARE(widget.notes().size(), 4);
    // An empty list makes setValues return false. The overall note is kept, with band 5's colour
    // although 8.0 was passed, anchored at (0, 0).
    QVERIFY(!widget.setValues({}, 8.0, false));
    QCOMPARE(widget.notes().size(), 1);
    QCOMPARE(widget.notes().first().text, QStringLiteral("Overall"));
    QCOMPARE(widget.notes().first().fillColor, charttest::bandColour(5));
    QCOMPARE(widget.notes().first().anchor, QPointF(0, 0));
    QCOMPARE(widget.notes().first().markerColor, widget.palette().color(QPalette::WindowText));
}

void tst_VertebrasWidget::anchorsInTurn_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("sexFlag");
    QTest::addColumn<QVector<int>>("anchors");
    QVector<int> all;
    // One entry for each of the 26 anchors, in order.
    for (int a = 0; a < 26; ++a)
        all << a;
    // Anchors 0–21, then 23–25, then back to 0: 22 + 3 + 1 = 26 entries.
    QVector<int> skipping = all.mid(0, 22) + all.mid(23) + QVector<int> { 0 };
    QTest::newRow("26 use every anchor") << 26 << false << all;
    QTest::newRow("sex flag skips anchor 22, the 26th wraps") << 26 << true << skipping;
    // With 28 vertebrae, the last two wrap round to anchors 0 and 1.
    QTest::newRow("28 start again") << 28 << false << all + QVector<int> { 0, 1 };
}

void tst_VertebrasWidget::anchorsInTurn()
{
    QFETCH(int, count);
    QFETCH(bool, sexFlag);
    QFETCH(QVector<int>, anchors);
    VertebrasWidget widget;
    VertebraList list = vertebrae(count);
    QVERIFY(widget.setValues(list.list, 5.0, sexFlag));
    const QVector<ImageNote> &notes = widget.notes();
    QCOMPARE(notes.size(), count + 1);
    for (int k = 0; k < count; ++k) {
        // k + 1, because note 0 is the overall note.
        const ImageNote &note = notes.at(k + 1);
        const VertebraAnchor &anchor = widget.anchors().at(anchors.at(k));
        QCOMPARE(note.text, QStringLiteral("V%1").arg(k));
        QCOMPARE(note.anchor, anchor.point);
        QCOMPARE(note.markerColor, anchor.colour);
    }
    // Anchor points are fractions of the 190 × 1264 picture.
    QCOMPARE(widget.anchors().at(22).point, QPointF(187 / 190.0, 948 / 1264.0));
    QCOMPARE(widget.anchors().at(24).colour, QColor(QStringLiteral("#ff5000")));
}

void tst_VertebrasWidget::overallColour_data()
{
    QTest::addColumn<double>("overall");
    QTest::addColumn<int>("band");
    // The overall value picks the band of note 0. Both an overall of 4.0 and NaN are covered.
    QTest::newRow("4") << 4.0 << 3;
    QTest::newRow("not a number") << std::nan("") << 5;
}

void tst_VertebrasWidget::overallColour()
{
    QFETCH(double, overall);
    QFETCH(int, band);
    VertebrasWidget widget;
    VertebraList list = vertebrae(2, 2.0);
    QVERIFY(widget.setValues(list.list, overall, false));
    QCOMPARE(widget.notes().at(0).fillColor, charttest::bandColour(band));
    // Vertebrae valued 2.0 keep band 1 whatever the overall value is.
    QCOMPARE(widget.notes().at(1).fillColor, charttest::bandColour(1));
}

// A press in a note's box reports its index; one on a leader line reports nothing.
void tst_VertebrasWidget::pressOnNotes()
{
    VertebrasWidget widget;
    VertebraList list = vertebrae(5);
    widget.setValues(list.list, 5.0, false);
    widget.resize(650, 900);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.grab(); // lays the notes out at this size
    QSignalSpy spy(&widget, &ImageNotesWidget::clickedOnNote);

    // A press at a note box's centre reports that note's index.
    QTest::mousePress(&widget, Qt::LeftButton, {}, widget.notes().at(0).rect.center());
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.takeFirst().at(0).toInt(), 0);
    QTest::mousePress(&widget, Qt::LeftButton, {}, widget.notes().at(3).rect.center());
    QCOMPARE(spy.takeFirst().at(0).toInt(), 3);

    // Just left of the third vertebra's box, on its leader line's way to the spine.
    const QRect box = widget.notes().at(3).rect;
    // Three pixels left of the box, on its leader line.
    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(box.left() - 3, box.center().y()));
    QCOMPARE(spy.size(), 0);
}

// Well-formed, renders at its size, and every anchor lies on a vertebra of its group's colour.
void tst_VertebrasWidget::pictureIsValid()
{
    // Renders the SVG file separately from the widget and checks its pixel size.
    const QImage image = charttest::independentlyRendered(
        QStringLiteral(LUMIVEX_SOURCE_DIR "/resources/images/vertebras.svg"));
    QCOMPARE(image.size(), QSize(190, 1264));

    VertebrasWidget widget;
    for (const VertebraAnchor &anchor : widget.anchors()) {
        // A fractional anchor is turned into a pixel by truncation, and the colour there must
        // match exactly.
        const QPoint at(int(anchor.point.x() * 190), int(anchor.point.y() * 1264));
        QCOMPARE(image.pixelColor(at), anchor.colour);
    }
    // The resource is the same picture.
    QSvgRenderer resource(QStringLiteral(":/images/vertebras.svg"));
    // The file compiled into the resources must have the same size.
    QCOMPARE(resource.defaultSize(), QSize(190, 1264));
}

QTEST_MAIN(tst_VertebrasWidget)
#include "tst_vertebraswidget.moc"

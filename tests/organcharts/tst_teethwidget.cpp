/*
 * Tests TeethWidget, a chart of 98 items: two headings, 32 tooth numbers, then a fill and an
 * outline for each tooth. It checks item order and properties, and checks the paths from
 * toothOutline against a table of boxes in the units of a 160 × 256 picture. It also checks the
 * tints that setToothValues puts on fills, selection by mouse and by program, and the report
 * pixmap and the SVG picture through outside tools: xmllint, rsvg-convert, and python3 with PIL.
 * Items are found by uid, which is the tooth index for outlines, 1000 plus the index for fills,
 * and -1 for texts.
 */
#include "charttesttools.h"
#include "organcharts/teethwidget.h"
#include "organcharts/toothoutlines.h"
#include "params/tooth.h"
#include "widgets/imagenoteitempath.h"
#include "widgets/imagenoteitemtext.h"

#include <QtTest>

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// Teeth with the given values, owned by the returned holder.
struct TeethList
{
    // owned keeps the Tooth objects alive while list hands raw pointers to setToothValues. Moving
    // the holder keeps the pointers valid, but list must not outlive it.
    std::vector<std::unique_ptr<Tooth>> owned;
    QVector<Tooth *> list;
};

// Every tooth gets the same value, so all fills are expected to fall in one band.
TeethList teethWithValues(int count, double value)
{
    TeethList teeth;
    for (int i = 0; i < count; ++i) {
        teeth.owned.push_back(std::make_unique<Tooth>());
        teeth.owned.back()->setValue(value);
        teeth.list.append(teeth.owned.back().get());
    }
    return teeth;
}

// Returns the first match from a linear search, or null when there is none. Since every text has
// uid -1, only outline and fill uids pick out a single item.
ImageNoteItem *itemWithUid(const TeethWidget &widget, int uid)
{
    for (ImageNoteItem *item : widget.items()) {
        if (item->uid() == uid)
            return item;
    }
    return nullptr;
}

// Null when the item with that uid is missing or is not a path.
ImageNoteItemPath *outline(const TeethWidget &widget, int index)
{
    return qobject_cast<ImageNoteItemPath *>(itemWithUid(widget, index));
}

// The band colour at alpha 128, the half-transparent fill the widget is expected to use.
QColor tint(int band)
{
    QColor colour = charttest::bandColour(band);
    colour.setAlpha(128);
    return colour;
}

// The widget position of a point given in fractions of the picture.
QPoint widgetPoint(const ImageNoteItem *item, const QPointF &unit)
{
    // Maps fractions onto the item's rect: with a left of 10 and a width of 200, x 0.25 gives 10 +
    // 50 = 60.
    const QRect picture = item->rect();
    return QPoint(qRound(picture.left() + unit.x() * picture.width()),
                  qRound(picture.top() + unit.y() * picture.height()));
}

} // namespace

class tst_TeethWidget : public QObject
{
    Q_OBJECT

private slots:
    void itemsInOrder();
    void outlinesStayInTheirBoxes_data();
    void outlinesStayInTheirBoxes();
    void valuesTint_data();
    void valuesTint();
    void listLengths();
    void pressSelects();
    void selectingByProgramAlwaysReports();
    void reportPicture();
    void pictureIsValid();
};

// "Upper", "Lower", the 32 numbers, then fill and outline of the teeth from index 31 down.
void tst_TeethWidget::itemsInOrder()
{
    TeethWidget widget;
    const QVector<ImageNoteItem *> &items = widget.items();
    // 98 = 34 texts + 32 teeth × 2 items.
    QCOMPARE(items.size(), 98);
    QStringList texts;
    for (int i = 0; i < 34; ++i) {
        auto *text = qobject_cast<ImageNoteItemText *>(items.at(i));
        QVERIFY(text);
        QCOMPARE(text->uid(), -1);
        QVERIFY(!text->selectable());
        texts << text->text();
    }
    QCOMPARE(texts.mid(0, 6), (QStringList { "Upper", "Lower", "11", "21", "41", "31" }));
    QCOMPARE(texts.last(), QStringLiteral("38"));
    {
        // In Arabic the numbers take the Arabic-Indic digits of the figures beside them.
        const QLocale before;
        // The default locale has to be set before the widget is built, since its numbers take
        // their digits then. It is put back at once so that later tests see the old locale.
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        const TeethWidget arabic;
        QLocale::setDefault(before);
        auto *first = qobject_cast<ImageNoteItemText *>(arabic.items().at(2));
        auto *last = qobject_cast<ImageNoteItemText *>(arabic.items().at(33));
        QVERIFY(first && last);
        QCOMPARE(first->text(), QStringLiteral("\u0661\u0661"));
        QCOMPARE(last->text(), QStringLiteral("\u0663\u0668"));
    }
    // Label 18 stands left of the picture, 28 at its mirror image, 41 below it.
    QCOMPARE(items.at(30)->anchor(), QPointF(-2 / 160.0, 111 / 256.0));
    // Anchors are fractions of the 160 × 256 picture: -2/160 lies just left of it, 162/160 just
    // right and 260/256 just below.
    QCOMPARE(items.at(31)->anchor(), QPointF(162 / 160.0, 111 / 256.0));
    QCOMPARE(items.at(4)->anchor(), QPointF(69 / 160.0, 260 / 256.0));
    // k counts the teeth down from index 31: for k = 0, items 34 and 35 are fill 1031 and outline
    // 31; for k = 31, items 96 and 97 belong to index 0.
    for (int k = 0; k < 32; ++k) {
        const int index = 31 - k;
        ImageNoteItem *fill = items.at(34 + 2 * k);
        ImageNoteItem *line = items.at(35 + 2 * k);
        QCOMPARE(fill->uid(), 1000 + index);
        QVERIFY(!fill->selectable());
        QCOMPARE(fill->brushColor(), QColor(Qt::transparent));
        QCOMPARE(line->uid(), index);
        QVERIFY(line->selectable());
        QCOMPARE(line->selectedPenColor(), QColor(QStringLiteral("#004693")));
        QCOMPARE(line->selectedBrushColor(), QColor(0x42, 0x8b, 0xca, 128));
        QCOMPARE(line->brushColor(), QColor(Qt::transparent));
    }
}

void tst_TeethWidget::outlinesStayInTheirBoxes_data()
{
    // segments is the number of path commands; box is the extent expected from the table, in
    // picture units.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("segments");
    QTest::addColumn<QRectF>("box"); // picture units: left, top, right, bottom as given
    const struct
    {
        int segments;
        double x0, x1, y0, y1;
    } table[32] = {
        { 14, 62.2, 80.3, 4.0, 23.1 },      { 14, 45.3, 63.5, 10.6, 29.1 },
        { 12, 31.8, 53.4, 20.3, 39.9 },     { 14, 24.4, 45.5, 34.7, 52.0 },
        { 14, 19.1, 41.3, 49.5, 65.4 },     { 10, 11.6, 37.0, 63.8, 84.5 },
        { 10, 7.2, 35.2, 82.4, 101.6 },     { 10, 8.8, 36.6, 101.4, 120.4 },
        { 14, 79.7, 97.8, 4.0, 23.1 },      { 14, 96.5, 114.7, 10.6, 29.1 },
        { 12, 106.6, 128.2, 20.3, 39.9 },   { 14, 114.5, 135.6, 34.7, 52.0 },
        { 14, 118.7, 140.9, 49.5, 65.4 },   { 10, 123.0, 148.4, 63.8, 84.5 },
        { 10, 124.8, 152.8, 82.4, 101.6 },  { 10, 123.4, 151.2, 101.4, 120.4 },
        { 14, 80.5, 95.6, 234.9, 252.6 },   { 14, 94.0, 111.5, 230.2, 248.4 },
        { 12, 104.0, 124.7, 221.2, 239.6 }, { 14, 113.3, 134.4, 209.9, 227.0 },
        { 14, 119.6, 141.6, 197.3, 213.8 }, { 10, 125.1, 150.2, 180.1, 200.8 },
        { 10, 127.9, 155.3, 162.4, 182.5 }, { 10, 126.5, 154.7, 143.5, 162.9 },
        { 7, 64.4, 79.5, 234.4, 252.6 },    { 7, 48.5, 66.0, 229.8, 248.4 },
        { 12, 35.3, 56.0, 221.2, 239.6 },   { 14, 25.6, 46.7, 209.9, 227.0 },
        { 14, 18.4, 40.4, 197.3, 213.8 },   { 10, 9.8, 34.9, 180.1, 200.8 },
        { 10, 4.7, 32.1, 162.4, 182.5 },    { 10, 5.3, 33.5, 143.5, 162.9 },
    };
    for (int i = 0; i < 32; ++i) {
        // Row i gets tooth number 10 × (i / 8 + 1) + i % 8 + 1, so i = 10 gives 20 + 3 = 23, and
        // rows 0 to 7 give 11 to 18.
        const int number = 10 * (i / 8 + 1) + i % 8 + 1;
        QTest::addRow("tooth %d", number)
            << i << table[i].segments
            << QRectF(QPointF(table[i].x0, table[i].y0), QPointF(table[i].x1, table[i].y1));
    }
}

// Every point of an outline, control points included, fills the tooth's box on the picture.
void tst_TeethWidget::outlinesStayInTheirBoxes()
{
    QFETCH(int, index);
    QFETCH(int, segments);
    QFETCH(QRectF, box);
    const QVector<ImageNoteItemPath::Command> &commands = toothOutline(index);
    // The first command must be type 0, the start of the path.
    QCOMPARE(commands.size(), segments);
    QCOMPARE(commands.first().first, 0);
    // The bounds start past any picture value, so the first point sets all four.
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const ImageNoteItemPath::Command &command : commands) {
        const QVector<double> &numbers = command.second;
        // A type 2 command carries three x,y points and every other command carries one; the loop
        // reads them in pairs.
        QCOMPARE(numbers.size(), command.first == 2 ? 6 : 2);
        for (int i = 0; i < numbers.size(); i += 2) {
            left = qMin(left, numbers.at(i));
            right = qMax(right, numbers.at(i));
            top = qMin(top, numbers.at(i + 1));
            bottom = qMax(bottom, numbers.at(i + 1));
        }
    }
    // The extent includes control points, so it can be wider than the drawn curve. The 0.06
    // tolerance allows for the table's rounding to tenths: 62.2449 against 62.2 differs by 0.045.
    const QRectF extent(QPointF(left, top), QPointF(right, bottom));
    // The table gives tenths.
    QVERIFY2(qAbs(extent.left() - box.left()) < 0.06 && qAbs(extent.right() - box.right()) < 0.06
                 && qAbs(extent.top() - box.top()) < 0.06
                 && qAbs(extent.bottom() - box.bottom()) < 0.06,
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(extent.left())
                            .arg(extent.right())
                            .arg(extent.top())
                            .arg(extent.bottom())));
    // Closed: it ends where it began.
    const QVector<double> &last = commands.last().second;
    QCOMPARE(QPointF(last.at(last.size() - 2), last.last()),
             QPointF(commands.first().second.at(0), commands.first().second.at(1)));
    // One curve of tooth index 24 is compared number for number, pinning exact values as well as
    // bounds.
    if (index == 24)
        QCOMPARE(commands.at(3).second,
                 (QVector<double> { 76.4477, 252.58, 79.1837, 250.538, 79.3544, 247.725 }));

    // The chart's outline item is this path as fractions of the picture.
    TeethWidget widget;
    ImageNoteItemPath *item = outline(widget, index);
    QVERIFY(item);
    const QRectF drawn = item->path().controlPointRect();
    // Scaling the item's rect back by 160 and 256 must give the outline's left and bottom again;
    // only these two sides are compared.
    QVERIFY(qAbs(drawn.left() * 160 - extent.left()) < 1e-9);
    QVERIFY(qAbs(drawn.bottom() * 256 - extent.bottom()) < 1e-9);
}

void tst_TeethWidget::valuesTint_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("band");
    // Only these three values are checked: 2 falls in band 1, 4 in band 3 and 8 in band 5.
    QTest::newRow("2") << 2.0 << 1;
    QTest::newRow("4") << 4.0 << 3;
    QTest::newRow("8") << 8.0 << 5;
}

void tst_TeethWidget::valuesTint()
{
    QFETCH(double, value);
    QFETCH(int, band);
    TeethWidget widget;
    TeethList teeth = teethWithValues(32, value);
    // Fills take the tint while outlines stay transparent, so selection colours remain visible.
    QVERIFY(widget.setToothValues(teeth.list));
    for (int i = 0; i < 32; ++i) {
        QCOMPARE(itemWithUid(widget, 1000 + i)->brushColor(), tint(band));
        QCOMPARE(itemWithUid(widget, i)->brushColor(), QColor(Qt::transparent));
    }
}

void tst_TeethWidget::listLengths()
{
    TeethWidget widget;
    TeethList many = teethWithValues(40, 8.0);
    // Only the first 32 of the 40 teeth are used, and the call still reports success.
    QVERIFY(widget.setToothValues(many.list));
    for (int i = 0; i < 32; ++i)
        QCOMPARE(itemWithUid(widget, 1000 + i)->brushColor(), tint(5));

    TeethList few = teethWithValues(3, 2.0);
    QVERIFY(widget.setToothValues(few.list));
    // Fills past the end of a shorter list keep their earlier tint: 0 to 2 turn to band 1 and 3 to
    // 31 stay at band 5.
    for (int i = 0; i < 32; ++i)
        QCOMPARE(itemWithUid(widget, 1000 + i)->brushColor(), tint(i < 3 ? 1 : 5));

    // An empty list is refused and leaves every fill as it was.
    QVERIFY(!widget.setToothValues({}));
    QCOMPARE(itemWithUid(widget, 1000)->brushColor(), tint(1));
    QCOMPARE(itemWithUid(widget, 1031)->brushColor(), tint(5));
}

// Where two outlines overlap the one added first, the higher index, takes the press; a press on
// a number selects nothing.
void tst_TeethWidget::pressSelects()
{
    TeethWidget widget;
    widget.resize(650, 900);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Without this the items have no widget geometry, and widgetPoint and contains would use stale
    // rects.
    widget.grab(); // lays the items out at this size
    QSignalSpy spy(&widget, &ImageNotesWidget::itemSelected);

    // A point inside the outline of tooth 13 only.
    ImageNoteItemPath *canine = outline(widget, 2);
    const QPointF middle = canine->path().controlPointRect().center();
    QTest::mousePress(&widget, Qt::LeftButton, {}, widgetPoint(canine, middle));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.takeFirst().at(0).toInt(), 2);
    QCOMPARE(widget.selectedItemUid(), 2);

    // Neighbouring outlines that share a little of the picture.
    bool overlapFound = false;
    // The search stops at the first pair whose shared area is at least 3 pixels each way, measured
    // against the widget's 650 × 900 size. The press point must also lie inside both items' own
    // hit areas. The test fails when no pair qualifies.
    for (int index = 0; index < 32 && !overlapFound; ++index) {
        const QPainterPath lower = outline(widget, index)->path();
        for (int other = index + 1; other < 32 && !overlapFound; ++other) {
            const QPainterPath higher = outline(widget, other)->path();
            const QPainterPath shared = lower.intersected(higher);
            if (shared.isEmpty() || shared.boundingRect().width() * 650 < 3
                || shared.boundingRect().height() * 900 < 3)
                continue;
            const QPointF inside = shared.boundingRect().center();
            const QPoint press = widgetPoint(outline(widget, other), inside);
            if (!outline(widget, index)->contains(press)
                || !outline(widget, other)->contains(press))
                continue;
            overlapFound = true;
            QTest::mousePress(&widget, Qt::LeftButton, {}, press);
            QCOMPARE(spy.size(), 1);
            // The press goes to other, the outline with the higher index.
            QCOMPARE(spy.takeFirst().at(0).toInt(), other);
        }
    }
    QVERIFY(overlapFound);

    // The number 18, beside the upper arch: nothing changes.
    const int selected = widget.selectedItemUid();
    // The same fractions as label 18's anchor. A press there emits nothing and keeps the earlier
    // selection.
    QTest::mousePress(&widget, Qt::LeftButton, {},
                      widgetPoint(canine, QPointF(-2 / 160.0, 111 / 256.0)));
    QCOMPARE(spy.size(), 0);
    QCOMPARE(widget.selectedItemUid(), selected);
}

void tst_TeethWidget::selectingByProgramAlwaysReports()
{
    TeethWidget widget;
    QSignalSpy spy(&widget, &ImageNotesWidget::itemSelected);
    widget.setSelectedItem(0);
    // Selecting the same uid again still emits a second time.
    widget.setSelectedItem(0);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1).at(0).toInt(), 0);
    QVERIFY(itemWithUid(widget, 0)->selected());
    // Selecting outline 0 leaves its fill, uid 1000, unselected.
    QVERIFY(!itemWithUid(widget, 1000)->selected());
}

// The conclusions report's picture: 220 × 480 at scale 3, read back by python3's PIL.
void tst_TeethWidget::reportPicture()
{
    TeethWidget widget;
    QPixmap pixmap = widget.toPixmap(220, 480, 3);
    // With the ratio set back to 1, the saved PNG keeps the 660 × 1440 physical pixels that 220 ×
    // 480 at scale 3 gives.
    pixmap.setDevicePixelRatio(1);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("teeth.png"));
    QVERIFY(pixmap.save(path, "PNG"));
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 { QStringLiteral("-c"),
                   QStringLiteral("import sys\nfrom PIL import Image\n"
                                  "print(*Image.open(sys.argv[1]).size)"),
                   path });
    QVERIFY(python.waitForFinished(60000));
    // PIL prints width and height separated by a space. When python3 or PIL is missing the output
    // is empty and the comparison fails.
    QCOMPARE(python.readAllStandardOutput().trimmed(), QByteArray("660 1440"));
}

// The picture is well-formed XML and renders at its size with an independent renderer.
void tst_TeethWidget::pictureIsValid()
{
    const QImage image = charttest::independentlyRendered(
        QStringLiteral(LUMIVEX_SOURCE_DIR "/resources/images/teeth.svg"));
    // A refused picture comes back as a null image, whose empty size fails here.
    QCOMPARE(image.size(), QSize(160, 256));
    // The picture's teeth lie under their outlines: the middle of every tooth is drawn.
    TeethWidget widget;
    for (int index = 0; index < 32; ++index) {
        const QPointF middle = outline(widget, index)->path().controlPointRect().center();
        // Each outline's centre is scaled to pixels and must land on an opaque, light pixel of the
        // rendered picture.
        const QColor colour = image.pixelColor(int(middle.x() * 160), int(middle.y() * 256));
        QVERIFY2(colour.alpha() == 255 && colour.lightness() > 230,
                 qPrintable(QString::number(index)));
    }
}

QTEST_MAIN(tst_TeethWidget)
#include "tst_teethwidget.moc"

/*
 * Qt Test cases for ImageNotesWidget. initTestCase writes a 100 x 100 red SVG into a temporary
 * directory, and each case builds its own widget on that picture. A case adds notes (text,
 * colours, anchor) and items, then renders with toPixmap or a real paint and checks layout, hit
 * testing, selection and saving. The tests read note rects only after a toPixmap or repaint call.
 * Pixel checks read the rendered QImage directly, and countColor tallies exact colour matches in a
 * rectangle.
 */
#include "widgets/imagenoteitemellipse.h"
#include "widgets/imagenoteitempath.h"
#include "widgets/imagenoteitemtext.h"
#include "widgets/imagenoteswidget.h"

#include <QtTest>

class TestImageNotesWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureFillsTheAreaWithoutNotes();
    void notesShareTheHeightInSlots();
    void defaultExportSize();
    void leaderLineOnlyForAnAnchor_data();
    void leaderLineOnlyForAnAnchor();
    void notesAddedAfterAPaintGetBoxes();
    void clicksPickNotesBeforeItems();
    void selectionAndColoursByUid();
    void itemsStayOnThePictureAtAnyRatio();
    void pathAndEllipseHitTests();
    void savesPng();

private:
    // Path of the test picture inside m_dir; the file exists only once initTestCase has run.
    QString svg() const { return m_dir.filePath(QStringLiteral("square.svg")); }
    // Lives as long as the test object, so the SVG and the saved PNG are removed with it when the
    // run ends.
    QTemporaryDir m_dir;
};

// Counts pixels in area equal to color, with bottom and right inclusive as QRect reports them:
// QRect(0, 0, 10, 300) scans x 0 to 9. An empty rect gives 0.
static int countColor(const QImage &image, const QColor &color, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == color ? 1 : 0;
    return n;
}

void TestImageNotesWidget::initTestCase()
{
    QFile file(svg());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Every red pixel in a render belongs to the picture, which lets the tests find the picture's
    // edges.
    file.write("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
               "<rect width='100' height='100' fill='#ff0000'/></svg>");
}

void TestImageNotesWidget::pictureFillsTheAreaWithoutNotes()
{
    ImageNotesWidget widget;
    widget.setImageFile(svg());
    const QImage image = widget.toPixmap(200, 300, 1).toImage();
    // Inner rectangle (6, 6, 188, 288); the square keeps its aspect: 188 x 188.
    QCOMPARE(image.pixelColor(6, 6), QColor(Qt::red));
    // Last pixel of the 188-pixel square: 6 + 188 - 1 = 193 on both axes.
    QCOMPARE(image.pixelColor(193, 193), QColor(Qt::red));
    // Inside the 6-pixel margin, outside the inner rectangle.
    QVERIFY(image.pixelColor(5, 5) != QColor(Qt::red));
    // Row 194 is the first of the 100 rows (194 to 293) that the square leaves free in the
    // 288-pixel-high inner area.
    QVERIFY(image.pixelColor(100, 194) != QColor(Qt::red));
    QVERIFY(widget.notes().isEmpty());
}

void TestImageNotesWidget::notesShareTheHeightInSlots()
{
    ImageNotesWidget widget;
    widget.setImageFile(svg());
    for (const char *text : { "Cervical", "Thoracic", "Lumbar" })
        widget.addNote(QLatin1String(text), Qt::yellow, Qt::blue, QPointF(0.5, 0.5));
    widget.toPixmap(300, 42, 1); // inner height 30: slots of 10, lower than a line of text
    const QVector<ImageNote> &notes = widget.notes();
    for (int i = 0; i < notes.size(); ++i) {
        // 42 minus two 6-pixel margins leaves 30, shared by 3 notes: 10 each, even though the text
        // needs more.
        QCOMPARE(notes.at(i).rect.height(), 10);
        QCOMPARE(notes.at(i).rect.top(), 6 + 10 * i); // touching
        // Each box ends at the last inner column: 300 - 6 - 1 = 293.
        QCOMPARE(notes.at(i).rect.right(), 300 - 6 - 1);
    }
    QCOMPARE(notes.at(0).rect.width(), notes.at(2).rect.width()); // as wide as the widest text
}

void TestImageNotesWidget::defaultExportSize()
{
    ImageNotesWidget widget;
    // Width and height of -1 ask for the default size. pixmap.size() counts device pixels, so at
    // ratio 1.5 this is 650 x 900 logical.
    const QPixmap pixmap = widget.toPixmap(-1, -1, 1.5);
    QCOMPARE(pixmap.size(), QSize(975, 1350));
    QCOMPARE(pixmap.devicePixelRatio(), 1.5);
}

void TestImageNotesWidget::leaderLineOnlyForAnAnchor_data()
{
    QTest::addColumn<QPointF>("anchor");
    QTest::addColumn<bool>("line");
    // An anchor of (0, 0) counts as no anchor, so no blue line appears left of the box.
    QTest::newRow("(0, 0): none") << QPointF(0, 0) << false;
    QTest::newRow("(0, 0.5)") << QPointF(0, 0.5) << true;
    QTest::newRow("(0.5, 0.5)") << QPointF(0.5, 0.5) << true;
}

void TestImageNotesWidget::leaderLineOnlyForAnAnchor()
{
    QFETCH(QPointF, anchor);
    QFETCH(bool, line);
    ImageNotesWidget widget;
    widget.setImageFile(svg());
    widget.addNote(QStringLiteral("C1"), Qt::yellow, Qt::blue, anchor);
    const QImage image = widget.toPixmap(400, 300, 1).toImage();
    const QRect box = widget.notes().first().rect;
    // The strip covers columns 0 to box.left() - 2, clear of the box itself, so any blue there
    // comes from a leader line.
    const QRect beside(0, 0, box.left() - 1, 300);
    QCOMPARE(countColor(image, Qt::blue, beside) > 0, line);
}

void TestImageNotesWidget::notesAddedAfterAPaintGetBoxes()
{
    ImageNotesWidget widget;
    // No picture and a null anchor: the note still has to get a box.
    widget.addNote(QStringLiteral("C1"), Qt::yellow, Qt::blue, QPointF());
    widget.toPixmap(300, 200, 1);
    widget.addNote(QStringLiteral("C2"), Qt::yellow, Qt::blue, QPointF());
    // A render at the same size still has to lay out the note added since the first one.
    widget.toPixmap(300, 200, 1); // same size as before
    QVERIFY(!widget.notes().at(1).rect.isEmpty());
    // Boxes stack downward in the order the notes were added.
    QVERIFY(widget.notes().at(1).rect.top() > widget.notes().at(0).rect.bottom());
}

void TestImageNotesWidget::clicksPickNotesBeforeItems()
{
    ImageNotesWidget widget;
    widget.setImageFile(svg());
    widget.resize(400, 300);
    widget.addNote(QStringLiteral("Note"), Qt::yellow, Qt::blue, QPointF(0.5, 0.5));
    // A selectable outline over the whole widget, under the note too.
    auto *everywhere = new ImageNoteItemPath(
            { { 0, { -1, -1 } }, { 1, { 3, -1 } }, { 1, { 3, 3 } }, { 1, { -1, 3 } } }, 7, &widget);
    // Selectable, so the second click can select it by its uid 7.
    everywhere->setSelectable(true);
    widget.addItem(everywhere);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // The paint lays out the note box before the click below reads its rect.
    widget.repaint();
    QSignalSpy notes(&widget, &ImageNotesWidget::clickedOnNote);
    QSignalSpy items(&widget, &ImageNotesWidget::itemSelected);
    // A click on the note box emits clickedOnNote with note index 0 and does not select the path
    // under it.
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.notes().first().rect.center());
    QCOMPARE(notes.count(), 1);
    QCOMPARE(notes.at(0).at(0).toInt(), 0);
    QCOMPARE(items.count(), 0);
    QCOMPARE(widget.selectedNoteIndex(), -1); // a click does not select the note
    // (50, 50) is away from the note box but inside the path, so the path is picked and uid 7 is
    // reported.
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(items.count(), 1);
    QCOMPARE(items.at(0).at(0).toInt(), 7);
    QCOMPARE(widget.selectedItemUid(), 7);
}

void TestImageNotesWidget::selectionAndColoursByUid()
{
    ImageNotesWidget widget;
    // a and b share uid 3; fixed has uid 4.
    auto *a = new ImageNoteItemText(QStringLiteral("11"), 3, QPointF(0.2, 0.2), &widget);
    auto *b = new ImageNoteItemText(QStringLiteral("12"), 3, QPointF(0.4, 0.2), &widget);
    auto *fixed = new ImageNoteItemText(QStringLiteral("13"), 4, QPointF(0.6, 0.2), &widget);
    a->setSelectable(true);
    b->setSelectable(true);
    fixed->setSelected(true); // not selectable: keeps its state
    for (ImageNoteItem *item : { static_cast<ImageNoteItem *>(a), static_cast<ImageNoteItem *>(b),
                                 static_cast<ImageNoteItem *>(fixed) })
        widget.addItem(item);
    QSignalSpy selected(&widget, &ImageNotesWidget::itemSelected);
    // Selecting uid 3 selects both a and b. fixed stays selected from its own setSelected call.
    widget.setSelectedItem(3);
    QVERIFY(a->selected() && b->selected() && fixed->selected());
    // -1 clears every selectable item and is emitted as-is, giving the second of two itemSelected
    // signals.
    widget.setSelectedItem(-1);
    QVERIFY(!a->selected() && !b->selected() && fixed->selected());
    QCOMPARE(selected.count(), 2);
    QCOMPARE(selected.at(1).at(0).toInt(), -1);

    widget.setItemColor(3, true, false, Qt::green);
    QCOMPARE(a->penColor(), QColor(Qt::green));
    QVERIFY(!b->penColor().isValid()); // only the first item of the uid
    widget.setItemColor(3, false, true, Qt::magenta);
    QCOMPARE(a->selectedBrushColor(), QColor(Qt::magenta));
    QSignalSpy penChanged(a, &ImageNoteItem::penColorChanged);
    a->setPenColor(Qt::green);
    // Setting the pen colour the item already has emits no penColorChanged.
    QCOMPARE(penChanged.count(), 0);
}

void TestImageNotesWidget::itemsStayOnThePictureAtAnyRatio()
{
    ImageNotesWidget widget;
    widget.setImageFile(svg());
    widget.addNote(QStringLiteral("Note"), Qt::yellow, Qt::blue, QPointF(0.25, 0.75));
    auto *ellipse = new ImageNoteItemEllipse(QSizeF(0.2, 0.1), 1, QPointF(0.5, 0.5), &widget);
    widget.addItem(ellipse);
    widget.toPixmap(400, 300, 1);
    const QRect atOne = ellipse->rect();
    // Same logical size at ratio 3: the ellipse rect read after each render must agree within a
    // pixel, while the image grows to device pixels.
    const QImage three = widget.toPixmap(400, 300, 3).toImage();
    const QRect atThree = ellipse->rect();
    QVERIFY(qAbs(atOne.center().x() - atThree.center().x()) <= 1);
    QVERIFY(qAbs(atOne.center().y() - atThree.center().y()) <= 1);
    QVERIFY(qAbs(atOne.width() - atThree.width()) <= 1);
    QCOMPARE(three.size(), QSize(1200, 900));
}

void TestImageNotesWidget::pathAndEllipseHitTests()
{
    QObject owner;
    ImageNoteItemPath triangle({ { 0, { 0, 0 } }, { 1, { 1, 0 } }, { 1, { 0, 1 } }, { 7, { 1, 1 } },
                                 { 2, { 1, 1 } } },
                               1, &owner);
    QImage image(100, 100, QImage::Format_ARGB32);
    QPainter painter(&image);
    // layout maps the points onto the 100 x 100 rect; contains then tests in pixels.
    triangle.layout(QRect(0, 0, 100, 100), 1, &painter);
    // (10, 10) lies in the triangle (0, 0), (100, 0), (0, 100); (90, 90) has x + y = 180 > 100, so
    // it is outside.
    QVERIFY(triangle.contains(QPoint(10, 10)));
    QVERIFY(!triangle.contains(QPoint(90, 90))); // the short and unknown commands were skipped

    ImageNoteItemEllipse ellipse(QSizeF(0.4, 0.2), 2, QPointF(0.5, 0.5), &owner);
    ellipse.layout(QRect(0, 0, 100, 100), 1, &painter);
    // 0.4 x 0.2 of 100 x 100 gives 40 x 20 centred on (50, 50), spanning x 30 to 69 and y 40 to
    // 59.
    QCOMPARE(ellipse.rect().size(), QSize(40, 20));
    QVERIFY(ellipse.contains(QPoint(50, 50)));
    // Column 69 is the last one on the horizontal axis.
    QVERIFY(ellipse.contains(QPoint(69, 50)));
    // Relative to the centre, (31, 41) gives dx = -19/20 and dy = -9/10; 0.9025 + 0.81 = 1.71 > 1,
    // so it falls outside the ellipse.
    QVERIFY(!ellipse.contains(QPoint(31, 41))); // inside the rectangle, outside the ellipse
}

void TestImageNotesWidget::savesPng()
{
    ImageNotesWidget widget;
    widget.setImageFile(svg());
    const QString file = m_dir.filePath(QStringLiteral("chart.png"));
    // Explicit 120 x 80 gives a file of exactly that size.
    QVERIFY(widget.savePicture(file, 120, 80));
    QCOMPARE(QImage(file).size(), QSize(120, 80));
    // A file in a directory that does not exist makes savePicture return false; the size arguments
    // may be left out.
    QVERIFY(!widget.savePicture(m_dir.filePath(QStringLiteral("missing/chart.png"))));
}

QTEST_MAIN(TestImageNotesWidget)
#include "tst_imagenoteswidget.moc"

/*
 * Tests NoFocusDelegate in two ways. First, the focus state changes nothing it paints, unlike a
 * plain QStyledItemDelegate. Second, constructed with true as its second argument, it draws a pie
 * only on rows its model reports as downloading, at the end opposite the layout's start. A
 * QStandardItemModel that also implements DownloadProgressModel supplies the progress, and a pixel
 * search in a grabbed view finds the pie colour.
 */
#include "widgets/nofocusdelegate.h"

#include "core/downloadprogressmodel.h"

#include <QtTest>
#include <QListView>
#include <QStandardItemModel>

// Rows whose text is "downloading N" are downloading at N percent.
class DownloadingModel : public QStandardItemModel, public DownloadProgressModel
{
public:
    // Reports progress only when the first word is "downloading", taking the last word's integer
    // as the percent. "downloading 40" yields 40, while "idle" returns false and leaves percent
    // untouched.
    bool rowDownloadProgress(int row, int *percent) const override
    {
        const QStringList words = item(row)->text().split(QLatin1Char(' '));
        if (words.first() != QLatin1String("downloading"))
            return false;
        *percent = words.last().toInt();
        return true;
    }
};

class TestNoFocusDelegate : public QObject
{
    Q_OBJECT

private slots:
    void drawsNoFocusFrame();
    void piesOnDownloadingRowsOnly_data();
    void piesOnDownloadingRowsOnly();
};

// Paints one enabled, active item into a white 120x24 image, adding the focus state only when
// asked. Two calls that differ only in focus can then be compared pixel for pixel.
static QImage paintItem(QStyledItemDelegate &delegate, const QModelIndex &index, bool focus)
{
    QImage image(120, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    if (focus)
        option.state |= QStyle::State_HasFocus;
    delegate.paint(&painter, option, index);
    return image;
}

void TestNoFocusDelegate::drawsNoFocusFrame()
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("row")));
    const QModelIndex index = model.index(0, 0);
    QStyledItemDelegate standard;
    // The plain delegate must change with focus, or the comparison below would pass without
    // proving anything.
    QVERIFY(paintItem(standard, index, true) != paintItem(standard, index, false));
    NoFocusDelegate delegate;
    QCOMPARE(paintItem(delegate, index, true), paintItem(delegate, index, false));
}

// Whether the row's pie colour shows within 24 pixels of the left or right end.
static bool greenNear(const QImage &image, const QRect &row, bool right)
{
    // Pixels must match the colour exactly, so blended edges of the pie do not count, but its
    // solid inside does.
    const QColor green(0x6cb33e);
    // The left search starts at the row's left edge, the right one 24 pixels before its right
    // edge. Both cover 24 columns over the row's full height.
    const int from = right ? row.right() - 24 : row.left();
    for (int x = from; x < from + 24; ++x)
        for (int y = row.top(); y <= row.bottom(); ++y)
            if (image.pixelColor(x, y) == green)
                return true;
    return false;
}

void TestNoFocusDelegate::piesOnDownloadingRowsOnly_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

void TestNoFocusDelegate::piesOnDownloadingRowsOnly()
{
    QFETCH(Qt::LayoutDirection, direction);
    DownloadingModel model;
    model.appendRow(new QStandardItem(QStringLiteral("idle")));
    model.appendRow(new QStandardItem(QStringLiteral("downloading 40")));
    // Painters take the application's direction, which a right-to-left translation sets.
    QApplication::setLayoutDirection(direction);
    QListView view;
    view.setModel(&model);
    // The view owns the delegate through its parent.
    view.setItemDelegate(new NoFocusDelegate(&view, true));
    view.resize(240, 120);
    view.show();
    // Waiting for exposure makes the grab below show painted rows rather than an empty viewport.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QImage image = view.viewport()->grab().toImage();
    const bool rtl = direction == Qt::RightToLeft;
    const QRect idle = view.visualRect(model.index(0, 0));
    const QRect downloading = view.visualRect(model.index(1, 0));
    QVERIFY(!greenNear(image, idle, true) && !greenNear(image, idle, false));
    // Left to right puts the pie near the right end, right to left near the left end, and the
    // other end must stay free of it.
    QVERIFY(greenNear(image, downloading, !rtl));
    QVERIFY(!greenNear(image, downloading, rtl));
    // The direction is application-wide, so it is put back for the cases that follow.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

QTEST_MAIN(TestNoFocusDelegate)
#include "tst_nofocusdelegate.moc"

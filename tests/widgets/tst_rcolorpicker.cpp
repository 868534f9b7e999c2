/*
 * Tests RColorPicker and the popup grid of swatches it opens, which has an optional entry for more
 * colours. It checks popup sizes for several colour lists, the 256 standard colours, choosing a
 * swatch, and the more entry with a chosen or cancelled answer. FakeDialogChooser answers colour
 * requests with nextColor and counts them in colorRequests.
 */
#include "widgets/rcolorpicker.h"
#include "widgets/rcolorpickerpopup.h"

#include "fakedialogchooser.h"

#include <QtTest>

class TestRColorPicker : public QObject
{
    Q_OBJECT

private slots:
    void popupSize_data();
    void popupSize();
    void standardColours();
    void choosingASwatch();
    void moreOpensTheColourDialog_data();
    void moreOpensTheColourDialog();

private:
    // A release on the picker opens the popup. If it is never exposed, the popup is returned
    // unpainted, and the caller's visibility check fails.
    static RColorPickerPopup *openPopup(RColorPicker &picker)
    {
        picker.show();
        QTest::mouseRelease(&picker, Qt::LeftButton);
        RColorPickerPopup *popup = picker.popup();
        if (!QTest::qWaitForWindowExposed(popup))
            return popup;
        popup->repaint(); // the swatches are placed by the paint
        return popup;
    }
};

void TestRColorPicker::popupSize_data()
{
    QTest::addColumn<int>("colors");
    QTest::addColumn<bool>("more");
    QTest::addColumn<QSize>("size");
    // A row holds 16 swatches and adds 16 pixels, and the more entry adds 45. So 265 - 14 × 16 =
    // 41 for two rows, plus 45 gives 86.
    QTest::newRow("standard with more") << 256 << true << QSize(267, 310);
    QTest::newRow("standard without") << 256 << false << QSize(267, 265);
    QTest::newRow("17 colours: two rows") << 17 << true << QSize(267, 86);
}

void TestRColorPicker::popupSize()
{
    QFETCH(int, colors);
    QFETCH(bool, more);
    QFETCH(QSize, size);
    RColorPicker picker;
    // 256 keeps the picker's standard list.
    if (colors != 256)
        picker.setColorList(QVector<QColor>(colors, Qt::red));
    picker.setMoreButtonVisible(more);
    QCOMPARE(picker.popup()->size(), size);
}

void TestRColorPicker::standardColours()
{
    const QVector<QColor> colors = RColorPickerPopup::standardColors();
    QCOMPARE(colors.size(), 256);
    // The first 216 colours step each channel by 51, with red changing fastest, then blue, then
    // green. For example, index 15 = 3 + 6 × 2 gives red 153 and blue 102. The last 40 are greys
    // rising from black.
    QCOMPARE(colors.at(0), QColor(0, 0, 0));
    QCOMPARE(colors.at(5), QColor(255, 0, 0));
    QCOMPARE(colors.at(6), QColor(0, 0, 51));
    QCOMPARE(colors.at(11), QColor(255, 0, 51));
    QCOMPARE(colors.at(12), QColor(0, 0, 102));
    QCOMPARE(colors.at(15), QColor(153, 0, 102));
    QCOMPARE(colors.at(36), QColor(0, 51, 0)); // green changes slowest
    QCOMPARE(colors.at(215), QColor(255, 255, 255));
    QCOMPARE(colors.at(216), QColor(0, 0, 0));
    QCOMPARE(colors.at(219), QColor(19, 19, 19));
    QCOMPARE(colors.last(), QColor(249, 249, 249));
}

void TestRColorPicker::choosingASwatch()
{
    RColorPicker picker;
    QSignalSpy changed(&picker, &RColorPicker::colorChanged);
    picker.setColor(Qt::blue);
    // Setting the colour in code emits no colorChanged, though the icon shows the new colour.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(picker.icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::blue));

    RColorPickerPopup *popup = openPopup(picker);
    QVERIFY(popup->isVisible());
    QSignalSpy selected(popup, &RColorPickerPopup::selected);
    const auto swatch = popup->swatches().at(5);
    // Swatches sit 16 pixels apart, so swatch 5 starts at x = 87.
    QCOMPARE(swatch.second, QRect(16 * 5 + 7, 22, 13, 13));
    QTest::mouseClick(popup, Qt::LeftButton, {}, swatch.second.center());
    QCOMPARE(selected.count(), 1);
    QCOMPARE(changed.count(), 1);
    // Swatch 5 is the standard list's pure red.
    QCOMPARE(picker.color(), QColor(255, 0, 0));
    QVERIFY(!popup->isVisible());
}

void TestRColorPicker::moreOpensTheColourDialog_data()
{
    QTest::addColumn<QColor>("answer");
    QTest::newRow("chosen") << QColor(0x123456);
    QTest::newRow("cancelled") << QColor();
}

void TestRColorPicker::moreOpensTheColourDialog()
{
    QFETCH(QColor, answer);
    FakeDialogChooser chooser;
    chooser.nextColor = answer;
    RColorPicker picker;
    QSignalSpy changed(&picker, &RColorPicker::colorChanged);
    RColorPickerPopup *popup = openPopup(picker);
    // Below the last of the 16 rows.
    QCOMPARE(popup->moreRect(), QRect(QPoint(3, 16 * 15 + 43), QPoint(267 - 5, 16 * 15 + 62)));
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->moreRect().center());
    QCOMPARE(chooser.colorRequests, 1);
    QCOMPARE(changed.count(), answer.isValid() ? 1 : 0);
    QCOMPARE(popup->isVisible(), !answer.isValid()); // a cancelled dialog leaves the grid open
    if (answer.isValid())
        QCOMPARE(picker.color(), answer);
    // The cancelled case leaves the popup open, so it is closed here.
    popup->close();
}

QTEST_MAIN(TestRColorPicker)
#include "tst_rcolorpicker.moc"

/*
 * Qt Test cases for InformationLabel. Each case sets a type and padding, then reads back the
 * margins, the minimum height or the palette. Other cases render the label into a 200 x 40 white
 * image and sample fixed pixels for the background, icon and border colours. Types are passed as
 * plain ints, and customColours uses InformationLabel::Custom by name.
 */
#include "widgets/informationlabel.h"

#include <QtTest>

class TestInformationLabel : public QObject
{
    Q_OBJECT

private slots:
    void marginsAndHeight_data();
    void marginsAndHeight();
    void paintsTypeColoursAndIcon_data();
    void paintsTypeColoursAndIcon();
    void customColours();
    void textIsPlain();
};

static QImage renderLabel(InformationLabel &label)
{
    // The fixed 200 x 40 size keeps the sampled pixel positions meaningful.
    label.resize(200, 40);
    QImage image(label.size(), QImage::Format_ARGB32);
    // A white fill gives unpainted pixels a known colour rather than uninitialised memory.
    image.fill(Qt::white);
    label.render(&image);
    return image;
}

void TestInformationLabel::marginsAndHeight_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("padding");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("minimumHeight");
    // The left margin is padding + 20 for icon types and just the padding for custom: 4 + 20 = 24,
    // 10 + 20 = 30. The minimum height is 2 x padding + 16 with an icon (8 + 16 = 24, 20 + 16 =
    // 36) and 2 x padding without one (8).
    QTest::newRow("information") << 0 << 4 << 24 << 24;
    QTest::newRow("error") << 2 << 4 << 24 << 24;
    QTest::newRow("custom") << 3 << 4 << 4 << 8;
    QTest::newRow("warning, padding 10") << 1 << 10 << 30 << 36;
}

void TestInformationLabel::marginsAndHeight()
{
    QFETCH(int, type);
    QFETCH(int, padding);
    QFETCH(int, left);
    QFETCH(int, minimumHeight);
    InformationLabel label;
    label.setType(type);
    label.setPadding(padding);
    // Top, right and bottom margins equal the padding in every row.
    QCOMPARE(label.contentsMargins(), QMargins(left, padding, padding, padding));
    QCOMPARE(label.minimumHeight(), minimumHeight);
}

void TestInformationLabel::paintsTypeColoursAndIcon_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("iconMiddle");
    QTest::newRow("information") << 0 << QColor(0xf5fbfd) << QColor(0x426a7e) << QColor(0x0096d6);
    // The warning's brown, a shade darker to read on its beige.
    QTest::newRow("warning") << 1 << QColor(0xeee0d3) << QColor(0x875b37) << QColor(0xe87d1d);
    QTest::newRow("error") << 2 << QColor(0xfdf5f5) << QColor(0x923e3c) << QColor(0xd31145);
}

void TestInformationLabel::paintsTypeColoursAndIcon()
{
    QFETCH(int, type);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QFETCH(QColor, iconMiddle);
    InformationLabel label;
    label.setType(type);
    // setType also sets the palette's WindowText to the type's text colour.
    QCOMPARE(label.palette().color(QPalette::WindowText), text);
    const QImage image = renderLabel(label);
    // (150, 35) lies far right of the icon and near the bottom edge, in plain background.
    QCOMPARE(image.pixelColor(150, 35), background);
    // The 16-pixel icon square starts at (padding, padding - 1); inside it the icon colour,
    // a pixel left of it the background.
    QCOMPARE(image.pixelColor(9, 14), iconMiddle);
    QCOMPARE(image.pixelColor(2, 20), background);
}

void TestInformationLabel::customColours()
{
    InformationLabel label;
    label.setCustomColors(QColor(0x123456), Qt::transparent);
    // Type 0 is still in force: its own colours replace the custom ones.
    QCOMPARE(label.backgroundColor(), QColor(0xf5fbfd));
    label.setType(InformationLabel::Custom);
    label.setCustomColors(QColor(0x123456), Qt::transparent);
    // With Qt::transparent as the second colour, borderColor reports the first one.
    QCOMPARE(label.borderColor(), QColor(0x123456));
    const QImage image = renderLabel(label);
    QCOMPARE(image.pixelColor(100, 1), QColor(0x123456)); // the border in the background colour
    QCOMPARE(image.pixelColor(100, 20), QColor(0x123456));
    QCOMPARE(image.pixelColor(9, 14), QColor(0x123456)); // no icon
}

void TestInformationLabel::textIsPlain()
{
    InformationLabel label;
    label.setText(QStringLiteral("<b>not bold</b>"));
    // Markup is shown as typed, not interpreted.
    QCOMPARE(label.textFormat(), Qt::PlainText);
}

QTEST_MAIN(TestInformationLabel)
#include "tst_informationlabel.moc"

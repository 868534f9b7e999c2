// The page setup dialog: paper information and bounds, inch labels, the width and height of a
// picture kept in proportion, loading a picture, and the alignment flags it hands back.

#include "reports/ui/pageoptionsdialog.h"
#include "tests/reports/editortesttools.h"
#include "tests/widgets/fakedialogchooser.h"
#include "views/multiimagepanel.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <memory>

// Drives PageOptionsDialog through its setters and getters and through its child widgets, found by
// object name, to check paper bounds, inch labels, proportional picture sides, picture loading and
// the alignment round trip. Each test builds its own dialog, while init gives each test a fresh
// EditorTestEnvironment and a FakeDialogChooser. The environment supplies test pictures and
// temporary file paths. The chooser records captions and filters and answers file dialogs with
// nextFileName. setPageInfo comes before sizes or pictures wherever bounds matter, since the spin
// maxima are taken from the paper size.
class TestPageOptionsDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void paperOfA4();
    void inchLabelFollowsTheSpin();
    void pictureKeepsItsProportions();
    void withoutPictureSidesAreFree();
    void largePictureIsReducedWhenLoaded();
    void unreadablePictureChangesNothing();
    void alignments_data();
    void alignments();
    void clearMarksThePictureChanged();

private:
    // Looks a widget up by type and object name; findChild gives null for an unknown name or wrong
    // type, and the tests use the result unchecked, so every name here must exist in the dialog's
    // form.
    template<typename T>
    T *child(PageOptionsDialog &dialog, const char *name)
    {
        return dialog.findChild<T *>(QLatin1String(name));
    }

    std::unique_ptr<EditorTestEnvironment> m_env;
    // Recreated for each test, so its recorded captions and filters start empty and
    // captions.last() belongs to the current test.
    std::unique_ptr<FakeDialogChooser> m_chooser;
};

void TestPageOptionsDialog::init()
{
    m_env = std::make_unique<EditorTestEnvironment>();
    QVERIFY(m_env->isValid());
    m_chooser = std::make_unique<FakeDialogChooser>();
}

void TestPageOptionsDialog::cleanup()
{
    m_chooser.reset();
    m_env.reset();
}

void TestPageOptionsDialog::paperOfA4()
{
    PageOptionsDialog dialog;
    QCOMPARE(child<QTabWidget>(dialog, "tabWidget")->currentWidget()->objectName(),
             QStringLiteral("CommonTab"));
    // Raised from the form's -1, so the labels already speak of 0.
    QCOMPARE(child<QSpinBox>(dialog, "LeftMarginSpin")->value(), 0);
    QCOMPARE(child<QLabel>(dialog, "LeftMarginLabel")->text(), QStringLiteral("0.00 inches"));

    // The size label gives both units to two decimals: 210 / 25.4 = 8.27 and 297 / 25.4 = 11.69
    // inches.
    dialog.setPageInfo(QStringLiteral("A4"), QSizeF(210, 297));
    QCOMPARE(child<QLabel>(dialog, "PageFormatLabel")->text(), QStringLiteral("A4"));
    QCOMPARE(child<QLabel>(dialog, "PageSizeLabel")->text(),
             QStringLiteral("210x297 mm (8.27x11.69 inches)"));
    // A margin may take a quarter of its side, cut to whole millimetres: 210 / 4 = 52.5 gives 52
    // and 297 / 4 = 74.25 gives 74. Picture widths may reach the full 210 mm, while picture
    // heights share the 74 mm quarter.
    const struct
    {
        const char *spin;
        int maximum;
    } bounds[] = { { "LeftMarginSpin", 52 },          { "RightMarginSpin", 52 },
                   { "TopMarginSpin", 74 },           { "BottomMarginSpin", 74 },
                   { "HeaderPictureWidthSpin", 210 }, { "FooterPictureWidthSpin", 210 },
                   { "HeaderPictureHeightSpin", 74 }, { "FooterPictureHeightSpin", 74 } };
    for (const auto &bound : bounds)
        QCOMPARE(child<QSpinBox>(dialog, bound.spin)->maximum(), bound.maximum);

    // A stored 60 mm top margin fits in the height's quarter.
    dialog.setMargins(QMarginsF(10.9, 60, 70, 12));
    // margins() reads the integer spins back, so the left 10.9 comes back as 10, and the right 70
    // is held to the 52 mm bound.
    QCOMPARE(dialog.margins(), QMarginsF(10, 60, 52, 12));
}

void TestPageOptionsDialog::inchLabelFollowsTheSpin()
{
    PageOptionsDialog dialog;
    dialog.setPageInfo(QStringLiteral("A4"), QSizeF(210, 297));
    // Each spin's label follows a value change: 50 / 25.4 = 1.9685 shows as 1.97, and 20 / 25.4 =
    // 0.787 shows as 0.79.
    child<QSpinBox>(dialog, "LeftMarginSpin")->setValue(50);
    QCOMPARE(child<QLabel>(dialog, "LeftMarginLabel")->text(), QStringLiteral("1.97 inches"));
    child<QSpinBox>(dialog, "FooterPictureHeightSpin")->setValue(20);
    QCOMPARE(child<QLabel>(dialog, "FooterPictureHeightLabel")->text(),
             QStringLiteral("0.79 inches"));
}

void TestPageOptionsDialog::pictureKeepsItsProportions()
{
    PageOptionsDialog dialog;
    dialog.setPageInfo(QStringLiteral("A4"), QSizeF(210, 297));
    // A 400 x 100 picture ties the header's sides at 4:1; setting a picture from code does not
    // count as a change.
    dialog.setHeaderPicture(QPixmap::fromImage(EditorTestEnvironment::picture(400, 100)));
    QVERIFY(!dialog.headerPictureChanged());
    auto *width = child<QSpinBox>(dialog, "HeaderPictureWidthSpin");
    auto *height = child<QSpinBox>(dialog, "HeaderPictureHeightSpin");
    // The height follows the width at 200 / 4 = 50; then a height of 30 gives a width of 30 × 4 =
    // 120, and 120 / 25.4 = 4.72 inches.
    width->setValue(200);
    QCOMPARE(height->value(), 50);
    height->setValue(30);
    QCOMPARE(width->value(), 120);
    QCOMPARE(child<QLabel>(dialog, "HeaderPictureWidthLabel")->text(),
             QStringLiteral("4.72 inches"));
    QCOMPARE(dialog.headerSize(), QSizeF(120, 30));
    // The footer's sides are not tied to the header's picture.
    child<QSpinBox>(dialog, "FooterPictureWidthSpin")->setValue(100);
    // The footer height stays at its starting 0, because no footer picture ties it to the width.
    QCOMPARE(child<QSpinBox>(dialog, "FooterPictureHeightSpin")->value(), 0);
}

void TestPageOptionsDialog::withoutPictureSidesAreFree()
{
    PageOptionsDialog dialog;
    dialog.setPageInfo(QStringLiteral("A4"), QSizeF(210, 297));
    // A null picture gives no ratio, so the width moves alone and the height keeps its 20.
    dialog.setHeaderPicture(QPixmap());
    dialog.setHeaderSize(QSizeF(100, 20));
    child<QSpinBox>(dialog, "HeaderPictureWidthSpin")->setValue(200);
    QCOMPARE(dialog.headerSize(), QSizeF(200, 20));
}

void TestPageOptionsDialog::largePictureIsReducedWhenLoaded()
{
    const QString file = m_env->filePath(QStringLiteral("wide.png"));
    // On loading, the picture is reduced to 2000 pixels wide, and its height scales by 2000 /
    // 3000: 1000 × 2/3 = 666.7, rounded to 667.
    QVERIFY(EditorTestEnvironment::picture(3000, 1000).save(file));
    PageOptionsDialog dialog;
    dialog.setPageInfo(QStringLiteral("A4"), QSizeF(210, 297));
    // The fake chooser answers the load button's file dialog with this path and records the
    // dialog's caption and filter.
    m_chooser->nextFileName = file;
    child<QPushButton>(dialog, "HeaderLoadPictureButton")->click();
    QCOMPARE(m_chooser->captions.last(), QStringLiteral("Select an image"));
    QCOMPARE(m_chooser->filters.last(), QStringLiteral("JPEG (*.jpg *jpeg)\nPNG (*.png)"));
    QVERIFY(dialog.headerPictureChanged());
    QCOMPARE(dialog.headerPicture().size(), QSize(2000, 667));
    // The sides follow the reduced picture's physical size (529 x 176 mm at 96 dpi), each
    // held to its bound on the paper.
    QCOMPARE(dialog.headerSize(), QSizeF(210, 74));
}

void TestPageOptionsDialog::unreadablePictureChangesNothing()
{
    // A file holding plain text under a .png name cannot be read as a picture, so the footer keeps
    // its picture, its size and its unchanged flag.
    const QString file = m_env->filePath(QStringLiteral("broken.png"));
    QFile broken(file);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    PageOptionsDialog dialog;
    dialog.setPageInfo(QStringLiteral("A4"), QSizeF(210, 297));
    dialog.setFooterPicture(QPixmap::fromImage(EditorTestEnvironment::picture(40, 20)));
    dialog.setFooterSize(QSizeF(40, 20));
    m_chooser->nextFileName = file;
    child<QPushButton>(dialog, "FooterLoadPictureButton")->click();
    QVERIFY(!dialog.footerPictureChanged());
    QCOMPARE(dialog.footerPicture().size(), QSize(40, 20));
    QCOMPARE(dialog.footerSize(), QSizeF(40, 20));
    // An empty answer stands for a cancelled file dialog, which also leaves the flag unset.
    m_chooser->nextFileName.clear();
    child<QPushButton>(dialog, "FooterLoadPictureButton")->click();
    QVERIFY(!dialog.footerPictureChanged());
}

void TestPageOptionsDialog::alignments_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("pageNumbers");
    // In Qt::Alignment values, 36 is AlignHCenter (4) with AlignTop (32). Header and footer come
    // back with their horizontal flag plus AlignVCenter (128), so 4 + 128 = 132, while page
    // numbers keep top or bottom. Left (1) gives 129, and 33 for page numbers; 66 is AlignRight
    // (2) with AlignBottom (64), giving 130 and 66.
    QTest::newRow("centre with top") << 36 << 132 << 36;
    QTest::newRow("left") << 1 << 129 << 33;
    QTest::newRow("right at the bottom") << 66 << 130 << 66;
    // Without a horizontal flag the form's choice (left, top) stays.
    QTest::newRow("no horizontal flag") << 128 << 129 << 33;
}

void TestPageOptionsDialog::alignments()
{
    QFETCH(int, stored);
    QFETCH(int, block);
    QFETCH(int, pageNumbers);
    PageOptionsDialog dialog;
    // The same stored value goes to all three setters, so each row checks the block mapping and
    // the page number mapping side by side.
    dialog.setHeaderAlignment(stored);
    dialog.setFooterAlignment(stored);
    dialog.setPageNumbersAlignment(stored);
    QCOMPARE(dialog.headerAlignment(), block);
    QCOMPARE(dialog.footerAlignment(), block);
    QCOMPARE(dialog.pageNumbersAlignment(), pageNumbers);
}

void TestPageOptionsDialog::clearMarksThePictureChanged()
{
    PageOptionsDialog dialog;
    dialog.setPageInfo(QStringLiteral("A4"), QSizeF(210, 297));
    dialog.setHeaderPicture(QPixmap::fromImage(EditorTestEnvironment::picture(40, 20)));
    dialog.setHeaderSize(QSizeF(40, 20));
    // Clearing counts as a change: the picture becomes null, both sides drop to zero and the
    // picture panel is emptied.
    child<QPushButton>(dialog, "HeaderClearPictureButton")->click();
    QVERIFY(dialog.headerPictureChanged());
    QVERIFY(dialog.headerPicture().isNull());
    QCOMPARE(dialog.headerSize(), QSizeF(0, 0));
    QCOMPARE(child<MultiImagePanel>(dialog, "HeaderPicture")->count(), 0);
}

QTEST_MAIN(TestPageOptionsDialog)
#include "tst_pageoptionsdialog.moc"

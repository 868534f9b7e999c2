#include "../diagrams/auratesttools.h"
#include "pngcheck.h"
#include "../paintedtext.h"

#include "compare/ui/comparefieldswidget.h"
#include "core/textutils.h"
#include "diagrams/auraview.h"
#include "diagrams/aurawidget.h"
#include "views/multiimagepanel.h"

#include <QGridLayout>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

QToolButton *button(CompareFieldsWidget &widget, const char *name)
{
    return widget.findChild<QToolButton *>(QLatin1String(name));
}

} // namespace

class TestCompareFieldsWidget : public QObject
{
    Q_OBJECT

private slots:
    void pictureIndexFollowsButtons_data();
    void pictureIndexFollowsButtons();
    void finishLoadingShowsFrontContrast();
    void viewsArePaddedToTheirLargestPicture();
    void panelsFillRowsOfThree();
    void savedPictureSize_data();
    void savedPictureSize();
    void originalImageTurnsBackgroundsBlack();
    void palettesLieOnTheWindow_data();
    void palettesLieOnTheWindow();
    void lastEnergyCaption();

private:
    // Adds experiments with pictures of these sizes, each through the chart as a window does.
    void load(CompareFieldsWidget &widget, const QVector<QSize> &sizes);

    AuraWidget m_aura;
    std::vector<std::unique_ptr<DataFile>> m_data;
};

void TestCompareFieldsWidget::load(CompareFieldsWidget &widget, const QVector<QSize> &sizes)
{
    widget.clear();
    m_aura.clear();
    for (const QSize &size : sizes) {
        AuraViewFixture fixture;
        fixture.picture = size;
        fixture.centre = QPoint(size.width() / 2, size.height() / 2);
        auto data = std::make_unique<DataFile>();
        QVERIFY(loadAuraField(*data, fixture));
        QVERIFY(m_aura.addExperiment(data.get(), QStringLiteral("x")));
        widget.addExperiment(data.get(), &m_aura);
        m_data.push_back(std::move(data));
    }
    widget.finishLoading();
}

void TestCompareFieldsWidget::pictureIndexFollowsButtons_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("palette");
    QTest::addColumn<int>("index");
    QTest::newRow("right, energy") << "CompareEFieldProjRightButton"
                                   << "ShowOldPaletteButton" << 5;
    QTest::newRow("left, original") << "CompareEFieldProjLeftButton"
                                    << "ShowOriginalImageButton" << 0;
    QTest::newRow("front, original") << "CompareEFieldProjFrontButton"
                                     << "ShowOriginalImageButton" << 1;
    QTest::newRow("left, contrast") << "CompareEFieldProjLeftButton"
                                    << "ShowNewPaletteButton" << 6;
    QTest::newRow("right, contrast") << "CompareEFieldProjRightButton"
                                     << "ShowNewPaletteButton" << 8;
}

void TestCompareFieldsWidget::pictureIndexFollowsButtons()
{
    QFETCH(QString, view);
    QFETCH(QString, palette);
    QFETCH(int, index);
    CompareFieldsWidget widget;
    load(widget, { QSize(400, 300), QSize(400, 300) });
    QCOMPARE(widget.panel(0)->count(), 9);
    button(widget, view.toLatin1())->click();
    button(widget, palette.toLatin1())->click();
    for (int i = 0; i < widget.count(); ++i)
        QCOMPARE(widget.panel(i)->currentIndex(), index);
}

void TestCompareFieldsWidget::finishLoadingShowsFrontContrast()
{
    CompareFieldsWidget widget;
    // Front and contrast already checked: the panels still leave the last picture added.
    load(widget, { QSize(400, 300) });
    load(widget, { QSize(400, 300), QSize(300, 200) });
    for (int i = 0; i < widget.count(); ++i)
        QCOMPARE(widget.panel(i)->currentIndex(), 7);

    button(widget, "CompareEFieldProjLeftButton")->click();
    button(widget, "ShowOldPaletteButton")->click();
    load(widget, { QSize(400, 300) });
    QCOMPARE(widget.panel(0)->currentIndex(), 7);
    QVERIFY(button(widget, "CompareEFieldProjFrontButton")->isChecked());
    QVERIFY(button(widget, "ShowNewPaletteButton")->isChecked());
}

void TestCompareFieldsWidget::viewsArePaddedToTheirLargestPicture()
{
    CompareFieldsWidget widget;
    load(widget, { QSize(400, 300), QSize(300, 360) });
    const QImage largest = widget.panel(0)->pixmap(1).toImage();
    QVERIFY(largest.width() >= 400);
    QVERIFY(largest.height() >= 360);
    for (int p = 0; p < 2; ++p)
        for (int i = 0; i < 9; ++i)
            QCOMPARE(widget.panel(p)->pixmap(i).size(), largest.size());

    // The first experiment is lower than the largest: its margins above and below are padding,
    // black for the original image and transparent for the palettes.
    const QImage original = widget.panel(0)->pixmap(1).toImage();
    QCOMPARE(original.pixelColor(original.width() / 2, 0), QColor(Qt::black));
    for (int i : { 4, 7 }) {
        const QImage palette = widget.panel(0)->pixmap(i).toImage();
        QCOMPARE(palette.pixelColor(palette.width() / 2, 0).alpha(), 0);
    }
}

void TestCompareFieldsWidget::panelsFillRowsOfThree()
{
    CompareFieldsWidget widget;
    load(widget, QVector<QSize>(4, QSize(200, 150)));
    auto *grid = widget.findChild<QGridLayout *>(QStringLiteral("CompareEfieldsLayout"));
    QVERIFY(grid);
    QCOMPARE(grid->itemAtPosition(0, 2)->widget(), widget.panel(2));
    QCOMPARE(grid->itemAtPosition(1, 0)->widget(), widget.panel(3));
    QVERIFY(!grid->itemAtPosition(1, 1));

    load(widget, { QSize(200, 150) });
    QCOMPARE(widget.count(), 1);
    QCOMPARE(grid->itemAtPosition(0, 0)->widget(), widget.panel(0));
}

void TestCompareFieldsWidget::savedPictureSize_data()
{
    QTest::addColumn<int>("panels");
    QTest::addColumn<QString>("size");
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("one") << 1 << "500 700";
    QTest::newRow("two") << 2 << "1008 700";
    QTest::newRow("three") << 3 << "1516 700";
    QTest::newRow("four") << 4 << "1516 1408";
}

void TestCompareFieldsWidget::savedPictureSize()
{
    QFETCH(int, panels);
    QFETCH(QString, size);
    CompareFieldsWidget widget;
    load(widget, QVector<QSize>(panels, QSize(200, 150)));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fields.png"));
    QCOMPARE(widget.saveImage(file), !size.isEmpty());
    if (size.isEmpty()) {
        QVERIFY(!QFile::exists(file));
        return;
    }
    // The cells of the second row right of the fourth panel stay white.
    const QString probe =
        pngProbe(file, panels == 4 ? QList<QPoint> { QPoint(1200, 1000) } : QList<QPoint>());
    QCOMPARE(probe, panels == 4 ? size + QStringLiteral(" | 255 255 255") : size);
}

void TestCompareFieldsWidget::originalImageTurnsBackgroundsBlack()
{
    CompareFieldsWidget widget;
    load(widget, { QSize(200, 150), QSize(200, 150) });
    QCOMPARE(widget.panel(0)->bgColor(), QColor(Qt::transparent));
    button(widget, "ShowOriginalImageButton")->click();
    for (int i = 0; i < 2; ++i)
        QCOMPARE(widget.panel(i)->bgColor(), QColor(Qt::black));
    // The palettes lie on the paper again: what the panels lie on, the window on screen and white
    // in the saved picture.
    button(widget, "ShowOldPaletteButton")->click();
    for (int i = 0; i < 2; ++i)
        QCOMPARE(widget.panel(i)->bgColor(), QColor(Qt::transparent));

    // A panel added while the original image is chosen still starts transparent, and the load's
    // return to the contrast palette leaves it so.
    button(widget, "ShowOriginalImageButton")->click();
    widget.clear();
    widget.addExperiment(m_data.back().get(), &m_aura);
    QCOMPARE(widget.panel(0)->bgColor(), QColor(Qt::transparent));
    widget.finishLoading();
    QCOMPARE(widget.panel(0)->bgColor(), QColor(Qt::transparent));
}

// The palettes draw the glow on white paper. On screen the panels show it on the window's colour,
// as the energy field's own tab does (a dark window shows no white box), whichever palette was
// chosen before; the saved picture keeps it white.
void TestCompareFieldsWidget::palettesLieOnTheWindow_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<bool>("originalBefore"); // the original image chosen once before
    QTest::newRow("dark window") << QColor(0x1E, 0x1E, 0x1E) << false;
    QTest::newRow("dark window, after the original image") << QColor(0x1E, 0x1E, 0x1E) << true;
    QTest::newRow("light window") << QColor(Qt::white) << false;
}

void TestCompareFieldsWidget::palettesLieOnTheWindow()
{
    QFETCH(QColor, window);
    QFETCH(bool, originalBefore);
    QWidget ground;
    fillWithWindowColour(&ground, window);
    auto *layout = new QVBoxLayout(&ground);
    auto *widget = new CompareFieldsWidget(&ground);
    layout->addWidget(widget);
    ground.resize(900, 600);
    load(*widget, { QSize(400, 300), QSize(400, 300) });
    if (originalBefore)
        button(*widget, "ShowOriginalImageButton")->click();
    button(*widget, "ShowNewPaletteButton")->click();
    ground.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ground));
    // The fixture's glow ring lies around the picture's centre, on paper inside and out.
    MultiImagePanel *panel = widget->panel(0);
    const QImage shown = panel->grab().toImage();
    const QPoint centre = panel->contentsRect().center();
    QCOMPARE(shown.pixelColor(centre), window);
    int paper = 0;
    int white = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            paper += QColor(pixel) == window;
            white += (pixel | 0xFF000000u) == 0xFFFFFFFFu;
        }
    // Mostly the window, and on a dark one no white but a few caption strokes at most.
    QVERIFY2(paper > shown.width() * shown.height() / 2, qPrintable(QString::number(paper)));
    if (window != Qt::white)
        QVERIFY2(white < shown.width() * shown.height() / 100, qPrintable(QString::number(white)));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fields.png"));
    QVERIFY(widget->saveImage(file));
    const QImage saved(file);
    QCOMPARE(saved.size(), QSize(1008, 700));
    QCOMPARE(saved.pixelColor(250, 350), QColor(Qt::white));
    QCOMPARE(saved.pixelColor(504, 350), QColor(Qt::white));
}

void TestCompareFieldsWidget::lastEnergyCaption()
{
    CompareFieldsWidget widget;
    widget.setLastEnergyCaption(&m_aura); // no panel: nothing happens
    load(widget, { QSize(200, 150), QSize(200, 150) });
    const QString before = widget.panel(1)->subCaption(1);
    m_aura.recalculateLast(m_data.back()->fingerParams(), 123.0);
    widget.setLastEnergyCaption(&m_aura);
    const QString expected =
        energyText(m_aura.auraView(m_aura.currentIndex(), 1).energy, true, false);
    QCOMPARE(widget.panel(1)->subCaption(1), expected);
    QVERIFY(expected != before);
    QCOMPARE(widget.panel(1)->subCaption(4), before);
    QCOMPARE(widget.panel(0)->subCaption(1), before);
}

QTEST_MAIN(TestCompareFieldsWidget)
#include "tst_comparefieldswidget.moc"

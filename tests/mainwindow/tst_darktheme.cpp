// Pages stay paper in both themes, while what is drawn for the screen follows the theme. The full
// scan's report, opened from its result window (Report, OK in its options), shows white paper with
// the text in the document's own colours (the printer's black where a text names none), so does a
// line typed into it, and so does the page setup's preview of the footer picture. In the dark
// theme the result window's energy field and chakra pictures lie on the window's colour rather
// than in white boxes, as do the comparison's energy-field projections on its Compare tab, the
// energy view details' hint reads as well as on white, and the settings' tab icons stand out from
// their tabs; pictures saved keep their white. The products pages show their text in the theme's
// colours (the report's black where the page lies on no colour of its own), and their PDF is black
// on white. The theme is chosen as the user chooses it, in the main window's settings, before the
// window opens or while it is open.

#include "../device/devicetestenv.h"
#include "../diagrams/auratesttools.h"
#include "../reports/energyreporttools.h"
#include "../reports/pagetesttools.h"
#include "../web/localservice.h"
#include "mainwindowtools.h"
#include "compare/compare.h"
#include "compare/ui/comparefieldswidget.h"
#include "compare/ui/comparewindow.h"
#include "core/imageutils.h"
#include "core/systemthemesource.h"
#include "core/ui/thememanager.h"
#include "diagrams/auradetailswidget.h"
#include "diagrams/aurawidget.h"
#include "energy/energywindow.h"
#include "energy/energywindowform.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/settingsdialog.h"
#include "reports/pagedecoration.h"
#include "reports/ui/editdocumentwindow.h"
#include "reports/ui/exttextbrowser.h"
#include "reports/ui/exttextedit.h"
#include "tests/paintedtext.h"
#include "views/fingerpanel.h"
#include "views/multiimagepanel.h"
#include "web/networkmanager.h"
#include "web/userdata.h"
#include "widgets/cardwidget.h"
#include "widgets/guihelpers.h"
#include "widgets/simpleimagepanel.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

constexpr double normalText = 4.5;
// A hint of a few words in a small font: it keeps on black what its grey has on white.
constexpr double hintContrast = 7.0;
// What an icon needs to stand out from what it lies on.
constexpr double iconContrast = 3.0;

enum Subject {
    ReportLines, // lines of the report whose text names no colour
    ReportColours, // texts of the report with a colour of their own
    TypedLine, // a line the user types into the report
    PageSetupPreview, // the page setup's footer picture box, without a picture
    EnergyFieldTab,
    EnergyFieldCard,
    ChakrasCard,
    CardsShownAfter, // both cards, the summary shown after a switch made on another tab
    Descriptions, // the headings of the tooth's and the vertebra's descriptions
    EnergyViewHint,
    SettingsTabIcons,
    SavedEnergyField,
    SavedChakras,
    ProductsTab, // the service's product recommendations
    NutritionProductsTab, // the finger sectors' nutrition products
    SavedProducts, // the products tab's PDF
    CompareTab, // the comparison's energy-field projections
};

const QByteArray kAccount = R"({
    "scan": {"full_scan": true, "full_scan_name": "Full Scan"},
    "view": {"report": true, "efield": true, "efield_sectors": true, "chakras": true,
             "chakras_description": true, "lifestyle": true, "analysis": true,
             "analysis_name": "Analysis", "diagram": true, "fingers": true, "products": true},
    "database": {"can_edit": true}
})";

// The products the service recommends for the scan, as its report data: descriptions in the
// report's black (the service's own markup, paragraphs), no pictures.
const QByteArray kProducts = R"({"items": [
    {"title": "Breathing practice",
     "description": "<p>A short daily breathing practice for calm and focus.</p>",
     "url": "https://shop.example.com/breathing"},
    {"title": "Herbal tea", "description": "<p>A caffeine-free evening blend for a restful night.</p>",
     "url": "https://shop.example.com/tea"}]})";

// The right fore finger with a sector of low and one of high energy (C): the nutrition products
// list it under the finger's heading, each on its energy's colour.
const QString kFingers = QStringLiteral(
    "<fingers><R2><common><Finger value=\"1\"/><Area value=\"100\"/></common><sectors>"
    "<Area0 value=\"10\"/><EnergyI0 value=\"1.5\"/><Name0 value=\"Sacrum\"/>"
    "<Area1 value=\"10\"/><EnergyI1 value=\"8.5\"/><Name1 value=\"Liver\"/>"
    "</sectors></R2></fingers></energy>");

constexpr int kProductsScanId = 9401;
// The two scans the comparison shows.
constexpr int kComparedIds[] = { 9411, 9412 };

// The desktop's preference stays out of the test.
class LightSystem : public SystemThemeSource
{
public:
    bool isSystemDark() const override { return false; }
};

// The theme as the user chooses it: Account, Settings, Manual, Light or Dark, OK.
void chooseTheme(MainWindow &window, bool dark)
{
    ModalAnswer settings([dark](QWidget *dialog) {
        if (!qobject_cast<SettingsDialog *>(dialog))
            return false;
        for (const char *radio :
             { "ManualThemeRadio", dark ? "DarkThemeRadio" : "LightThemeRadio" })
            QTest::mouseClick(dialog->findChild<QRadioButton *>(QLatin1String(radio)),
                              Qt::LeftButton);
        return clickButton(dialog, QDialogButtonBox::Ok);
    });
    window.findChild<QAction *>(QStringLiteral("actionSettings"))->trigger();
    QVERIFY(settings.answered());
    QCOMPARE(ThemeManager::instance()->isDark(), dark);
}

QColor windowColour()
{
    return QApplication::palette().color(QPalette::Window);
}

// Whether a report block holds words that name no colour of their own.
bool namesNoColour(const QTextBlock &block)
{
    if (block.text().trimmed().isEmpty())
        return false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        if (format.isImageFormat() || format.hasProperty(QTextFormat::ForegroundBrush))
            return false;
    }
    return true;
}

// What the page shows of the characters from `start` on, to the end of their line or `length`
// characters on, brought into view first.
QImage pageText(QTextEdit *editor, int start, int length, QRect *area)
{
    QTextCursor cursor(editor->document());
    cursor.setPosition(start);
    editor->setTextCursor(cursor);
    editor->ensureCursorVisible();
    const QRect first = editor->cursorRect(cursor);
    QTextCursor end = cursor;
    end.movePosition(QTextCursor::EndOfLine);
    if (length > 0 && end.position() > start + length)
        end.setPosition(start + length);
    const QRect last = editor->cursorRect(end);
    *area = QRect(first.topLeft(), QPoint(last.left(), first.bottom()));
    return editor->viewport()->grab().toImage();
}

// Empty when the text lies on white paper and reads on it, else what it has.
QString onPaper(const QImage &image, const QRect &area, double minimum = normalText)
{
    const PaintedColours painted = paintedColours(image, area);
    if (painted.fill != paperColor())
        return QStringLiteral("the paper is %1").arg(painted.fill.name());
    return paintedTextShortfall(image, area, minimum);
}

// Empty when the part of the picture holds pixels of exactly that colour.
QString showsColour(const QImage &image, const QRect &area, const QColor &colour)
{
    const QRect part = area & image.rect();
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (image.pixel(x, y) == colour.rgb())
                return QString();
    return QStringLiteral("%1 is not drawn in its colour").arg(colour.name());
}

// Empty when a picture drawn for the screen lies on the window's colour: its commonest colour is
// that of the window or a tint of it (the chakra chart's zones lie over it), and on a window that
// is not white it holds no white box (a few white strokes are captions).
QString onWindow(const QImage &picture)
{
    const QColor window = windowColour();
    QHash<QRgb, int> counts;
    int white = 0;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xFF000000u;
            ++counts[pixel];
            white += pixel == 0xFFFFFFFFu;
        }
    }
    if (counts.isEmpty())
        return QStringLiteral("no picture");
    QRgb commonest = counts.constBegin().key();
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > counts.value(commonest))
            commonest = it.key();
    const double whiteShare = double(white) / (image.width() * image.height());
    if (contrastRatio(QColor(commonest), window) >= 2.0)
        return QStringLiteral("it lies on %1, the window is %2")
            .arg(QColor(commonest).name(), window.name());
    if (window != Qt::white && whiteShare > 0.02)
        return QStringLiteral("%1% of it is white").arg(qRound(whiteShare * 100));
    return QString();
}

// Empty when the texts of the view that the report wrote in its black read where they are shown
// (on the view's colour, or on a ground of their own); each names what it falls short of.
QString inkReads(QTextEdit *view)
{
    QStringList problems;
    int looked = 0;
    QTextDocument *document = view->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat() || format.isAnchor() || fragment.text().trimmed().isEmpty()
                || (format.hasProperty(QTextFormat::ForegroundBrush)
                    && format.foreground().color() != Qt::black))
                continue;
            ++looked;
            QRect area;
            const QImage image = pageText(view, fragment.position(), fragment.length(), &area);
            const QString problem = paintedTextShortfall(image, area, normalText);
            if (!problem.isEmpty())
                problems << QStringLiteral("\"%1\": %2").arg(fragment.text().left(30), problem);
        }
    }
    if (looked == 0)
        return QStringLiteral("no text in the report's black: %1").arg(view->toPlainText());
    return problems.join(QStringLiteral("; "));
}

// Empty when the saved picture keeps its white background.
QString onWhite(const QImage &picture)
{
    if (picture.isNull())
        return QStringLiteral("no picture written");
    for (const QPoint &corner : { QPoint(0, 0), QPoint(picture.width() - 1, picture.height() - 1) })
        if (picture.pixelColor(corner) != Qt::white)
            return QStringLiteral("its corner is %1").arg(picture.pixelColor(corner).name());
    return QString();
}

// Empty when every tab's icon stands out from the tab it lies on: each opaque colour of the icon
// as the tab bar draws it keeps an icon's contrast on the tab's fill, or is a cut-out about as
// light or dark as the fill itself.
QString iconsStandOut(QTabWidget *tabs)
{
    QTabBar *bar = tabs->tabBar();
    const QImage image = bar->grab().toImage();
    QStringList problems;
    for (int i = 0; i < bar->count(); ++i) {
        const QColor fill = paintedColours(image, bar->tabRect(i)).fill;
        const QImage icon = bar->tabIcon(i)
                                .pixmap(bar->iconSize(), QIcon::Normal,
                                        i == bar->currentIndex() ? QIcon::On : QIcon::Off)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32);
        if (icon.isNull()) {
            problems << QStringLiteral("%1: no icon").arg(bar->tabText(i));
            continue;
        }
        QSet<QRgb> colours;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                if (qAlpha(icon.pixel(x, y)) == 255)
                    colours.insert(icon.pixel(x, y));
        for (QRgb rgb : qAsConst(colours)) {
            const double ratio = contrastRatio(QColor(rgb), fill);
            if (ratio < iconContrast && ratio >= 1.25) {
                problems << QStringLiteral("%1: %2 on %3: %4")
                                .arg(bar->tabText(i), QColor(rgb).name(), fill.name())
                                .arg(ratio, 0, 'f', 2);
                break;
            }
        }
    }
    return problems.join(QStringLiteral("; "));
}

} // namespace

class TestDarkTheme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void viewsInTheTheme_data();
    void viewsInTheTheme();

private:
    // The full scan's report, opened from its summary's Report button and OK in its options.
    EditDocumentWindow *openReport(EnergyWindow &window);
    // The file the window saves from the tab's button, named in the save dialog; empty when none
    // was asked for.
    QString savedFile(EnergyWindow &window, QAction *tab, const char *button, const char *suffix);
    QString check(Subject subject, EnergyWindow &window);
    // The comparison of two full scans, opened on its Compare tab; switched to the theme after
    // it opened in the other one when asked.
    QString checkComparison(bool dark, bool switched);

    std::unique_ptr<DeviceTestEnv> m_env;
    std::unique_ptr<LocalService> m_service;
    std::unique_ptr<MainWindow> m_main;
    QTemporaryDir m_dir;
    std::unique_ptr<DataFile> m_scan;
    // A scan of the service (it has an identifier) whose products report is at hand.
    std::unique_ptr<DataFile> m_productsScan;
};

void TestDarkTheme::initTestCase()
{
    m_env = std::make_unique<DeviceTestEnv>();
    m_service = std::make_unique<LocalService>();
    QVERIFY2(m_service->isValid(), qPrintable(m_service->errors()));
    m_service->useForProgram();
    MainWindowEnv::setFunctions(kAccount);
    ThemeManager *theme = ThemeManager::instance();
    theme->init(QStringLiteral(":/theme"), QStringLiteral("light"), QStringLiteral("dark"));
    theme->setSystemThemeSource(new LightSystem);
    theme->setAuto(false);
    theme->setDark(false);
    m_main = std::make_unique<MainWindow>();
    // The full scan with an energy field as the service draws it: each view's palettes show the
    // glow on white, all round it.
    m_scan = EnergyTest::fullScan(m_dir,
                                  { { QStringLiteral("<efield>"), QStringLiteral("<unused>") },
                                    { QStringLiteral("</efield>"), QStringLiteral("</unused>") } });
    QVERIFY(m_scan);
    QVERIFY(loadAuraField(*m_scan, AuraViewFixture()));
    // A scan of a file: the report needs nothing of the service.
    m_scan->setExpId(-1);

    // The service's files at hand, as after their download: the products report of a scan, and
    // the two scans the comparison loads.
    ContentSourceManager *sources = ContentSourceManager::instance();
    DownloadSource *reports =
        sources->createDownloadSource(m_dir.filePath(QStringLiteral("reports")) + QLatin1Char('/'),
                                      ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
    DownloadSource *experiments = sources->createDownloadSource(
        m_dir.filePath(QStringLiteral("experiments")) + QLatin1Char('/'),
        ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    QVERIFY(reports && experiments);
    for (const QString &path :
         { reports->getTempCacheFileName(0), experiments->getTempCacheFileName(0) })
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile report(reports->getTempCacheFileName(kProductsScanId));
    QVERIFY(report.open(QIODevice::WriteOnly));
    QVERIFY(report.write(kProducts) == kProducts.size());
    report.close();
    m_productsScan = EnergyTest::fullScan(m_dir, { { QStringLiteral("</energy>"), kFingers } });
    QVERIFY(m_productsScan);
    m_productsScan->setExpId(kProductsScanId);
    for (int id : kComparedIds) {
        auto compared =
            EnergyTest::fullScan(m_dir,
                                 { { QStringLiteral("<efield>"), QStringLiteral("<unused>") },
                                   { QStringLiteral("</efield>"), QStringLiteral("</unused>") } });
        QVERIFY(compared);
        QVERIFY(loadAuraField(*compared, AuraViewFixture()));
        compared->setFileName(experiments->getTempCacheFileName(id));
        QVERIFY(compared->saveFile());
        QVERIFY(experiments->exists(id));
    }
}

void TestDarkTheme::cleanupTestCase()
{
    m_main.reset();
    ThemeManager::destroyInstance();
    UserData::destroyInstance();
    NetworkManager::destroyInstance();
    QVERIFY(m_service->stop());
    m_env.reset();
}

void TestDarkTheme::cleanup()
{
    // Windows a failed row left open.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<EditDocumentWindow *>(widget))
            widget->close();
}

void TestDarkTheme::viewsInTheTheme_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("switched"); // to that theme while the window is open
    const struct
    {
        const char *name;
        Subject subject;
        bool light; // a light row tells something
        bool switched; // a switch while open tells something
        bool dark = true; // a dark row tells something
    } rows[] = {
        { "report: text without a colour", ReportLines, true, true },
        { "report: text in its own colours", ReportColours, true, false },
        { "report: a typed line", TypedLine, true, false },
        { "page setup: footer preview", PageSetupPreview, true, false },
        { "energy field tab", EnergyFieldTab, true, true },
        { "summary: energy field card", EnergyFieldCard, true, true },
        { "summary: chakras card", ChakrasCard, true, true },
        { "summary shown after the switch: cards", CardsShownAfter, false, true, false },
        { "teeth and vertebrae: description headings", Descriptions, false, true, false },
        { "energy view details: hint", EnergyViewHint, true, false },
        { "settings: tab icons", SettingsTabIcons, true, false },
        { "saved energy field", SavedEnergyField, false, false },
        { "saved chakras", SavedChakras, false, false },
        { "products: descriptions", ProductsTab, true, true },
        { "nutrition products: finger headings and sectors", NutritionProductsTab, true, true },
        { "products: saved PDF", SavedProducts, false, false },
        { "comparison: energy-field projections", CompareTab, true, true },
    };
    for (const auto &row : rows) {
        if (row.light)
            QTest::addRow("light, %s", row.name) << int(row.subject) << false << false;
        if (row.dark)
            QTest::addRow("dark, %s", row.name) << int(row.subject) << true << false;
        if (row.switched)
            QTest::addRow("switched to dark, %s", row.name) << int(row.subject) << true << true;
    }
}

void TestDarkTheme::viewsInTheTheme()
{
    QFETCH(int, subject);
    QFETCH(bool, dark);
    QFETCH(bool, switched);
    chooseTheme(*m_main, switched ? !dark : dark);
    if (QTest::currentTestFailed())
        return;
    if (subject == SettingsTabIcons) {
        QString problem = QStringLiteral("no settings");
        ModalAnswer look([&problem](QWidget *dialog) {
            if (!qobject_cast<SettingsDialog *>(dialog))
                return false;
            problem =
                iconsStandOut(dialog->findChild<QTabWidget *>(QStringLiteral("MainTabWidget")));
            return clickButton(dialog, QDialogButtonBox::Cancel);
        });
        m_main->findChild<QAction *>(QStringLiteral("actionSettings"))->trigger();
        QVERIFY(look.answered());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        return;
    }
    if (subject == CompareTab) {
        const QString problem = checkComparison(dark, switched);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        return;
    }

    EnergyWindow window;
    window.resize(1400, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const bool products =
        subject == ProductsTab || subject == NutritionProductsTab || subject == SavedProducts;
    QVERIFY(window.setDataFile(products ? m_productsScan.get() : m_scan.get()));
    if (subject == CardsShownAfter)
        window.form()->actionEnergy_field->trigger();
    if (switched) {
        chooseTheme(*m_main, dark);
        if (QTest::currentTestFailed())
            return;
    }
    const QString problem = check(Subject(subject), window);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

EditDocumentWindow *TestDarkTheme::openReport(EnergyWindow &window)
{
    window.form()->actionSummary->trigger();
    ModalAnswer ok([](QWidget *dialog) {
        return dialog->inherits("FullReportOptionsDialog")
            && clickButton(dialog, QDialogButtonBox::Ok);
    });
    QTest::mouseClick(window.findChild<QToolButton *>(QStringLiteral("SummaryReportButton")),
                      Qt::LeftButton);
    EditDocumentWindow *report = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                report = window.findChild<EditDocumentWindow *>();
                return ok.answered() && report && report->isVisible();
            },
            kStepWaitMs)
        || !QTest::qWaitForWindowExposed(report))
        return nullptr;
    return report;
}

QString TestDarkTheme::savedFile(EnergyWindow &window, QAction *tab, const char *button,
                                 const char *suffix)
{
    const QString file = m_dir.filePath(QLatin1String(button) + QLatin1String(suffix));
    QFile::remove(file);
    tab->trigger();
    ModalAnswer name([file](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        auto *edit =
            dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!edit)
            return false;
        edit->setText(file);
        QTest::keyClick(edit, Qt::Key_Return);
        return true;
    });
    QTest::mouseClick(window.findChild<QToolButton *>(QLatin1String(button)), Qt::LeftButton);
    return name.answered() ? file : QString();
}

QString TestDarkTheme::checkComparison(bool dark, bool switched)
{
    Compare *compare = Compare::instance();
    compare->clear();
    int order = 0;
    for (int id : kComparedIds) {
        QSharedPointer<CardItem> card(new CardItem);
        card->setName(QStringLiteral("Anna"));
        QSharedPointer<ExpItem> experiment(new ExpItem);
        experiment->setId(id);
        experiment->setExptype(ExperimentTypes::FULL_SCAN);
        experiment->setDt(++order);
        compare->addExperiment(card, experiment);
    }
    compare->setExpType(ExperimentTypes::FULL_SCAN);
    CompareWindow window;
    window.resize(1400, 900);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return QStringLiteral("the comparison is not shown");
    window.loadExperiments(ExperimentTypes::FULL_SCAN);
    auto *fields = window.findChild<CompareFieldsWidget *>();
    if (!fields || fields->count() != 2)
        return QStringLiteral("not two projections");
    window.findChild<QAction *>(QStringLiteral("actionCompare"))->trigger();
    if (switched) {
        chooseTheme(*m_main, dark);
        if (QTest::currentTestFailed())
            return QStringLiteral("no switch");
    }
    // The contrast palette as opened, the energy palette, and the contrast palette again after the
    // original image (on black) was shown.
    QStringList problems;
    for (const char *palette :
         { "", "ShowOldPaletteButton", "ShowOriginalImageButton", "ShowNewPaletteButton" }) {
        if (*palette)
            QTest::mouseClick(fields->findChild<QToolButton *>(QLatin1String(palette)),
                              Qt::LeftButton);
        if (qstrcmp(palette, "ShowOriginalImageButton") == 0)
            continue;
        for (int i = 0; i < fields->count(); ++i) {
            const QString problem = onWindow(fields->panel(i)->grab().toImage());
            if (!problem.isEmpty())
                problems << QStringLiteral("%1, panel %2: %3")
                                .arg(QLatin1String(*palette ? palette : "as opened"))
                                .arg(i)
                                .arg(problem);
        }
    }
    compare->clear();
    return problems.join(QStringLiteral("; "));
}

QString TestDarkTheme::check(Subject subject, EnergyWindow &window)
{
    EnergyWindowForm *form = window.form();
    switch (subject) {
    case ReportLines:
    case ReportColours:
    case TypedLine:
    case PageSetupPreview: {
        EditDocumentWindow *report = openReport(window);
        if (!report)
            return QStringLiteral("no report window");
        const std::unique_ptr<EditDocumentWindow> closeAtEnd(report);
        ExtTextEdit *editor = report->editor();
        QTextDocument *document = editor->document();
        QStringList problems;
        int looked = 0;
        if (subject == ReportLines || subject == TypedLine) {
            for (QTextBlock block = document->begin(); block.isValid() && looked < 4;
                 block = block.next()) {
                if (!namesNoColour(block))
                    continue;
                ++looked;
                int length = 0;
                if (subject == TypedLine) {
                    const QString typed = QStringLiteral("Typed words ");
                    QTextCursor cursor(block);
                    editor->setTextCursor(cursor);
                    editor->setFocus();
                    QTest::keyClicks(editor, typed);
                    length = typed.size();
                    if (!block.text().startsWith(typed))
                        return QStringLiteral("nothing typed");
                    looked = 4;
                }
                QRect area;
                const QImage image = pageText(editor, block.position(), length, &area);
                const QString problem = onPaper(image, area);
                if (!problem.isEmpty())
                    problems << QStringLiteral("\"%1\": %2").arg(block.text().left(30), problem);
            }
        } else if (subject == ReportColours) {
            for (QTextBlock block = document->begin(); block.isValid() && looked < 4;
                 block = block.next()) {
                for (auto it = block.begin(); !it.atEnd() && looked < 4; ++it) {
                    const QTextFragment fragment = it.fragment();
                    const QTextCharFormat format = fragment.charFormat();
                    if (format.isImageFormat() || !format.hasProperty(QTextFormat::ForegroundBrush)
                        || fragment.text().trimmed().isEmpty())
                        continue;
                    ++looked;
                    QRect area;
                    const QImage image =
                        pageText(editor, fragment.position(), fragment.length(), &area);
                    const QString problem = showsColour(image, area, format.foreground().color());
                    if (!problem.isEmpty())
                        problems
                            << QStringLiteral("\"%1\": %2").arg(fragment.text().left(30), problem);
                }
            }
        } else {
            QString problem = QStringLiteral("no page setup");
            ModalAnswer look([&problem](QWidget *dialog) {
                auto *tabs = dialog->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
                auto *footer =
                    dialog->findChild<MultiImagePanel *>(QStringLiteral("FooterPicture"));
                if (!tabs || !footer)
                    return false;
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                                  tabs->tabBar()->tabRect(1).center());
                problem = onPaper(footer->grab().toImage(), footer->contentsRect());
                return clickButton(dialog, QDialogButtonBox::Cancel);
            });
            QTest::mouseClick(toolButtonForAction(report->findChild<QAction *>(
                                  QStringLiteral("actionPageOptions"))),
                              Qt::LeftButton);
            if (!look.answered())
                return QStringLiteral("no page setup");
            return problem;
        }
        if (looked == 0)
            return QStringLiteral("no text of that kind in the report");
        return problems.join(QStringLiteral("; "));
    }
    case EnergyFieldTab:
        form->actionEnergy_field->trigger();
        return onWindow(window.auraWidget()->grab().toImage());
    case EnergyFieldCard:
    case ChakrasCard: {
        CardWidget *card =
            subject == EnergyFieldCard ? window.energyFieldCard() : window.chakrasCard();
        return onWindow(card->findChild<SimpleImagePanel *>()->pixmap().toImage());
    }
    case CardsShownAfter: {
        form->actionSummary->trigger();
        QStringList problems;
        for (CardWidget *card : { window.energyFieldCard(), window.chakrasCard() }) {
            const QString problem =
                onWindow(card->findChild<SimpleImagePanel *>()->pixmap().toImage());
            if (!problem.isEmpty())
                problems << (card == window.energyFieldCard() ? QStringLiteral("energy field: ")
                                                              : QStringLiteral("chakras: "))
                        + problem;
        }
        return problems.join(QStringLiteral("; "));
    }
    case Descriptions: {
        // The heading is the one coloured text of each description.
        const QRegularExpression colour(QStringLiteral("color: (#[0-9a-fA-F]{6})"));
        QStringList problems;
        for (QLabel *label : { form->TeethLabel, form->VertebrasOrgansLabel }) {
            const QRegularExpressionMatch found = colour.match(label->text());
            if (!found.hasMatch()) {
                problems << label->objectName() + QStringLiteral(": no heading");
                continue;
            }
            const double contrast = contrastRatio(QColor(found.captured(1)), windowColour());
            if (contrast < normalText)
                problems << QStringLiteral("%1: %2 on %3: %4")
                                .arg(label->objectName(), found.captured(1), windowColour().name())
                                .arg(contrast, 0, 'f', 2);
        }
        return problems.join(QStringLiteral("; "));
    }
    case EnergyViewHint: {
        form->actionEnergy_field->trigger();
        FingerPanel *panel = window.auraDetails()->fingerPanel();
        const QImage image = panel->grab().toImage();
        return paintedTextShortfall(image, panel->contentsRect().adjusted(4, 4, -4, -4),
                                    hintContrast);
    }
    case SavedEnergyField:
        return onWhite(QImage(
            savedFile(window, form->actionEnergy_field, "EnergyFieldSaveAsPictureButton", ".png")));
    case SavedChakras:
        return onWhite(
            QImage(savedFile(window, form->actionChakras, "ChakraSaveAsPictureButton", ".png")));
    case ProductsTab:
    case NutritionProductsTab: {
        QAction *tab = subject == ProductsTab ? form->actionProducts : form->actionProducts2;
        ExtTextBrowser *browser =
            subject == ProductsTab ? window.productsBrowser() : window.products2Browser();
        if (!tab->isVisible() || (subject == ProductsTab && !window.productsReportReady()))
            return QStringLiteral("no products tab");
        tab->trigger();
        const QString expected = subject == ProductsTab ? QStringLiteral("breathing practice")
                                                        : QStringLiteral("Sacrum");
        if (!browser->isVisible() || !browser->toPlainText().contains(expected))
            return QStringLiteral("not shown: %1").arg(browser->toPlainText());
        return inkReads(browser);
    }
    case SavedProducts: {
        const QString file =
            savedFile(window, form->actionProducts, "ProductsSaveAsPDFButton", ".pdf");
        if (file.isEmpty())
            return QStringLiteral("no PDF asked for");
        const QList<QImage> pages = PageTest::pdfPages(file, 150);
        if (pages.isEmpty())
            return QStringLiteral("no PDF page");
        const QString paper = onWhite(pages.first());
        if (!paper.isEmpty())
            return paper;
        // The descriptions print in the report's black, not in the screen's light grey.
        if (PageTest::colourBox(pages.first(), Qt::black, 60).isNull())
            return QStringLiteral("no black text on the page");
        return QString();
    }
    case CompareTab:
    case SettingsTabIcons:
        break;
    }
    return QStringLiteral("no check");
}

QTEST_MAIN(TestDarkTheme)
#include "tst_darktheme.moc"

/*
 * Checks the theme manager and its recolouring proxy style. The tests cover how the remembered
 * light or dark choice and a hand-switched fake system theme decide which theme is applied, and
 * how palettes are built from the groups of palette.ini while sheets are read from style.css. They
 * also cover how icons are recoloured per theme and icon mode, and how the shipped sheets,
 * palettes and control pictures look once applied. Before each test, init() destroys the manager
 * singleton and loads a new settings file; most tests then call started(), which gives the manager
 * a FakeThemeSource and a themes folder, and then switch with setDark or setAuto. Results are read
 * back from the application palette, the application style sheet, the changed signal and pixels
 * grabbed from widgets.
 */
#include "core/appconfig.h"
#include "core/iconcache.h"
#include "core/imageutils.h"
#include "core/systemthemesource.h"
#include "core/ui/thememanager.h"
#include "core/ui/themeproxystyle.h"

#include <QtTest>
#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QPushButton>
#include <QListWidget>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTabBar>
#include <QToolButton>
#include <QScopeGuard>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// A system-theme source that the test switches by hand.
class FakeThemeSource : public SystemThemeSource
{
public:
    // Starts in the given state without emitting changed, so a manager that reads isSystemDark
    // during init takes it as the system's starting theme.
    explicit FakeThemeSource(bool dark)
        : m_dark(dark)
    { }
    bool isSystemDark() const override { return m_dark; }
    // Emits changed even when the state is unchanged, which lets autoFollowsTheSystem check that
    // the manager itself ignores a repeated report.
    void switchTo(bool dark)
    {
        m_dark = dark;
        emit changed(dark);
    }

private:
    // The value isSystemDark reports; only the constructor and switchTo set it.
    bool m_dark;
};

// Resource folder of the shipped themes; the tests address each theme as a subfolder named after
// it, such as light and dark, holding its palette.ini.
const QString shippedThemes = QStringLiteral(":/theme");

// Creates any missing parent folders first; QSaveFile makes the content appear only once commit
// succeeds, and a failing step is recorded as a test failure by QVERIFY.
void writeFile(const QString &path, const QByteArray &content)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    QVERIFY(file.commit());
}

// A pixmap of one grey level with a soft (half transparent) edge.
QPixmap greyIcon()
{
    // An 8 by 8 image filled with opaque grey 0x50, that is #505050, so uniformColour of the
    // unchanged icon reads #505050.
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(qRgba(0x50, 0x50, 0x50, 255));
    // Row 0 is half transparent (alpha 128), giving the soft edge whose alphas a recolouring must
    // keep and whose colour uniformColour checks within rounding only.
    for (int x = 0; x < 8; ++x)
        image.setPixel(x, 0, qRgba(0x50, 0x50, 0x50, 128));
    // One fully transparent pixel, skipped by uniformColour and reported as 0 by alphas().
    image.setPixel(3, 3, qRgba(0, 0, 0, 0));
    return QPixmap::fromImage(image);
}

// The grey icon plus one opaque non-grey pixel at (5,5), so uniformColour gives an invalid colour
// for it and the rules for coloured icons apply.
QPixmap colouredIcon()
{
    QImage image = greyIcon().toImage();
    image.setPixel(5, 5, qRgba(0xD6, 0x5C, 0x4F, 255));
    return QPixmap::fromImage(image);
}

// The colour of the opaque pixels when they all have one (else an invalid colour); pixels with
// some transparency may differ from it by rounding only.
QColor uniformColour(const QPixmap &pixmap)
{
    // ARGB32 is not premultiplied, so pixel() gives the stored channel values and the soft pixels'
    // colours can be compared directly in the second pass.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QColor opaque;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // First pass: only fully opaque pixels decide the colour; the first one sets it and
            // any pixel with another colour makes the result invalid at once.
            if (qAlpha(pixel) != 255)
                continue;
            if (opaque.isValid() && opaque.rgb() != (pixel | 0xFF000000))
                return QColor();
            opaque = QColor::fromRgb(pixel);
        }
    }
    // Second pass, run only when a colour was found: each half-transparent pixel may differ by at
    // most 2 per channel, so a soft pixel read back as 0x51 against 0x50 passes while 0x53 fails.
    for (int y = 0; opaque.isValid() && y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Fully transparent pixels carry no colour, and opaque ones were checked in the first
            // pass.
            if (qAlpha(pixel) == 0 || qAlpha(pixel) == 255)
                continue;
            if (qAbs(qRed(pixel) - opaque.red()) > 2 || qAbs(qGreen(pixel) - opaque.green()) > 2
                || qAbs(qBlue(pixel) - opaque.blue()) > 2)
                return QColor();
        }
    }
    // An image without any opaque pixel also ends here with an invalid colour.
    return opaque;
}

// A widget that notes the theme of the application's style sheet at each change of style.
class StyleChangeLog : public QWidget
{
public:
    using QWidget::QWidget;
    // One entry per StyleChange event, in the order received: dark, light or none by the opening
    // words of the application sheet at that moment.
    QStringList seen;

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange) {
            // The application's sheet is read, not the widget's own, because the manager applies
            // each theme through qApp->setStyleSheet, as the other tests check.
            const QString sheet = qApp->styleSheet();
            seen.append(sheet.startsWith(QLatin1String("/* The dark theme"))    ? "dark"
                            : sheet.startsWith(QLatin1String("/* The light theme")) ? "light"
                                                                                  : "none");
        }
        // Passes the event on so the widget's own handling of the style change still runs after
        // the note is taken.
        QWidget::changeEvent(event);
    }
};

// An editor that keeps three lines in view below a splitter's other pane, measured from its
// frame whenever the style changes (as the note editor beside the experiment list does).
class LinesEditor : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void changeEvent(QEvent *event) override
    {
        // The base class handles the event before the height is measured; with a line spacing of
        // 14 px and a 1 px frame the minimum becomes 3*14 + 2*1 = 44 px.
        QPlainTextEdit::changeEvent(event);
        if (event->type() == QEvent::StyleChange)
            setMinimumHeight(3 * fontMetrics().lineSpacing() + 2 * frameWidth());
    }
};

// A window of the widgets a theme styles: a list above an editor in a splitter, and the controls
// below them.
QWidget *themedWindow()
{
    // The layout and splitter make window the parent of every widget below, so deleting the
    // returned window deletes them all; the fixed size keeps the grabs of two such windows
    // comparable pixel for pixel.
    auto *window = new QWidget;
    window->resize(240, 260);
    auto *layout = new QVBoxLayout(window);
    auto *splitter = new QSplitter(Qt::Vertical);
    auto *list = new QListWidget;
    list->addItems({ "Anna", "Karl", "Mira" });
    splitter->addWidget(list);
    auto *editor = new LinesEditor;
    editor->setPlainText(QStringLiteral("Note"));
    splitter->addWidget(editor);
    // Stretch 99 to 1 gives nearly all spare height to the list, so the editor sits at the minimum
    // height LinesEditor sets on each style change, and a wrong measurement would show as a
    // different split between the two windows.
    splitter->setStretchFactor(0, 99);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter);
    layout->addWidget(new QLineEdit(QStringLiteral("Text")));
    auto *check = new QCheckBox(QStringLiteral("Check"));
    check->setChecked(true);
    layout->addWidget(check);
    auto *button = new QPushButton(QStringLiteral("Report"));
    // The class property is what the shipped sheets match with [class~=...] selectors, so this
    // button takes the btn-info rules and the label below the title rules.
    button->setProperty("class", QStringLiteral("btn-info"));
    layout->addWidget(button);
    auto *title = new QLabel(QStringLiteral("Summary"));
    title->setProperty("class", QStringLiteral("title"));
    layout->addWidget(title);
    // Both windows show without a focus (which the one shown last would take).
    for (QWidget *child : window->findChildren<QWidget *>())
        child->setFocusPolicy(Qt::NoFocus);
    // The caller owns the window and must delete it.
    return window;
}

// Lists each pixel's alpha, row by row, as strings: for the 8 by 8 grey icon that is 64 entries,
// the first eight 128 and entry 27 (row 3, column 3) 0. Two pixmaps give equal lists only with the
// same size and the same pattern of transparency, whatever their colours.
QStringList alphas(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QStringList result;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            result.append(QString::number(qAlpha(image.pixel(x, y))));
    return result;
}

} // namespace

// QtTest runs each private slot in turn, calling init() before it and, for a slot with a _data
// slot, once per data row.
class tst_ThemeManager : public QObject
{
    Q_OBJECT

    // The manager, following the given fake system (a light one when none is given), with the
    // themes of the given folder applied.
    static ThemeManager *started(FakeThemeSource *source = nullptr,
                                 const QString &folder = shippedThemes,
                                 const QString &lightName = QStringLiteral("light"),
                                 const QString &darkName = QStringLiteral("dark"))
    {
        // Relies on init() having destroyed the previous singleton, so instance() yields a fresh
        // manager here. The source is set before init because init reads the system theme at once,
        // and a light fake system is used when none is given.
        ThemeManager *manager = ThemeManager::instance();
        manager->setSystemThemeSource(source ? source : new FakeThemeSource(false));
        manager->init(folder, lightName, darkName);
        return manager;
    }

    // The style sheet of the application once the manager has applied the shipped theme.
    static QString appliedSheet(const QString &theme)
    {
        ThemeManager *manager = started();
        // Any name other than dark applies the light theme.
        manager->setDark(theme == QLatin1String("dark"));
        return qApp->styleSheet();
    }

private slots:
    // m_initialPalette keeps the application palette from before any manager changed it, so init()
    // can restore it for each test.
    void initTestCase()
    {
        // Every settings file and theme folder below lives in m_dir, so it must exist.
        QVERIFY(m_dir.isValid());
        m_initialPalette = QApplication::palette();
    }

    void init()
    {
        // Each test starts from a fresh manager, a fresh settings file and a plain application.
        ThemeManager::destroyInstance();
        // A new numbered file per test (config-1.ini, config-2.ini, ...) keeps theme/auto and
        // theme/dark stored by one test from reaching the next, since the temporary folder is not
        // emptied between tests.
        m_configPath = m_dir.filePath(QStringLiteral("config-%1.ini").arg(++m_configCount));
        AppConfig::instance()->load(m_configPath);
        // Clearing the sheet and restoring the palette undoes what the previous manager applied,
        // so tests that check what is kept or replaced start from the plain application.
        qApp->setStyleSheet(QString());
        QApplication::setPalette(m_initialPalette);
    }

    void cleanupTestCase()
    {
        // The manager goes first because its destructor stores the choice in AppConfig, as
        // destructorStoresTheChoice shows, and AppConfig must still exist then.
        ThemeManager::destroyInstance();
        AppConfig::destroyInstance();
    }

    // An invalid QVariant means the key is not written. With nothing stored auto is on. In auto
    // mode the system decides and a stored dark flag is ignored. In manual mode the stored flag
    // decides, and a missing flag means light.
    void initAppliesRememberedTheme_data()
    {
        QTest::addColumn<QVariant>("autoSetting");
        QTest::addColumn<QVariant>("darkSetting");
        QTest::addColumn<bool>("systemDark");
        QTest::addColumn<bool>("expectAuto");
        QTest::addColumn<bool>("expectDark");
        QTest::newRow("nothing stored, system light")
            << QVariant() << QVariant() << false << true << false;
        QTest::newRow("nothing stored, system dark")
            << QVariant() << QVariant() << true << true << true;
        QTest::newRow("auto, system dark, dark stored off")
            << QVariant(true) << QVariant(false) << true << true << true;
        QTest::newRow("auto, system light, dark stored on")
            << QVariant(true) << QVariant(true) << false << true << false;
        QTest::newRow("manual dark, system light")
            << QVariant(false) << QVariant(true) << false << false << true;
        QTest::newRow("manual light, system dark")
            << QVariant(false) << QVariant(false) << true << false << false;
        QTest::newRow("manual, dark not stored")
            << QVariant(false) << QVariant() << true << false << false;
    }

    void initAppliesRememberedTheme()
    {
        QFETCH(QVariant, autoSetting);
        QFETCH(QVariant, darkSetting);
        QFETCH(bool, systemDark);
        QFETCH(bool, expectAuto);
        QFETCH(bool, expectDark);
        // Only valid variants are written, so the nothing-stored rows exercise the manager's
        // defaults.
        if (autoSetting.isValid())
            AppConfig::instance()->setValue("theme/auto", autoSetting);
        if (darkSetting.isValid())
            AppConfig::instance()->setValue("theme/dark", darkSetting);
        ThemeManager *manager = ThemeManager::instance();
        manager->setSystemThemeSource(new FakeThemeSource(systemDark));
        // The spy exists before init, so a count of zero proves that applying the remembered theme
        // at start-up emits no changed signal.
        QSignalSpy spy(manager, &ThemeManager::changed);
        manager->init(shippedThemes, "light", "dark");
        QCOMPARE(manager->isAuto(), expectAuto);
        QCOMPARE(manager->isDark(), expectDark);
        // #1E1E1E and #FFFFFF are the Window colours of the shipped dark and light palettes, as
        // shippedPalettes also checks.
        QCOMPARE(QApplication::palette().color(QPalette::Window),
                 QColor(expectDark ? "#1E1E1E" : "#FFFFFF"));
        // The shipped sheets open with a comment naming their theme, which is how these tests tell
        // which one is applied.
        QVERIFY(
            qApp->styleSheet().startsWith(expectDark ? "/* The dark theme" : "/* The light theme"));
        QCOMPARE(spy.count(), 0);
    }

    // In auto mode each system switch that alters the theme applies the new palette and emits
    // changed once, carrying the new dark state.
    void autoFollowsTheSystem()
    {
        auto *source = new FakeThemeSource(false);
        ThemeManager *manager = started(source);
        QSignalSpy spy(manager, &ThemeManager::changed);
        QVERIFY(!manager->isDark());

        // The first switch to dark: one signal carrying true.
        source->switchTo(true);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.takeFirst().at(0).toBool(), true);
        QVERIFY(manager->isDark());
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor("#1E1E1E"));

        source->switchTo(true); // already dark: nothing to do
        QCOMPARE(spy.count(), 0);

        // Back to light: one more signal, now carrying false.
        source->switchTo(false);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.takeFirst().at(0).toBool(), false);
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor("#FFFFFF"));
    }

    void manualModeIgnoresTheSystemUntilAutoReturns()
    {
        auto *source = new FakeThemeSource(false);
        ThemeManager *manager = started(source);
        QSignalSpy spy(manager, &ThemeManager::changed);

        // In manual mode the light theme stays although the system turns dark.
        manager->setAuto(false);
        source->switchTo(true);
        QVERIFY(!manager->isDark());
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor("#FFFFFF"));

        // Turning auto back on applies the system's theme at once, without the signal.
        manager->setAuto(true);
        QVERIFY(manager->isAuto());
        QVERIFY(manager->isDark());
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor("#1E1E1E"));
        QCOMPARE(spy.count(), 0);

        // Turning it off keeps what is shown.
        source->switchTo(false);
        // Auto is on again, so the system's return to light emits changed once.
        QCOMPARE(spy.count(), 1);
        // Turning auto off twice keeps the light theme the system has just set.
        manager->setAuto(false);
        manager->setAuto(false);
        QVERIFY(!manager->isDark());
    }

    // setDark applies the theme but leaves auto mode on, as isAuto shows, and emits no changed
    // signal; in these tests the signal is seen only after a system switch.
    void setDarkAppliesWithoutSignal()
    {
        ThemeManager *manager = started();
        QSignalSpy spy(manager, &ThemeManager::changed);
        manager->setDark(true);
        QVERIFY(manager->isDark());
        QVERIFY(manager->isAuto());
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor("#1E1E1E"));
        // Applying the applied theme again restores what someone else changed.
        qApp->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
        manager->setDark(true);
        QVERIFY(qApp->styleSheet().startsWith("/* The dark theme"));
        QCOMPARE(spy.count(), 0);
    }

    // Each theme's palette is read from disk the first time it is applied and reused after that:
    // rewriting both files with #303030 and #404040 changes nothing, so switching back shows
    // #101010 and #202020 again.
    void palettesAreBuiltOnce()
    {
        const QString folder = m_dir.filePath("once");
        writeFile(folder + "/day/palette.ini", "[all]\nWindow=#101010\n");
        writeFile(folder + "/night/palette.ini", "[all]\nWindow=#202020\n");
        ThemeManager *manager = started(nullptr, folder, "day", "night");
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor("#101010"));
        manager->setDark(true);
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor("#202020"));

        writeFile(folder + "/day/palette.ini", "[all]\nWindow=#303030\n");
        writeFile(folder + "/night/palette.ini", "[all]\nWindow=#404040\n");
        manager->setDark(false);
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor("#101010"));
        // Two calls in a row still apply the palette built at the first switch, not the rewritten
        // file.
        manager->setDark(true);
        manager->setDark(true);
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor("#202020"));
    }

    // [all] sets every group, and [active], [inactive] and [disabled] then override one group
    // each; Disabled Base keeps #121212 from [all] because only the active and inactive groups
    // name Base again.
    void paletteGroupsOverrideAll()
    {
        const QString folder = m_dir.filePath("groups");
        writeFile(folder + "/light/palette.ini",
                  "[all]\nText=#111111\nBase=#121212\nToolTipBase=#131313\nNoRole=#FF0000\n"
                  "Windowtext=#FF0000\nHighlight=not-a-colour\n"
                  "[active]\nBase=#222222\n"
                  "[inactive]\nBase=#333333\n"
                  "[disabled]\nText=#444444\n");
        // A known base palette of #808080 shows which roles the file left untouched.
        QApplication::setPalette(QPalette(QColor("#808080")));
        const QPalette before = QApplication::palette();
        started(nullptr, folder);
        const QPalette palette = QApplication::palette();
        QCOMPARE(palette.color(QPalette::Active, QPalette::Text), QColor("#111111"));
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::Text), QColor("#111111"));
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Text), QColor("#444444"));
        QCOMPARE(palette.color(QPalette::Active, QPalette::Base), QColor("#222222"));
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::Base), QColor("#333333"));
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Base), QColor("#121212"));
        QCOMPARE(palette.color(QPalette::Active, QPalette::ToolTipBase), QColor("#131313"));
        // Names are matched exactly; other keys are ignored and roles not named keep their colour.
        QCOMPARE(palette.color(QPalette::Active, QPalette::WindowText),
                 before.color(QPalette::Active, QPalette::WindowText));
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Window),
                 before.color(QPalette::Disabled, QPalette::Window));
        // A value that is not a colour leaves the role with an invalid colour rather than the base
        // palette's.
        QVERIFY(!palette.color(QPalette::Active, QPalette::Highlight).isValid());
    }

    // palette.ini also holds the style sheet's colours in a [style] group, whose keys may well
    // share names with colour roles; the palette is built from the same file without them.
    void styleGroupLeavesThePaletteAlone_data()
    {
        // Each row pairs a palette.ini without a [style] group with the same groups plus one; the
        // first two rows put a [style] full of role names after and before the palette groups.
        QTest::addColumn<QByteArray>("paletteGroups");
        QTest::addColumn<QByteArray>("withStyleGroup");
        const QByteArray ownGroups = "[all]\nWindow=#101010\nText=#202020\n"
                                     "[active]\nBase=#303030\n[disabled]\nText=#404040\n";
        const QByteArray roleNames = "[style]\nWindow=#FF0000\nText=#FF0000\nBase=#FF0000\n"
                                     "Highlight=#FF0000\nInputText=#FF0000\n";
        QTest::newRow("role names in [style], last")
            << ownGroups << QByteArray(ownGroups + roleNames);
        QTest::newRow("role names in [style], first")
            << ownGroups << QByteArray(roleNames + ownGroups);
        for (const char *theme : { "light", "dark" }) {
            QFile file(shippedThemes + "/" + theme + "/palette.ini");
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray shipped = file.readAll();
            // The shipped files are cut at the line where [style] starts; a positive index means
            // some content comes before the group.
            const int style = shipped.indexOf("\n[style]");
            QVERIFY2(style > 0, theme);
            // [style] is the file's last group.
            QVERIFY(shipped.indexOf("\n[", style + 1) < 0);
            // left(style + 1) keeps everything up to and including the newline before [style], so
            // the row without the group is the shipped file minus that group.
            QTest::newRow(qPrintable(QStringLiteral("shipped %1").arg(theme)))
                << shipped.left(style + 1) << shipped;
        }
    }

    void styleGroupLeavesThePaletteAlone()
    {
        QFETCH(QByteArray, paletteGroups);
        QFETCH(QByteArray, withStyleGroup);
        // A numbered folder per row keeps one row's files apart from another's.
        const QString folder = m_dir.filePath(QStringLiteral("stylegroup-%1").arg(++m_folderCount));
        writeFile(folder + "/without/palette.ini", paletteGroups);
        writeFile(folder + "/with/palette.ini", withStyleGroup);
        QApplication::setPalette(QPalette(QColor("#808080")));
        // The file without [style] is the light theme and the one with it the dark theme, so
        // setDark(true) swaps one for the other and the two palettes must match brush for brush.
        ThemeManager *manager = started(nullptr, folder, "without", "with");
        const QPalette without = QApplication::palette();
        manager->setDark(true);
        const QPalette with = QApplication::palette();
        // Every group and role is compared, including those neither file names, which come from
        // the #808080 base in both.
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto colorGroup = QPalette::ColorGroup(group);
                const auto colorRole = QPalette::ColorRole(role);
                QVERIFY2(with.brush(colorGroup, colorRole) == without.brush(colorGroup, colorRole),
                         qPrintable(QStringLiteral("group %1, role %2: %3 instead of %4")
                                        .arg(group)
                                        .arg(role)
                                        .arg(with.color(colorGroup, colorRole).name(),
                                             without.color(colorGroup, colorRole).name())));
            }
        }
    }

    void missingFilesKeepWhatIsThere()
    {
        const QString folder = m_dir.filePath("missing");
        writeFile(folder + "/light/palette.ini", "[all]\nWindow=#FAFAFA\n");
        writeFile(folder + "/light/style.css", "QLabel { color: #123456; }");
        // The dark theme's folder exists but holds neither file.
        QDir().mkpath(folder + "/dark");
        ThemeManager *manager = started(nullptr, folder);
        // style.css becomes the whole application sheet, nothing added.
        QCOMPARE(qApp->styleSheet(), QStringLiteral("QLabel { color: #123456; }"));
        const QPalette light = QApplication::palette();
        QCOMPARE(light.color(QPalette::Window), QColor("#FAFAFA"));

        // No "style.css" and no "palette.ini": the sheet stays and the palette is a copy.
        manager->setDark(true);
        QVERIFY(manager->isDark());
        QCOMPARE(qApp->styleSheet(), QStringLiteral("QLabel { color: #123456; }"));
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor("#FAFAFA"));
    }

    // The non-ASCII characters in the comment would change under a Latin-1 read, so an exact match
    // shows the file is decoded as UTF-8.
    void styleSheetIsReadAsUtf8()
    {
        const QString folder = m_dir.filePath("utf8");
        const QString sheet = QStringLiteral("/* Größe ☀ */ QLabel { color: #010203; }");
        writeFile(folder + "/light/style.css", sheet.toUtf8());
        started(nullptr, folder);
        QCOMPARE(qApp->styleSheet(), sheet);
    }

    // Pixmaps cached under any key before a switch may hold the old theme's colours, so applying a
    // theme empties the cache.
    void applyingClearsThePixmapCache()
    {
        ThemeManager *manager = started();
        QVERIFY(QPixmapCache::insert(QStringLiteral("drawn for light"), greyIcon()));
        manager->setDark(true);
        QPixmap found;
        QVERIFY(!QPixmapCache::find(QStringLiteral("drawn for light"), &found));
    }

    void destructorStoresTheChoice()
    {
        // Manual dark is chosen, so the file must record auto off and dark on.
        ThemeManager *manager = started();
        manager->setAuto(false);
        manager->setDark(true);
        ThemeManager::destroyInstance();
        AppConfig::destroyInstance(); // writes the file
        QSettings file(m_configPath, QSettings::IniFormat);
        // QSettings reads the INI values back as the strings false and true.
        QCOMPARE(file.value("theme/auto").toString(), QStringLiteral("false"));
        QCOMPARE(file.value("theme/dark").toString(), QStringLiteral("true"));
    }

    void iconPixmaps_data()
    {
        // On dark, grey icons become #a6a6a6 normally and #ffffff when active or selected; on
        // light only the selected grey icon changes; selected coloured icons are left to the base
        // style in both themes.
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("grey");
        QTest::addColumn<QString>("expected"); // empty: the base style's result
        QTest::newRow("dark, normal, grey") << true << int(QIcon::Normal) << true << "#a6a6a6";
        QTest::newRow("dark, active, grey") << true << int(QIcon::Active) << true << "#ffffff";
        QTest::newRow("dark, selected, grey") << true << int(QIcon::Selected) << true << "#ffffff";
        // The normal state's light grey, halfway into the window colour.
        QTest::newRow("dark, disabled, grey") << true << int(QIcon::Disabled) << true << "#626262";
        QTest::newRow("light, disabled, grey") << false << int(QIcon::Disabled) << true << "";
        QTest::newRow("dark, selected, coloured") << true << int(QIcon::Selected) << false << "";
        QTest::newRow("light, normal, grey") << false << int(QIcon::Normal) << true << "";
        QTest::newRow("light, active, grey") << false << int(QIcon::Active) << true << "";
        QTest::newRow("light, selected, grey")
            << false << int(QIcon::Selected) << true << "#ffffff";
        QTest::newRow("light, selected, coloured") << false << int(QIcon::Selected) << false << "";
    }

    // The colours of a coloured icon that would vanish on the window colour are moved to the
    // contrast text needs, keeping their hue: moved on the dark theme, darkened on the light
    // one; colours that stand out and the alpha stay. Selected icons keep the base style's, and
    // disabled ones stand back from the window.
    void colouredIconsStandOutOnTheWindow_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("moved");
        // On the #1E1E1E window the dark blue and deep red must move and the green already stands
        // out; on white the dark blue stands out and the light green must be darkened.
        const QColor darkBlue(0x00, 0x46, 0x93);
        const QColor deepRed(0xD3, 0x11, 0x45);
        const QColor green(0x65, 0xB6, 0x88);
        const QColor lightGreen(0x6C, 0xB3, 0x3E);
        QTest::newRow("dark blue") << true << int(QIcon::Normal) << darkBlue << true;
        QTest::newRow("deep red") << true << int(QIcon::Normal) << deepRed << true;
        QTest::newRow("dark blue, hovered") << true << int(QIcon::Active) << darkBlue << true;
        QTest::newRow("green stands out") << true << int(QIcon::Normal) << green << false;
        QTest::newRow("selected") << true << int(QIcon::Selected) << darkBlue << false;
        QTest::newRow("disabled") << true << int(QIcon::Disabled) << darkBlue << false;
        QTest::newRow("light theme, dark blue stands out")
            << false << int(QIcon::Normal) << darkBlue << false;
        QTest::newRow("light theme, light green")
            << false << int(QIcon::Normal) << lightGreen << true;
        QTest::newRow("light theme, green, hovered")
            << false << int(QIcon::Active) << green << true;
        QTest::newRow("light theme, selected") << false << int(QIcon::Selected) << green << false;
    }

    void colouredIconsStandOutOnTheWindow()
    {
        QFETCH(bool, dark);
        QFETCH(int, mode);
        QFETCH(QColor, colour);
        QFETCH(bool, moved);
        // The same window colours as the shipped palettes.
        const QColor window = dark ? QColor(0x1E, 0x1E, 0x1E) : QColor(Qt::white);
        QImage picture = greyIcon().toImage();
        // Row 5, columns 2 to 5, gets the opaque colour and row 6 the same colour at alpha 100, so
        // (3,5) and (3,6) read the recoloured opaque and soft pixels.
        for (int x = 2; x < 6; ++x) {
            picture.setPixelColor(x, 5, colour);
            QColor edge = colour;
            edge.setAlpha(100);
            picture.setPixelColor(x, 6, edge);
        }
        ThemeProxyStyle style;
        style.setDark(dark);
        QStyleOption option;
        // The window colour reaches the style only through this option's palette.
        option.palette.setColor(QPalette::Window, window);
        const QImage result =
            style.generatedIconPixmap(QIcon::Mode(mode), QPixmap::fromImage(picture), &option)
                .toImage()
                .convertToFormat(QImage::Format_ARGB32);
        const QColor drawn = result.pixelColor(3, 5);
        // Unmoved rows: a normal icon keeps the colour exactly, while other modes either keep it
        // or come out faded below the 4.5 contrast ratio, as a disabled or base-style result may.
        if (!moved) {
            if (mode == QIcon::Normal)
                QCOMPARE(drawn.name(), colour.name());
            else
                QVERIFY(contrastRatio(drawn, window) < 4.5 || drawn == colour);
            return;
        }
        // A moved colour must reach a contrast ratio of at least 4.5 with the window while its HSL
        // hue stays within 3 degrees.
        QVERIFY2(contrastRatio(drawn, window) >= 4.5, qPrintable(drawn.name()));
        QVERIFY(qAbs(drawn.hslHue() - colour.hslHue()) <= 3);
        // The half-transparent edge takes the same colour and keeps its alpha.
        const QColor edge = result.pixelColor(3, 6);
        QCOMPARE(edge.alpha(), 100);
        // (its colour read back through the premultiplied alpha, so within rounding)
        QVERIFY2(qAbs(edge.red() - drawn.red()) <= 8 && qAbs(edge.green() - drawn.green()) <= 8
                     && qAbs(edge.blue() - drawn.blue()) <= 8,
                 qPrintable(edge.name() + QLatin1Char(' ') + drawn.name()));
        // The icon's grey moves too where it lacks contrast, and stays grey.
        const QColor grey = result.pixelColor(1, 1);
        // Pixel (1,1) is the icon's #505050 body; after any move it must meet the same threshold
        // and keep three equal channels.
        QVERIFY2(contrastRatio(grey, window) >= 4.5, qPrintable(grey.name()));
        QVERIFY(grey.red() == grey.green() && grey.green() == grey.blue());
    }

    // The program's icons (one per file, from the icon cache) follow the theme in their normal
    // state too: in the dark theme a grey icon turns light grey and the dark blue of the Full
    // Scan icon is lightened; in the light theme both stand out on white and are drawn as in their
    // files. A theme switch draws them again.
    void cachedIconsFollowTheTheme()
    {
        ThemeManager *manager = started();
        const QColor window(0x1E, 0x1E, 0x1E);
        // The first icon's file is drawn in grey and the second's holds the dark blue 0x004693
        // that the colour test also uses.
        const QIcon grey = IconCache::icon(QStringLiteral(":/images/icons/account-plus.svg"));
        const QIcon scan = IconCache::icon(QStringLiteral(":/images/icons/aura.svg"));
        // The colours of the icon's opaque pixels.
        const auto colours = [](const QIcon &icon) {
            // Only fully opaque pixels of a 24 by 24 pixmap are gathered, so antialiased edges add
            // no colours.
            const QImage image =
                icon.pixmap(QSize(24, 24)).toImage().convertToFormat(QImage::Format_ARGB32);
            QSet<QRgb> found;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) == 255)
                        found.insert(image.pixel(x, y) | 0xFF000000u);
            return found;
        };
        const QRgb darkBlue = qRgb(0x00, 0x46, 0x93);
        // The sequence dark, light, dark shows that each switch redraws the cached icons instead
        // of keeping the previous theme's pixmaps.
        for (bool dark : { true, false, true }) {
            manager->setDark(dark);
            const QSet<QRgb> greys = colours(grey);
            const QSet<QRgb> blues = colours(scan);
            QVERIFY(!greys.isEmpty());
            QVERIFY(!blues.isEmpty());
            // On dark the grey icon shows the light grey #a6a6a6; on light it shows #555555 from
            // its file and no #a6a6a6.
            QCOMPARE(greys.contains(qRgb(0xA6, 0xA6, 0xA6)), dark);
            QCOMPARE(greys.contains(qRgb(0x55, 0x55, 0x55)), !dark);
            QCOMPARE(blues.contains(darkBlue), !dark);
            if (!dark)
                continue;
            // On dark every opaque colour of the scan icon, not only the former dark blue, must
            // stand out on the window.
            for (QRgb colour : blues)
                QVERIFY2(contrastRatio(QColor(colour), window) >= 4.5,
                         qPrintable(QColor(colour).name()));
        }
    }

    // A search field's magnifier never lies under its text: not under text that fills the field,
    // nor under text that starts at the right edge, as Arabic does.
    void searchIconKeepsOutOfTheText_data()
    {
        // Each theme is checked with left-to-right and right-to-left text.
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("rightToLeft");
        for (const bool dark : { false, true })
            for (const bool rightToLeft : { false, true })
                QTest::addRow("%s, %s", dark ? "dark" : "light",
                              rightToLeft ? "right to left" : "left to right")
                    << dark << rightToLeft;
    }
    void searchIconKeepsOutOfTheText()
    {
        QFETCH(bool, dark);
        QFETCH(bool, rightToLeft);
        started()->setDark(dark);
        QLineEdit field;
        // The searchedit class selects the sheets' search-field rules.
        field.setProperty("class", QStringLiteral("searchedit"));
        field.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        // A focused field would also draw a blinking cursor, which the pixel comparison below
        // would count as text.
        field.setFocusPolicy(Qt::NoFocus); // no cursor among the text's pixels
        // The styled height from sizeHint; the 180 px width is what the long text below overflows.
        field.resize(180, field.sizeHint().height());
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        const QImage empty = field.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Longer than the field: it reaches the end of the room it is given.
        field.setText(rightToLeft
                          ? QStringLiteral("اكتب للبحث عن بطاقة باسمها أو بتاريخها")
                          : QStringLiteral("Type to search for a card by its name or date"));
        const QImage filled = field.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(filled.size(), empty.size());

        // The magnifier: what the empty field draws inside its frame that is not its background.
        const QRgb background = empty.pixel(empty.width() / 2, empty.height() / 2);
        QRect icon;
        // Scanning 3 px inside the edges skips the frame; every other pixel unlike the background
        // widens the rectangle by union.
        for (int y = 3; y < empty.height() - 3; ++y)
            for (int x = 3; x < empty.width() - 3; ++x)
                if (empty.pixel(x, y) != background)
                    icon |= QRect(x, y, 1, 1);
        // A valid rectangle under 24 px wide means a single small picture was found, not the frame
        // or a run of text.
        QVERIFY2(icon.isValid() && icon.width() < 24,
                 qPrintable(QStringLiteral("icon %1 px wide").arg(icon.width())));
        // At the text's end: the right left to right, the left right to left.
        QCOMPARE(icon.center().x() < empty.width() / 2, rightToLeft);

        // The text: where the field with text differs from the empty one. None of it in the
        // magnifier's place.
        int textPixels = 0;
        // Each pixel the text changed is counted and must lie outside the magnifier widened by 1
        // px on both sides, which covers antialiased edges.
        for (int y = 0; y < filled.height(); ++y)
            for (int x = 0; x < filled.width(); ++x)
                if (filled.pixel(x, y) != empty.pixel(x, y)) {
                    ++textPixels;
                    QVERIFY2(
                        !icon.adjusted(-1, 0, 1, 0).contains(x, y),
                        qPrintable(QStringLiteral("text at %1,%2 under the magnifier at %3..%4")
                                       .arg(x)
                                       .arg(y)
                                       .arg(icon.left())
                                       .arg(icon.right())));
                }
        // More than 100 changed pixels shows the text was drawn at all, so the check above had
        // pixels to test.
        QVERIFY(textPixels > 100);
    }

    // The arrow of a tool bar's actions that do not fit points along the bar's reading direction,
    // whichever language the resources are read in and whichever theme is on: right to left it is
    // the mirrored picture, as the pictures that follow the language are.
    void overflowArrowFollowsTheBarsDirection_data()
    {
        // Every combination of theme, resource language and bar direction: eight rows.
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("rightToLeft");
        for (const bool dark : { false, true })
            for (const char *language : { "en", "ar" })
                for (const bool rightToLeft : { false, true })
                    QTest::addRow("%s, %s, %s", dark ? "dark" : "light", language,
                                  rightToLeft ? "right to left" : "left to right")
                        << dark << QString::fromLatin1(language) << rightToLeft;
    }
    void overflowArrowFollowsTheBarsDirection()
    {
        QFETCH(bool, dark);
        QFETCH(QString, language);
        QFETCH(bool, rightToLeft);
        const QLocale before;
        // The default locale decides the language the resources are read in; the scope guard
        // restores it even when a check fails and the test returns early.
        QLocale::setDefault(QLocale(language));
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        started()->setDark(dark);

        QWidget window;
        window.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        auto *layout = new QVBoxLayout(&window);
        auto *bar = new QToolBar(&window);
        layout->addWidget(bar);
        // Twelve actions in a 160 px wide window cannot all fit, so the bar shows its extension
        // button.
        for (int i = 0; i < 12; ++i)
            bar->addAction(QStringLiteral("Action %1").arg(i));
        window.resize(160, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // qt_toolbar_ext_button is the object name Qt gives a tool bar's extension button.
        auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"),
                                                   Qt::FindDirectChildrenOnly);
        QVERIFY(more);
        // QTRY waits for the layout pass that shows the button.
        QTRY_VERIFY(more->isVisible());
        // Drawn from the file of the bar's direction.
        const QSize size = more->iconSize();
        const QString file = rightToLeft ? QStringLiteral(":/images/icons/rtl/chevron-right.svg")
                                         : QStringLiteral(":/images/icons/chevron-right.svg");
        // Alpha patterns are compared, not colours, so the theme's recolouring does not matter and
        // only the picture's shape counts.
        const QStringList expected = alphas(QIcon(file).pixmap(size));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(alphas(more->icon().pixmap(size)), expected);
        // The bar turned round takes the other one.
        window.setLayoutDirection(rightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
        const QString other = rightToLeft ? QStringLiteral(":/images/icons/chevron-right.svg")
                                          : QStringLiteral(":/images/icons/rtl/chevron-right.svg");
        // The icon is asked for again after the flip and must already be the other picture.
        QCOMPARE(alphas(more->icon().pixmap(size)), alphas(QIcon(other).pixmap(size)));
        // The two pictures differ in shape, so the comparisons above can tell them apart.
        QVERIFY(alphas(QIcon(other).pixmap(size)) != expected);
    }

    void iconPixmaps()
    {
        QFETCH(bool, dark);
        QFETCH(int, mode);
        QFETCH(bool, grey);
        QFETCH(QString, expected);
        ThemeProxyStyle style;
        style.setDark(dark);
        const QPixmap input = grey ? greyIcon() : colouredIcon();
        const auto iconMode = QIcon::Mode(mode);
        QStyleOption option;
        // The application palette, with Window changed to the dark theme's colour on dark rows.
        option.palette = QApplication::palette();
        if (dark)
            option.palette.setColor(QPalette::Window, QColor(0x1E, 0x1E, 0x1E));
        const QPixmap result = style.generatedIconPixmap(iconMode, input, &option);
        if (expected.isEmpty()) {
            ThemeProxyStyle plain;
            plain.setDark(!dark); // the base style's result does not depend on the theme
            // Calling QProxyStyle::generatedIconPixmap by its qualified name skips
            // ThemeProxyStyle's override and gives the base style's result for comparison.
            const QPixmap base = static_cast<QProxyStyle &>(plain).QProxyStyle::generatedIconPixmap(
                iconMode, input, &option);
            QCOMPARE(result.toImage().convertToFormat(QImage::Format_ARGB32),
                     base.toImage().convertToFormat(QImage::Format_ARGB32));
            return;
        }
        // The recoloured icon must be a single colour, within rounding on its soft row.
        QCOMPARE(uniformColour(result).name(), expected);
        QCOMPARE(alphas(result), alphas(input)); // soft edges keep their shape
    }

    // The application's style is the one that recolours, so icons drawn anywhere follow the theme.
    void applicationStyleRecoloursOnDark()
    {
        ThemeManager *manager = started();
        const QPixmap grey = greyIcon();
        QStyleOption option;
        option.palette = QApplication::palette();
        // On the light theme the grey passes through unchanged as #505050.
        QCOMPARE(
            uniformColour(qApp->style()->generatedIconPixmap(QIcon::Normal, grey, &option)).name(),
            QStringLiteral("#505050"));
        manager->setDark(true);
        QCOMPARE(
            uniformColour(qApp->style()->generatedIconPixmap(QIcon::Normal, grey, &option)).name(),
            QStringLiteral("#a6a6a6"));
        // A QIcon built from the pixmap asks the application style for its Active pixmap, so the
        // same icon shows white on dark and the plain grey again after the switch back.
        const QIcon icon(grey);
        QCOMPARE(uniformColour(icon.pixmap(QSize(8, 8), QIcon::Active)).name(),
                 QStringLiteral("#ffffff"));
        manager->setDark(false);
        QCOMPARE(uniformColour(icon.pixmap(QSize(8, 8), QIcon::Active)).name(),
                 QStringLiteral("#505050"));
    }

    void shippedPalettes_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("colour");
        // Rows marked all read the Active group.
        const int all = QPalette::Active;
        QTest::newRow("light window") << "light" << all << int(QPalette::Window) << "#ffffff";
        QTest::newRow("light button text")
            << "light" << all << int(QPalette::ButtonText) << "#000000";
        QTest::newRow("light hint text")
            << "light" << int(QPalette::Inactive) << int(QPalette::PlaceholderText) << "#767676";
        QTest::newRow("light visited link")
            << "light" << all << int(QPalette::LinkVisited) << "#b55f12";
        QTest::newRow("light disabled text")
            << "light" << int(QPalette::Disabled) << int(QPalette::Text) << "#919191";
        QTest::newRow("light disabled base")
            << "light" << int(QPalette::Disabled) << int(QPalette::Base) << "#f0f0f0";
        QTest::newRow("dark window") << "dark" << all << int(QPalette::Window) << "#1e1e1e";
        QTest::newRow("dark text") << "dark" << all << int(QPalette::Text) << "#ebebeb";
        QTest::newRow("dark alternate base")
            << "dark" << all << int(QPalette::AlternateBase) << "#292929";
        QTest::newRow("dark light") << "dark" << all << int(QPalette::Light) << "#404040";
        QTest::newRow("dark disabled window text")
            << "dark" << int(QPalette::Disabled) << int(QPalette::WindowText) << "#727272";
        QTest::newRow("dark disabled base")
            << "dark" << int(QPalette::Disabled) << int(QPalette::Base) << "#434343";
        QTest::newRow("dark disabled button keeps all")
            << "dark" << int(QPalette::Disabled) << int(QPalette::Button) << "#1e1e1e";
    }

    void shippedPalettes()
    {
        QFETCH(QString, theme);
        QFETCH(int, group);
        QFETCH(int, role);
        QFETCH(QString, colour);
        ThemeManager *manager = started();
        manager->setDark(theme == QLatin1String("dark"));
        // name() gives lower-case #rrggbb, hence the lower-case expected colours.
        QCOMPARE(QApplication::palette()
                     .color(QPalette::ColorGroup(group), QPalette::ColorRole(role))
                     .name(),
                 colour);
    }

    void shippedStyleSheets_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }

    // Both sheets style every widget type and class the program's widgets ask for, and are filled
    // in completely.
    void shippedStyleSheets()
    {
        QFETCH(QString, theme);
        const QString sheet = appliedSheet(theme);
        // Any @ left in the applied sheet fails the test, and the message shows the 40 characters
        // starting at it.
        QVERIFY2(!sheet.contains(QLatin1Char('@')), qPrintable(sheet.mid(sheet.indexOf('@'), 40)));
        const QStringList types { "QCheckBox",    "QComboBox",   "QDoubleSpinBox", "QGroupBox",
                                  "QLineEdit",    "QListView",   "QPlainTextEdit", "QProgressBar",
                                  "QRadioButton", "QScrollArea", "QScrollBar",     "QSpinBox",
                                  "QTabBar",      "QTabWidget",  "QTableView",     "QTextEdit",
                                  "QToolBar",     "QToolButton", "QToolTip",       "QTreeView" };
        for (const QString &type : types) {
            // The name must start the sheet or a line, or follow whitespace, a comma or a closing
            // brace, and be followed by whitespace, a comma, a colon or a brace; so QTextEdit
            // inside QPlainTextEdit does not count.
            const QRegularExpression selector("(^|[\\s,}])" + type + "[\\s,:{]",
                                              QRegularExpression::MultilineOption);
            QVERIFY2(sheet.contains(selector), qPrintable(type));
        }
        const QStringList classes { "btn-primary",     "btn-success",     "btn-warning",
                                    "btn-danger",      "btn-danger-std",  "btn-info",
                                    "btn-info-std",    "btn-transparent", "btn-transparent-hover",
                                    "btn_small",       "btn_big",         "defbutton",
                                    "searchedit",      "pagestexteditor", "tooltipclass",
                                    "tabtoolbar",      "tabtoolbarbtn",   "tabarea",
                                    "left_border",     "right_border",    "both_border",
                                    "headline",        "subtitle",        "title",
                                    "largetitle",      "smallerfont",     "smallfont",
                                    "extrasmallfont",  "text-success",    "text-primary",
                                    "text-danger",     "text-bright",     "noborder",
                                    "notop_border",    "noright_border",  "noleft_border",
                                    "noradius_border", "noleft_radius",   "noright_radius",
                                    "nopadding",       "panellabel",      "panelwidget",
                                    "bottomline" };
        for (const QString &name : classes)
            QVERIFY2(sheet.contains("[class~=\"" + name + "\"]"), qPrintable(name));
    }

    // Every picture a sheet names is one of its own theme's, there in both sizes, and loads.
    void shippedControlPictures_data() { shippedStyleSheets_data(); }

    void shippedControlPictures()
    {
        QFETCH(QString, theme);
        const QString sheet = appliedSheet(theme);
        // Every url(...) argument is collected; the set drops repeats.
        QRegularExpressionMatchIterator it =
            QRegularExpression(QStringLiteral("url\\(([^)]*)\\)")).globalMatch(sheet);
        QSet<QString> pictures;
        while (it.hasNext())
            pictures.insert(it.next().captured(1));
        // Ten or more distinct pictures are required, so a sheet that names none cannot pass.
        QVERIFY(pictures.size() >= 10);
        for (const QString &picture : qAsConst(pictures)) {
            QVERIFY2(picture.startsWith(":/theme/" + theme + "/controls/"), qPrintable(picture));
            const QImage normal(picture);
            QVERIFY2(!normal.isNull(), qPrintable(picture));
            QString large = picture;
            large.insert(large.lastIndexOf('.'), QStringLiteral("@2x"));
            const QImage doubled(large);
            QVERIFY2(!doubled.isNull(), qPrintable(large));
            QCOMPARE(doubled.size(), normal.size() * 2);
        }
    }

    void shippedClassesReachWidgets_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("classes");
        QTest::addColumn<bool>("button");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("colour");
        const int text = QPalette::WindowText;
        const int buttonText = QPalette::ButtonText;
        // The rows with two classes check that a sheet rule matches one word among several in the
        // class property.
        QTest::newRow("light text-danger") << "light"
                                           << "text-danger" << false << text << "#cd3f30";
        QTest::newRow("dark text-success")
            << "dark"
            << "smallfont text-success" << false << text << "#65b688";
        QTest::newRow("light title") << "light"
                                     << "title" << false << text << "#027baf";
        QTest::newRow("dark headline") << "dark"
                                       << "headline" << false << text << "#0397d6";
        QTest::newRow("light defbutton") << "light"
                                         << "defbutton" << true << buttonText << "#555555";
        QTest::newRow("dark defbutton") << "dark"
                                        << "defbutton" << true << buttonText << "#e8e8e8";
        QTest::newRow("light btn-primary")
            << "light"
            << "btn-primary btn_small" << true << buttonText << "#ffffff";
        QTest::newRow("dark btn-danger") << "dark"
                                         << "btn-danger" << true << buttonText << "#e8e8e8";
    }

    void shippedClassesReachWidgets()
    {
        QFETCH(QString, theme);
        QFETCH(QString, classes);
        QFETCH(bool, button);
        QFETCH(int, role);
        QFETCH(QString, colour);
        ThemeManager *manager = started();
        manager->setDark(theme == QLatin1String("dark"));
        // Buttons are checked through ButtonText, labels through WindowText.
        QScopedPointer<QWidget> widget(button ? static_cast<QWidget *>(new QPushButton("OK"))
                                              : new QLabel("Text"));
        widget->setProperty("class", classes);
        // Polishing applies the application sheet without showing the widget, so its palette
        // already holds the sheet's colour.
        widget->ensurePolished();
        QCOMPARE(widget->palette().color(QPalette::ColorRole(role)).name(), colour);
    }

    // The sheets' colours differ between the themes; each widget here is painted with the applied
    // theme's sheet and one pixel of the part in question is read.
    void shippedSheetsPaintThemeColours_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("colour");
        // Each part has a light and a dark colour and yields one row per theme.
        const struct
        {
            const char *part;
            const char *light;
            const char *dark;
        } parts[] = {
            { "line edit border", "#cccccc", "#404040" },
            { "left_border line", "#cccccc", "#565656" },
            { "scroll bar groove", "#f5f5f5", "#252525" },
            { "scroll bar handle", "#c8c8c8", "#555555" },
            { "progress bar groove", "#f5f5f5", "#292929" },
            { "pagestexteditor", "#e6e6e6", "#464646" },
        };
        for (const auto &part : parts) {
            QTest::newRow(qPrintable(QStringLiteral("light %1").arg(part.part)))
                << "light" << part.part << part.light;
            QTest::newRow(qPrintable(QStringLiteral("dark %1").arg(part.part)))
                << "dark" << part.part << part.dark;
        }
    }

    void shippedSheetsPaintThemeColours()
    {
        QFETCH(QString, theme);
        QFETCH(QString, part);
        QFETCH(QString, colour);
        // Only the side effect counts: the theme's sheet is now the application's.
        appliedSheet(theme);
        QScopedPointer<QWidget> widget;
        QPoint probe;
        if (part == QLatin1String("line edit border")) {
            widget.reset(new QLineEdit);
            widget->resize(80, 26);
            probe = QPoint(0, 13); // the middle of the left edge, clear of the rounded corners
        } else if (part == QLatin1String("left_border line")) {
            widget.reset(new QLabel);
            widget->setProperty("class", "left_border");
            widget->resize(40, 20);
            // The left edge, where the left_border line is drawn.
            probe = QPoint(0, 10);
        } else if (part.startsWith(QLatin1String("scroll bar"))) {
            auto *bar = new QScrollBar(Qt::Vertical);
            bar->setRange(0, 1000);
            bar->setPageStep(10); // a short handle at the top, the groove below it
            widget.reset(bar);
            widget->resize(10, 200);
            // (5,12) lies in the short handle at the top, (5,190) in the groove near the bottom of
            // the 200 px bar.
            probe = part.endsWith(QLatin1String("handle")) ? QPoint(5, 12) : QPoint(5, 190);
        } else if (part == QLatin1String("progress bar groove")) {
            auto *bar = new QProgressBar;
            bar->setRange(0, 100);
            // At value 0 with no text the whole bar is groove.
            bar->setValue(0);
            bar->setTextVisible(false);
            widget.reset(bar);
            widget->resize(100, 20);
            probe = QPoint(50, 10);
        } else if (part == QLatin1String("pagestexteditor")) {
            widget.reset(new QPlainTextEdit);
            widget->setProperty("class", "pagestexteditor");
            widget->resize(100, 60);
            probe = QPoint(50, 30);
        }
        // An unknown part leaves the widget null and fails here.
        QVERIFY2(widget, qPrintable(part));
        const QImage image = widget->grab().toImage();
        QCOMPARE(image.pixelColor(probe).name(), colour);
    }

    // The control with the keyboard focus has a line in the focus colour round it, whatever its
    // style class; without the focus it has none.
    // However deep a widget lies, a switch tells it of the change of style once, with the new
    // theme's sheet in place: it never sees the plain style in between (which would lay out what
    // measures itself on a change of style for the wrong frames), nor is it re-polished once for
    // each of its ancestors (which took seconds for the main window).
    void switchTellsEachWidgetOnce()
    {
        ThemeManager *manager = started();
        QWidget window;
        QList<StyleChangeLog *> chain;
        QWidget *parent = &window;
        new QVBoxLayout(parent);
        // Thirty StyleChangeLog widgets, each inside the one before and each with its own layout,
        // with a line edit at the bottom.
        for (int depth = 0; depth < 30; ++depth) {
            auto *widget = new StyleChangeLog;
            new QVBoxLayout(widget);
            parent->layout()->addWidget(widget);
            chain.append(widget);
            parent = widget;
        }
        auto *leaf = new QLineEdit;
        parent->layout()->addWidget(leaf);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const bool dark : { true, false }) {
            // Cleared before each switch so only that switch's events are counted.
            for (StyleChangeLog *widget : qAsConst(chain))
                widget->seen.clear();
            manager->setDark(dark);
            // Exactly one entry naming the new theme: an empty log means no notice, a none entry
            // the plain style in between, two entries a repeated polish.
            const QStringList once{ dark ? "dark" : "light" };
            for (int depth = 0; depth < chain.size(); ++depth)
                QVERIFY2(chain.at(depth)->seen == once,
                         qPrintable(QStringLiteral("depth %1: %2")
                                        .arg(depth)
                                        .arg(chain.at(depth)->seen.join(QLatin1Char(' ')))));
            // The leaf's Base shows that the new palette reached the bottom of the chain.
            QCOMPARE(leaf->palette().color(QPalette::Base),
                     QColor(dark ? "#1E1E1E" : "#FFFFFF"));
        }
    }

    // A window switched to a theme looks as one opened in that theme.
    void switchedWindowLooksFreshlyStyled_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("to dark") << true;
        QTest::newRow("to light") << false;
    }

    void switchedWindowLooksFreshlyStyled()
    {
        QFETCH(bool, dark);
        ThemeManager *manager = started();
        // The window is first opened in the other theme, then switched.
        manager->setDark(!dark);
        QScopedPointer<QWidget> switched(themedWindow());
        switched->show();
        QVERIFY(QTest::qWaitForWindowExposed(switched.data()));
        manager->setDark(dark);
        // Posted events such as layout requests are delivered before grabbing, so each window has
        // settled.
        QCoreApplication::sendPostedEvents();

        QScopedPointer<QWidget> fresh(themedWindow());
        fresh->show();
        QVERIFY(QTest::qWaitForWindowExposed(fresh.data()));
        QCoreApplication::sendPostedEvents();
        const QImage expected = fresh->grab().toImage();
        QCOMPARE(switched->grab().toImage(), expected);
        // Pixel (2,2) is window background, so the fresh window itself must show the new theme;
        // two equally wrong images would otherwise pass.
        QCOMPARE(expected.pixelColor(2, 2), QColor(dark ? "#1E1E1E" : "#FFFFFF"));
    }

    // A widget hidden at a switch takes the theme when it comes on screen or is drawn: a window
    // shown again, a page of a stack brought forward, a hidden window drawn into a picture; its
    // colours are the theme's at once where code asks for them first, and soon after the switch
    // where nothing does. Each looks as, or has the colours of, one opened in that theme.
    void hiddenWindowTakesTheThemeLater_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("how");
        for (const bool dark : { true, false })
            for (const char *how :
                 { "window shown", "page shown", "drawn hidden", "colours asked" })
                QTest::addRow("%s, %s", dark ? "to dark" : "to light", how)
                    << dark << QString::fromLatin1(how);
        // One extra row leaves the window hidden with nothing asking for its colours.
        QTest::addRow("to dark, left hidden") << true << QStringLiteral("left hidden");
    }

    void hiddenWindowTakesTheThemeLater()
    {
        QFETCH(bool, dark);
        QFETCH(QString, how);
        ThemeManager *manager = started();
        manager->setDark(!dark);
        // A blank page before the page of the themed widgets, which is shown.
        const auto stacked = [] {
            // The blank first page lets the page case hide the themed widgets while the stack
            // stays shown.
            auto *stack = new QStackedWidget;
            stack->resize(240, 260);
            stack->addWidget(new QWidget);
            stack->addWidget(themedWindow());
            stack->setCurrentIndex(1);
            return stack;
        };
        const auto title = [](const QWidget *window) {
            for (QLabel *label : window->findChildren<QLabel *>())
                if (label->property("class") == QLatin1String("title"))
                    return label;
            return static_cast<QLabel *>(nullptr);
        };
        QScopedPointer<QStackedWidget> switched(stacked());
        switched->show();
        QVERIFY(QTest::qWaitForWindowExposed(switched.data()));
        // The page case hides the themed page by bringing the blank one forward; every other case
        // hides the whole stack.
        if (how == QLatin1String("page shown"))
            switched->setCurrentIndex(0);
        else
            switched->hide();
        manager->setDark(dark);
        QCoreApplication::sendPostedEvents();
        if (how == QLatin1String("page shown")) {
            switched->setCurrentIndex(1);
        } else if (how == QLatin1String("window shown")) {
            switched->show();
            QVERIFY(QTest::qWaitForWindowExposed(switched.data()));
        } else if (how == QLatin1String("colours asked")) {
            // Asks for the hidden title label's colours while the stack is still hidden.
            manager->ensureStyled(title(switched.data()));
        }
        QCoreApplication::sendPostedEvents();

        QScopedPointer<QStackedWidget> fresh(stacked());
        fresh->show();
        QVERIFY(QTest::qWaitForWindowExposed(fresh.data()));
        QCoreApplication::sendPostedEvents();
        const auto titleColour = [&title](const QWidget *window) {
            return title(window)->palette().color(QPalette::WindowText);
        };
        // The stack is still hidden, so the title's colour matches the new theme only if
        // ensureStyled applied it.
        if (how == QLatin1String("colours asked")) {
            QVERIFY(!switched->isVisible());
            QCOMPARE(titleColour(switched.data()), titleColour(fresh.data()));
            return;
        }
        if (how == QLatin1String("left hidden")) {
            // Nothing asks for this window's colours, so the test waits up to 60 seconds for the
            // manager to style it on its own while it stays hidden.
            QTRY_COMPARE_WITH_TIMEOUT(titleColour(switched.data()), titleColour(fresh.data()),
                                      60000);
            QVERIFY(!switched->isVisible());
            return;
        }
        // Covers window shown, page shown and drawn hidden; in the last case the stack is still
        // hidden when it is grabbed.
        QCOMPARE(switched->grab().toImage(), fresh->grab().toImage());
    }

    void focusIsMarked_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("classes");
        // For each theme, five kinds of control without a class and then push buttons with five
        // class sets.
        for (const char *theme : { "light", "dark" }) {
            for (const char *kind :
                 { "push button", "tool button", "check box", "radio button", "tab bar" })
                QTest::addRow("%s %s", theme, kind) << theme << kind << QString();
            for (const char *classes : { "defbutton", "btn-info", "btn-success btn_small",
                                         "btn-primary noborder", "btn-transparent" })
                QTest::addRow("%s %s", theme, classes) << theme << "push button" << classes;
        }
    }

    void focusIsMarked()
    {
        QFETCH(QString, theme);
        QFETCH(QString, kind);
        QFETCH(QString, classes);
        appliedSheet(theme);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QWidget *control = nullptr;
        if (kind == QLatin1String("tool button")) {
            auto *button = new QToolButton;
            button->setText(QStringLiteral("Tool"));
            // StrongFocus lets the tool button take the focus given to it below.
            button->setFocusPolicy(Qt::StrongFocus);
            control = button;
        } else if (kind == QLatin1String("check box")) {
            control = new QCheckBox(QStringLiteral("Check"));
        } else if (kind == QLatin1String("radio button")) {
            control = new QRadioButton(QStringLiteral("Radio"));
        } else if (kind == QLatin1String("tab bar")) {
            auto *tabs = new QTabBar;
            tabs->addTab(QStringLiteral("Theme"));
            tabs->addTab(QStringLiteral("Plots"));
            control = tabs;
        } else {
            control = new QPushButton(QStringLiteral("Button"));
        }
        if (!classes.isEmpty())
            control->setProperty("class", classes);
        // The line edit holds the focus first, so the control is seen without it.
        auto *other = new QLineEdit;
        layout->addWidget(control);
        layout->addWidget(other);
        window.show();
        // Focus changes take effect only in the active window, so the test activates it and waits.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Passed through QColor so it compares with name()'s lower-case form.
        const QString focusColour = QColor(QStringLiteral("#428bca")).name();
        // The middle of the left edge, clear of rounded corners.
        const auto edge = [control] {
            const QImage image = control->grab().toImage();
            return image.pixelColor(0, image.height() / 2).name();
        };
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        QVERIFY2(edge() != focusColour, qPrintable(edge()));
        // The tab reason gives the focus as keyboard navigation would.
        control->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(control->hasFocus());
        QCOMPARE(edge(), focusColour);
    }

private:
    // Holds every settings file and theme folder of the run and is removed with the test object.
    QTemporaryDir m_dir;
    // The current test's settings file, read back by destructorStoresTheChoice.
    QString m_configPath;
    // Numbers the settings files; each init() increments it.
    int m_configCount = 0;
    // Numbers the stylegroup folders, one per data row.
    int m_folderCount = 0;
    // The palette init() restores before each test.
    QPalette m_initialPalette;
};

// Creates the QApplication the widget tests need and runs every test slot.
QTEST_MAIN(tst_ThemeManager)
#include "tst_thememanager.moc"

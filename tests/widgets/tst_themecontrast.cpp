// Text in both themes keeps the contrast the accessibility guidelines ask of normal text (4.5:1):
// the palette's text roles on the roles they stand on, the style sheet's text colours on their
// areas, and the zone colours of the value scales as the windows draw them; the focus line keeps
// what a mark needs (3:1).

#include "core/appconfig.h"
#include "core/imageutils.h"
#include "core/ui/thememanager.h"
#include "params/analysiszone.h"
#include "params/analysiszones.h"
#include "params/analysiszoneslist.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr double normalText = 4.5;
// What a mark that is no text needs, such as the focus line.
constexpr double markContrast = 3.0;

// The text colour of the zone names on a zone bar, before it is made legible on the zone.
const QColor zoneNameText(0x55, 0x55, 0x55);

QColor themeColour(const QString &theme, const QString &key)
{
    QSettings settings(QStringLiteral(":/theme/%1/palette.ini").arg(theme), QSettings::IniFormat);
    return QColor(settings.value(key).toString());
}

QString ratioText(double ratio)
{
    return QString::number(ratio, 'f', 2);
}

// Empty when the text colour keeps the contrast on the background, else what it has.
QString shortfall(const QColor &text, const QColor &background, double minimum = normalText)
{
    const double ratio = contrastRatio(text, background);
    return ratio >= minimum
        ? QString()
        : QStringLiteral("%1 on %2: %3").arg(text.name(), background.name(), ratioText(ratio));
}

} // namespace

class TestThemeContrast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
        ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                       QStringLiteral("dark"));
    }

    void cleanupTestCase() { ThemeManager::destroyInstance(); }

    void paletteRoles_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("text");
        QTest::addColumn<int>("background");
        const struct
        {
            const char *name;
            QPalette::ColorRole text;
            QPalette::ColorRole background;
        } pairs[] = {
            { "window text", QPalette::WindowText, QPalette::Window },
            { "text", QPalette::Text, QPalette::Base },
            { "text on alternate rows", QPalette::Text, QPalette::AlternateBase },
            { "button text", QPalette::ButtonText, QPalette::Button },
            { "selected text", QPalette::HighlightedText, QPalette::Highlight },
            { "link", QPalette::Link, QPalette::Base },
            { "visited link", QPalette::LinkVisited, QPalette::Base },
            { "placeholder", QPalette::PlaceholderText, QPalette::Base },
            { "tool tip", QPalette::ToolTipText, QPalette::ToolTipBase },
        };
        for (bool dark : { false, true }) {
            for (const auto &pair : pairs)
                QTest::addRow("%s %s", dark ? "dark" : "light", pair.name)
                    << dark << int(pair.text) << int(pair.background);
        }
    }

    void paletteRoles()
    {
        QFETCH(bool, dark);
        QFETCH(int, text);
        QFETCH(int, background);
        ThemeManager::instance()->setDark(dark);
        // Active and inactive windows alike; disabled text needs no contrast.
        for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
            const QPalette palette = QApplication::palette();
            const QString problem =
                shortfall(palette.color(group, QPalette::ColorRole(text)),
                          palette.color(group, QPalette::ColorRole(background)));
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
    }

    void styleSheetColours_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("background");
        QTest::addColumn<double>("minimum");
        const char *const pairs[][2] = {
            { "ControlText", "Background" },
            { "ControlText", "AlternateBackground" },
            { "ControlText", "HoverBackground" },
            { "InputText", "InputBackground" },
            { "SelectionText", "SelectionBackground" },
            { "ToolTipText", "ToolTipBackground" },
            { "CheckedTabText", "Background" },
            { "ButtonText", "ButtonBackground" },
            { "ButtonText", "ButtonHoverBackground" },
            { "TitleText", "Background" },
            { "TitleText", "PanelHeaderBackground" },
            { "InputText", "PageEditorBackground" },
        };
        // The focus line round the control that has the keyboard focus.
        const char *const marks[][2] = {
            { "FocusBorder", "Background" },
            { "FocusBorder", "InputBackground" },
            { "FocusBorder", "ButtonBackground" },
        };
        for (const char *theme : { "light", "dark" }) {
            for (const auto &pair : pairs)
                QTest::addRow("%s %s on %s", theme, pair[0], pair[1])
                    << QString::fromLatin1(theme) << QString::fromLatin1(pair[0])
                    << QString::fromLatin1(pair[1]) << normalText;
            for (const auto &pair : marks)
                QTest::addRow("%s %s on %s", theme, pair[0], pair[1])
                    << QString::fromLatin1(theme) << QString::fromLatin1(pair[0])
                    << QString::fromLatin1(pair[1]) << markContrast;
        }
    }

    void styleSheetColours()
    {
        QFETCH(QString, theme);
        QFETCH(QString, text);
        QFETCH(QString, background);
        QFETCH(double, minimum);
        const QColor fore = themeColour(theme, QStringLiteral("style/") + text);
        const QColor back = themeColour(theme, QStringLiteral("style/") + background);
        QVERIFY(fore.isValid());
        QVERIFY(back.isValid());
        const QString problem = shortfall(fore, back, minimum);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Every zone colour of the seven scales, as the summary's text on each theme's window and as
    // the ground of its name on a zone bar.
    void zoneColours_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("zone");
        AnalysisZonesList *list = AnalysisZonesList::instance();
        list->loadItems();
        const QVector<AnalysisZones *> scales = {
            list->stress(),        list->energy(),
            list->energyOne(),     list->organsDisbalanceDomination(),
            list->energyReserve(), list->resilience(),
            list->doshas()
        };
        QSet<QRgb> seen;
        for (const AnalysisZones *scale : scales) {
            for (const AnalysisZone *zone : scale->zones()) {
                for (const QColor &colour : { zone->zoneColor(), zone->subZoneColor() }) {
                    if (colour.alpha() == 0 || seen.contains(colour.rgb()))
                        continue;
                    seen.insert(colour.rgb());
                    for (bool dark : { false, true })
                        QTest::addRow("%s %s", dark ? "dark" : "light", qPrintable(colour.name()))
                            << dark << colour;
                }
            }
        }
        QVERIFY(seen.size() >= 5);
    }

    void zoneColours()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, zone);
        ThemeManager::instance()->setDark(dark);
        const QColor window = QApplication::palette().color(QPalette::Window);
        const QColor text = legibleColor(zone, window);
        const QString asText = shortfall(text, window);
        QVERIFY2(asText.isEmpty(), qPrintable(zone.name() + QStringLiteral(" as ") + asText));
        // Still the zone's colour: its hue is kept where it has one.
        if (zone.hslSaturation() > 0 && text.hslSaturation() > 0)
            QVERIFY2(qAbs(text.hslHue() - zone.hslHue()) <= 3,
                     qPrintable(QStringLiteral("%1 became %2").arg(zone.name(), text.name())));

        const QString onZone = shortfall(legibleColor(zoneNameText, zone), zone);
        QVERIFY2(onZone.isEmpty(), qPrintable(onZone));
    }

    // The contrast measure itself, on pairs with known ratios.
    void contrastOfKnownPairs_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("equal") << QColor(0x42, 0x8B, 0xCA) << QColor(0x42, 0x8B, 0xCA) << 1.0;
        QTest::newRow("grey 767676 on white")
            << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("dark blue on near-black")
            << QColor(0x00, 0x46, 0x93) << QColor(0x1E, 0x1E, 0x1E) << 1.83;
    }

    void contrastOfKnownPairs()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(contrastRatio(a, b) - ratio) < 0.01,
                 qPrintable(ratioText(contrastRatio(a, b))));
        QVERIFY(qAbs(contrastRatio(b, a) - ratio) < 0.01);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestThemeContrast)
#include "tst_themecontrast.moc"

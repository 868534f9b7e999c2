// Text in both themes keeps the contrast the accessibility guidelines ask of normal text (4.5:1):
// the palette's text roles on the roles they stand on, the style sheet's text colours on their
// areas and the coloured buttons' text on their fills, and the zone colours of the value scales as
// the windows draw them; the focus line keeps what a mark needs (3:1); the icons' colours keep the
// contrast of text on the window in both themes; texts that widgets paint themselves on a fill
// of their own (finger name strips, message panels and notes, the live preview's caption, plot
// titles, progress pies and counter badges) keep it as they are drawn.

#include "core/appconfig.h"
#include "core/iconcache.h"
#include "core/imageutils.h"
#include "core/ui/thememanager.h"
#include "params/analysiszone.h"
#include "params/analysiszones.h"
#include "params/analysiszoneslist.h"
#include "plot/lineplotwidget.h"
#include "scan/ui/grabimagepreviewwidget.h"
#include "script/ui/jsedit.h"
#include "script/ui/sidebarwidget.h"
#include "tests/paintedtext.h"
#include "views/fingerpanel.h"
#include "widgets/custommessageform.h"
#include "widgets/guihelpers.h"
#include "widgets/informationlabel.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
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

// The colour of a style sheet value as it is seen on the background: a translucent colour is laid
// over it; a gradient gives each of its stops. Empty for a value that is no colour.
QVector<QColor> seenColours(const QString &value, const QColor &background)
{
    QVector<QColor> colours;
    static const QRegularExpression hex(QStringLiteral("#[0-9A-Fa-f]{6}\\b"));
    static const QRegularExpression rgba(
        QStringLiteral("^rgba\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*\\)$"));
    const QRegularExpressionMatch translucent = rgba.match(value.trimmed());
    if (translucent.hasMatch()) {
        const double alpha = translucent.captured(4).toInt() / 255.0;
        const auto over = [&](int channel, int under) {
            return qRound(translucent.captured(channel).toInt() * alpha + under * (1 - alpha));
        };
        colours.append(QColor(over(1, background.red()), over(2, background.green()),
                              over(3, background.blue())));
        return colours;
    }
    QRegularExpressionMatchIterator it = hex.globalMatch(value);
    while (it.hasNext())
        colours.append(QColor(it.next().captured(0)));
    return colours;
}

// The text and fill of every coloured button class in every state the theme's style sheet gives
// it, as the sheet's rules add up: a state's rule overrides the class's own, a later rule an
// earlier one. Keys are "class" or "class:state"; values map "color" and "background-color".
QMap<QString, QMap<QString, QString>> solidButtonRules(const QString &theme)
{
    QFile file(QStringLiteral(":/theme/%1/style.css").arg(theme));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString sheet = QString::fromUtf8(file.readAll());
    sheet.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"),
                                    QRegularExpression::DotMatchesEverythingOption));
    static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^{}]*)\\}"));
    static const QRegularExpression selector(
        QStringLiteral("^\\*\\[class~=\"(btn-(?:primary|success|warning|danger|info)[a-z-]*)\"\\]"
                       "(?::([a-z]+))?$"));
    static const QRegularExpression declaration(
        QStringLiteral("(?:^|;)\\s*(color|background-color)\\s*:\\s*([^;]+)"));
    QMap<QString, QMap<QString, QString>> rules;
    QRegularExpressionMatchIterator blocks = rule.globalMatch(sheet);
    while (blocks.hasNext()) {
        const QRegularExpressionMatch found = blocks.next();
        QMap<QString, QString> values;
        QRegularExpressionMatchIterator declarations = declaration.globalMatch(found.captured(2));
        while (declarations.hasNext()) {
            const QRegularExpressionMatch pair = declarations.next();
            values.insert(pair.captured(1), pair.captured(2).trimmed());
        }
        if (values.isEmpty())
            continue;
        for (const QString &one : found.captured(1).split(QLatin1Char(','))) {
            const QRegularExpressionMatch match = selector.match(one.trimmed());
            if (!match.hasMatch())
                continue;
            const QString key = match.captured(2).isEmpty()
                ? match.captured(1)
                : match.captured(1) + QLatin1Char(':') + match.captured(2);
            for (auto it = values.constBegin(); it != values.constEnd(); ++it)
                rules[key].insert(it.key(), it.value());
        }
    }
    // Each state takes what its class sets and it does not.
    for (auto it = rules.begin(); it != rules.end(); ++it) {
        const int colon = it.key().indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QMap<QString, QString> base = rules.value(it.key().left(colon));
        for (auto value = base.constBegin(); value != base.constEnd(); ++value) {
            if (!it->contains(value.key()))
                it->insert(value.key(), value.value());
        }
    }
    return rules;
}


// What a widget painted: the picture, and the part of it where a text lies on its fill.
struct PaintedText
{
    QImage image;
    QRect area;
};

enum PaintedSubject {
    RightHandName,
    LeftHandName,
    NoImageText,
    MessagePanel, // of the row's type
    PreviewCaption,
    PlotTitle,
    PieNumberOnLightRow,
    PieNumberOnDarkRow,
    CountBadge,
    InformationNote, // of the row's type
};

QImage rendered(QWidget *widget, const QSize &size)
{
    widget->resize(size);
    widget->ensurePolished();
    if (widget->layout())
        widget->layout()->activate();
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(QApplication::palette().color(QPalette::Window));
    widget->render(&image);
    return image;
}

QRect childArea(QWidget *top, const char *name)
{
    const auto *child = top->findChild<QWidget *>(QLatin1String(name));
    return child ? QRect(child->mapTo(top, QPoint(0, 0)), child->size()) : QRect();
}

PaintedText paintedText(PaintedSubject subject, int type)
{
    switch (subject) {
    case RightHandName:
    case LeftHandName: {
        FingerPanel panel;
        panel.setFinger(subject == RightHandName ? FingerType::FINGER_1R : FingerType::FINGER_1L);
        const QImage image = rendered(&panel, QSize(160, 160));
        const int strip = QFontMetrics(fontForPixelSize(&panel, 12), &image).height() * 7 / 5;
        // The strip inside the panel's frame.
        return { image, QRect(3, 160 - strip, 154, strip - 3) };
    }
    case NoImageText: {
        FingerPanel panel;
        panel.setShowFingerName(false);
        panel.setNoImageFile(QString());
        panel.clearImage(QStringLiteral("No image"));
        return { rendered(&panel, QSize(160, 160)), QRect(10, 10, 140, 140) };
    }
    case MessagePanel: {
        QWidget window;
        auto *form = new CustomMessageForm(type, QStringLiteral("Calibration failed"),
                                           QStringLiteral("Please be patient"), &window);
        const QImage image = rendered(form, form->size());
        return { image, childArea(form, "TopTextLabel") };
    }
    case PreviewCaption: {
        GrabImagePreviewWidget preview;
        const QImage image = rendered(&preview, QSize(400, 300));
        const auto *caption = preview.findChild<QLabel *>();
        return { image, caption ? caption->geometry() : QRect() };
    }
    case PlotTitle: {
        LinePlotWidget plot;
        plot.setTitle(QStringLiteral("Energy"));
        const QImage image = rendered(&plot, QSize(400, 300));
        // The title band across the top, wider than its text.
        const int band = QFontMetrics(plot.font()).height();
        return { image, QRect(40, 2, 320, band) };
    }
    case PieNumberOnLightRow:
    case PieNumberOnDarkRow: {
        // A full pie: the whole number lies on the green.
        QPixmapCache::clear();
        const QImage image =
            percentPieIcon(nullptr, 40, 100, subject == PieNumberOnDarkRow).toImage();
        return { image, QRect(8, 8, 24, 24) };
    }
    case InformationNote: {
        InformationLabel label;
        label.setType(type);
        label.setText(QStringLiteral("The device is not calibrated"));
        const QImage image = rendered(&label, QSize(300, 40));
        return { image, label.contentsRect() };
    }
    case CountBadge: {
        // The badge over an icon that is white in its corner, as many are.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("white.png"));
        QPixmap white(32, 32);
        white.fill(Qt::white);
        white.save(file);
        QAction action(nullptr);
        QPixmapCache::clear();
        setActionIcon(&action, file, QSize(32, 32), 88, true, false);
        const QImage image = action.icon().pixmap(32, 32).toImage();
        return { image, QRect(18, 0, 14, 12) };
    }
    }
    return {};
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
        QTest::addColumn<bool>("greyed"); // disabled, the text stands back
        const struct
        {
            const char *name;
            QPalette::ColorRole text;
            QPalette::ColorRole background;
            bool greyed;
        } pairs[] = {
            { "window text", QPalette::WindowText, QPalette::Window, true },
            { "text", QPalette::Text, QPalette::Base, true },
            { "text on alternate rows", QPalette::Text, QPalette::AlternateBase, false },
            { "button text", QPalette::ButtonText, QPalette::Button, true },
            { "selected text", QPalette::HighlightedText, QPalette::Highlight, false },
            { "link", QPalette::Link, QPalette::Base, false },
            { "visited link", QPalette::LinkVisited, QPalette::Base, false },
            { "placeholder", QPalette::PlaceholderText, QPalette::Base, false },
            { "tool tip", QPalette::ToolTipText, QPalette::ToolTipBase, false },
        };
        for (bool dark : { false, true }) {
            for (const auto &pair : pairs)
                QTest::addRow("%s %s", dark ? "dark" : "light", pair.name)
                    << dark << int(pair.text) << int(pair.background) << pair.greyed;
        }
    }

    void paletteRoles()
    {
        QFETCH(bool, dark);
        QFETCH(int, text);
        QFETCH(int, background);
        QFETCH(bool, greyed);
        ThemeManager::instance()->setDark(dark);
        const QPalette palette = QApplication::palette();
        const auto contrast = [&](QPalette::ColorGroup group) {
            return contrastRatio(palette.color(group, QPalette::ColorRole(text)),
                                 palette.color(group, QPalette::ColorRole(background)));
        };
        // Active and inactive windows alike; disabled text needs no contrast.
        for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
            const QString problem =
                shortfall(palette.color(group, QPalette::ColorRole(text)),
                          palette.color(group, QPalette::ColorRole(background)));
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        // It stands back when disabled: a plain button whose disabled text kept the enabled
        // colour looked as usable as any other.
        const double enabled = contrast(QPalette::Active);
        const double disabled = contrast(QPalette::Disabled);
        if (greyed)
            QVERIFY2(enabled >= 1.5 * disabled,
                     qPrintable(QStringLiteral("%1 enabled, %2 disabled")
                                    .arg(ratioText(enabled), ratioText(disabled))));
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
            { "SuccessText", "Background" },
            { "PrimaryText", "Background" },
            { "DangerText", "Background" },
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

    // The coloured buttons' text on their fill in each state the sheet gives them (disabled ones
    // as well: their label is still read), and the status text classes on the window.
    void solidButtons_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fill");
        for (const char *theme : { "light", "dark" }) {
            const auto rules = solidButtonRules(QString::fromLatin1(theme));
            QStringList classes;
            for (auto it = rules.constBegin(); it != rules.constEnd(); ++it) {
                QTest::addRow("%s %s", theme, qPrintable(it.key()))
                    << QString::fromLatin1(theme) << it.key() << it->value(QStringLiteral("color"))
                    << it->value(QStringLiteral("background-color"));
                classes.append(it.key().section(QLatin1Char(':'), 0, 0));
            }
            for (const char *name : { "btn-primary", "btn-success", "btn-warning", "btn-danger",
                                      "btn-danger-std", "btn-info", "btn-info-std" }) {
                // A class the sheet lost would have no rows, and so pass unseen.
                if (!classes.contains(QLatin1String(name)))
                    QTest::addRow("%s %s is in the sheet", theme, name)
                        << QString::fromLatin1(theme) << QString::fromLatin1(name) << QString()
                        << QString();
            }
        }
    }

    void solidButtons()
    {
        QFETCH(QString, theme);
        QFETCH(QString, text);
        QFETCH(QString, fill);
        const QColor window = themeColour(theme, QStringLiteral("style/Background"));
        const QVector<QColor> fore = seenColours(text, window);
        const QVector<QColor> back = seenColours(fill, window);
        QVERIFY2(fore.size() == 1, qPrintable(QStringLiteral("text: ") + text));
        QVERIFY2(!back.isEmpty(), qPrintable(QStringLiteral("fill: ") + fill));
        for (const QColor &colour : back) {
            const QString problem = shortfall(fore.first(), colour);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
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

    // Every icon of the program as it is drawn in the normal state: each of its opaque colours
    // keeps a text's contrast on the window, or is a cut-out about as light or dark as the window
    // itself. The files' own colours fall short on one theme or the other (a light green on
    // white, a dark blue on near-black).
    void iconColours_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("file");
        QStringList files;
        QDirIterator it(QStringLiteral(":/images/icons"), { QStringLiteral("*.svg") });
        while (it.hasNext())
            files.append(it.next());
        files.sort();
        QVERIFY(files.size() >= 20);
        for (bool dark : { false, true }) {
            for (const QString &file : qAsConst(files))
                QTest::addRow("%s %s", dark ? "dark" : "light",
                              qPrintable(file.section(QLatin1Char('/'), -1)))
                    << dark << file;
        }
    }

    void iconColours()
    {
        QFETCH(bool, dark);
        QFETCH(QString, file);
        ThemeManager::instance()->setDark(dark);
        const QColor window = QApplication::palette().color(QPalette::Window);
        const QImage drawn = IconCache::icon(file)
                                 .pixmap(QSize(32, 32))
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!drawn.isNull());
        QSet<QRgb> colours;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (qAlpha(drawn.pixel(x, y)) == 255)
                    colours.insert(drawn.pixel(x, y));
            }
        }
        for (QRgb rgb : qAsConst(colours)) {
            const double ratio = contrastRatio(QColor(rgb), window);
            QVERIFY2(ratio >= normalText || ratio < 1.25,
                     qPrintable(QStringLiteral("%1 on %2: %3")
                                    .arg(QColor(rgb).name(), window.name(), ratioText(ratio))));
        }
    }

    // A light-theme icon keeps its hue as it darkens: the green of a check mark stays green.
    void iconKeepsHue_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void iconKeepsHue()
    {
        QFETCH(bool, dark);
        ThemeManager::instance()->setDark(dark);
        const QString file = QStringLiteral(":/images/icons/check-circle-outline_green.svg");
        const QImage source = QIcon(file).pixmap(QSize(32, 32)).toImage();
        const QImage drawn = IconCache::icon(file).pixmap(QSize(32, 32)).toImage();
        QCOMPARE(drawn.size(), source.size());
        int compared = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor before = source.pixelColor(x, y);
                const QColor after = drawn.pixelColor(x, y);
                if (before.alpha() < 255 || before.hslSaturation() < 60)
                    continue;
                QVERIFY2(qAbs(after.hslHue() - before.hslHue()) <= 3,
                         qPrintable(before.name() + QStringLiteral(" became ") + after.name()));
                QCOMPARE(after.alpha(), 255);
                ++compared;
            }
        }
        QVERIFY(compared > 20);
    }

    // The script editor's code in each of its colours on the editor's background, on the cursor's
    // line, and on the marks of a matched and an unmatched brace, in both themes, and after the
    // theme changed while the editor was open.
    void scriptEditor_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("switched");
        QTest::addColumn<QString>("code"); // its first character is the one looked at
        QTest::addColumn<int>("marks"); // painted areas under it: the cursor line, a brace mark
        const struct
        {
            const char *name;
            const char *code;
            int marks;
        } rows[] = {
            { "keyword", "return total;", 1 },
            { "number", "42", 1 },
            { "string", "'text'", 1 },
            { "operator", "+ 1", 1 },
            { "built-in", "Math.max(1, 2)", 1 },
            { "comment", "// note", 1 },
            { "regular expression", "/ab+c/", 1 },
            { "name", "total", 1 },
            { "matched brace", "{ }", 2 },
            { "unmatched brace", "{", 2 },
        };
        for (bool switched : { false, true }) {
            for (bool dark : { false, true }) {
                for (const auto &row : rows)
                    QTest::addRow("%s%s %s", switched ? "switched to " : "",
                                  dark ? "dark" : "light", row.name)
                        << dark << switched << QString::fromLatin1(row.code) << row.marks;
            }
        }
    }

    void scriptEditor()
    {
        QFETCH(bool, dark);
        QFETCH(bool, switched);
        QFETCH(QString, code);
        QFETCH(int, marks);
        ThemeManager::instance()->setDark(switched ? !dark : dark);
        JSEdit editor;
        editor.ensurePolished();
        QCoreApplication::sendPostedEvents();
        editor.setPlainText(code);
        editor.moveCursor(QTextCursor::Start);
        if (switched) {
            ThemeManager::instance()->setDark(dark);
            QCoreApplication::sendPostedEvents();
            editor.ensurePolished();
        }
        editor.updateCursor();
        QColor text = editor.palette().color(QPalette::Text);
        const auto formats = editor.document()->firstBlock().layout()->formats();
        for (const QTextLayout::FormatRange &range : formats) {
            if (range.start == 0 && range.format.hasProperty(QTextFormat::ForegroundBrush))
                text = range.format.foreground().color();
        }
        QVector<QColor> backgrounds = { editor.palette().color(QPalette::Base) };
        const auto selections = editor.extraSelections();
        for (const QTextEdit::ExtraSelection &selection : selections) {
            if (selection.cursor.selectionStart() == 0
                || selection.format.property(QTextFormat::FullWidthSelection).toBool())
                backgrounds.append(selection.format.background().color());
        }
        QCOMPARE(backgrounds.size(), 1 + marks);
        for (const QColor &background : qAsConst(backgrounds)) {
            const QString problem = shortfall(text, background);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
    }

    // The script editor's line numbers on its side bar.
    void scriptEditorLineNumbers_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void scriptEditorLineNumbers()
    {
        QFETCH(bool, dark);
        ThemeManager::instance()->setDark(dark);
        JSEdit editor;
        editor.ensurePolished();
        const auto *sidebar = editor.findChild<SidebarWidget *>();
        QVERIFY(sidebar);
        const QString problem = shortfall(sidebar->lineNumberColor, sidebar->backgroundColor);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // The bar is as dark or as light as the editor beside it.
        const QColor base = editor.palette().color(QPalette::Base);
        QVERIFY2(contrastRatio(sidebar->backgroundColor, base) < 2.0,
                 qPrintable(sidebar->backgroundColor.name() + QLatin1Char(' ') + base.name()));
    }

    // The colour made legible reaches the minimum as it is drawn (in 8-bit channels), for colours
    // of every hue on both themes' windows, and keeps its hue.
    void legibleColourReachesTheMinimum_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::newRow("light") << QColor(Qt::white);
        QTest::newRow("dark") << QColor(0x1E, 0x1E, 0x1E);
    }

    void legibleColourReachesTheMinimum()
    {
        QFETCH(QColor, window);
        for (int hue = 0; hue < 360; hue += 5) {
            for (int saturation : { 60, 160, 255 }) {
                for (int lightness : { 30, 90, 140, 200 }) {
                    const QColor colour(QColor::fromHsl(hue, saturation, lightness).rgb());
                    const QColor drawn(legibleColor(colour, window).rgb());
                    const QString problem = shortfall(drawn, window);
                    QVERIFY2(problem.isEmpty(),
                             qPrintable(colour.name() + QStringLiteral(" as ") + problem));
                    if (colour.hslSaturation() > 100 && drawn.hslSaturation() > 100)
                        QVERIFY2(
                            qAbs(drawn.hslHue() - colour.hslHue()) <= 3,
                            qPrintable(colour.name() + QStringLiteral(" became ") + drawn.name()));
                }
            }
        }
    }

    // Texts that widgets paint themselves on a fill of their own, measured in what they draw.
    void paintedTexts_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("type");
        const struct
        {
            const char *name;
            PaintedSubject subject;
            int type;
        } rows[] = {
            { "right-hand finger name", RightHandName, 0 },
            { "left-hand finger name", LeftHandName, 0 },
            { "no-image text", NoImageText, 0 },
            { "device message", MessagePanel, 0 },
            { "waiting message", MessagePanel, 1 },
            { "tip", MessagePanel, 2 },
            { "failure message", MessagePanel, 3 },
            { "warning message", MessagePanel, 4 },
            { "image preview caption", PreviewCaption, 0 },
            { "plot title", PlotTitle, 0 },
            { "progress pie on a light row", PieNumberOnLightRow, 0 },
            { "progress pie on a dark or selected row", PieNumberOnDarkRow, 0 },
            { "counter badge", CountBadge, 0 },
            { "information note", InformationNote, 0 },
            { "warning note", InformationNote, 1 },
            { "error note", InformationNote, 2 },
        };
        for (bool dark : { false, true }) {
            for (const auto &row : rows)
                QTest::addRow("%s %s", dark ? "dark" : "light", row.name)
                    << dark << int(row.subject) << row.type;
        }
    }

    void paintedTexts()
    {
        QFETCH(bool, dark);
        QFETCH(int, subject);
        QFETCH(int, type);
        ThemeManager::instance()->setDark(dark);
        QCoreApplication::sendPostedEvents();
        const PaintedText painted = paintedText(PaintedSubject(subject), type);
        QVERIFY(!painted.image.isNull());
        const QRect area = painted.area & painted.image.rect();
        QVERIFY2(area.width() > 4 && area.height() > 4, qPrintable(QStringLiteral("area %1x%2")
                                                                      .arg(area.width())
                                                                      .arg(area.height())));
        const QString problem = paintedTextShortfall(painted.image, area);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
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

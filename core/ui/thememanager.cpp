#include "core/ui/thememanager.h"

#include "core/appconfig.h"
#include "core/themechangedetector.h"
#include "core/ui/themeproxystyle.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFile>
#include <QPixmapCache>
#include <QSettings>
#include <QStyle>
#include <QTimer>
#include <QWidget>

namespace {

const QString autoKey = QStringLiteral("theme/auto");
const QString darkKey = QStringLiteral("theme/dark");
// How long after a switch the hidden widgets start taking the theme in the idle time, and how many
// of them at a time (each takes well under a millisecond).
constexpr int laterDelayMs = 2000;
constexpr int laterBatch = 40;

struct PaletteRoleName
{
    const char *name;
    QPalette::ColorRole role;
};

// The names "palette.ini" uses for the colour roles, in role order. Role 17 (NoRole) has no name.
const PaletteRoleName paletteRoleNames[] = {
    { "WindowText", QPalette::WindowText },
    { "Button", QPalette::Button },
    { "Light", QPalette::Light },
    { "Midlight", QPalette::Midlight },
    { "Dark", QPalette::Dark },
    { "Mid", QPalette::Mid },
    { "Text", QPalette::Text },
    { "BrightText", QPalette::BrightText },
    { "ButtonText", QPalette::ButtonText },
    { "Base", QPalette::Base },
    { "Window", QPalette::Window },
    { "Shadow", QPalette::Shadow },
    { "Highlight", QPalette::Highlight },
    { "HighlightedText", QPalette::HighlightedText },
    { "Link", QPalette::Link },
    { "LinkVisited", QPalette::LinkVisited },
    { "AlternateBase", QPalette::AlternateBase },
    { "ToolTipBase", QPalette::ToolTipBase },
    { "ToolTipText", QPalette::ToolTipText },
    { "PlaceholderText", QPalette::PlaceholderText },
};

// Sets the roles that the settings' current group names, for one colour group or for all.
void readPaletteGroup(QSettings &settings, const QString &group, QPalette &palette,
                      QPalette::ColorGroup colorGroup)
{
    settings.beginGroup(group);
    for (const PaletteRoleName &entry : paletteRoleNames) {
        const QString key = QLatin1String(entry.name);
        if (!settings.contains(key))
            continue;
        const QBrush brush(QColor(settings.value(key).toString()));
        if (colorGroup == QPalette::All)
            palette.setBrush(entry.role, brush);
        else
            palette.setBrush(colorGroup, entry.role, brush);
    }
    settings.endGroup();
}

} // namespace

ThemeManager::ThemeManager()
    : m_later(new QTimer(this))
{
    setSystemThemeSource(new ThemeChangeDetector);
    m_later->setSingleShot(true);
    connect(m_later, &QTimer::timeout, this, &ThemeManager::styleSomeLater);
}

ThemeManager::~ThemeManager()
{
    store();
}

void ThemeManager::store() const
{
    AppConfig *config = AppConfig::instance();
    config->setValue(autoKey, m_auto);
    config->setValue(darkKey, m_dark);
}

void ThemeManager::init(const QString &themesFolder, const QString &lightName,
                        const QString &darkName)
{
    m_themesFolder = themesFolder;
    m_lightName = lightName;
    m_darkName = darkName;
    // The application owns the style once installed (and deletes the one before).
    m_style = new ThemeProxyStyle;
    QApplication::setStyle(m_style);
    m_auto = AppConfig::instance()->boolValue(autoKey, true);
    if (m_auto)
        apply(m_detector->isSystemDark());
    else
        apply(AppConfig::instance()->boolValue(darkKey, false));
}

bool ThemeManager::isAuto() const
{
    return m_auto;
}

bool ThemeManager::isDark() const
{
    return m_dark;
}

void ThemeManager::setAuto(bool on)
{
    if (on == m_auto)
        return;
    m_auto = on;
    if (m_auto)
        apply(m_detector->isSystemDark());
    store();
}

void ThemeManager::setDark(bool dark)
{
    apply(dark);
    store();
}

void ThemeManager::setSystemThemeSource(SystemThemeSource *source)
{
    if (!source || source == m_detector)
        return;
    delete m_detector;
    m_detector = source;
    m_detector->setParent(this);
    connect(m_detector, &SystemThemeSource::changed, this, &ThemeManager::themeChanged);
}

void ThemeManager::themeChanged(bool dark)
{
    if (!m_auto || dark == m_dark)
        return;
    apply(dark);
    emit changed(dark);
}

void ThemeManager::apply(bool dark)
{
    m_dark = dark;
    const QString &name = dark ? m_darkName : m_lightName;
    QPalette &palette = dark ? m_darkPalette : m_lightPalette;
    bool &loaded = dark ? m_darkPaletteLoaded : m_lightPaletteLoaded;
    // Each palette is built once; a later switch reuses it.
    if (!loaded) {
        palette = loadPalette(name);
        loaded = true;
    }
    if (m_style)
        m_style->setDark(dark);
    QApplication::setPalette(palette);
    // Cached icons and pictures were drawn for the other theme.
    QPixmapCache::clear();
    QFile styleSheet(themeFilePath(name, QStringLiteral("style.css")));
    if (styleSheet.open(QIODevice::ReadOnly))
        replaceStyleSheet(QString::fromUtf8(styleSheet.readAll()));
}

void ThemeManager::replaceStyleSheet(const QString &sheet)
{
    if (sheet == qApp->styleSheet())
        return;
    if (qApp->styleSheet().isEmpty() || sheet.isEmpty()) {
        // Setting the first sheet or taking the last away installs a new style, which Qt does by
        // polishing each widget once.
        m_unstyled.clear();
        m_later->stop();
        qApp->removeEventFilter(this);
        qApp->setStyleSheet(sheet);
        return;
    }
    // Qt replaces an application style sheet in place by re-polishing every widget whose rules the
    // style sheet style remembers together with its whole subtree, so that each widget is
    // polished once for itself and once for each of its ancestors: seconds for the main window's
    // thousands of widgets. Once the style has forgotten the rules of all widgets (as it does when
    // the application is unpolished) it has none to revisit, and each widget on screen is
    // polished here once. Then all of them are told of the change, so that widgets laying
    // themselves out on a change of style (a splitter sharing out its room, an editor keeping
    // lines in view) see the new style everywhere.
    // Most widgets are hidden (the other pages and tabs of the windows, dialogs kept for later),
    // and polishing them too took most of a switch's half second: each is polished when it is
    // shown or drawn, or when code asks for its colours (ensureStyled), and those left are
    // polished a few at a time once the program has been idle for a while after the switch, so
    // that code reading a hidden widget's colours later finds the theme's. Until then a widget
    // keeps the colours the previous sheet gave it; its size stays right, as the themes' sheets
    // differ in their colours and pictures alone, and the rules it is drawn by are the new
    // sheet's already.
    QStyle *style = QApplication::style();
    style->unpolish(qApp);
    qApp->setStyleSheet(sheet);
    style->polish(qApp);
    m_unstyled.clear();
    QWidgetList shown;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (widget->windowType() == Qt::Desktop || !widget->testAttribute(Qt::WA_WState_Polished))
            continue; // polished with the new sheet when it is first shown
        if (widget->isVisible())
            shown.append(widget);
        else
            m_unstyled.insert(widget, widget);
    }
    restyle(shown);
    if (m_unstyled.isEmpty()) {
        m_later->stop();
        qApp->removeEventFilter(this);
    } else {
        qApp->installEventFilter(this);
        m_later->start(laterDelayMs);
    }
}

void ThemeManager::styleSomeLater()
{
    QVector<QPointer<QWidget>> batch;
    for (auto it = m_unstyled.begin(); it != m_unstyled.end() && batch.size() < laterBatch;) {
        if (it.value()) {
            batch.append(it.value());
            ++it;
        } else {
            it = m_unstyled.erase(it);
        }
    }
    // Each one with its hidden ancestors, which a widget styled before may already have taken.
    for (const QPointer<QWidget> &widget : qAsConst(batch))
        if (widget)
            ensureStyled(widget);
    if (!m_unstyled.isEmpty())
        m_later->start(0);
}

void ThemeManager::ensureStyled(QWidget *widget)
{
    if (m_unstyled.isEmpty())
        return;
    // From the outermost down, as a switch polishes parents before what inherits their colours.
    QWidgetList chain;
    for (QWidget *each = widget; each; each = each->parentWidget()) {
        const auto found = m_unstyled.find(each);
        if (found == m_unstyled.end())
            continue;
        // A pointer gone null belonged to a deleted widget whose address this one has now.
        const bool left = found.value() == each;
        m_unstyled.erase(found);
        if (left)
            chain.prepend(each);
    }
    restyle(chain);
    if (m_unstyled.isEmpty()) {
        m_later->stop();
        qApp->removeEventFilter(this);
    }
}

void ThemeManager::restyle(const QWidgetList &widgets)
{
    for (QWidget *widget : widgets)
        widget->style()->polish(widget);
    QEvent change(QEvent::StyleChange);
    for (QWidget *widget : widgets) {
        QCoreApplication::sendEvent(widget, &change);
        widget->update();
    }
}

bool ThemeManager::eventFilter(QObject *watched, QEvent *event)
{
    // A shown widget is told before it is painted; a hidden one is painted when code draws it
    // into a picture (QWidget::grab).
    if ((event->type() == QEvent::Show || event->type() == QEvent::Paint)
        && watched->isWidgetType() && m_unstyled.contains(watched))
        ensureStyled(static_cast<QWidget *>(watched));
    return Singleton<ThemeManager>::eventFilter(watched, event);
}

QPalette ThemeManager::loadPalette(const QString &name) const
{
    QPalette palette = QApplication::palette();
    QSettings settings(themeFilePath(name, QStringLiteral("palette.ini")), QSettings::IniFormat);
    // "all" first; each colour group's own entries then override it for that group.
    readPaletteGroup(settings, QStringLiteral("all"), palette, QPalette::All);
    readPaletteGroup(settings, QStringLiteral("active"), palette, QPalette::Active);
    readPaletteGroup(settings, QStringLiteral("inactive"), palette, QPalette::Inactive);
    readPaletteGroup(settings, QStringLiteral("disabled"), palette, QPalette::Disabled);
    return palette;
}

QString ThemeManager::themeFilePath(const QString &name, const QString &fileName) const
{
    return m_themesFolder + QLatin1Char('/') + name + QLatin1Char('/') + fileName;
}

#pragma once

#include "core/singleton.h"

#include <QHash>
#include <QPalette>
#include <QPointer>
#include <QString>

class QTimer;
class QWidget;
class SystemThemeSource;
class ThemeProxyStyle;

// Applies the light or the dark theme to the whole application (palette, style sheet and the
// Fusion-based style), remembers the choice in the settings as it is made (and again when it
// goes), and, when set to follow the system, switches with the desktop's colour-scheme preference.
//
// A theme is a folder (themes folder + "/" + name) holding "palette.ini", "style.css" and the
// control pictures the style sheet names. GUI thread only.
//
// A switch styles the widgets on screen at once; a hidden widget takes the new style sheet's
// colours when it is shown or painted (a hidden page of a window, a closed dialog kept for later),
// when code that draws from it asks for them first (ensureStyled), or in the idle time a few
// seconds after the switch.
class ThemeManager : public Singleton<ThemeManager>
{
    Q_OBJECT

public:
    // Stores the folders, installs the application style and applies the remembered theme: the
    // system's when "theme/auto" (default true), else "theme/dark" (default false).
    void init(const QString &themesFolder, const QString &lightName, const QString &darkName);

    bool isAuto() const;
    bool isDark() const;

    // Following the system: turning it on applies the system's theme at once; turning it off
    // changes nothing visible. Emits nothing.
    void setAuto(bool on);
    // Applies the light or the dark theme at once, even when it is already applied; leaves the
    // auto flag alone and emits nothing.
    void setDark(bool dark);

    // Gives the widget, and any hidden ancestor of it, the applied theme's style now, where a
    // switch left it for later while it was hidden: for code that draws a picture from a hidden
    // widget's colours. Does nothing for a widget styled already.
    void ensureStyled(QWidget *widget);

    // Replaces the system-theme source (the manager takes ownership; null is ignored). Nothing is
    // applied until the next change of the source, setAuto() or init().
    void setSystemThemeSource(SystemThemeSource *source);

public slots:
    // The system switched: when following it and the theme differs, applies it and emits changed().
    void themeChanged(bool dark);

signals:
    // The theme changed because the system's did.
    void changed(bool dark);

protected:
    // Styles a widget left for later when it is shown or painted.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ThemeManager();
    ~ThemeManager() override;
    friend class Singleton<ThemeManager>;

    void apply(bool dark);
    void replaceStyleSheet(const QString &sheet);
    // Polishes the widgets with the application's style sheet, then tells each of the change.
    static void restyle(const QList<QWidget *> &widgets);
    // Styles a few of the widgets left for later, and comes back for more while any are left.
    void styleSomeLater();
    // Puts "theme/auto" and "theme/dark" in the settings.
    void store() const;
    QPalette loadPalette(const QString &name) const;
    QString themeFilePath(const QString &name, const QString &fileName) const;

    bool m_auto = true;
    bool m_dark = false;
    SystemThemeSource *m_detector = nullptr; // child object
    QPointer<ThemeProxyStyle> m_style; // owned by the application once installed
    QString m_themesFolder;
    QString m_lightName;
    QString m_darkName;
    QPalette m_lightPalette;
    QPalette m_darkPalette;
    bool m_lightPaletteLoaded = false;
    bool m_darkPaletteLoaded = false;
    // The widgets that were hidden at the last switch and still have the previous sheet's
    // colours; a pointer that went null belonged to a widget deleted since.
    QHash<const QObject *, QPointer<QWidget>> m_unstyled;
    QTimer *m_later; // child object
};

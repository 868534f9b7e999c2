#pragma once

#include "core/singleton.h"

#include <QPalette>
#include <QPointer>
#include <QString>

class SystemThemeSource;
class ThemeProxyStyle;

// Applies the light or the dark theme to the whole application (palette, style sheet and the
// Fusion-based style), remembers the choice in the settings as it is made (and again when it
// goes), and, when set to follow the system, switches with the desktop's colour-scheme preference.
//
// A theme is a folder (themes folder + "/" + name) holding "palette.ini", "style.css" and the
// control pictures the style sheet names. GUI thread only.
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

    // Replaces the system-theme source (the manager takes ownership; null is ignored). Nothing is
    // applied until the next change of the source, setAuto() or init().
    void setSystemThemeSource(SystemThemeSource *source);

public slots:
    // The system switched: when following it and the theme differs, applies it and emits changed().
    void themeChanged(bool dark);

signals:
    // The theme changed because the system's did.
    void changed(bool dark);

private:
    ThemeManager();
    ~ThemeManager() override;
    friend class Singleton<ThemeManager>;

    void apply(bool dark);
    static void replaceStyleSheet(const QString &sheet);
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
};

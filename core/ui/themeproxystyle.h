#pragma once

#include <QProxyStyle>

// The application's style: Fusion, with grey-only icons recoloured so that they stay visible on the
// dark theme (and white when selected on the light one). The colours of an icon that would not
// stand out from the palette's window colour are moved away from it, keeping their hue, until they
// have the contrast text needs: a dark blue or a deep red lightened on the dark theme, a light
// green or a pale grey darkened on the light one. On the dark theme a disabled icon is the icon as
// it is shown enabled, in grey and faded halfway into the window colour.
// A tool bar's button for the actions that do not fit is as wide as a small icon with a frame,
// and shows the program's own arrow, pointing along the bar's reading direction.
class ThemeProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ThemeProxyStyle();
    ~ThemeProxyStyle() override;

    // Which theme the icons are generated for; the theme manager keeps it current.
    void setDark(bool dark);
    bool isDark() const;

    QPixmap generatedIconPixmap(QIcon::Mode iconMode, const QPixmap &pixmap,
                                const QStyleOption *option) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    bool m_dark = false;
};

#pragma once

#include <QProxyStyle>

// The application's style: Fusion, with grey-only icons recoloured so that they stay visible on the
// dark theme (and white when selected on the light one). In the dark theme the colours of a
// coloured icon that would not stand out from the palette's window colour (a dark blue, a deep
// red, a dim grey) are lightened, keeping their hue, until they have the contrast text needs.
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

private:
    bool m_dark = false;
};

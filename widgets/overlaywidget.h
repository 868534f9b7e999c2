#pragma once

#include <QIcon>
#include <QWidget>

// A translucent cover over its parent's whole area with a centred icon and a line of text, shown
// while the covered view loads or to show an error over it. It follows the parent's size, stays
// above children added later and lets clicks through unless it is made clickable.
class OverlayWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize NOTIFY iconSizeChanged)
    Q_PROPERTY(QColor bgColor READ bgColor WRITE setBgColor NOTIFY bgColorChanged)
    Q_PROPERTY(int alpha READ alpha WRITE setAlpha NOTIFY alphaChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)

public:
    // The parent is required: the overlay takes its geometry from it.
    explicit OverlayWidget(QWidget *parent);

    QSize iconSize() const { return m_iconSize; }
    QColor bgColor() const { return m_bgColor; }
    int alpha() const { return m_alpha; }
    QString text() const { return m_text; }
    QColor textColor() const { return m_textColor; }
    QIcon icon() const { return m_icon; }

    void setIcon(const QIcon &icon);
    void setIconSize(const QSize &size);
    void setBgColor(const QColor &color);
    // Outside 0..255 nothing is filled.
    void setAlpha(int alpha);
    void setText(const QString &text);
    void setTextColor(const QColor &color);
    // A clickable overlay takes the clicks (and emits clicked); otherwise they reach the widget
    // below.
    void setClickable(bool clickable);
    // Whether the widget lies under the shown cover: inside its parent, and not in a child of
    // the parent raised above the cover (a panel shown over it).
    bool covers(const QWidget *widget) const;

    void setVisible(bool visible) override;

signals:
    void iconSizeChanged(const QSize &size);
    void bgColorChanged(const QColor &color);
    void alphaChanged(int alpha);
    void textChanged(const QString &text);
    void textColorChanged(const QColor &color);
    void clicked();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QSize m_iconSize { 64, 64 };
    QColor m_bgColor { Qt::black };
    int m_alpha = 96;
    QString m_text;
    QColor m_textColor { Qt::white };
    QIcon m_icon;
};

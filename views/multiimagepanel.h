#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QMargins>
#include <QPixmap>
#include <QStringList>
#include <QVector>

#include <memory>

class LensWidget;

// The panel's margins are a property.
Q_DECLARE_METATYPE(QMargins)

// Shows one of several pictures at a time, the current one, scaled to fit between its caption
// (above) and its sub-caption (below). The owner chooses the current picture and reads the
// pictures back for reports. Each picture's scaled copy is made once per size and reused by later
// repaints. With hover enabled, pressing the mouse shows a round magnifier over the panel until
// the button is released. GUI thread only.
class MultiImagePanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor bgColor READ bgColor WRITE setBgColor NOTIFY bgColorChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(Qt::TransformationMode transformMode READ transformMode WRITE setTransformMode NOTIFY
                   transformModeChanged)
    Q_PROPERTY(QMargins margins READ margins WRITE setMargins NOTIFY marginsChanged)

public:
    explicit MultiImagePanel(QWidget *parent = nullptr);
    ~MultiImagePanel() override;

    QColor bgColor() const { return m_bgColor; }
    void setBgColor(const QColor &color);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    Qt::TransformationMode transformMode() const { return m_transformMode; }
    void setTransformMode(Qt::TransformationMode mode);
    QMargins margins() const { return m_margins; }
    void setMargins(const QMargins &margins);

    // Appends a picture and makes it current.
    void addImage(const QPixmap &pixmap, const QString &caption, const QString &subCaption);
    // Replaces the picture at index and makes it current; an index outside the list appends.
    void setImage(int index, const QPixmap &pixmap, const QString &caption,
                  const QString &subCaption);
    void clear();

    // An index outside the list changes nothing.
    void setCurrentIndex(int index);
    int currentIndex() const { return m_currentIndex; }
    int count() const { return m_pixmaps.size(); }
    // Null outside the list.
    QPixmap pixmap(int index) const;
    QPixmap currentPixmap() const;
    // The copy of the picture at index made for its last paint; null before that paint and after
    // the picture was replaced.
    QPixmap scaledPixmap(int index) const;
    // Empty outside the list.
    QString caption(int index) const;
    QString subCaption(int index) const;
    void setSubCaption(const QString &text, int index);

    QString noImageText() const { return m_noImageText; }
    void setNoImageText(const QString &text);
    void setFontSize(int pixels);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap);
    bool isHoverEnabled() const { return m_magnifierEnabled; }
    void setHoverEnabled(bool enabled);

    // Takes over everything another panel shows, without signals.
    void assign(const MultiImagePanel *other);

    // Draws the panel's content into the rectangle (right and bottom inclusive), over `under`
    // where the panel's background lets it through; the texts keep their contrast on what is
    // seen.
    void paintContents(QPainter *painter, const QRect &rect, const QColor &under = Qt::white);
    // The content at width x height logical pixels for the device-pixel ratio, on white.
    QPixmap renderPixmap(int width, int height, qreal devicePixelRatio);

signals:
    void bgColorChanged();
    void textColorChanged();
    void transformModeChanged();
    void marginsChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool hasCurrent() const;

    QColor m_bgColor { 0xFF, 0xFF, 0xFF };
    QColor m_textColor { 0x00, 0x96, 0xD6 };
    Qt::TransformationMode m_transformMode = Qt::FastTransformation;
    QMargins m_margins;

    QStringList m_captions;
    QStringList m_subCaptions;
    bool m_wordWrap = false;
    QVector<QPixmap> m_pixmaps;
    QVector<QPixmap> m_scaledPixmaps;
    int m_currentIndex = -1;
    QFont m_font;
    QString m_noImageText;
    bool m_magnifierEnabled = false;
    bool m_magnifierShown = false;
    int m_magnification = 3;
    // A window of its own (no parent), so that it can float over the panel's edges.
    std::unique_ptr<LensWidget> m_lens;
};

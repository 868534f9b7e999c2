#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QRect>

class QPainter;

// An annotation on the picture of an ImageNotesWidget, placed relative to the picture (fractions
// of its width and height) so that it follows the picture when it is scaled. Items are QObject
// children of the widget that shows them.
class ImageNoteItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int uid READ uid NOTIFY uidChanged)
    Q_PROPERTY(bool selectable READ selectable WRITE setSelectable NOTIFY selectableChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor NOTIFY penColorChanged)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor NOTIFY brushColorChanged)
    Q_PROPERTY(QColor selectedPenColor READ selectedPenColor WRITE setSelectedPenColor NOTIFY
                       selectedPenColorChanged)
    Q_PROPERTY(QColor selectedBrushColor READ selectedBrushColor WRITE setSelectedBrushColor NOTIFY
                       selectedBrushColorChanged)

public:
    ImageNoteItem(int uid, const QPointF &anchor, QObject *parent);

    int uid() const { return m_uid; }
    bool selectable() const { return m_selectable; }
    bool selected() const { return m_selected; }
    QColor penColor() const { return m_penColor; }
    QColor brushColor() const { return m_brushColor; }
    QColor selectedPenColor() const { return m_selectedPenColor; }
    QColor selectedBrushColor() const { return m_selectedBrushColor; }
    QPointF anchor() const { return m_anchor; }
    QRect rect() const { return m_rect; }

    void setSelectable(bool selectable);
    void setSelected(bool selected);
    void setPenColor(const QColor &color);
    void setBrushColor(const QColor &color);
    void setSelectedPenColor(const QColor &color);
    void setSelectedBrushColor(const QColor &color);

    // Places the item for a picture drawn in pictureRect (its size in device pixels) at ratio.
    virtual void layout(const QRect &pictureRect, qreal ratio, QPainter *painter) = 0;
    virtual void paint(QPainter *painter) = 0;
    virtual bool contains(const QPoint &point) const;

    // A relative point or size in logical pixels of the picture.
    static QPoint relativeToPixels(const QPointF &relative, const QRect &pictureRect, qreal ratio);

signals:
    void uidChanged(int uid);
    void selectableChanged(bool selectable);
    void selectedChanged(bool selected);
    void penColorChanged(const QColor &color);
    void brushColorChanged(const QColor &color);
    void selectedPenColorChanged(const QColor &color);
    void selectedBrushColorChanged(const QColor &color);

protected:
    QColor currentPenColor() const { return m_selected ? m_selectedPenColor : m_penColor; }
    QColor currentBrushColor() const { return m_selected ? m_selectedBrushColor : m_brushColor; }

    QPointF m_anchor;
    QRect m_rect;

private:
    int m_uid;
    bool m_selectable = false;
    bool m_selected = false;
    QColor m_penColor;
    QColor m_brushColor;
    QColor m_selectedPenColor;
    QColor m_selectedBrushColor;
};

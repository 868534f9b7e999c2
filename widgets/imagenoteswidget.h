#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QVector>
#include <QWidget>

class ImageNoteItem;

// One text note beside the picture, optionally joined to a picture point by a leader line.
struct ImageNote
{
    QString text;
    QColor fillColor;
    QColor markerColor;
    // Fractions of the picture's width and height; exactly (0, 0) means no leader line.
    QPointF anchor;
    bool selected = false;
    QRect rect;
};

// An SVG picture with annotations on it and a column of labelled notes at its right, with mouse
// picking of notes and annotations and rendering into pictures for export. The tooth and vertebra
// charts derive from it.
class ImageNotesWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int margin READ margin WRITE setMargin NOTIFY marginChanged)
    Q_PROPERTY(QColor bgColor READ bgColor NOTIFY bgColorChanged)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY textColorChanged)
    Q_PROPERTY(QColor selectColor READ selectColor NOTIFY selectColorChanged)
    Q_PROPERTY(QColor selectTextColor READ selectTextColor NOTIFY selectTextColorChanged)

public:
    static constexpr int defaultWidth = 650;
    static constexpr int defaultHeight = 900;

    explicit ImageNotesWidget(QWidget *parent = nullptr);
    ~ImageNotesWidget() override;

    int margin() const { return m_margin; }
    void setMargin(int margin);
    QColor bgColor() const { return m_bgColor; }
    QColor textColor() const { return m_textColor; }
    QColor selectColor() const { return m_selectColor; }
    QColor selectTextColor() const { return m_selectTextColor; }

    void setImageFile(const QString &file);
    void addNote(const QString &text, const QColor &fillColor, const QColor &markerColor,
                 const QPointF &anchor);
    void clearNotes();
    const QVector<ImageNote> &notes() const { return m_notes; }
    void setSelectedNote(int index);
    int selectedNoteIndex() const;

    // The item stays a child of the object that created it.
    void addItem(ImageNoteItem *item);
    const QVector<ImageNoteItem *> &items() const { return m_items; }
    void setItemColor(int uid, bool pen, bool selected, const QColor &color);
    void setSelectedItem(int uid);
    int selectedItemUid() const;

    void render(QPainter *painter, const QRect &rect);
    // Negative sizes give 650 x 900.
    QPixmap toPixmap(int width = -1, int height = -1, qreal ratio = 1.0);
    bool savePicture(const QString &fileName, int width = -1, int height = -1,
                     QString *error = nullptr);
    void updateColors();

signals:
    void marginChanged(int margin);
    void bgColorChanged(const QColor &color);
    void textColorChanged(const QColor &color);
    void selectColorChanged(const QColor &color);
    void selectTextColorChanged(const QColor &color);
    void clickedOnNote(int index);
    void itemSelected(int uid);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void layoutNotes(const QRect &inner, const QFontMetrics &metrics);

    int m_margin = 6;
    QColor m_bgColor;
    QColor m_textColor;
    QColor m_selectColor;
    QColor m_selectTextColor;
    QString m_imageFile;
    QPixmap m_picture;
    QSize m_pictureArea; // what m_picture was made to fit
    QRect m_layoutRect;
    QVector<ImageNote> m_notes;
    QVector<ImageNoteItem *> m_items;
};

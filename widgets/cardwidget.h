#pragma once

#include <QPen>
#include <QWidget>

class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class SimpleImagePanel;

// A card with a rounded coloured border that sums up one result: a title, an optional picture and
// text, and the buttons "View" and "Conclusions". The border colour can show a level.
class CardWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int borderRadius READ borderRadius WRITE setBorderRadius NOTIFY borderRadiusChanged)

public:
    explicit CardWidget(QWidget *parent = nullptr);

    int borderRadius() const { return m_borderRadius; }
    void setBorderRadius(int radius);
    QPen borderPen() const { return m_pen; }

    void setTitle(const QString &text);
    void setText(const QString &text);
    void setPixmap(const QPixmap &pixmap);
    void setButtonsVisible(bool visible);
    void setConclusionsButtonVisible(bool visible);
    // 2: pink, 1: yellow, anything else: green.
    void setBorderLevel(int level);
    void setBorderColor(const QColor &color);
    void setBorderWidth(int width);
    void addWidget(QWidget *widget);

signals:
    void borderRadiusChanged(int radius);
    void viewClicked();
    void infoClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_borderRadius = 8;
    QPen m_pen;
    QVBoxLayout *m_layout;
    QLabel *m_title;
    SimpleImagePanel *m_picture;
    QScrollArea *m_textArea;
    QLabel *m_text;
    QWidget *m_buttons;
    QToolButton *m_viewButton;
    QToolButton *m_conclusionsButton;
};

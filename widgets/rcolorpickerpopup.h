#pragma once

#include <QColor>
#include <QVector>
#include <QWidget>

#include <utility>

// The colour grid of RColorPicker: 16 swatches a row (by default a 6-level colour cube and a grey
// ramp), optionally headed "Standard" and followed by "More..." for the system colour dialog.
class RColorPickerPopup : public QWidget
{
    Q_OBJECT

public:
    explicit RColorPickerPopup(QWidget *parent = nullptr);

    static QVector<QColor> standardColors();

    QVector<QColor> colors() const { return m_colors; }
    void setColors(const QVector<QColor> &colors);
    bool showMore() const { return m_showMore; }
    void setShowMore(bool show);
    QColor chosenColor() const { return m_chosen; }
    // Where the last paint put each swatch and the "More..." button.
    const QVector<std::pair<QColor, QRect>> &swatches() const { return m_swatches; }
    QRect moreRect() const { return m_moreRect; }

signals:
    void selected(const QColor &color);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void updateSize();

    bool m_showMore = true;
    QColor m_chosen;
    QVector<QColor> m_colors;
    QVector<std::pair<QColor, QRect>> m_swatches;
    QRect m_moreRect;
};

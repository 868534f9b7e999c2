#pragma once

#include <QColor>
#include <QToolButton>

class RColorPickerPopup;

// A button that shows the current colour beside "Select..." and, when released, opens a colour
// grid under itself. Choosing a colour sets it and emits colorChanged.
class RColorPicker : public QToolButton
{
    Q_OBJECT

public:
    explicit RColorPicker(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    // Emits nothing.
    void setColor(const QColor &color);
    void setColorList(const QVector<QColor> &colors);
    void setMoreButtonVisible(bool show);
    RColorPickerPopup *popup() const { return m_popup; }

signals:
    void colorChanged(const QColor &color);

public slots:
    void onPopupSelected(const QColor &color);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    RColorPickerPopup *m_popup;
    QColor m_color;
};

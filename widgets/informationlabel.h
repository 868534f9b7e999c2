#pragma once

#include <QIcon>
#include <QLabel>

// A word-wrapped hint label with an information (0), warning (1) or error (2) look, each with
// its colours and a 16-pixel icon, or custom colours without an icon (3). Texts show as plain text.
class InformationLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool showBorder READ showBorder WRITE setShowBorder NOTIFY showBorderChanged)

public:
    enum Type { Information = 0, Warning = 1, Error = 2, Custom = 3 };

    explicit InformationLabel(QWidget *parent = nullptr);

    int type() const { return m_type; }
    int padding() const { return m_padding; }
    bool showBorder() const { return m_showBorder; }
    QColor backgroundColor() const { return m_background; }
    QColor borderColor() const { return m_border; }

    void setType(int type);
    void setPadding(int padding);
    // A transparent border colour draws the border in the background colour. The colours show
    // with type 3 only: the other types set their own.
    void setCustomColors(const QColor &background, const QColor &border);
    void setTextColor(const QColor &color);
    void setShowBorder(bool show);

signals:
    void showBorderChanged(bool show);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_type = Information;
    int m_padding = 4;
    bool m_showBorder = true;
    QColor m_background;
    QColor m_border;
    QIcon m_icons[3];
};

#pragma once

#include <QFrame>
#include <QString>
#include <QVector>

// One letter of the strip.
struct LetterItem
{
    // One character, which may take two UTF-16 units (an emoji).
    QString letter;
    QRect rect;
    bool shown = true;
};

// A vertical strip of initial letters beside the card list. When the letters do not fit, the font
// shrinks first (down to 8 pixels) and then some letters are left out. A click on a letter emits
// letterClicked.
class AlphabetWidget : public QFrame
{
    Q_OBJECT

public:
    explicit AlphabetWidget(QWidget *parent = nullptr);

    // Each character of the text is a letter of its own.
    void setLetters(const QString &letters);
    const QVector<LetterItem> &letters() const { return m_letters; }
    int currentPixelSize() const { return m_pixelSize; }
    // Lays the strip out for the contents rectangle now, as the next paint would.
    void layoutLetters();
    // The height of the shown letters at the given height per letter.
    int shownLettersHeight(int letterHeight) const;

signals:
    void letterClicked(const QString &letter);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QFont letterFont(int pixelSize) const;
    int letterAt(const QPoint &pos) const;

    QRect m_laidOutRect;
    QVector<LetterItem> m_letters;
    int m_basePixelSize;
    int m_hovered = -1;
    int m_pixelSize;
};

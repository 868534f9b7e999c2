#pragma once

#include <QElapsedTimer>
#include <QStringList>
#include <QVector>
#include <QWidget>

// One cell of the grid; index -1 is the placeholder cell.
struct PopupCell
{
    QRect rect;
    QString text;
    int index = -1;
};

// A pop-up grid of equal cells with text values, the placeholder cell first when shown.
class MultiColumnPopup : public QWidget
{
    Q_OBJECT

public:
    explicit MultiColumnPopup(QWidget *parent = nullptr);

    void setValues(const QStringList &values);
    QStringList values() const { return m_values; }
    void setCurrentIndex(int index);
    void setCurrentText(const QString &text);
    int currentIndex() const { return m_current; }
    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString &text);
    void setShowPlaceholder(bool show);
    int columnCount() const { return m_columns; }
    void setColumnCount(int columns);
    const QVector<PopupCell> &cells() const { return m_cells; }
    void rebuild();

signals:
    void selected(const QString &value);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // Open, it takes the keys (an open pop-up does): the arrows, Home and End move the keyboard's cell, typing jumps to the first cell that
    // starts with what was typed, Enter or Space chooses the cell, Escape and Tab close.
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QStringList m_values;
    int m_current = -1;
    int m_columns = 1;
    QString m_placeholder;
    bool m_showPlaceholder = true;
    QVector<PopupCell> m_cells;
    int m_verticalPadding = 2;
    int m_horizontalPadding = 4;
    // The cell the keyboard is on (an index into m_cells); it starts on the current value.
    int m_keyCell = -1;
    QString m_typed;
    QElapsedTimer m_typedTimer;

    void choose(const PopupCell &cell);
};

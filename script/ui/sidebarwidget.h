#pragma once

#include "script/ui/sidebarline.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QVector>
#include <QWidget>

// The code editor's left bar: line numbers and a column of fold arrows. The editor fills it; a
// click on an arrow folds or unfolds that line.
class SidebarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SidebarWidget(QWidget *editor);

    QVector<SidebarLine> lines;
    QColor backgroundColor = Qt::lightGray;
    QColor lineNumberColor = Qt::black;
    QColor foldAreaColor = Qt::white;
    QColor foldArrowColor = Qt::lightGray;
    QFont font;
    int foldColumnWidth = 0;
    QPixmap rightArrow;
    QPixmap downArrow;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

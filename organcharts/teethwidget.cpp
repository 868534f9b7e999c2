#include "teethwidget.h"

#include "params/tooth.h"

TeethWidget::TeethWidget(QWidget *parent)
    : ImageNotesWidget(parent)
{
    connect(this, &ImageNotesWidget::clickedOnNote, this,
            [this](int index) { emit itemSelected(1000 + index); });
}

bool TeethWidget::setToothValues(const QVector<Tooth *> &teeth)
{
    clearNotes();
    for (const Tooth *tooth : teeth)
        addNote(QStringLiteral("%1: %2").arg(tooth->name()).arg(tooth->value(), 0, 'f', 2),
                QColor(), QColor(), QPointF());
    update();
    return !teeth.isEmpty();
}

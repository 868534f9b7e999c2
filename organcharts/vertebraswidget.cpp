#include "vertebraswidget.h"

#include "params/system.h"

VertebrasWidget::VertebrasWidget(QWidget *parent)
    : ImageNotesWidget(parent)
{ }

bool VertebrasWidget::setValues(const QVector<System *> &vertebras, double mean, bool female)
{
    clearNotes();
    addNote(tr("Overall: %1").arg(mean, 0, 'f', 2), QColor(), QColor(), QPointF());
    for (int i = 0; i < vertebras.size(); ++i) {
        if (female && i == 22)
            continue;
        addNote(QStringLiteral("%1: %2")
                    .arg(vertebras.at(i)->name())
                    .arg(vertebras.at(i)->value(), 0, 'f', 2),
                QColor(), QColor(), QPointF());
    }
    update();
    return !vertebras.isEmpty();
}

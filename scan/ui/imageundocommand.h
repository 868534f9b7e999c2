#pragma once

#include <QImage>
#include <QUndoCommand>

class ImageAreaWidget;

// One stroke on an image area: the picture before it, and the picture after it as it was when
// the stroke was last undone (so that a redo restores exactly what was painted).
class ImageUndoCommand : public QUndoCommand
{
public:
    ImageUndoCommand(const QImage &before, ImageAreaWidget *area, QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;

private:
    QImage m_before;
    QImage m_after;
    ImageAreaWidget *m_area;
};

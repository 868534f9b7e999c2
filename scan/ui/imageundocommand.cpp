/*
 * Undo first stores the area's current picture as the after state, then restores the picture from
 * the press; redo puts that stored picture back.
 */
#include "scan/ui/imageundocommand.h"

#include "scan/ui/imageareawidget.h"

ImageUndoCommand::ImageUndoCommand(const QImage &before, ImageAreaWidget *area,
                                   QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_before(before)
    , m_after(before)
    , m_area(area)
{ }

void ImageUndoCommand::redo()
{
    m_area->setImage(m_after);
}

void ImageUndoCommand::undo()
{
    m_after = m_area->image();
    m_area->setImage(m_before);
}

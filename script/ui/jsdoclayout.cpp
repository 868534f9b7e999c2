/*
 * Lets the editor re-announce the document size after folding hides or shows blocks.
 */
#include "script/ui/jsdoclayout.h"

JSDocLayout::JSDocLayout(QTextDocument *document)
    : QPlainTextDocumentLayout(document)
{ }

void JSDocLayout::notifySizeChanged()
{
    emit documentSizeChanged(documentSize());
}

#pragma once

#include <QPlainTextDocumentLayout>

// The editor's document layout. Hiding or showing blocks changes the document's height without a
// text change, so the editor tells the scroll bars itself.
class JSDocLayout : public QPlainTextDocumentLayout
{
    Q_OBJECT

public:
    explicit JSDocLayout(QTextDocument *document);

    void notifySizeChanged();
};

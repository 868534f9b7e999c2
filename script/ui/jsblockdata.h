#pragma once

#include <QList>
#include <QTextBlockUserData>

// The braces of one text block, as offsets from the block's start in text order: only those
// outside strings, comments and regular-expression literals. Folding and brace matching read
// these and never scan the text.
class JSBlockData : public QTextBlockUserData
{
public:
    ~JSBlockData() override;

    QList<int> bracePositions;
};

#pragma once

#include <QImage>
#include <QString>

class QDataStream;

// One piece of what a running script shows: a paragraph of the output pane, a note that output
// was left out there, or a picture window.
struct ScriptOutputItem
{
    enum Kind : quint8 { Text, Omitted, Picture };

    Kind kind = Text;
    QString text;
    quint32 count = 0; // Omitted: how many paragraphs
    QImage picture;
};

QDataStream &operator<<(QDataStream &stream, const ScriptOutputItem &item);
QDataStream &operator>>(QDataStream &stream, ScriptOutputItem &item);

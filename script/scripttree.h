#pragma once

#include <QByteArray>

class LVDNode;

// An experiment's data-file tree as the script engine takes it, with the kind of script value of
// each leaf already chosen. A node is written as its leaf count, each leaf (name, kind, value), its
// child count and each child (name, node), so that the engine fills objects leaves first and a
// child node wins over a leaf of its name.
class ScriptTree
{
public:
    enum LeafKind : quint8 {
        Integer, // qint32: an integer leaf
        Real, // double: a real leaf
        Numbers, // QVector<double>: a text with "|", split there, parts that are no number 0
        Picture, // QString: the Base64 text of a leaf named "picture"
        Text // QString: any other leaf
    };

    // Nodes nested deeper than this are not taken (the data files hold far less).
    static constexpr int maximumDepth = 512;

    static QByteArray encode(const LVDNode &top);
};

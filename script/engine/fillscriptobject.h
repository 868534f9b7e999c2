#pragma once

#include <QJSValue>

class QDataStream;
class ScriptFacades;
class ScriptHost;

// Fills a plain script object from an experiment's tree as ScriptTree writes it: the leaves of the
// node and then, recursively, its child nodes (so a child node wins over a leaf of its name).
// Numbers and lists of numbers become script numbers and arrays, a picture a picture owned by
// host, a text a string. The objects are copies: nothing flows back into the tree. False when the
// data ends early or holds what the writer never writes.
bool fillScriptObject(const ScriptFacades &facades, ScriptHost *host, QDataStream &stream,
                      QJSValue object, int depth = 0);

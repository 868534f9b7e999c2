#pragma once

#include <QJSValue>

class LVDNode;
class ScriptFacades;
class ScriptHost;

// Fills a plain script object with the leaves of node and then, recursively, its child nodes (so
// a child node wins over a leaf of its name). Integer and real leaves become numbers, a text with
// "|" an array of numbers, a text leaf named "picture" a picture owned by host, any other leaf a
// string. The objects are copies: nothing flows back into the tree.
void fillScriptObject(const ScriptFacades &facades, ScriptHost *host, const LVDNode &node,
                      QJSValue object);

#pragma once

// The analysis writes its results as ini files whose sections and keys are the node and leaf
// names of the experiment data file; these carry such a file over into the data file's tree.

#include <QString>

class LVDNode;

// Adds every section of the ini file as a child node of node, named after the section, and every
// key of it as a text leaf with the value as written (a quoted value without its quotes); the data
// file's reader types the values again. An existing child of a section's name is replaced. False
// when the file cannot be read.
bool copyIniSections(const QString &iniPath, LVDNode *node);
// The same for one section, into the given node itself. False when the file cannot be read or
// has no such section.
bool copyIniSection(const QString &iniPath, const char *section, LVDNode *node);

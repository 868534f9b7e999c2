/*
 * Constructs the abstract table writer; the parent goes to QObject, and a new file starts closed
 * with two decimals.
 */
#include "core/baseoutfile.h"

BaseOutFile::BaseOutFile(QObject *parent) : QObject(parent) { }

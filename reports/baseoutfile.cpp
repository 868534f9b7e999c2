/*
 * Only hands the parent to QObject.
 */
#include "reports/baseoutfile.h"

BaseOutFile::BaseOutFile(QObject *parent) : QObject(parent) { }

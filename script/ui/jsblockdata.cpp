/*
 * Gives the per-block brace list its destructor, defined out of line.
 */
#include "script/ui/jsblockdata.h"

JSBlockData::~JSBlockData() = default;

/*
 * Defines ExperimentHost's virtual destructor out of line.
 */
#include "views/experimenthost.h"

ExperimentHost::~ExperimentHost() = default;

/*
 * Defines the abstract driver's virtual destructor out of line.
 */
#include "ftdidriver.h"

FtdiDriver::~FtdiDriver() = default;

#include "experimenttypes.h"

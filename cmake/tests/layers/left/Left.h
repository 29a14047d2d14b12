#pragma once
// A folder's header that wrongly includes the header of a folder beside it.
#include "Right.h"

#pragma once
// A header of a folder beside another; it includes only a lower folder.
#include "Low.h"

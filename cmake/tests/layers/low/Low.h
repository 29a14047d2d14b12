#pragma once
// A lower folder's header that wrongly includes a higher folder's header.
#include "High.h"

#pragma once
// A higher folder's header; including it from above is allowed.
#include "Low.h"

#pragma once
// The view windows' cursors: the toolkit's arrow and cross, and three
// monochrome 32 × 32 cursors of our own, a hand for panning (hot spot (8, 7)),
// a magnifier with plus and minus for zooming (6, 6) and a turning arrow for
// rotating (0, 0).
#include "CKgWndPeer.h"

#include <wx/cursor.h>

const wxCursor& KgViewCursor(CKgViewCursor cursor);

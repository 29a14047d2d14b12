#pragma once
// GirderDesk's resource table: the application icon 128 and the splash
// picture 314 (PNG files in Res/), registered once.
#include <wx/bitmap.h>
#include <wx/icon.h>

class CResourceTable;

const CResourceTable& GirderDeskResources();
// An image resource as a bitmap; invalid when the file is missing.
wxBitmap GirderDeskBitmap(unsigned id);
// The application icon 128; null icon when missing.
wxIcon GirderDeskIcon();

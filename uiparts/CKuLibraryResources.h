#pragma once
// The library's own resources: the message icon (134) of the error dialog
// and the stirrup icon (14003) of the stirrup dialogs, PNG files in Res/.
#include "WinTypes.h"

class CResourceTable;

inline constexpr UINT IDI_KU_MESSAGE = 134;
inline constexpr UINT IDI_KU_HOOP = 14003;

// Registers the library's table in the chain on first use and returns it.
const CResourceTable& KuLibraryResources();
// The id, after making sure the library's table is registered: for base
// class initialisers that load the icon at once.
UINT KuLibraryIcon(UINT id);

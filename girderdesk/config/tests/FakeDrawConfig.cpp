// A library in the editor's place: its export records the path and the
// buffer it was given ($FAKE_DRAWCONFIG_SEEN) and hands back
// $FAKE_DRAWCONFIG_NAME (nothing when unset).
#include "DrawConfigExport.h"

#include <cstdio>
#include <cstdlib>
#include <cwchar>

extern "C" __attribute__((visibility("default"))) int EditParamConfig(wxWindow*, const wchar_t* path, const wxIcon*,
                                                                      wchar_t* name, int capacity)
{
    if (const char* seen = std::getenv("FAKE_DRAWCONFIG_SEEN"))
    {
        if (std::FILE* file = std::fopen(seen, "w"))
        {
            std::fprintf(file, "%ls\n%ls\n%d\n", path, name, capacity);
            std::fclose(file);
        }
    }
    if (const char* chosen = std::getenv("FAKE_DRAWCONFIG_NAME"))
        std::swprintf(name, static_cast<size_t>(capacity), L"%s", chosen);
    return 0;
}

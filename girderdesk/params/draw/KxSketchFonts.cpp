#include "KxSketchFonts.h"

#include "CKgDatabase.h"
#include "CKxSystem.h"

bool LoadSketchFonts(CKgDatabase& database)
{
    const CString fonts = CKxSystem::GetFontLocation();
    const CString first = fonts + L"/fsdb_e.shx";
    const CString second = fonts + L"/fsdb.shx";
    return database.LoadFont(first.str().c_str(), second.str().c_str());
}

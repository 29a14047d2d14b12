#include "GirderDeskResources.h"

#include "ResourceTable.h"

#include <wx/image.h>

const CResourceTable& GirderDeskResources()
{
    static const CResourceTable* table = []
    {
        static CResourceTable t("GirderDesk");
        t.AddImage(128, "GirderDesk.png");
        t.AddImage(314, "GirderDeskSplash.png");
        CResourceTable::Register(&t);
        return &t;
    }();
    return *table;
}

wxBitmap GirderDeskBitmap(unsigned id)
{
    const std::string path = GirderDeskResources().ImagePath(id);
    if (path.empty())
        return wxBitmap();
    wxImage image;
    if (!image.LoadFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_PNG))
        return wxBitmap();
    return wxBitmap(image);
}

wxIcon GirderDeskIcon()
{
    wxIcon icon;
    const wxBitmap bitmap = GirderDeskBitmap(128);
    if (bitmap.IsOk())
        icon.CopyFromBitmap(bitmap);
    return icon;
}

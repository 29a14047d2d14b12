#include "CKuLibraryResources.h"

#include "ResourceTable.h"

namespace
{
CResourceTable MakeTable()
{
    CResourceTable table("uiparts");
    table.AddImage(IDI_KU_MESSAGE, "KuErrorInfo.png");
    table.AddImage(IDI_KU_HOOP, "KuHoop.png");
    return table;
}
} // namespace

const CResourceTable& KuLibraryResources()
{
    static const CResourceTable table = MakeTable();
    static const bool registered = (CResourceTable::Register(&table), true);
    (void)registered;
    return table;
}

UINT KuLibraryIcon(UINT id)
{
    KuLibraryResources();
    return id;
}
